// SPDX-License-Identifier: GPL-3.0-or-later
// The profile a person gets from the answers they give, worked out by hand: each row answers twenty
// fixed questions (or fewer, then Go to Results) and gives the tallies, the four percentages, the
// red dot's place, both markers' places and the evaluation chosen, as a person would work them
// out from the response codes, the rounding and the bands. The rows are checked on the results
// screen, on the evaluation screen and in the saved file, never against the program's own sums.

#include "app/State.h"
#include "content/SetText.h"
#include "results/EvaluationFrm.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/CodeTable.h"
#include "tests/GuiDriver.h"

#include <QFile>
#include <QScrollBar>

using namespace GuiDriver;
using CodeTable::Tallies;

namespace {

// Twelve questions of the Left/Right kind and, at every second place, eight of both kinds.
constexpr int Asked[20] = {1, 2, 6, 8, 7, 13, 9, 31, 11, 42, 12, 44, 18, 52, 19, 58, 25, 27, 28, 32};

// Where a control stands on the screen, in twips, from its pixels (15 twips a pixel).
double LeftOnScreen(const QWidget *w)
{
    return w->x() * 15.0;
}

double TopOnScreen(const QWidget *w)
{
    return w->y() * 15.0;
}

} // namespace

class TestProfileByHand : public QObject {
    Q_OBJECT

    QTemporaryDir top;

    QString SavedFile() { return DesktopFolder(top) + QStringLiteral("/Cortexia for  Ann.TXT"); }

    // Begins an assessment as Ann on the fixed questions and answers with the given letters.
    void Answer(const QString &letters)
    {
        STEP(Reach(Place::Welcome));
        Type(QStringLiteral("Ann"));
        STEP(KeyTo(Qt::Key_Return, introductionFrm));
        // The draw is random: the twenty questions it drew give way to the fixed ones before the
        // first is shown, so the tallies can be worked out in advance.
        QCOMPARE(QuestionOrder[0], Integer(20));
        for (int i = 0; i < 20; ++i)
            QuestionOrder[i + 1] = static_cast<Integer>(Asked[i]);
        QCOMPARE(Focus(), introductionFrm->AskQuestions);
        STEP(KeyTo(Qt::Key_Return, questionFrm));
        QCOMPARE(questionFrm->TheQuestion->Caption(),
            QStringLiteral("\r\n") + QuestionTexts[Asked[0]][1] + QStringLiteral("\r\n") + QuestionTexts[Asked[0]][2]);
        for (int i = 0; i < letters.size(); ++i) {
            QCOMPARE(QuestionOrder[CurrentQuestion], Integer(Asked[i]));
            STEP(AnswerByKey(Qt::Key(Qt::Key_A + (letters[i].unicode() - 'A'))));
        }
        if (letters.size() < 20)
            ClickTo(questionFrm->GoToResults, yourBrainFrm);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(2, top);
        QVERIFY(QDir().mkpath(DesktopFolder(top)));
    }

    void init() { FreshStart(); }

    // The rows' tallies follow from the codes as written out by hand; the test checks its own
    // arithmetic here once, so that a wrong row cannot hide behind a wrong program.
    void rowsAddUp_data() { profileOnEveryScreen_data(); }

    void rowsAddUp()
    {
        QFETCH(QString, answers);
        QFETCH(Tallies, tallies);
        Tallies sum {0, 0, 0, 0};
        for (int i = 0; i < answers.size(); ++i)
            CodeTable::Add(sum, Asked[i], answers[i].unicode() - 'A' + 1);
        QCOMPARE(sum, tallies);
    }

    void profileOnEveryScreen_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<Tallies>("tallies"); // Visual, Auditory, Left, Right
        QTest::addColumn<int>("auditory");
        QTest::addColumn<int>("visual");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("dotLeft");
        QTest::addColumn<int>("dotTop");
        QTest::addColumn<double>("leftRightMarker");
        QTest::addColumn<double>("visualAuditoryMarker");
        QTest::addColumn<int>("evaluation");

