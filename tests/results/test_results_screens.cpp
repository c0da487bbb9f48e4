// The results as a person reaches them: the profile, the evaluation and its file on the desktop.

#include "app/State.h"
#include "results/EvaluationFrm.h"
#include "results/EvaluationText.h"
#include "results/Profile.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/GuiDriver.h"

#include <QFile>

using namespace GuiDriver;

class TestResultsScreens : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QString desktop;

    QString SavedFile() const { return desktop + QStringLiteral("/Cortexia for  Ann.TXT"); }

    void AnswerAll(Qt::Key key)
    {
        if (Host()->Active() == evaluationFrm)
            Click(evaluationFrm->ReturnBut);
        if (Host()->Active() == yourBrainFrm)
            Click(yourBrainFrm->StartAgain);
        QCOMPARE(Host()->Active(), welcomeFrm);
        Type(QStringLiteral("Ann"));
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
        for (int i = 0; i < 20; ++i)
            Key(key);
        QCOMPARE(Host()->Active(), yourBrainFrm);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(2, top);
        desktop = DesktopFolder(top);
        QVERIFY(QDir().mkpath(desktop));
    }

    void init() { messages.clear(); }

    void profileShowsThePercentagesAndTheDot()
    {
        AnswerAll(Qt::Key_A);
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
        Click(yourBrainFrm->Evaluation);
        QCOMPARE(Host()->Active(), evaluationFrm);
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
        Click(evaluationFrm->Save);
        Click(evaluationFrm->Save);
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

    // A name too long for the file system is refused by the file system: the earlier file of the
    // same assessment stays as it was, and no partial file is left.
    void nameTooLongIsReportedAndLeavesNoFile()
    {
        Click(evaluationFrm->ReturnBut);
        Click(yourBrainFrm->StartAgain);
        Type(QString(300, QLatin1Char('n')));
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
        Click(questionFrm->GoToResults);
        Click(yourBrainFrm->Evaluation);
        const QStringList before = QDir(desktop).entryList(QDir::Files);
        Click(evaluationFrm->Save);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(QDir(desktop).entryList(QDir::Files | QDir::Hidden), before);
    }

    void returnShowsTheSameProfile()
    {
        AnswerAll(Qt::Key_C);
        const QString right = yourBrainFrm->RBPercent->Caption();
        Click(yourBrainFrm->Evaluation);
        Click(evaluationFrm->ReturnBut);
        QCOMPARE(Host()->Active(), yourBrainFrm);
        QCOMPARE(yourBrainFrm->RBPercent->Caption(), right);
    }
};

QTEST_MAIN(TestResultsScreens)
#include "test_results_screens.moc"
