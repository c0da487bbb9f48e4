// SPDX-License-Identifier: GPL-3.0-or-later
// The window minimised, maximised and full screen, put there through the platform: the screens
// keep their own position and size whatever the window does in those states, a hand-off in them
// goes on as usual, and back in the normal state the window stands where the person had it.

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

const QList<Forms::Screen *> &EveryScreen()
{
    static const QList<Forms::Screen *> screens {welcomeFrm, introductionFrm, questionFrm, yourBrainFrm, evaluationFrm};
    return screens;
}

// Left, Top, Width, Height of every screen, in twips.
QList<double> Geometries()
{
    QList<double> all;
    for (Forms::Screen *s : EveryScreen())
        all << s->Left() << s->Top() << s->Width() << s->Height();
    return all;
}

// The window put into a state through the platform, as the desktop puts it there; true once the
// window and the platform agree on it and the platform's events about it have all arrived.
bool Reach(Qt::WindowState state)
{
    Host()->setWindowState(state);
    const bool reached = QTest::qWaitFor(
        [state] {
            QCoreApplication::processEvents();
            return Host()->windowState() == state && Host()->windowHandle()->windowState() == state;
        },
        2000);
    QCoreApplication::processEvents();
    return reached && Host()->windowState() == state;
}

// Every visible control of a screen that a note overlaps, and the note itself when it is not
// within the screen.
QStringList Crowding(Forms::Screen *screen, std::initializer_list<QWidget *> notes, bool withinScreen)
{
    QStringList crowding;
    for (QWidget *note : notes) {
        const QString name = screen->objectName() + QLatin1Char('.') + note->objectName();
        if (!note->isVisible())
            crowding << name + QStringLiteral(" is not shown");
        if (withinScreen && !screen->rect().contains(note->geometry()))
            crowding << name + QStringLiteral(" is not within its screen");
        for (QWidget *other : screen->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (other != note && other->isVisible() && other->geometry().intersects(note->geometry()))
                crowding << name + QStringLiteral(" overlaps ") + other->objectName();
    }
    return crowding;
}

} // namespace