        // Percentages: 100 x Auditory / (Visual + Auditory) and 100 x Left / (Left + Right), ties
        // to even, 50 for nothing; the dot at Right x 22 + 4600, Visual x 25 + 1500; the markers at
        // 31.2 twips a percent from 5160; bands 0-36, 37-45, 46-54, 55-63, 64-100, and the
        // evaluation Right band + 5 x (Auditory band - 1).
        QTest::newRow("strongly visual and right-brain") << "CCACCBBAAABBCBACCCAB" << Tallies {8, 0, 2, 18} << 0 << 100
                                                         << 10 << 90 << 6580 << 4000 << 7968.0 << 5160.0 << 5;
        QTest::newRow("strongly auditory and left-brain") << "BACABAABBBCABCBBBABA" << Tallies {0, 8, 19, 1} << 100 << 0
                                                          << 95 << 5 << 4710 << 1500 << 5316.0 << 8280.0 << 21;
        QTest::newRow("strongly visual and left-brain") << "BBCBBBAABACBBBBCBABA" << Tallies {8, 0, 16, 4} << 0 << 100
                                                        << 80 << 20 << 5040 << 4000 << 5784.0 << 5160.0 << 1;
        QTest::newRow("strongly auditory and right-brain") << "CAAACCBCABBCCAAACCAB" << Tallies {0, 8, 2, 18} << 100
                                                           << 0 << 10 << 90 << 6580 << 1500 << 7968.0 << 8280.0 << 25;
        QTest::newRow("every response A") << "AAAAAAAAAAAAAAAAAAAA" << Tallies {2, 6, 12, 13} << 75 << 25 << 48 << 52
                                          << 5744 << 2125 << 6782.4 << 7500.0 << 23;
        QTest::newRow("both 37.5, to even 38") << "BCBBCCCACACBCCAACCCB" << Tallies {5, 3, 9, 15} << 38 << 62 << 38
                                               << 62 << 5964 << 3050 << 7094.4 << 6345.6 << 9;
        QTest::newRow("auditory 12.5, to even 12") << "CCBCABAABBCBBBACBACA" << Tallies {7, 1, 13, 10} << 12 << 88 << 57
                                                   << 43 << 5546 << 3700 << 6501.6 << 5534.4 << 2;
        QTest::newRow("auditory 87.5, to even 88") << "CAACBCBBCCBCBAABCBBB" << Tallies {1, 7, 8, 14} << 88 << 12 << 36
                                                   << 64 << 6008 << 1800 << 7156.8 << 7905.6 << 25;
        QTest::newRow("auditory 62.5, to even 62") << "ACABABBBCBAABABBCACB" << Tallies {3, 5, 14, 11} << 62 << 38 << 56
                                                   << 44 << 5568 << 2450 << 6532.8 << 7094.4 << 17;
        QTest::newRow("seven answered, left 62.5 to even 62")
            << "BABCCAA" << Tallies {1, 2, 5, 3} << 67 << 33 << 62 << 38 << 5436 << 2325 << 6345.6 << 7250.4 << 22;
    }

    void profileOnEveryScreen()
    {
        QFETCH(QString, answers);
        QFETCH(Tallies, tallies);
        QFETCH(int, auditory);
        QFETCH(int, visual);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, dotLeft);
        QFETCH(int, dotTop);
        QFETCH(double, leftRightMarker);
        QFETCH(double, visualAuditoryMarker);
        QFETCH(int, evaluation);

        STEP(Answer(answers));
        QCOMPARE((Tallies {YourScores[1], YourScores[2], YourScores[3], YourScores[4]}), tallies);

        // The results screen: the four figures where their labels stand, and the dot.
        const auto shown = [](int percent) { return QStringLiteral(" %1 %").arg(percent); };
        QCOMPARE(yourBrainFrm->APercent->Caption(), shown(auditory));
        QCOMPARE(yourBrainFrm->VPercent->Caption(), shown(visual));
        QCOMPARE(yourBrainFrm->LBPercent->Caption(), shown(left));
        QCOMPARE(yourBrainFrm->RBPercent->Caption(), shown(right));
        QCOMPARE(yourBrainFrm->RedDot->Left(), double(dotLeft));
        QCOMPARE(yourBrainFrm->RedDot->Top(), double(dotTop));
        QVERIFY(qAbs(LeftOnScreen(yourBrainFrm->RedDot) - dotLeft) <= 7.5);
        QVERIFY(qAbs(TopOnScreen(yourBrainFrm->RedDot) - dotTop) <= 7.5);

        // Seven answers are too few for an evaluation: the results screen alone shows them.
        QCOMPARE(yourBrainFrm->Evaluation->isEnabled(), answers.size() >= 10);
        if (answers.size() < 10)
            return;

        // The evaluation screen: both markers on their scales and the evaluation, by name.
        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        for (const auto &[marker, expected] : {std::pair {evaluationFrm->LeftRight, leftRightMarker},
                 std::pair {evaluationFrm->VisualAuditory, visualAuditoryMarker}})
            QVERIFY2(qAbs(marker->Left() - expected) < 1e-6,
                qPrintable(QStringLiteral("%1 at %2, not %3")
                               .arg(marker->objectName(), QString::number(marker->Left()), QString::number(expected))));
        QVERIFY(qAbs(LeftOnScreen(evaluationFrm->LeftRight) - leftRightMarker) <= 7.5);
        QVERIFY(qAbs(LeftOnScreen(evaluationFrm->VisualAuditory) - visualAuditoryMarker) <= 7.5);
        // Each marker keeps to its own scale.
        QCOMPARE(evaluationFrm->LeftRight->Top(), 240.0);
        QCOMPARE(evaluationFrm->VisualAuditory->Top(), 720.0);
        const QString opening = QStringLiteral("Ann") + EvaluationTexts[evaluation][1];
        QVERIFY2(evaluationFrm->EvalText->Text().startsWith(QStringLiteral("\r\n") + opening),
            qPrintable(evaluationFrm->EvalText->Text().left(120)));

        // The saved file opens with the same evaluation.
        QFile::remove(SavedFile());
        Click(evaluationFrm->Save);
        QVERIFY(messages.isEmpty());
        QFile file(SavedFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString firstLine = QString::fromUtf8(file.readLine()).chopped(2);
        QVERIFY2(opening.startsWith(firstLine) && firstLine.size() >= std::min<qsizetype>(78, opening.size()),
            qPrintable(firstLine));
    }

    // Page Down and Page Up move the evaluation's text by a page each, less one line that stays in
    // view so the reader sees where they left off, from the Save button, and stop at either end; the
    // focus stays where it is, and the line under the text says whether more follows. The window is
    // made low, so that the text runs to several pages of its box.
    void pageKeysScrollTheEvaluation()
    {
        STEP(Answer(QStringLiteral("AAAAAAAAAAAAAAAAAAAA")));
        const QSize designSize = Host()->size();
        Host()->resize(designSize.width(), 300);
        QTRY_COMPARE(evaluationFrm->EvalText->Height(), 300 * 15.0 + 585 - 3690);
        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        // The screen gives the focus back to the button that last had it: Tab to Save.
        for (int i = 0; i < 5 && Focus() != evaluationFrm->Save; ++i)
            Key(Qt::Key_Tab);
        QCOMPARE(Focus(), evaluationFrm->Save);
        QScrollBar *bar = evaluationFrm->EvalText->verticalScrollBar();
        const QWidget *view = evaluationFrm->EvalText->viewport();
        // Where the line at the top left of the visible text starts, and the one at the bottom left.
        const auto lineStart = [&](int y) {
            QTextCursor at = evaluationFrm->EvalText->cursorForPosition(QPoint(2, y));
            at.movePosition(QTextCursor::StartOfLine);
            return at.position();
        };
        const auto firstShown = [&] { return lineStart(2); };
        const auto lastShown = [&] { return lineStart(view->height() - 3); };
        const QFontMetrics metrics(evaluationFrm->EvalText->font());
        const int line = bar->singleStep();
        QVERIFY(line >= metrics.height() - 1 && line <= metrics.lineSpacing() + 1);
        // One page is the room less the line kept.
        const int page = bar->pageStep() - line;
        QVERIFY2(bar->maximum() > bar->pageStep(), "the evaluation should be longer than two pages of its box");
        QCOMPARE(bar->pageStep(), view->height());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(firstShown(), 0);
        const QString more = QStringLiteral("More follows: scroll down or press Page Down"),
                      end = QStringLiteral("End of your evaluation");
        QLabel *footer = evaluationFrm->EvalText->Footer();
        QCOMPARE(footer->text(), more);
        // Inside the box, under the text, and clear of it.
        QVERIFY(footer->isVisible());
        QVERIFY(evaluationFrm->EvalText->rect().contains(footer->geometry()));
        QVERIFY(!footer->geometry().intersects(view->geometry()));

        const int lastOfFirst = lastShown();
        QVERIFY(lastOfFirst > 0);
        Key(Qt::Key_PageDown);
        QCOMPARE(bar->value(), page);
        const int second = firstShown();
        QCOMPARE(second, lastOfFirst);
        Key(Qt::Key_PageDown);
        QCOMPARE(bar->value(), std::min(2 * page, bar->maximum()));
        QVERIFY(firstShown() > second);
        Key(Qt::Key_PageUp);
        QCOMPARE(bar->value(), page);
        QCOMPARE(firstShown(), second);
        Key(Qt::Key_PageUp);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(firstShown(), 0);
        Key(Qt::Key_PageUp);
        QCOMPARE(bar->value(), 0);

        for (int i = 0; i < 100 && bar->value() < bar->maximum(); ++i)
            Key(Qt::Key_PageDown);
        Key(Qt::Key_PageDown);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(footer->text(), end);
        Key(Qt::Key_PageUp);
        QCOMPARE(footer->text(), more);
        QCOMPARE(Focus(), evaluationFrm->Save);
        QCOMPARE(Host()->Active(), evaluationFrm);
        // A window tall enough for the whole evaluation shows its end at once.
        Host()->resize(designSize.width(), 1400);
        QTRY_COMPARE(bar->maximum(), 0);
        QCOMPARE(footer->text(), end);
        Host()->resize(designSize);
        QTRY_COMPARE(evaluationFrm->EvalText->Height(), 4485.0);
    }
};

QTEST_MAIN(TestProfileByHand)
#include "test_profile_by_hand.moc"
