// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell: start-up, the hand-off between screens, one position and size for all
// screens, and the exits.

#include "app/HandOff.h"
#include "app/State.h"
#include "results/EvaluationFrm.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/GuiDriver.h"

#include <QWindow>

using namespace GuiDriver;

namespace {

// Whether the program's window had asked for a position when it was first shown, the moment a
// window manager places it.
struct FirstShow : QObject {
    bool seen = false, positionRequested = false;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen && event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            seen = true;
            positionRequested = static_cast<QWidget *>(watched)->testAttribute(Qt::WA_Moved);
        }
        return false;
    }
};

} // namespace

class TestShell : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    FirstShow firstShow;

    QStringList Shown()
    {
        return ShownScreens({welcomeFrm, introductionFrm, questionFrm, yourBrainFrm, evaluationFrm});
    }

    // On to the next screen of the road by that screen's own control.
    void MoveOn()
    {
        Forms::Screen *active = Host()->Active();
        if (active == welcomeFrm) {
            welcomeFrm->UserName->setFocus();
            Type(QStringLiteral("Ann"));
            KeyTo(Qt::Key_Return, introductionFrm);
        } else if (active == introductionFrm) {
            ClickTo(introductionFrm->AskQuestions, questionFrm);
        } else if (active == questionFrm) {
            // Enough answers that the results offer the evaluation.
            for (int i = 0; i < EnoughAnswers && Host()->Active() == questionFrm; ++i)
                AnswerByKey(Qt::Key_A);
            if (Host()->Active() == questionFrm)
                ClickTo(questionFrm->GoToResults, yourBrainFrm);
        } else if (active == yourBrainFrm) {
            ClickTo(yourBrainFrm->Evaluation, evaluationFrm);
        } else {
            ClickTo(evaluationFrm->ReturnBut, yourBrainFrm);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        qApp->installEventFilter(&firstShow);
        Start(2, top);
        qApp->removeEventFilter(&firstShow);
    }

    void init() { FreshStart(); }

    void startsOnWelcomeAtTheTopLeft()
    {
        QCOMPARE(Host()->Active(), welcomeFrm);
        QCOMPARE(Shown(), QStringList {QStringLiteral("WelcomeFrm")});
        QCOMPARE(Host()->windowTitle(), QStringLiteral("Welcome"));
        QCOMPARE(Host()->size(), QSize(659, 506));
        // Under Wayland only the compositor places windows, and Qt draws the title bar around the
        // client area itself: the client area stands where the program asked for the window, which
        // is all a client can know of its place.
        QCOMPARE(OnWayland() ? Host()->geometry().topLeft() : Host()->pos(), QPoint(0, 0));
        QVERIFY(ProgramMode == ProgramModes::Assessment);
        QCOMPARE(welcomeFrm->geometry(), Host()->rect()); // the screen fills the window
        QCOMPARE(StartDir, QDir::toNativeSeparators(top.filePath(QStringLiteral("work/here"))));
        QCOMPARE(DesktopPath, QDir::toNativeSeparators(DesktopFolder(top)) + QDir::separator());
        QCOMPARE(Focus(), welcomeFrm->UserName);
    }

    // The window asks for the top left corner before it is first shown, though it reads 0,0
    // already: a window manager places a window that never asked wherever it likes.
    void topLeftCornerIsRequested()
    {
        QVERIFY(firstShow.seen);
        QVERIFY(firstShow.positionRequested);
    }

    // Each hand-off shows the next screen and its activation hides the screens it can come from,
    // so exactly one screen is shown after each; the window's title follows.
    void handsOffAlongTheRoadOfAnAssessment()
    {
        Type(QStringLiteral("Ann"));
        Key(Qt::Key_Return);
        QCOMPARE(Shown(), QStringList {QStringLiteral("IntroductionFrm")});
        QCOMPARE(Host()->windowTitle(), QStringLiteral("Introduction"));

        Key(Qt::Key_Return); // Begin Questions has the focus
        QCOMPARE(Shown(), QStringList {QStringLiteral("QuestionFrm")});
        QCOMPARE(Host()->windowTitle(), QStringLiteral("Questions"));

        for (int i = 0; i < EnoughAnswers; ++i)
            Key(Qt::Key_A);
        Click(questionFrm->GoToResults);
        QCOMPARE(Shown(), QStringList {QStringLiteral("YourBrainFrm")});
        QCOMPARE(Host()->windowTitle(), QStringLiteral("Results"));

        Click(yourBrainFrm->Evaluation);
        QCOMPARE(Shown(), QStringList {QStringLiteral("EvaluationFrm")});
        QCOMPARE(Host()->windowTitle(), QStringLiteral("Personal Evaluation"));

        Click(evaluationFrm->ReturnBut);
        QCOMPARE(Shown(), QStringList {QStringLiteral("YourBrainFrm")});

        Click(yourBrainFrm->Review);
        QCOMPARE(Shown(), QStringList {QStringLiteral("QuestionFrm")});

        Click(questionFrm->GoToResults);
        Click(yourBrainFrm->StartAgain);
        QCOMPARE(Shown(), QStringList {QStringLiteral("WelcomeFrm")});
        QCOMPARE(Host()->windowTitle(), QStringLiteral("Welcome"));
    }

    // Resizing the window resizes every screen; the evaluation screen's bottom controls follow: the
    // text stops 3255 twips above the screen's bottom edge, the buttons stand 225 below it, and the
    // line saying where a file went 675 below their top.
    void oneSizeForAllScreens()
    {
        Host()->resize(700, 560);
        QTRY_COMPARE(welcomeFrm->Width(), 700.0 * 15 + 240);
        const double width = 700 * 15 + 240, height = 560 * 15 + 585;
        for (Forms::Screen *s : std::initializer_list<Forms::Screen *> {
                 welcomeFrm, introductionFrm, questionFrm, yourBrainFrm, evaluationFrm}) {
            QCOMPARE(s->Width(), width);
            QCOMPARE(s->Height(), height);
        }
        for (Forms::Button *b : {evaluationFrm->Save, evaluationFrm->SavePdf, evaluationFrm->PrintBut,
                 evaluationFrm->ReturnBut, evaluationFrm->NextEval})
            QCOMPARE(b->Top(), height - 1650);
        QCOMPARE(evaluationFrm->SavedTo->Top(), height - 975);
        QCOMPARE(evaluationFrm->EvalText->Height(), height - 3690);
        QCOMPARE(evaluationFrm->EvalText->Width(), width - 990);

        // Back to the design size: the design layout again.
        Host()->resize(659, 506);
        QTRY_COMPARE(evaluationFrm->Save->Top(), 6525.0);
        QCOMPARE(evaluationFrm->EvalText->Width(), 9135.0);
        QCOMPARE(evaluationFrm->EvalText->Height(), 4485.0);
    }

    void geometryIsClampedNotWrapped()
    {
        SyncFormSizes(32767, 32767, 0);
        QCOMPARE(evaluationFrm->EvalText->Width(), 32767.0 - 990);
        // Below the text box's margins its size stays at zero instead of going negative.
        SyncFormSizes(1000, 500, 0);
        QCOMPARE(evaluationFrm->EvalText->Width(), 0.0);
        QCOMPARE(evaluationFrm->EvalText->Height(), 0.0);
        QCOMPARE(evaluationFrm->EvalText->width(), 0);
        QCOMPARE(Geometry::ToInteger(40000.0), Integer(32767));
        QCOMPARE(Geometry::ToInteger(-40000.0), Integer(-32768));
        SyncFormSizes(8175, 10125, 0);
        QTRY_COMPARE(Host()->size(), QSize(659, 506));
    }

    // Minimised or maximised, a screen neither moves nor resizes the others.
    void nothingSynchronisedOutsideTheNormalState()
    {
        SyncFormSizes(9000, 9000, 1);
        SyncFormSizes(9000, 9000, 2);
        SyncFormPositions(3000, 3000, 2);
        QCOMPARE(yourBrainFrm->Width(), 10125.0);
        QCOMPARE(yourBrainFrm->Left(), 0.0);
    }

    // A moved window: the next screen appears where the last one stood, hidden screens included.
    void movedScreenHandsItsPositionOn()
    {
        Host()->move(90, 60);
        QTRY_COMPARE(welcomeFrm->Left(), 1350.0);
        QCOMPARE(welcomeFrm->Top(), 900.0);
        welcomeFrm->UserName->setFocus();
        Type(QStringLiteral("Ann"));
        STEP(KeyTo(Qt::Key_Return, introductionFrm));
        for (Forms::Screen *s : std::initializer_list<Forms::Screen *> {
                 welcomeFrm, introductionFrm, questionFrm, yourBrainFrm, evaluationFrm}) {
            QCOMPARE(s->Left(), 1350.0);
            QCOMPARE(s->Top(), 900.0);
        }
        QCOMPARE(Host()->pos(), QPoint(90, 60));
    }

    void exitButtonsAndTheCloseBoxEndTheProgram()
    {
        STEP(Reach(Place::Introduction));
        const int before = endCalls;
        STEP(Click(introductionFrm->ExitBut));
        QCOMPARE(endCalls, before + 1);
        Host()->close();
        QCOMPARE(endCalls, before + 2);
        QVERIFY(Host()->isVisible()); // the test's stand-in for ending does not close anything
    }

    // A window far out on a wide desktop, beyond the 32767 twips of 16 bits, keeps its place and
    // size on every change of screen.
    void farPositionsAndSizesAreKept()
    {
        Host()->move(2600, 1500); // 39000, 22500 twips
        QTRY_COMPARE(Host()->Active()->Left(), 39000.0);
        QCOMPARE(Host()->Active()->Top(), 22500.0);
        Host()->resize(2300, 506); // 34500 twips of client area
        QTRY_COMPARE(Host()->Active()->Width(), 34500.0 + 240);
        for (int step = 0; step < 6; ++step) {
            STEP(MoveOn());
            QCOMPARE(Host()->pos(), QPoint(2600, 1500));
            QCOMPARE(Host()->size(), QSize(2300, 506));
            for (Forms::Screen *s : std::initializer_list<Forms::Screen *> {
                     welcomeFrm, introductionFrm, questionFrm, yourBrainFrm, evaluationFrm}) {
                QCOMPARE(s->Left(), 39000.0);
                QCOMPARE(s->Top(), 22500.0);
                QCOMPARE(s->Width(), 34740.0);
            }
        }
        QCOMPARE(evaluationFrm->EvalText->Width(), 34740.0 - 990);
        Host()->resize(659, 506);
        Host()->move(0, 0);
        QTRY_COMPARE(Host()->Active()->Left(), 0.0);
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
