// SPDX-License-Identifier: GPL-3.0-or-later
// Tens of thousands of random clicks, keys, pastes, moves and resizes over every screen, from a
// fixed seed. After each one: exactly one screen is shown and it is the window's page; on the
// question screen the position is within the order; in assessment mode the tallies are what the
// recorded responses add up to. A crash or a sanitizer report ends the run.

#include "app/State.h"
#include "results/EvaluationFrm.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/CodeTable.h"
#include "tests/GuiDriver.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QRandomGenerator>

#ifndef RANDOM_USE_MODE
// The mode goes to Start and into the seed, so a build that defines another value drives another
// mode with other events. Mode 2 is the assessment, whose tallies Check adds up again.
#define RANDOM_USE_MODE 2
#endif

using namespace GuiDriver;

namespace {

// By the shares drawn in randomUse this gives roughly 13,500 clicks, 13,500 keys, 1,200 pastes,
// 900 typed texts, 600 resizes and 300 moves.
constexpr int Events = 30000;

const Qt::Key Keys[] = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_U, Qt::Key_L, Qt::Key_R, Qt::Key_Comma,
    Qt::Key_Period, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space,
    Qt::Key_Backspace, Qt::Key_Z, Qt::Key_1, Qt::Key_Minus, Qt::Key_Slash, Qt::Key_Home, Qt::Key_Delete};

// Gives 0 to 11 characters, since the upper bound is left out. About half are printable ASCII, 32
// to 126; the rest run from U+0001 to U+2FFE, so control characters turn up but a null character
// does not.
QString RandomText(QRandomGenerator &random)
{
    QString text;
    const int length = random.bounded(12);
    for (int i = 0; i < length; ++i)
        text += QChar(random.bounded(2) ? random.bounded(32, 127) : random.bounded(1, 0x2fff));
    return text;
}

} // namespace

class TestRandomUse : public QObject {
    Q_OBJECT

    QTemporaryDir top;

    // Returns the first broken rule as text, or an empty string when all of them hold, which is
    // how randomUse tells the two apart.
    QString Check()
    {
        const QList<Forms::Screen *> screens = {welcomeFrm, introductionFrm, questionFrm, yourBrainFrm, evaluationFrm};
        int shown = 0;
        for (Forms::Screen *s : screens)
            shown += s->Shown();
        if (shown != 1)
            return QStringLiteral("%1 screens shown").arg(shown);
        if (!Host()->Active()->Shown())
            return QStringLiteral("the window's page %1 is not the shown screen").arg(Host()->Active()->objectName());
        // What the window holds in view is its page, and that page alone.
        for (Forms::Screen *s : screens)
            if (s->isHidden() == (s == Host()->Active()))
                return QStringLiteral("%1 is %2")
                    .arg(s->objectName(), s->isHidden() ? QStringLiteral("out of view") : QStringLiteral("in view"));
        // Slot 0 of the order holds its length and the positions start at 1. Other screens are not
        // held to this range.
        if (Host()->Active() == questionFrm && (CurrentQuestion < 1 || CurrentQuestion > QuestionOrder[0]))
            return QStringLiteral("question position %1 outside 1..%2").arg(CurrentQuestion).arg(QuestionOrder[0]);
        // The sums are made afresh from the responses, which catches a changed answer whose
        // earlier points were left in. In authoring mode a second answer is added on top of the
        // first, so the sums would differ there.
        if (ProgramMode == ProgramModes::Assessment) {
            CodeTable::Tallies expected {0, 0, 0, 0};
            for (int q = 1; q <= 60; ++q)
                if (YourAnswers[q] > 0)
                    CodeTable::Add(expected, q, YourAnswers[q]);
            // YourScores counts from 1 and expected from 0, so k = 1 compares YourScores[1] with
            // expected[0]; the empty first name keeps the names in step with k.
            const char *tallies[5] = {"", "Visual", "Auditory", "Left", "Right"};
            for (int k = 1; k <= 4; ++k)
                if (expected[k - 1] != YourScores[k])
                    return QStringLiteral("the %1 tally is %2, the answers add up to %3")
                        .arg(QLatin1String(tallies[k]))
                        .arg(YourScores[k])
                        .arg(expected[k - 1]);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(RANDOM_USE_MODE, top);
        QVERIFY(QDir().mkpath(DesktopFolder(top)));
    }

    void init() { FreshStart(); }

    void randomUse()
    {
        // One generator with a fixed seed makes all the choices, so the event number in a failure
        // message can be reached again. Adding or removing a draw changes the events after it.
        QRandomGenerator random(20261215 + RANDOM_USE_MODE);
        QMap<QString, int> eventsOn; // how the events spread over the screens
        for (int event = 0; event < Events; ++event) {
            Forms::Screen *screen = Host()->Active();
            const int kind = random.bounded(100);
            if (kind < 45) {
                // Click a random visible control of the shown screen.
                QList<QWidget *> controls;
                for (QWidget *w : screen->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                    if (w->isVisible())
                        controls << w;
                if (!controls.isEmpty()) {
                    QWidget *target = controls[random.bounded(int(controls.size()))];
                    // A scroll area takes mouse input through its viewport, so the click and the
                    // random point both go by the viewport.
                    if (auto *area = qobject_cast<QAbstractScrollArea *>(target))
                        target = area->viewport();
                    // bounded(n) gives 0 to n - 1, which keeps the point inside the target; a
                    // width or height of 0 counts as 1 and gives coordinate 0.
                    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                        QPoint(random.bounded(std::max(1, target->width())),
                            random.bounded(std::max(1, target->height()))));
                }
            } else if (kind < 90) {
                const Qt::KeyboardModifiers modifiers = random.bounded(5) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
                QTest::keyClick(Focus(), Keys[random.bounded(int(std::size(Keys)))], modifiers);
            } else if (kind < 94) {
                QApplication::clipboard()->setText(RandomText(random));
                QTest::keyClick(Focus(), Qt::Key_V, Qt::ControlModifier);
            } else if (kind < 97) {
                const QString text = RandomText(random);
                for (const QChar c : text) {
                    // Focus() is asked again for press and release, in case the event before moved
                    // the focus. Key_unknown leaves the character to travel as the event's text
                    // alone.
                    QTest::sendKeyEvent(QTest::Press, Focus(), Qt::Key_unknown, QString(c), Qt::NoModifier);
                    QTest::sendKeyEvent(QTest::Release, Focus(), Qt::Key_unknown, QString(c), Qt::NoModifier);
                }
            } else if (kind < 99) {
                Host()->resize(random.bounded(100, 900), random.bounded(80, 700));
            } else {
                Host()->move(random.bounded(-50, 400), random.bounded(-50, 300));
            }
            ++eventsOn[Host()->Active()->objectName()];
            const QString fault = Check();
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("after event %1: %2").arg(event).arg(fault)));
        }
        QStringList spread;
        for (auto it = eventsOn.begin(); it != eventsOn.end(); ++it)
            spread << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        // Ending is replaced by a counter in these tests, so an exit button or the close box does
        // not stop the run.
        qInfo("%d random events held in program mode %d (%s); the program tried to end %d times", Events,
            int(ProgramMode), qPrintable(spread.join(QStringLiteral(", "))), endCalls);
        // Every screen was reached, or the run proves little.
        QCOMPARE(eventsOn.size(), 5);
    }
};

QTEST_MAIN(TestRandomUse)
#include "test_random_use.moc"
