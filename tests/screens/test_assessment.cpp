// SPDX-License-Identifier: GPL-3.0-or-later
// The assessment as a person goes through it: the name box, the introduction and its draw, and the
// question screen asking and reviewing, driven with keys and clicks.

#include "app/State.h"
#include "content/Images.h"
#include "content/Positions.h"
#include "content/SetText.h"
#include "results/EvaluationFrm.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/CodeTable.h"
#include "tests/GuiDriver.h"

#include <QClipboard>
#include <QSet>
#include <QWindow>

using namespace GuiDriver;

namespace {

QSet<int> Drawn()
{
    QSet<int> drawn;
    for (int i = 1; i <= QuestionOrder[0]; ++i)
        drawn.insert(QuestionOrder[i]);
    return drawn;
}

// The tallies the recorded responses add up to, by the codes as written out by hand.
QList<int> ExpectedScores()
{
    CodeTable::Tallies tallies {0, 0, 0, 0};
    for (int q = 1; q <= 60; ++q)
        if (YourAnswers[q] > 0)
            CodeTable::Add(tallies, q, YourAnswers[q]);
    return QList<int> {0} + tallies;
}

QList<int> Scores()
{
    return {0, YourScores[1], YourScores[2], YourScores[3], YourScores[4]};
}

// A double-click as a widget receives it: press, release, double-click, release.
void DoubleClickWidget(QWidget *widget)
{
    const QPoint at = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// A double-click as the platform reports it to the window: two presses and releases in quick
// succession, each delivered to the widget under the mouse at that moment.
void DoubleClickWindow(QWidget *widget)
{
    QTest::mouseDClick(
        Host()->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(Host(), widget->rect().center()));
}

// A key held down as the platform reports it: the press, repeats (each a release and a press
// marked as repeated), the final release; delivered to the window's focused widget.
void HoldKey(Qt::Key key, const QString &text, int repeats)
{
    QWindow *window = Host()->windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, text, false);
    for (int i = 0; i < repeats; ++i) {
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, text, true);
        qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, text, true);
    }
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, text, false);
}

} // namespace

class TestAssessment : public QObject {
    Q_OBJECT

    QTemporaryDir top;

    void BeginAssessment(const QString &name = QStringLiteral("Ann"))
    {
        STEP(Reach(Place::Welcome));
        Type(name);
        STEP(KeyTo(Qt::Key_Return, introductionFrm));
        QCOMPARE(Focus(), introductionFrm->AskQuestions);
        KeyTo(Qt::Key_Space, questionFrm);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(2, top);
    }

    void init() { FreshStart(); }