class TestWindowStates : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    // Where the test leaves the window in the normal state: moved off the corner, so that a
    // window state that passed for normal would carry its geometry to the screens.
    const QPoint normalAt {30, 20};
    const QSize normalSize {659, 506};
    QList<double> normal;

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(2, top);
        QVERIFY(QDir().mkpath(DesktopFolder(top)));
    }

    // Each row starts on the Welcome screen, the window in the normal state and moved off the
    // corner, so that a window state taken for the normal one would carry its geometry over.
    void init()
    {
        STEP(FreshStart());
        Host()->move(normalAt);
        QTRY_COMPARE(welcomeFrm->Left(), normalAt.x() * 15.0);
        QTRY_COMPARE(Host()->size(), normalSize);
        normal = Geometries();
        QCOMPARE(Active()->WindowState(), 0);
    }

    void cleanup()
    {
        if (Host()->windowState() != Qt::WindowNoState)
            Reach(Qt::WindowNoState);
    }

    void statesOfTheWindow_data()
    {
        QTest::addColumn<int>("state");       // as the window gives it
        QTest::addColumn<int>("screenState"); // as the screens read it: 1 minimised, 2 maximised
        QTest::newRow("minimised") << int(Qt::WindowMinimized) << 1;
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << 2;
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << 2;
    }

    // The screens keep their geometry while the window is in the state, through a hand-off too, and
    // the window comes back to where it was when it is restored.
    void statesOfTheWindow()
    {
        QFETCH(int, state);
        QFETCH(int, screenState);
        const auto windowState = Qt::WindowState(state);
        if (!Reach(windowState))
            QSKIP("this platform does not put the window in this state");
        QCOMPARE(Active()->WindowState(), screenState);

        if (windowState == Qt::WindowMinimized) {
            // Some desktops move or shrink a minimised window; the offscreen platform leaves it
            // where it was and takes no new geometry for it until it is restored, so what the
            // screens would do with such a move cannot be reached here.
            QCOMPARE(Host()->pos(), normalAt);
        } else {
            // The window fills the platform's screen, and the page in it fills the window.
            QTRY_VERIFY(Host()->width() > normalSize.width() && Host()->height() > normalSize.height());
            QTRY_COMPARE(Active()->size(), Host()->size());
        }
        QCOMPARE(Geometries(), normal);

        // A hand-off in this state: the next screen takes the window as it is, and nothing moves.
        // A minimised window takes no keys or clicks, so there a person changes no screen.
        if (windowState != Qt::WindowMinimized) {
            welcomeFrm->UserName->setFocus();
            Type(QStringLiteral("Ann"));
            Key(Qt::Key_Return);
            QCOMPARE(Active(), introductionFrm);
            QCOMPARE(Active()->size(), Host()->size());
            QCOMPARE(Active()->WindowState(), screenState);
            QCOMPARE(Geometries(), normal);
        }

        // Restored: the window comes back where the person had it, and the screen on show
        // holds that place and size; the next hand-off carries them to every screen.
        QVERIFY(Reach(Qt::WindowNoState));
        QCOMPARE(Active()->WindowState(), 0);
        QTRY_COMPARE(Host()->size(), normalSize);
        QTRY_COMPARE(Host()->pos(), normalAt);
        QTRY_COMPARE(Active()->Left(), normalAt.x() * 15.0);
        QCOMPARE(Active()->Top(), normalAt.y() * 15.0);
        QCOMPARE(Active()->Width(), 10125.0);
        QCOMPARE(Active()->Height(), 8175.0);
        if (Active() == welcomeFrm) {
            welcomeFrm->UserName->setFocus();
            Type(QStringLiteral("Ann"));
        }
        Key(Qt::Key_Return);
        QVERIFY(Active() != welcomeFrm);
        for (Forms::Screen *s : EveryScreen())
            QCOMPARE((QList<double> {s->Left(), s->Top(), s->Width(), s->Height()}),
                (QList<double> {normalAt.x() * 15.0, normalAt.y() * 15.0, 10125.0, 8175.0}));
    }

    // What the profile rests on and what its picture stands for: on the results screen and, for the
    // counts, on the evaluation screen, clear of every other control whatever the window's size or
    // state. A window lower than the screens' design cuts off their lower part, notes included.
    void notesClearOfEveryControl_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QSize>("size"); // of the window in the normal state
        QTest::newRow("design size") << int(Qt::WindowNoState) << normalSize;
        QTest::newRow("larger") << int(Qt::WindowNoState) << QSize(900, 700);
        QTest::newRow("low") << int(Qt::WindowNoState) << QSize(659, 300);
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << normalSize;
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << normalSize;
    }

    void notesClearOfEveryControl()
    {
        QFETCH(int, state);
        QFETCH(QSize, size);
        // First too few answers for an evaluation, with the line that says so; then enough.
        const auto answer = [](int answers) {
            welcomeFrm->UserName->setFocus();
            Type(QStringLiteral("Ann"));
            Key(Qt::Key_Return);
            Key(Qt::Key_Return);
            for (int i = 0; i < answers; ++i)
                Key(Qt::Key_A);
            Click(questionFrm->GoToResults);
        };
        answer(1);
        QCOMPARE(Active(), yourBrainFrm);
        if (state == Qt::WindowNoState) {
            Host()->resize(size);
            QTRY_COMPARE(Host()->size(), size);
        } else if (!Reach(Qt::WindowState(state))) {
            QSKIP("this platform does not put the window in this state");
        }
        const bool whole = size.height() >= normalSize.height();
        QVERIFY(yourBrainFrm->FewAnswers->isVisible());
        QStringList crowding = Crowding(yourBrainFrm,
            {yourBrainFrm->CountsLine, yourBrainFrm->FiguresMove, yourBrainFrm->FewAnswers, yourBrainFrm->MapNote},
            whole);
        Click(yourBrainFrm->StartAgain);
        QCOMPARE(Active(), welcomeFrm);
        answer(EnoughAnswers);
        QCOMPARE(Active(), yourBrainFrm);
        QVERIFY(!yourBrainFrm->FewAnswers->isVisible());
        crowding += Crowding(
            yourBrainFrm, {yourBrainFrm->CountsLine, yourBrainFrm->FiguresMove, yourBrainFrm->MapNote}, whole);
        Click(yourBrainFrm->Evaluation);
        QCOMPARE(Active(), evaluationFrm);
        crowding += Crowding(evaluationFrm, {evaluationFrm->CountsLine}, true);
        QCOMPARE(crowding, QStringList());
        if (state == Qt::WindowNoState) {
            Host()->resize(normalSize);
            QTRY_COMPARE(Host()->size(), normalSize);
        }
    }

    void evaluationControlsNeverOverlap_data()
    {
        QTest::addColumn<QSize>("size"); // of the window's inside, in pixels
        QTest::newRow("the design size") << QSize(659, 506);
        QTest::newRow("large") << QSize(1280, 960);
        QTest::newRow("narrow") << QSize(320, 506);
        QTest::newRow("low") << QSize(659, 240);
        QTest::newRow("just too low for any text") << QSize(659, 178);
        QTest::newRow("tiny") << QSize(90, 40);
    }

    // On the evaluation screen no two controls overlap at any size the window can take: the text
    // gives way to the row of buttons and the line under it, and where no text fits the buttons
    // stay below the scales. (The markers stand on their scales on purpose.) The Next button, shown
    // in the other program modes, keeps its own place in the row.
    void evaluationControlsNeverOverlap()
    {
        QFETCH(QSize, size);
        welcomeFrm->UserName->setFocus();
        Type(QStringLiteral("Ann"));
        OnToEvaluation();
        Click(evaluationFrm->Save);
        QVERIFY(evaluationFrm->SavedTo->isVisible());
        Host()->resize(size);
        QTRY_COMPARE(Host()->size(), size);
        const QList<QWidget *> controls {evaluationFrm->Label1, evaluationFrm->Label2, evaluationFrm->Label3,
            evaluationFrm->EvalText, evaluationFrm->Save, evaluationFrm->SavePdf, evaluationFrm->PrintBut,
            evaluationFrm->ReturnBut, evaluationFrm->NextEval, evaluationFrm->SavedTo};
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                    qPrintable(controls[i]->objectName() + QStringLiteral(" overlaps ") + controls[j]->objectName()));
        Host()->resize(normalSize);
        QTRY_COMPARE(Host()->size(), normalSize);
    }

private:
    static Forms::Screen *Active() { return Host()->Active(); }
};

QTEST_MAIN(TestWindowStates)
#include "test_window_states.moc"
