// SPDX-License-Identifier: GPL-3.0-or-later
// The results as a person reaches them: the profile, the evaluation and its file on the desktop.

#include "app/State.h"
#include "content/SetText.h"
#include "results/EvaluationFrm.h"
#include "results/EvaluationText.h"
#include "results/Profile.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/GuiDriver.h"

#include "forms/SaveDialog.h"
#include "forms/SaveFile.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

using namespace GuiDriver;

class TestResultsScreens : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QString desktop;

    QString SavedFile(const QString &extension = QStringLiteral(".TXT")) const
    {
        return desktop + QStringLiteral("/Cortexia for  Ann") + extension;
    }

    // Answers a message box as a person does: keys as the platform gives them, to the box's button
    // with the focus, or a click on a button.
    static void AnswerBox(QMessageBox *box, const QString &answer)
    {
        if (answer == QLatin1String("click Save Elsewhere")) {
            auto *button = box->findChild<QPushButton *>(QStringLiteral("SaveElsewhere"));
            QVERIFY2(button, "the message offers no Save Elsewhere");
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        if (answer == QLatin1String("Escape"))
            return KeyAtWindow(box, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        if (answer.startsWith(QLatin1String("Tab, "))) {
            const auto focus = [box] { return box->focusWidget() ? box->focusWidget()->objectName() : QString(); };
            for (int i = 0; i < 3 && focus() != QLatin1String("SaveElsewhere"); ++i)
                KeyAtWindow(box, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            QCOMPARE(focus(), QStringLiteral("SaveElsewhere"));
        }
        if (answer.endsWith(QLatin1String("keypad Enter")))
            return KeyAtWindow(box, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
        KeyAtWindow(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    }

    // A new assessment as Ann, every question answered with the same letter key.
    void AnswerAll(Qt::Key key)
    {
        STEP(Reach(Place::Asking));
        for (int i = 0; i < 20; ++i)
            STEP(AnswerByKey(key));
    }

    // A new assessment under name, given typed or, when empty, pasted.
    void ReachEvaluationAs(const QString &name)
    {
        STEP(Reach(Place::Welcome));
        if (name.isEmpty())
            Key(Qt::Key_V, Qt::ControlModifier);
        else
            Type(name);
        STEP(OnToEvaluation());
    }

    // Saves where there is no desktop folder, chooses Save Elsewhere and then chosen, in a folder
    // that does not exist either; returns the text and the height of the message that follows.
    std::pair<QString, int> MessageForChosen(const QString &chosen)
    {
        const QString kept = DesktopPath;
        DesktopPath = top.filePath(QStringLiteral("no desktop")) + QLatin1Char('/');
        SaveDialog::Intercept = [&](const QString &) { return top.filePath(QStringLiteral("nor this/")) + chosen; };
        const auto intercept = MessageBox::Intercept;
        MessageBox::Intercept = nullptr;
        std::pair<QString, int> shown;
        std::function<void()> answerBox = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                QTimer::singleShot(10, answerBox);
                return;
            }
            if (auto *elsewhere = box->findChild<QPushButton *>(QStringLiteral("SaveElsewhere"))) {
                QTest::mouseClick(elsewhere, Qt::LeftButton);
                QTimer::singleShot(10, answerBox);
                return;
            }
            shown = {box->text(), box->frameGeometry().height()};
            QTest::keyClick(box, Qt::Key_Return);
        };
        QTimer::singleShot(0, answerBox);
        Click(evaluationFrm->Save);
        MessageBox::Intercept = intercept;
        SaveDialog::Intercept = nullptr;
        DesktopPath = kept;
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(2, top);
        desktop = DesktopFolder(top);
        QVERIFY(QDir().mkpath(desktop));
    }

    void init() { FreshStart(); }

    void profileShowsThePercentagesAndTheDot()
    {
        STEP(AnswerAll(Qt::Key_A));
        for (Forms::Label *percent :
            {yourBrainFrm->APercent, yourBrainFrm->VPercent, yourBrainFrm->LBPercent, yourBrainFrm->RBPercent})
            QVERIFY(
                percent->Caption().startsWith(QLatin1Char(' ')) && percent->Caption().endsWith(QLatin1String(" %")));
        QCOMPARE(yourBrainFrm->APercent->Caption(), QStringLiteral(" %1 %").arg(AuditoryPercent));
        QCOMPARE(yourBrainFrm->RedDot->Top(), VisualPercent * 25.0 + 1500);
        QCOMPARE(yourBrainFrm->RedDot->Left(), RightPercent * 22.0 + 4600);
        // The brain and the dot are drawn at natural size from their boxes' top left corners; their
        // pictures are read when the screen is first drawn.
        for (Forms::PictureBox *box : {yourBrainFrm->Picture1, yourBrainFrm->RedDot}) {
            const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage picture = box->Picture().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY(!picture.isNull());
            // The box shows as much of the picture as it holds (the dot's box may clip its last column).
            const QRect visible = shown.rect() & picture.rect();
            QVERIFY(visible.width() >= picture.width() - 1 && visible.height() >= picture.height() - 1);
            QCOMPARE(shown.copy(visible), picture.copy(visible));
        }
        QCOMPARE(yourBrainFrm->Picture1->Picture().size(), QSize(204, 219));
        Click(yourBrainFrm->Picture1);
        QCOMPARE(Focus(), yourBrainFrm->Evaluation);
        QCOMPARE(Host()->Active(), yourBrainFrm);
    }

    void evaluationIsAddressedByName()
    {
        STEP(Reach(Place::Results));
        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        QVERIFY(!evaluationFrm->NextEval->isVisibleTo(evaluationFrm));
        QCOMPARE(EvalNumber, Profile::EvaluationNumber(RightPercent, AuditoryPercent));
        QVERIFY(evaluationFrm->EvalText->Text().startsWith(QStringLiteral("\r\nAnn") + EvaluationTexts[EvalNumber][1]));
        QCOMPARE(evaluationFrm->LeftRight->Left(), RightPercent * 312 / 10.0 + 5160);
        // The text never keeps the focus.
        Click(evaluationFrm->EvalText);
        QCOMPARE(Focus(), evaluationFrm->Save);
    }

    // The saved file: the wrapped evaluation, every line ending in CR LF, the last one empty.
    void savesTheEvaluationOnTheDesktop()
    {
        STEP(Reach(Place::Evaluation));
        evaluationFrm->Save->setFocus();
        Key(Qt::Key_Return);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QFile file(SavedFile());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(NotFound(SavedFile())));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("Ann,"));
        QVERIFY(bytes.endsWith("\r\n\r\n"));
        const QList<QByteArray> lines = bytes.split('\n');
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].endsWith('\r'), qPrintable(QStringLiteral("line %1").arg(i + 1)));
        QCOMPARE(QString::fromUtf8(bytes), EvaluationText::Join(EvaluationText::Wrap(evaluationFrm->EvalText->Text())));
        QCOMPARE(Host()->Active(), evaluationFrm);
        // The line under the buttons says where it went, the home folder as the file manager names it.
        QVERIFY(evaluationFrm->SavedTo->isVisible());
        QCOMPARE(evaluationFrm->SavedTo->Caption(), QStringLiteral("Saved as Cortexia for  Ann.TXT in Home/Desktop"));
    }

    void savingTwiceLeavesOneFileWithTheSameContent()
    {
        STEP(Reach(Place::Evaluation));
        STEP(Click(evaluationFrm->Save));
        QFile first(SavedFile());
        QVERIFY2(first.open(QIODevice::ReadOnly), qPrintable(NotFound(SavedFile())));
        const QByteArray before = first.readAll();
        first.close();
        STEP(Click(evaluationFrm->Save));
        STEP(Click(evaluationFrm->Save));
        QFile second(SavedFile());
        QVERIFY2(second.open(QIODevice::ReadOnly), qPrintable(NotFound(SavedFile())));
        QCOMPARE(second.readAll(), before);
        QCOMPARE(QDir(desktop).entryList(QDir::Files | QDir::Hidden), QStringList {QFileInfo(SavedFile()).fileName()});
    }

    // A save that cannot be made says so, names the file and what is wrong with the desktop folder,
    // and changes nothing else. With no desktop folder at all, nothing is written anywhere, the
    // start folder least of all.
    void failedSaveIsReported_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("extension"); // the text file or the printed report
        QTest::addColumn<QString>("says");
        for (const char *extension : {".TXT", ".pdf"}) {
            QTest::addRow("desktop folder missing, %s", extension) << "missing/" << extension << "does not exist.";
            QTest::addRow("a file where the folder should be, %s", extension)
                << "blocked/" << extension << "is not a folder.";
            QTest::addRow("no desktop folder, %s", extension)
                << "" << extension << "The desktop folder could not be found.";
            // A desktop folder whose path is longer than the system takes: the folder is at fault.
            QTest::addRow("desktop path past the system's limit, %s", extension)
                << QStringLiteral("%1/").arg(QString(209, QLatin1Char('d'))).repeated(20) << extension
                << "has a path too long for the file system.";
        }
    }

    void failedSaveIsReported()
    {
        QFETCH(QString, folder);
        QFETCH(QString, extension);
        STEP(Reach(Place::Evaluation));
        QFETCH(QString, says);
        const QStringList started = QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QFile blocker(top.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString kept = DesktopPath;
        DesktopPath = folder.isEmpty() ? QString() : top.filePath(folder);
        const QString text = evaluationFrm->EvalText->Text();
        Click(SaveButton(extension));
        DesktopPath = kept;
        QCOMPARE(messages.size(), 1);
        // The message names what was not saved: the evaluation's text, or the report.
        const QString notSaved = extension == QLatin1String(".pdf") ? QStringLiteral("The report could not be saved as")
                                                                    : QStringLiteral("The evaluation could not be saved as");
        QVERIFY2(messages[0].startsWith(notSaved + QLatin1Char('\n')),
            qPrintable(QStringLiteral("the message should begin \"%1\", but reads \"%2\"").arg(notSaved, messages[0])));
        QVERIFY(messages[0].contains(QStringLiteral("Cortexia for  Ann") + extension));
        QVERIFY2(messages[0].contains(says), qPrintable(messages[0]));
        QCOMPARE(evaluationFrm->EvalText->Text(), text);
        QCOMPARE(Host()->Active(), evaluationFrm);
        QVERIFY(!QFile::exists(top.filePath(folder) + QStringLiteral("Cortexia for  Ann") + extension));
        QVERIFY(!evaluationFrm->SavedTo->isVisible());
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), started);
    }

    // Without a desktop folder the message says so and offers a button of its own to save the same
    // file elsewhere; Enter (either Enter key) or Escape dismisses it, and so does Cancel in the save
    // dialog, changing nothing. The real message box is driven here, with the keys a platform sends.
    void missingDesktopOffersToSaveElsewhere_data()
    {
        QTest::addColumn<QString>("answer"); // on the message box
        QTest::addColumn<bool>("offerTaken");
        QTest::addColumn<QString>("chosen");    // in the save dialog: "" for Cancel
        QTest::addColumn<QString>("extension"); // the text file or the printed report
        QTest::newRow("Enter dismisses") << "Enter" << false << ""
                                         << ".TXT";
        QTest::newRow("keypad Enter dismisses") << "keypad Enter" << false << ""
                                                << ".TXT";
        QTest::newRow("Escape dismisses") << "Escape" << false << ""
                                          << ".TXT";
        QTest::newRow("Save Elsewhere, then Cancel") << "click Save Elsewhere" << true << ""
                                                     << ".TXT";
        QTest::newRow("Save Elsewhere, a folder chosen") << "click Save Elsewhere" << true << "elsewhere/Kept.TXT"
                                                         << ".TXT";
        QTest::newRow("Tab to Save Elsewhere, keypad Enter") << "Tab, keypad Enter" << true << ""
                                                             << ".TXT";
        QTest::newRow("the report: Enter dismisses") << "Enter" << false << ""
                                                     << ".pdf";
        QTest::newRow("the report: Save Elsewhere, a folder chosen")
            << "click Save Elsewhere" << true << "elsewhere/Kept.pdf"
            << ".pdf";
    }

    void missingDesktopOffersToSaveElsewhere()
    {
        QFETCH(QString, answer);
        QFETCH(bool, offerTaken);
        QFETCH(QString, chosen);
        QFETCH(QString, extension);
        STEP(Reach(Place::Evaluation));
        QVERIFY(EmptyFolder(top.filePath(QStringLiteral("elsewhere"))));
        const QString kept = DesktopPath;
        DesktopPath = top.filePath(QStringLiteral("no desktop")) + QLatin1Char('/');
        QString shown, suggested;
        int dialogs = 0;
        SaveDialog::Intercept = [&](const QString &name) {
            ++dialogs;
            suggested = name;
            return chosen.isEmpty() ? QString() : top.filePath(chosen);
        };
        const auto intercept = MessageBox::Intercept;
        MessageBox::Intercept = nullptr;
        const ModalAnswer answering([&](QMessageBox *box) {
            shown = box->text();
            AnswerBox(box, answer);
        });
        Click(SaveButton(extension));
        MessageBox::Intercept = intercept;
        SaveDialog::Intercept = nullptr;
        DesktopPath = kept;

        QVERIFY2(answering.Answered(), "Save to the Desktop showed no message");
        QVERIFY2(shown.contains(QStringLiteral("does not exist")), qPrintable(shown));
        QVERIFY(shown.contains(top.filePath(QStringLiteral("no desktop"))));
        QVERIFY(shown.contains(QStringLiteral("Cortexia for  Ann") + extension));
        QCOMPARE(dialogs, offerTaken ? 1 : 0);
        if (dialogs)
            QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Cortexia for  Ann") + extension);
        QVERIFY(!QFileInfo::exists(top.filePath(QStringLiteral("no desktop"))));
        const QStringList elsewhere
            = QDir(top.filePath(QStringLiteral("elsewhere"))).entryList(QDir::Files | QDir::Hidden);
        if (chosen.isEmpty()) {
            QCOMPARE(elsewhere, QStringList());
            QVERIFY(!evaluationFrm->SavedTo->isVisible());
        } else {
            QCOMPARE(elsewhere, QStringList {QFileInfo(chosen).fileName()});
            QFile file(top.filePath(chosen));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            if (extension == QLatin1String(".pdf"))
                QVERIFY(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"));
            else
                QCOMPARE(QString::fromUtf8(bytes),
                    EvaluationText::Join(EvaluationText::Wrap(evaluationFrm->EvalText->Text())));
            QVERIFY(file.remove());
            // The line under the buttons names the folder chosen.
            QCOMPARE(evaluationFrm->SavedTo->Caption(),
                QStringLiteral("Saved as %1 in Home/elsewhere").arg(QFileInfo(chosen).fileName()));
        }
        QVERIFY(messages.isEmpty());
        QCOMPARE(Host()->Active(), evaluationFrm);
    }

    // A link planted at the file's name is left as it is, and so is the file it points to.
    void linkAtTheNameIsLeftAlone_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("the text file") << ".TXT";
        QTest::newRow("the printed report") << ".pdf";
    }

    void linkAtTheNameIsLeftAlone()
    {
        QFETCH(QString, extension);
        STEP(Reach(Place::Evaluation));
        const QString outside = top.filePath(QStringLiteral("profile"));
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("export PATH=/usr/bin\n");
        file.close();
        QVERIFY(QFile::link(outside, SavedFile(extension)));
        STEP(Click(SaveButton(extension)));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("taken by a link")), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(QDir::toNativeSeparators(SavedFile(extension))));
        QCOMPARE(QFileInfo(SavedFile(extension)).symLinkTarget(), outside);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("export PATH=/usr/bin\n"));
    }

    // A save the file system or the folder refuses, of any kind, says so in a message and never
    // shows the line that says where the file went: a person would take it for a file kept.
    void refusedSaveShowsNoSavedLine_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("reason"); // as the message words it
        for (const char *extension : {".TXT", ".pdf"}) {
            QTest::addRow("read-only file, %s", extension)
                << "read-only file" << extension << "The file is read-only and was left as it is.";
            QTest::addRow("link at the name, %s", extension) << "link" << extension << "The name is taken by a link.";
            QTest::addRow("full disk, %s", extension) << "full disk" << extension << "There is no space left on the disk.";
            QTest::addRow("name too long, %s", extension)
                << "name too long" << extension << "The name is too long for the file system.";
            QTest::addRow("desktop folder missing, %s", extension) << "missing folder" << extension << "does not exist.";
        }
    }

    void refusedSaveShowsNoSavedLine()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, extension);
        QFETCH(QString, reason);
        // 238 letters make a file name of 256 bytes, one more than the file system takes.
        const QString name = refusal == QLatin1String("name too long") ? QString(238, QLatin1Char('n')) : QStringLiteral("Ann");
        STEP(ReachEvaluationAs(name));
        const QString path = desktop + QStringLiteral("/Cortexia for  ") + name + extension;
        if (refusal == QLatin1String("read-only file")) {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("the earlier file\n");
            earlier.close();
            QVERIFY(earlier.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (refusal == QLatin1String("link")) {
            QVERIFY(QFile::link(top.filePath(QStringLiteral("elsewhere.txt")), path));
        } else if (refusal == QLatin1String("full disk")) {
            SaveFile::InjectFailure = [](const QString &, SaveFile::Step) { return ENOSPC; };
        }
        const QString kept = DesktopPath;
        if (refusal == QLatin1String("missing folder"))
            DesktopPath = top.filePath(QStringLiteral("no desktop/"));
        const QStringList before = QDir(desktop).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        Click(SaveButton(extension));
        DesktopPath = kept;
        SaveFile::InjectFailure = nullptr;

        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(reason),
            qPrintable(QStringLiteral("the message should say \"%1\", but reads \"%2\"").arg(reason, messages[0])));
        QVERIFY2(!evaluationFrm->SavedTo->isVisible(),
            qPrintable(QStringLiteral("after a save refused with \"%1\" the screen says \"%2\" under the buttons, as "
                                      "if the file had been kept")
                           .arg(reason, evaluationFrm->SavedTo->Caption())));
        QCOMPARE(QDir(desktop).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    // A name as long as the file system allows still saves; one longer is refused by the file system
    // with a reason, leaving the earlier files and no partial one.
    void longNamesSaveOrAreRefusedWithAReason_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("saves");
        QTest::newRow("file name of 255 bytes") << 237 << true;
        QTest::newRow("file name of 256 bytes") << 238 << false;
        QTest::newRow("300 letters") << 300 << false;
    }

    void longNamesSaveOrAreRefusedWithAReason()
    {
        QFETCH(int, length);
        QFETCH(bool, saves);
        STEP(ReachEvaluationAs(QString(length, QLatin1Char('n'))));
        const QStringList before = QDir(desktop).entryList(QDir::Files | QDir::Hidden);
        Click(evaluationFrm->Save);
        const QString name
            = QStringLiteral("Cortexia for  ") + QString(length, QLatin1Char('n')) + QStringLiteral(".TXT");
        if (saves) {
            QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0)));
            QCOMPARE(QDir(desktop).entryList(QDir::Files | QDir::Hidden), QStringList(before) << name);
            return;
        }
        QCOMPARE(messages.size(), 1);
        QVERIFY2(
            messages[0].contains(QStringLiteral("The name is too long for the file system.")), qPrintable(messages[0]));
        QCOMPARE(QDir(desktop).entryList(QDir::Files | QDir::Hidden), before);
    }

    // A pasted name of about 100 KB (the name box keeps 32,767 characters, here of three bytes each):
    // the failure is shown in a box that fits the screen, its button on it.
    void hugeNameGivesAMessageThatFits()
    {
        QGuiApplication::clipboard()->setText(QString(40000, QChar(0x7F8E)));
        STEP(ReachEvaluationAs({}));
        QVERIFY(welcomeFrm->UserName->text().toUtf8().size() > 98000);
        const auto intercept = MessageBox::Intercept;
        MessageBox::Intercept = nullptr;
        QSize boxSize;
        bool buttonShown = false;
        const ModalAnswer answering([&](QMessageBox *box) {
            boxSize = box->frameGeometry().size();
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            buttonShown = ok && box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size()));
            AnswerBox(box, QStringLiteral("Enter"));
        });
        Click(evaluationFrm->Save);
        MessageBox::Intercept = intercept;
        QVERIFY2(answering.Answered(), "Save to the Desktop showed no message");
        const QSize screen = evaluationFrm->screen()->availableGeometry().size();
        QVERIFY2(boxSize.isValid() && boxSize.width() <= screen.width() && boxSize.height() <= screen.height(),
            qPrintable(QStringLiteral("%1 x %2").arg(boxSize.width()).arg(boxSize.height())));
        QVERIFY(buttonShown);
    }

    // With no answer, Go to Results says there is nothing to show: no figures, no dot and no
    // evaluation to open or save; reviewing, starting again and leaving still work, and the keyboard
    // walks the buttons that are left in their usual order.
    void noAnswersGiveNoProfile()
    {
        STEP(Reach(Place::Asking));
        QCOMPARE(CurrentQuestion, Integer(1));
        Click(questionFrm->GoToResults);
        QCOMPARE(Host()->Active(), yourBrainFrm);
        QCOMPARE(yourBrainFrm->CountsLine->Caption(),
            QStringLiteral("You gave no answers, so there is no result to show: the percentages, the dot and a "
                           "personal evaluation all rest on your answers."));
        for (QWidget *measured : std::initializer_list<QWidget *> {yourBrainFrm->APercent, yourBrainFrm->VPercent,
                 yourBrainFrm->LBPercent, yourBrainFrm->RBPercent, yourBrainFrm->RedDot, yourBrainFrm->Evaluation})
            QVERIFY2(!measured->isVisible(), qPrintable(measured->objectName()));
        for (QWidget *shown :
            std::initializer_list<QWidget *> {yourBrainFrm->Picture1, yourBrainFrm->Label1, yourBrainFrm->Label5,
                yourBrainFrm->MapNote, yourBrainFrm->Review, yourBrainFrm->StartAgain, yourBrainFrm->ExitBut})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        QVERIFY(!yourBrainFrm->MapNote->Caption().contains(QStringLiteral("marks where")));

        yourBrainFrm->Review->setFocus(); // the screen gives the focus back to the button that last had it
        for (QWidget *next :
            std::initializer_list<QWidget *> {yourBrainFrm->StartAgain, yourBrainFrm->ExitBut, yourBrainFrm->Review}) {
            Key(Qt::Key_Tab);
            QCOMPARE(Focus(), next);
        }
        Click(yourBrainFrm->Picture1); // elsewhere it hands the focus to Personal Evaluation
        QCOMPARE(Host()->Active(), yourBrainFrm);
        QVERIFY(Focus()->isVisible());

        Key(Qt::Key_Return); // Review Answers
        QCOMPARE(Host()->Active(), questionFrm);
        QCOMPARE(QuestionMode, QuestionModes::Reviewing);
        Click(questionFrm->GoToResults);
        QCOMPARE(Host()->Active(), yourBrainFrm);
        QVERIFY(!yourBrainFrm->Evaluation->isVisible());
        const int ends = endCalls;
        Click(yourBrainFrm->ExitBut);
        QCOMPARE(endCalls, ends + 1);
        Click(yourBrainFrm->StartAgain);
        QCOMPARE(Host()->Active(), welcomeFrm);
    }

    // A personal evaluation rests on ten answers at least. With fewer the figures still show, but
    // Personal Evaluation stays in place, closed, with a line above it that says why, and no way a
    // person presses it (a click, Tab and Enter, a click on the brain, a key held) opens the
    // evaluation. Without answers the counts line says there is nothing to show, as before.
    void evaluationNeedsTenAnswers_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<bool>("offered");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("one") << 1 << false;
        QTest::newRow("nine") << 9 << false;
        QTest::newRow("ten") << 10 << true;
        QTest::newRow("twenty") << 20 << true;
    }

    void evaluationNeedsTenAnswers()
    {
        QFETCH(int, answers);
        QFETCH(bool, offered);
        STEP(Reach(Place::Asking));
        for (int i = 0; i < answers; ++i)
            STEP(AnswerByKey(Qt::Key_B));
        if (answers < 20)
            STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm));
        QCOMPARE(Host()->Active(), yourBrainFrm);
        Forms::Button *evaluation = yourBrainFrm->Evaluation;
        const bool few = answers > 0 && !offered;

        // The figures show with any answer; the button stands in its place with one.
        QCOMPARE(yourBrainFrm->LBPercent->isVisible(), answers > 0);
        QCOMPARE(yourBrainFrm->RedDot->isVisible(), answers > 0);
        QCOMPARE(yourBrainFrm->FiguresMove->isVisible(), answers > 0);
        QCOMPARE(evaluation->isVisible(), answers > 0);
        QCOMPARE(evaluation->isEnabled(), offered);
        QCOMPARE(yourBrainFrm->FewAnswers->isVisible(), few);
        QCOMPARE(yourBrainFrm->FewAnswers->Caption(),
            QStringLiteral("A personal evaluation needs at least 10 answers; with fewer, one answer either way could "
                           "change it."));
        if (answers == 0)
            QVERIFY(yourBrainFrm->CountsLine->Caption().contains(QStringLiteral("personal evaluation")));
        else
            QVERIFY(yourBrainFrm->CountsLine->Caption().startsWith(answers == 1
                    ? QStringLiteral("From your one answer: ")
                    : QStringLiteral("From your %1 answers: ").arg(answers)));
        // Screen readers hear why the button is closed.
        QCOMPARE(evaluation->accessibleDescription().isEmpty(), !few);
        if (answers == 0)
            return;

        // Tab's round passes the closed button by.
        QStringList round;
        yourBrainFrm->Review->setFocus();
        for (int i = 0; i < 4; ++i) {
            Key(Qt::Key_Tab);
            round << Focus()->objectName();
        }
        QCOMPARE(round.contains(QStringLiteral("Evaluation")), offered);
        // A click on the brain hands it the focus only when it is open; Enter then opens the
        // evaluation, or presses whatever else has the focus.
        Click(yourBrainFrm->Picture1);
        QCOMPARE(Focus() == evaluation, offered);
        if (!offered) {
            Click(evaluation);
            QCOMPARE(Host()->Active(), yourBrainFrm);
            evaluation->click();
            QCOMPARE(Host()->Active(), yourBrainFrm);
            QTest::keyClick(evaluation, Qt::Key_Return);
            QTest::keyClick(evaluation, Qt::Key_Space);
            QCOMPARE(Host()->Active(), yourBrainFrm);
            emit evaluation->Click(); // whatever reaches the handler, it does not hand over
            QCOMPARE(Host()->Active(), yourBrainFrm);
            return;
        }
        STEP(KeyTo(Qt::Key_Return, evaluationFrm));
    }

    // What the results and the evaluation say the profile rests on, for answers of known kinds (each
    // sentence and figure worked out by hand from the codes), and how a scale no answer leaned on is
    // shown: "none" instead of 50, and no marker, while the evaluation is still chosen from the 50.
    void profileRestsOnTheAnswers_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QStringList>("shown"); // Auditory, Visual, Left, Right
        QTest::addColumn<int>("evaluation");

        QTest::newRow("one answer") << QStringList {"1001"}
                                    << "From your one answer: 0 leaned left and 1 right; 1 leaned towards seeing and 0 "
                                       "towards hearing."
                                    << QStringList {" 0 %", " 100 %", " 0 %", " 100 %"} << 5;
        // Right 5 of 12, 41.7 %, 42: band 2; Auditory 50 as ever when no answer leaned either way:
        // band 3.
        QTest::newRow("left and right alone")
            << QStringList {"0011", "0011", "0010", "0010", "0010", "0010", "0010", "0001", "0001", "0001"}
            << "From your 10 answers: 7 leaned left and 5 right (2 counted both ways); none leaned towards seeing or "
               "hearing."
            << QStringList {"none", "none", " 58 %", " 42 %"} << 12;
        // Right 7 of 20, 35 %: band 1; Auditory 5 of 14, 35.7 %, 36: band 1.
        QTest::newRow("13 left against 7 right")
            << QStringList {"1010", "1010", "1010", "1010", "1010", "1010", "1010", "0110", "0110", "0010", "0010",
                   "0010", "0010", "1001", "1001", "0101", "0101", "0101", "0001", "0001"}
            << "From your 20 answers: 13 leaned left and 7 right; 9 leaned towards seeing, 5 towards hearing, and 6 "
               "were about left and right only."
            << QStringList {" 36 %", " 64 %", " 65 %", " 35 %"} << 1;
    }

    void profileRestsOnTheAnswers()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, counts);
        QFETCH(QStringList, shown);
        QFETCH(int, evaluation);
        STEP(AnswerWithCodes(codes));
        const bool senses = shown[0] != QLatin1String("none");

        QCOMPARE(yourBrainFrm->CountsLine->Caption(), counts);
        QCOMPARE((QStringList {yourBrainFrm->APercent->Caption(), yourBrainFrm->VPercent->Caption(),
                     yourBrainFrm->LBPercent->Caption(), yourBrainFrm->RBPercent->Caption()}),
            shown);
        QVERIFY(yourBrainFrm->RedDot->isVisible());
        QCOMPARE(yourBrainFrm->MapNote->Caption().contains(QStringLiteral("halfway")), !senses);
        // Fewer than ten answers open no evaluation.
        QCOMPARE(yourBrainFrm->Evaluation->isEnabled(), codes.size() >= 10);
        if (codes.size() < 10)
            return;

        Click(yourBrainFrm->Evaluation);
        QCOMPARE(Host()->Active(), evaluationFrm);
        QCOMPARE(evaluationFrm->CountsLine->Caption(), counts);
        QCOMPARE(EvalNumber, Integer(evaluation));
        QVERIFY(evaluationFrm->LeftRight->isVisible());
        QCOMPARE(evaluationFrm->VisualAuditory->isVisible(), senses);
        // The saved file is the evaluation alone, as ever: no line of counts (the evaluation's own
        // text speaks of answers that "leaned", so the counts line is known by its opening).
        Click(evaluationFrm->Save);
        QFile file(SavedFile());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(NotFound(SavedFile())));
        const QString saved = QString::fromUtf8(file.readAll());
        QVERIFY(!saved.contains(QStringLiteral("From your")));
        QVERIFY(!saved.contains(QStringLiteral("leaned left")));
    }

    // What a message shows of a name takes one line, whatever the name holds: a long one is
    // shortened in the middle, and a character that would break the line or turn the text around
    // is shown as a mark. The box is no taller than for a short plain name.
    void namesInMessagesTakeOneLine_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("line separators") << QLatin1Char('A') + QString(200, QChar(0x2028)) + QStringLiteral("B.TXT");
        QTest::newRow("paragraph separators")
            << QLatin1Char('A') + QString(70, QChar(0x2029)) + QStringLiteral("B.TXT");
        QTest::newRow("line feeds") << QStringLiteral("Ann\nLee\r\nSue\vKim.TXT");
        QTest::newRow("many words") << QStringLiteral("Ann Lee ").repeated(40) + QStringLiteral(".TXT");
        QTest::newRow("one long word") << QString(400, QLatin1Char('n')) + QStringLiteral(".TXT");
        QTest::newRow("right-to-left override") << QStringLiteral("\u202EAnn Lee.TXT");
    }

    void namesInMessagesTakeOneLine()
    {
        QFETCH(QString, chosen);
        STEP(Reach(Place::Evaluation));
        const auto plain = MessageForChosen(QStringLiteral("Ann.TXT"));
        const auto shown = MessageForChosen(chosen);
        QVERIFY2(plain.first.contains(QStringLiteral("Ann.TXT")), qPrintable(plain.first));
        QVERIFY2(shown.first.contains(QStringLiteral(".TXT")), qPrintable(shown.first));
        // A mark drawn from another face may stand a pixel taller than the name's letters; a second
        // line would add a whole line's height.
        QVERIFY2(shown.second <= plain.second + 2,
            qPrintable(QStringLiteral("%1 px against %2 px").arg(shown.second).arg(plain.second)));
        for (const QChar breaking : {QChar(0x2028), QChar(0x2029), QChar(0x202E), QChar(0x0B)})
            QVERIFY(!shown.first.contains(breaking));
        QCOMPARE(shown.first.count(QLatin1Char('\n')), plain.first.count(QLatin1Char('\n')));
        QVERIFY(messages.isEmpty());
    }

    // The evaluation's box shows whole lines only, whatever the window's height: at the start,
    // after each Page Down, after an arrow's step and a drag of the scroll bar to anywhere, and at
    // the end. A line is either wholly in view or wholly out of it. Each Page Down keeps one line
    // of the page before: its last line is the first in view, or, at the end, still in view.
    void evaluationShowsWholeLines_data()
    {
        QTest::addColumn<int>("height"); // of the window, in pixels
        QTest::newRow("design height") << 506;
        QTest::newRow("low") << 300;
        QTest::newRow("a few pixels more") << 317;
        QTest::newRow("tall") << 611;
    }

    void evaluationShowsWholeLines()
    {
        QFETCH(int, height);
        STEP(AnswerAll(Qt::Key_C));
        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        const QSize designSize = Host()->size();
        Host()->resize(designSize.width(), height);
        QTRY_COMPARE(Host()->size().height(), height);
        Forms::TextArea *box = evaluationFrm->EvalText;
        QScrollBar *bar = box->verticalScrollBar();
        // The text's lines against its room: those cut by the top or the bottom edge, in the box's
        // words, and those wholly in view, top to bottom, each as where it starts in the text.
        struct Lines {
            QStringList cut;
            QList<int> shown;
        };
        const auto lines = [box, bar] {
            Lines found;
            const int top = bar->value(), bottom = top + box->viewport()->height();
            QAbstractTextDocumentLayout *layout = box->document()->documentLayout();
            for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
                const QRectF shape = layout->blockBoundingRect(block);
                for (int i = 0; i < block.layout()->lineCount(); ++i) {
                    const QTextLine line = block.layout()->lineAt(i);
                    const qreal from = shape.top() + line.y(), to = from + line.height();
                    const bool inView = from >= top - 0.5 && to <= bottom + 0.5;
                    const bool outOfView = to <= top + 0.5 || from >= bottom - 0.5;
                    if (inView)
                        found.shown << block.position() + line.textStart();
                    else if (!outOfView)
                        found.cut << QStringLiteral("at %1: \"%2\"")
                                         .arg(top)
                                         .arg(block.text().mid(line.textStart(), line.textLength()).left(30));
                }
            }
            return found;
        };
        const auto cut = [&lines] { return lines().cut; };
        const auto shown = [&lines] { return lines().shown; };
        QCOMPARE(cut().join(QStringLiteral("; ")), QString());
        for (int i = 0; i < 100 && bar->value() < bar->maximum(); ++i) {
            const QList<int> before = shown();
            QVERIFY(before.size() > 1);
            Key(Qt::Key_PageDown);
            QCOMPARE(cut().join(QStringLiteral("; ")), QString());
            const QList<int> after = shown();
            if (bar->value() < bar->maximum())
                QCOMPARE(after.first(), before.last());
            else
                QVERIFY(after.contains(before.last()));
        }
        QCOMPARE(bar->value(), bar->maximum());
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(cut().join(QStringLiteral("; ")), QString());
        bar->setSliderDown(true);
        bar->setValue(bar->maximum() / 2 + 3);
        bar->setSliderDown(false);
        QCOMPARE(cut().join(QStringLiteral("; ")), QString());
        Host()->resize(designSize);
        QTRY_COMPARE(Host()->size(), designSize);
    }

    void returnShowsTheSameProfile()
    {
        STEP(AnswerAll(Qt::Key_C));
        const QString right = yourBrainFrm->RBPercent->Caption();
        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        STEP(ClickTo(evaluationFrm->ReturnBut, yourBrainFrm));
        QCOMPARE(yourBrainFrm->RBPercent->Caption(), right);
    }
};

QTEST_MAIN(TestResultsScreens)
#include "test_results_screens.moc"