    void nameFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::newRow("plain") << "Ann"
                               << " Ann";
        QTest::newRow("hyphen swallowed") << "Ann-Marie"
                                          << " AnnMarie";
        QTest::newRow("apostrophe, digit, full stop") << "O'Neil2."
                                                      << " ONeil";
        QTest::newRow("path characters") << "../etc/x\\y:z*"
                                         << " etcxyz";
        QTest::newRow("brackets, underscore, grave, braces, tilde") << "[a]_`{b}|~"
                                                                    << " ab";
        QTest::newRow("accented letters pass")
            << QStringLiteral("Zo\u00eb \u00c5sa") << QStringLiteral(" Zo\u00eb \u00c5sa");
        QTest::newRow("inner blank kept") << "Mary Ann"
                                          << " Mary Ann";
        QTest::newRow("line separator swallowed") << QStringLiteral("A\u2028B") << " AB";
        QTest::newRow("right-to-left override swallowed") << QStringLiteral("\u202Eanna") << " anna";
    }

    void nameFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        STEP(Reach(Place::Welcome));
        Type(typed);
        QCOMPARE(welcomeFrm->UserName->text(), box);
    }

    void backspaceEditsAsUsual()
    {
        STEP(Reach(Place::Welcome));
        Type(QStringLiteral("Anne"));
        Key(Qt::Key_Backspace);
        QCOMPARE(welcomeFrm->UserName->text(), QStringLiteral(" Ann"));
    }

    void escapeClearsTheName()
    {
        STEP(Reach(Place::Welcome));
        Type(QStringLiteral("Bob"));
        Key(Qt::Key_Escape);
        QCOMPARE(welcomeFrm->UserName->text(), QStringLiteral(" "));
        QCOMPARE(welcomeFrm->UserName->cursorPosition(), 1);
        Type(QStringLiteral("Sue"));
        QCOMPARE(welcomeFrm->UserName->text(), QStringLiteral(" Sue"));
    }

    void emptyNameIsRefusedSilently()
    {
        STEP(Reach(Place::Welcome));
        Type(QStringLiteral("   "));
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), welcomeFrm);
        QCOMPARE(welcomeFrm->UserName->text(), QStringLiteral(" "));
        QVERIFY(messages.isEmpty());
    }

    void enterTrimsTheNameAndMovesOn()
    {
        STEP(Reach(Place::Welcome));
        Type(QStringLiteral("  Ann Lee  "));
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), introductionFrm);
        QCOMPARE(welcomeFrm->UserName->text(), QStringLiteral(" Ann Lee"));
        QVERIFY(!welcomeFrm->Shown());
    }

    // Pasted text passes the same filter as typed keys, control characters removed, and so do
    // the invisible characters that break a line or turn the text around.
    void pastedTextIsFiltered_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("box");
        QTest::newRow("punctuation, digits and control characters")
            << QStringLiteral("An/n\t.7\r\nLee\u0007") << " AnnLee";
        QTest::newRow("line and paragraph separators") << QStringLiteral("A\u2028\u2028B\u2029C") << " ABC";
        QTest::newRow("right-to-left override") << QStringLiteral("\u202Eanna") << " anna";
        QTest::newRow("zero-width characters") << QStringLiteral("\u200BAn\u200Dn\uFEFF") << " Ann";
    }

    void pastedTextIsFiltered()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, box);
        STEP(Reach(Place::Welcome));
        QApplication::clipboard()->setText(pasted);
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(welcomeFrm->UserName->text(), box);
        Type(QStringLiteral("x"));
        QCOMPARE(welcomeFrm->UserName->text(), box + QLatin1Char('x'));
    }

    // A whole assessment with the keyboard alone ends on the results screen with tallies that
    // match the answers.
    void wholeAssessmentByKeyboard()
    {
        STEP(BeginAssessment());
        QCOMPARE(QuestionOrder[0], Integer(20));
        const Qt::Key letters[3] = {Qt::Key_A, Qt::Key_B, Qt::Key_C};
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(questionFrm->QuestionNumber->Caption(), QStringLiteral("Question %1 of 20").arg(i + 1));
            const int q = QuestionOrder[i + 1];
            Key(letters[i % 3], i % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(YourAnswers[q], Integer(i % 3 + 1));
        }
        QCOMPARE(Host()->Active(), yourBrainFrm);
        QCOMPARE(CurrentQuestion, Integer(21));
        QCOMPARE(Scores(), ExpectedScores());
        QVERIFY2(YourScores[3] + YourScores[4] >= 20,
            qPrintable(QStringLiteral("the Left tally %1 and the Right tally %2 add up to less than the 20 answers")
                           .arg(YourScores[3])
                           .arg(YourScores[4])));
        QCOMPARE(AuditoryPercent + VisualPercent, 100);
        QCOMPARE(LeftPercent + RightPercent, 100);
    }

    void otherKeysDoNothingWhileAsking()
    {
        STEP(BeginAssessment());
        for (Qt::Key key : {Qt::Key_D, Qt::Key_U, Qt::Key_Period, Qt::Key_PageDown, Qt::Key_1, Qt::Key_Escape})
            Key(key);
        QCOMPARE(CurrentQuestion, Integer(1));
        QCOMPARE(Scores(), QList<int>({0, 0, 0, 0, 0}));
    }

    void goToResultsEarlyTalliesOnlyTheAnswered()
    {
        STEP(BeginAssessment());
        for (int i = 0; i < 5; ++i)
            STEP(AnswerByKey(Qt::Key_B));
        STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm));
        int answered = 0;
        for (int q = 1; q <= 60; ++q)
            answered += YourAnswers[q] != 0;
        QCOMPARE(answered, 5);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(YourAnswers[QuestionOrder[i]], Integer(2));
        QCOMPARE(Scores(), ExpectedScores());
    }

    // Reviewing walks every question with Next and ends on the results; clicking a response shows
    // its explanation without changing the recorded one.
    void reviewingWithNext()
    {
        STEP(BeginAssessment());
        for (int i = 0; i < 20; ++i)
            STEP(AnswerByKey(Qt::Key_A));
        const QList<int> scores = Scores();
        STEP(ClickTo(yourBrainFrm->Review, questionFrm));
        QCOMPARE(questionFrm->AnswerLetter->Caption(), QStringLiteral("A"));
        const int q = QuestionOrder[1];
        QCOMPARE(questionFrm->Explanation->Text(), ExplanationTexts[q][1]);
        QCOMPARE(questionFrm->Summary->Text(), QStringLiteral("\r\n") + SummaryTexts[q][1]);
        Click(questionFrm->Answer[2]);
        QCOMPARE(questionFrm->Explanation->Text(), ExplanationTexts[q][3]);
        QCOMPARE(questionFrm->AnswerLetter->Caption(), QStringLiteral("A"));
        QCOMPARE(YourAnswers[q], Integer(1));
        QCOMPARE(CurrentQuestion, Integer(1));
        Click(questionFrm->Explanation);
        QCOMPARE(Focus(), questionFrm->NextQuestion);
        for (int i = 1; i < 20; ++i) {
            STEP(Click(questionFrm->NextQuestion));
            QCOMPARE(CurrentQuestion, Integer(i + 1));
        }
        STEP(ClickTo(questionFrm->NextQuestion, yourBrainFrm));
        QCOMPARE(Scores(), scores);
    }

    void unansweredQuestionShowsNoExplanation()
    {
        STEP(BeginAssessment());
        STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm));
        STEP(ClickTo(yourBrainFrm->Review, questionFrm));
        QCOMPARE(questionFrm->Explanation->Text(), QString());
        QCOMPARE(questionFrm->Summary->Text(), QString());
        QCOMPARE(questionFrm->AnswerLetter->Caption(), QString());
        QVERIFY(questionFrm->YourAnswer->isVisibleTo(questionFrm));
    }

    // Each assessment avoids the questions of the one before it, not of earlier ones.
    void drawAvoidsThePreviousAssessment()
    {
        QList<QSet<int>> draws;
        for (int run = 0; run < 3; ++run) {
            STEP(BeginAssessment());
            QCOMPARE(Drawn().size(), 20);
            for (int i = 21; i <= 60; ++i)
                QCOMPARE(QuestionOrder[i], Integer(0));
            draws << Drawn();
            STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm));
            STEP(ClickTo(yourBrainFrm->StartAgain, welcomeFrm));
            QCOMPARE(PreviousOrder[0], Integer(20));
            for (int i = 0; i <= 60; ++i)
                QCOMPARE(QuestionOrder[i], Integer(0));
            QCOMPARE(Scores(), QList<int>({0, 0, 0, 0, 0}));
        }
        for (int run = 1; run < 3; ++run) {
            QList<int> again = (draws[run] & draws[run - 1]).values();
            std::sort(again.begin(), again.end());
            QVERIFY2(again.isEmpty(),
                qPrintable(QStringLiteral("assessment %1 asked again question %2 of the assessment before it")
                               .arg(run + 1)
                               .arg(QString::number(again.value(0)))
                           + (again.size() > 1 ? QStringLiteral(" (and %1 more)").arg(again.size() - 1) : QString())));
        }
    }

    void displayQuestionWrapsAround()
    {
        STEP(BeginAssessment());
        questionFrm->DisplayQuestion(0);
        QCOMPARE(CurrentQuestion, Integer(20));
        QCOMPARE(questionFrm->QuestionNumber->Caption(), QStringLiteral("Question 20 of 20"));
        questionFrm->DisplayQuestion(21);
        QCOMPARE(CurrentQuestion, Integer(1));
        QCOMPARE(questionFrm->QuestionNumber->Caption(), QStringLiteral("Question 1 of 20"));
    }

    // A response picture chooses its response; a stem picture chooses nothing. (Which item a click
    // selects shows only in layout authoring, where the nudge keys move it.)
    void pictureClicks_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("recorded");
        QTest::newRow("question 6, B's picture") << 6 << 4 << 2;
        QTest::newRow("question 8, A's second picture") << 8 << 3 << 1;
        QTest::newRow("question 8, C's second picture") << 8 << 7 << 3;
        QTest::newRow("question 1, stem picture") << 1 << 0 << 0;
        QTest::newRow("question 8, stem picture") << 8 << 1 << 0;
    }

    void pictureClicks()
    {
        QFETCH(int, question);
        QFETCH(int, box);
        QFETCH(int, recorded);
        STEP(BeginAssessment());
        QuestionOrder[1] = static_cast<Integer>(question);
        questionFrm->DisplayQuestion(1);
        Click(questionFrm->Img[box]);
        QCOMPARE(YourAnswers[question], Integer(recorded));
        QCOMPARE(CurrentQuestion, Integer(recorded ? 2 : 1));
    }

    // Only the pictures a question has are shown, whatever the question before showed.
    void picturesFollowTheQuestion_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QList<int>>("boxes");
        QTest::newRow("4: none") << 4 << QList<int> {};
        QTest::newRow("10: picture 7 only") << 10 << QList<int> {6};
        QTest::newRow("31: even pictures") << 31 << QList<int> {1, 3, 5, 7};
        QTest::newRow("40: C's picture is picture 8") << 40 << QList<int> {0, 2, 4, 7};
        QTest::newRow("8: all eight") << 8 << QList<int> {0, 1, 2, 3, 4, 5, 6, 7};
    }

    void picturesFollowTheQuestion()
    {
        QFETCH(int, question);
        QFETCH(QList<int>, boxes);
        STEP(BeginAssessment());
        QuestionOrder[1] = 8; // every box shown first
        QuestionOrder[2] = static_cast<Integer>(question);
        questionFrm->DisplayQuestion(1);
        questionFrm->DisplayQuestion(2);
        QList<int> shown;
        for (int i = 0; i < 8; ++i)
            if (questionFrm->Img[i]->isVisibleTo(questionFrm))
                shown << i;
        QCOMPARE(shown, boxes);
        for (int i : boxes) {
            QCOMPARE(questionFrm->Img[i]->Left(), double(ImagePositions[question][i + 1][1]));
            QCOMPARE(
                questionFrm->Img[i]->Picture().cacheKey(), Images::Picture(Images::SlotOf(question, i + 1)).cacheKey());
        }
    }

    // What each state shows; in assessment mode the authoring buttons never appear.
    void controlsOfEachState()
    {
        STEP(BeginAssessment());
        const QList<QWidget *> review = {questionFrm->ChooseResp, questionFrm->Explanation, questionFrm->Summary,
            questionFrm->YourAnswer, questionFrm->AnswerLetter, questionFrm->NextQuestion};
        for (QWidget *w : review)
            QVERIFY2(!w->isVisibleTo(questionFrm), qPrintable(w->objectName()));
        QVERIFY(!questionFrm->Back->isVisibleTo(questionFrm));
        QVERIFY(!questionFrm->SavePositions->isVisibleTo(questionFrm));
        for (Forms::Label *a : questionFrm->Answer)
            QCOMPARE(a->BorderStyle(), 0);
        QCOMPARE(Focus(), questionFrm->GoToResults);

        STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm));
        STEP(ClickTo(yourBrainFrm->Review, questionFrm));
        for (QWidget *w : review)
            QVERIFY2(w->isVisibleTo(questionFrm), qPrintable(w->objectName()));
        QVERIFY(!questionFrm->Back->isVisibleTo(questionFrm));
        QVERIFY(!questionFrm->SavePositions->isVisibleTo(questionFrm));
        for (Forms::Label *a : questionFrm->Answer)
            QCOMPARE(a->BorderStyle(), 0);
        QVERIFY(questionFrm->GoToResults->isVisibleTo(questionFrm));
        QVERIFY(questionFrm->ExitBut->isVisibleTo(questionFrm));
    }

    // One gesture, one answer: a double-click on a response or a response picture answers the
    // question it was made on and nothing after it, however the events arrive; a fresh click then
    // answers the next question at once.
    void doubleClickAnswersOnce_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("throughWindow");
        QTest::newRow("response A, widget events") << 4 << "Answer_0" << false;
        QTest::newRow("response A, through the window") << 4 << "Answer_0" << true;
        QTest::newRow("response C, through the window") << 7 << "Answer_2" << true;
        QTest::newRow("C's picture, widget events") << 8 << "Img_7" << false;
        QTest::newRow("C's picture, through the window") << 8 << "Img_7" << true;
    }

    void doubleClickAnswersOnce()
    {
        QFETCH(int, question);
        QFETCH(QString, control);
        QFETCH(bool, throughWindow);
        STEP(BeginAssessment());
        // The same question again next, so the second click lands on the same control.
        QuestionOrder[1] = QuestionOrder[2] = static_cast<Integer>(question);
        questionFrm->DisplayQuestion(1);
        auto *target = questionFrm->findChild<QWidget *>(control);
        QVERIFY(target && target->isVisible());
        throughWindow ? DoubleClickWindow(target) : DoubleClickWidget(target);
        QCOMPARE(CurrentQuestion, Integer(2));
        QCOMPARE(Scores(), ExpectedScores()); // its code added once

        Click(questionFrm->Answer[1]);
        QCOMPARE(CurrentQuestion, Integer(3));
        QCOMPARE(YourAnswers[question], Integer(2));
    }

    // A button's double-click that changes the screen does not press what the next screen has
    // under the mouse: Go to Results stands where the results screen has Start New Assessment,
    // and Next where it has Personal Evaluation.
    void doubleClickedButtonClicksOnce()
    {
        STEP(BeginAssessment());
        STEP(AnswerByKey(Qt::Key_A));
        DoubleClickWindow(questionFrm->GoToResults);
        QCOMPARE(Host()->Active(), yourBrainFrm);
        QCOMPARE(YourAnswers[QuestionOrder[1]], Integer(1)); // not cleared by a new assessment

        STEP(ClickTo(yourBrainFrm->Review, questionFrm));
        DoubleClickWindow(questionFrm->NextQuestion);
        QCOMPARE(Host()->Active(), questionFrm);
        QCOMPARE(CurrentQuestion, Integer(2));
        questionFrm->DisplayQuestion(20);
        DoubleClickWindow(questionFrm->NextQuestion);
        QCOMPARE(Host()->Active(), yourBrainFrm);
    }

    // A press on a response or on one of its pictures, slid off it and let go elsewhere, answers
    // nothing: the person changed their mind. A click on it then answers as usual. Question 8
    // shows two pictures with each response.
    void pressSlidOffAnswersNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("response");
        QTest::newRow("response A") << "Answer_0" << 1;
        QTest::newRow("response B") << "Answer_1" << 2;
        QTest::newRow("response C") << "Answer_2" << 3;
        QTest::newRow("A's first picture") << "Img_2" << 1;
        QTest::newRow("A's second picture") << "Img_3" << 1;
        QTest::newRow("B's first picture") << "Img_4" << 2;
        QTest::newRow("B's second picture") << "Img_5" << 2;
        QTest::newRow("C's first picture") << "Img_6" << 3;
        QTest::newRow("C's second picture") << "Img_7" << 3;
    }

    void pressSlidOffAnswersNothing()
    {
        QFETCH(QString, control);
        QFETCH(int, response);
        STEP(BeginAssessment());
        QuestionOrder[1] = 8;
        questionFrm->DisplayQuestion(1);
        auto *target = questionFrm->findChild<QWidget *>(control);
        QVERIFY(target && target->isVisible());
        // As the platform reports the gesture to the window: pressed on the control's middle, moved
        // off it to the right, let go there.
        QWindow *window = Host()->windowHandle();
        const QPoint pressed = target->mapTo(Host(), target->rect().center());
        const QPoint outside = target->mapTo(Host(), QPoint(target->width() + 8, target->height() / 2));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, pressed);
        QTest::mouseMove(window, (pressed + outside) / 2);
        QTest::mouseMove(window, outside);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, outside);
        QVERIFY2(YourAnswers[8] == 0 && CurrentQuestion == 1,
            qPrintable(QStringLiteral("a press on %1 let go outside it answered %2 and moved on to question %3")
                           .arg(control, YourAnswers[8] ? QString(QChar('A' + YourAnswers[8] - 1)) : "nothing")
                           .arg(CurrentQuestion)));
        QCOMPARE(Scores(), QList<int>({0, 0, 0, 0, 0}));

        STEP(Click(target));
        QCOMPARE(YourAnswers[8], Integer(response));
        QCOMPARE(CurrentQuestion, Integer(2));
    }

    // A press on the question before does not click the question that replaced it.
    void clickBegunOnAReplacedQuestionDoesNothing()
    {
        STEP(BeginAssessment());
        QWidget *answer = questionFrm->Answer[0];
        QTest::mousePress(answer, Qt::LeftButton, Qt::NoModifier, answer->rect().center());
        Key(Qt::Key_B); // the question is answered and replaced while the button is down
        QTest::mouseRelease(answer, Qt::LeftButton, Qt::NoModifier, answer->rect().center());
        QCOMPARE(CurrentQuestion, Integer(2));
        QCOMPARE(YourAnswers[QuestionOrder[1]], Integer(2));
        QCOMPARE(YourAnswers[QuestionOrder[2]], Integer(0));
    }

    // A key held down answers one question; its repeats and its release do nothing on the next
    // one, nor on the next screen. A fresh press answers at once.
    void heldKeyAnswersOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("A") << int(Qt::Key_A) << "a";
        QTest::newRow("C") << int(Qt::Key_C) << "c";
    }

    void heldKeyAnswersOnce()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        STEP(BeginAssessment());
        HoldKey(Qt::Key(key), text, 15);
        QCOMPARE(CurrentQuestion, Integer(2));
        QCOMPARE(Scores(), ExpectedScores());
        HoldKey(Qt::Key(key), text, 0);
        QCOMPARE(CurrentQuestion, Integer(3));

        // The last question: the held key opens the results and does nothing there.
        questionFrm->DisplayQuestion(20);
        HoldKey(Qt::Key(key), text, 15);
        QCOMPARE(Host()->Active(), yourBrainFrm);
        QCOMPARE(CurrentQuestion, Integer(21));
    }

    // The keypad's Enter does whatever Return does, on every screen: it confirms the name and
    // presses the button with the focus (reached with Tab, as a person reaches it).
    void eitherEnterKey_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("next"); // the screen shown next, or "end" for the program ending
        QTest::addColumn<int>("key");
        const struct {
            const char *name;
            Place place;
            const char *control, *next;
        } rows[] = {
            {"name box", Place::Welcome, "UserName", "IntroductionFrm"},
            {"Begin Questions", Place::Introduction, "AskQuestions", "QuestionFrm"},
            {"Exit on the introduction", Place::Introduction, "ExitBut", "end"},
            {"Go To Results", Place::Asking, "GoToResults", "YourBrainFrm"},
            {"Next", Place::Reviewing, "NextQuestion", "QuestionFrm"},
            {"Review Answers", Place::Results, "Review", "QuestionFrm"},
            {"Start New Assessment", Place::Results, "StartAgain", "WelcomeFrm"},
            {"Personal Evaluation", Place::Results, "Evaluation", "EvaluationFrm"},
            {"Return", Place::Evaluation, "ReturnBut", "YourBrainFrm"},
        };
        for (const auto &row : rows)
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
                QTest::addRow("%s, %s", row.name, key == Qt::Key_Enter ? "keypad Enter" : "Return")
                    << row.place << QString::fromLatin1(row.control) << QString::fromLatin1(row.next) << int(key);
    }

    void eitherEnterKey()
    {
        QFETCH(Place, place);
        QFETCH(QString, control);
        QFETCH(QString, next);
        QFETCH(int, key);
        STEP(Reach(place));
        if (place == Place::Welcome)
            Type(QStringLiteral("Ann"));
        STEP(TabTo(Host()->Active()->findChild<QWidget *>(control)));
        const QString step
            = QStringLiteral("%1 on %2").arg(key == Qt::Key_Enter ? "keypad Enter" : "Return", Named(Focus()));
        const quint64 shown = Forms::ShownContent;
        const int ends = endCalls;
        // As the platform reports the key: the keypad's Enter comes with the keypad modifier.
        KeyAtWindow(
            Host(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, QStringLiteral("\r"));
        if (next == QLatin1String("end")) {
            QVERIFY2(endCalls == ends + 1, qPrintable(step + QStringLiteral(" should have ended the program")));
            return;
        }
        STEP(Expect(Host()->findChild<Forms::Screen *>(next), step, Where::current()));
        QVERIFY2(Forms::ShownContent != shown, qPrintable(step + QStringLiteral(" showed nothing new: ") + Shown()));
    }

    // Enter held on the name box moves on to the introduction once: its repeats do not press
    // Begin Questions there, nor Go to Results after it.
    void heldEnterMovesOnOnce()
    {
        STEP(Reach(Place::Welcome));
        Type(QStringLiteral("Ann"));
        HoldKey(Qt::Key_Return, QStringLiteral("\r"), 20);
        QCOMPARE(Host()->Active(), introductionFrm);
        HoldKey(Qt::Key_Return, QStringLiteral("\r"), 20);
        QCOMPARE(Host()->Active(), questionFrm);
        QCOMPARE(Focus(), questionFrm->GoToResults);
        HoldKey(Qt::Key_Space, QStringLiteral(" "), 20);
        QCOMPARE(Host()->Active(), yourBrainFrm);
    }

    // Start New Assessment shows the name box reset to a single blank, the caret after it.
    void startNewAssessmentResetsTheName()
    {
        STEP(BeginAssessment(QStringLiteral("Zoe")));
        STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm));
        STEP(ClickTo(yourBrainFrm->StartAgain, welcomeFrm));
        QCOMPARE(welcomeFrm->UserName->text(), QStringLiteral(" "));
        QCOMPARE(welcomeFrm->UserName->cursorPosition(), 1);
        Type(QStringLiteral("Ann"));
        QCOMPARE(welcomeFrm->UserName->text(), QStringLiteral(" Ann"));
    }

    // Enter removes blanks only: a no-break space typed at the end stays part of the name.
    void enterTrimsBlanksOnly()
    {
        STEP(Reach(Place::Welcome));
        Type(QStringLiteral("Ann\u00a0 "));
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), introductionFrm);
        QCOMPARE(welcomeFrm->UserName->text(), QStringLiteral(" Ann\u00a0"));
    }

    void summaryStaysInsideTheExplanationBox()
    {
        questionFrm->Explanation->Place(5350, 2650, 3950, 2825);
        questionFrm->SetExplanationSummaryPosition();
        QCOMPARE(questionFrm->Summary->Left(), 5400.0);
        QCOMPARE(questionFrm->Summary->Top(), 5075.0);
        QCOMPARE(questionFrm->Summary->Width(), 3850.0);
        QCOMPARE(questionFrm->Summary->Height(), 350.0);
    }
};

QTEST_MAIN(TestAssessment)
#include "test_assessment.moc"
