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

#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

using namespace GuiDriver;

class TestResultsScreens : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QString desktop;

    QString SavedFile() const { return desktop + QStringLiteral("/Cortexia for  Ann.TXT"); }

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

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(2, top);
        desktop = DesktopFolder(top);
        QVERIFY(QDir().mkpath(desktop));
    }

    void init()
    {
        messages.clear();
        // A message box shown before took the keyboard focus with it.
        WaitForKeyboardFocus();
    }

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
        QCOMPARE(Host()->Active(), evaluationFrm);
        QFile::remove(SavedFile());
        evaluationFrm->Save->setFocus();
        Key(Qt::Key_Return);
        QVERIFY(messages.isEmpty());
        QFile file(SavedFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("Ann,"));
        QVERIFY(bytes.endsWith("\r\n\r\n"));
        const QList<QByteArray> lines = bytes.split('\n');
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].endsWith('\r'), qPrintable(QStringLiteral("line %1").arg(i + 1)));
        QCOMPARE(QString::fromUtf8(bytes), EvaluationText::Join(EvaluationText::Wrap(evaluationFrm->EvalText->Text())));
        QCOMPARE(Host()->Active(), evaluationFrm);
    }

    void savingTwiceLeavesOneFileWithTheSameContent()
    {
        QFile first(SavedFile());
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray before = first.readAll();
        first.close();
        STEP(Click(evaluationFrm->Save));
        STEP(Click(evaluationFrm->Save));
        QFile second(SavedFile());
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), before);
        QCOMPARE(QDir(desktop).entryList(QDir::Files).size(), 1);
    }

    // A save that cannot be made says so, names the file, and changes nothing else.
    void failedSaveIsReported_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("desktop folder missing") << "missing/";
        QTest::newRow("a file where the folder should be") << "blocked/";
    }

    void failedSaveIsReported()
    {
        QFETCH(QString, folder);
        QCOMPARE(Host()->Active(), evaluationFrm);
        QFile blocker(top.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString kept = DesktopPath;
        DesktopPath = top.filePath(folder);
        const QString text = evaluationFrm->EvalText->Text();
        Click(evaluationFrm->Save);
        DesktopPath = kept;
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(QStringLiteral("Cortexia for  Ann.TXT")));
        QCOMPARE(evaluationFrm->EvalText->Text(), text);
        QCOMPARE(Host()->Active(), evaluationFrm);
        QVERIFY(!QFile::exists(top.filePath(folder) + QStringLiteral("Cortexia for  Ann.TXT")));
    }

    // Without a desktop folder the message says so and offers a button of its own to save the same
    // file elsewhere; Enter (either Enter key) or Escape dismisses it, and so does Cancel in the save
    // dialog, changing nothing. The real message box is driven here, with the keys a platform sends.
    void missingDesktopOffersToSaveElsewhere_data()
    {
        QTest::addColumn<QString>("answer"); // on the message box
        QTest::addColumn<bool>("offerTaken");
        QTest::addColumn<QString>("chosen"); // in the save dialog: "" for Cancel
        QTest::newRow("Enter dismisses") << "Enter" << false << "";
        QTest::newRow("keypad Enter dismisses") << "keypad Enter" << false << "";
        QTest::newRow("Escape dismisses") << "Escape" << false << "";
        QTest::newRow("Save Elsewhere, then Cancel") << "click Save Elsewhere" << true << "";
        QTest::newRow("Save Elsewhere, a folder chosen") << "click Save Elsewhere" << true << "elsewhere/Kept.TXT";
        QTest::newRow("Tab to Save Elsewhere, keypad Enter") << "Tab, keypad Enter" << true << "";
    }

    void missingDesktopOffersToSaveElsewhere()
    {
        QFETCH(QString, answer);
        QFETCH(bool, offerTaken);
        QFETCH(QString, chosen);
        QCOMPARE(Host()->Active(), evaluationFrm);
        QVERIFY(QDir().mkpath(top.filePath(QStringLiteral("elsewhere"))));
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
        Click(evaluationFrm->Save);
        MessageBox::Intercept = intercept;
        SaveDialog::Intercept = nullptr;
        DesktopPath = kept;

        QVERIFY2(answering.Answered(), "Save to the Desktop showed no message");
        QVERIFY2(shown.contains(QStringLiteral("does not exist")), qPrintable(shown));
        QVERIFY(shown.contains(top.filePath(QStringLiteral("no desktop"))));
        QVERIFY(shown.contains(QStringLiteral("Cortexia for  Ann.TXT")));
        QCOMPARE(dialogs, offerTaken ? 1 : 0);
        if (dialogs)
            QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Cortexia for  Ann.TXT"));
        QVERIFY(!QFileInfo::exists(top.filePath(QStringLiteral("no desktop"))));
        const QStringList elsewhere
            = QDir(top.filePath(QStringLiteral("elsewhere"))).entryList(QDir::Files | QDir::Hidden);
        if (chosen.isEmpty()) {
            QCOMPARE(elsewhere, QStringList());
        } else {
            QCOMPARE(elsewhere, QStringList {QStringLiteral("Kept.TXT")});
            QFile file(top.filePath(chosen));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()),
                EvaluationText::Join(EvaluationText::Wrap(evaluationFrm->EvalText->Text())));
            QVERIFY(file.remove());
        }
        QVERIFY(messages.isEmpty());
        QCOMPARE(Host()->Active(), evaluationFrm);
    }

    // A link planted at the file's name is left as it is, and so is the file it points to.
    void linkAtTheNameIsLeftAlone()
    {
        const QString outside = top.filePath(QStringLiteral("profile"));
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("export PATH=/usr/bin\n");
        file.close();
        QVERIFY(QFile::remove(SavedFile()));
        QVERIFY(QFile::link(outside, SavedFile()));
        STEP(Click(evaluationFrm->Save));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("taken by a link")), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(QDir::toNativeSeparators(SavedFile())));
        QCOMPARE(QFileInfo(SavedFile()).symLinkTarget(), outside);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("export PATH=/usr/bin\n"));
        QVERIFY(QFile::remove(SavedFile()));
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
            QVERIFY(QFile::remove(desktop + QLatin1Char('/') + name));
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
