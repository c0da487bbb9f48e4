// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology finds on every screen and every question, and the whole road of an
// assessment done with the keyboard alone.

#include "app/State.h"
#include "content/SetText.h"
#include "results/EvaluationFrm.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/GuiDriver.h"

#include <QAccessible>
#include <QFile>

using namespace GuiDriver;

namespace {

// Whether a name tells a listener nothing: only marks, a bare number or a single letter ("50 %",
// "[----|----]", "A."). A response shown as "A." with pictures is spoken with their descriptions.
bool SaysNothing(const QString &name)
{
    QString words;
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            words += c;
    bool number = false;
    words.toLongLong(&number);
    return words.isEmpty() || number || (words.size() == 1 && words[0].isLetter());
}

// Every visible interface below root that has neither a name nor a role, or whose name says
// nothing, by a path of roles.
void Unnamed(QAccessibleInterface *node, const QString &path, QStringList &out)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        const QString here = path + QLatin1Char('/') + (child->object() ? child->object()->objectName() : QString())
            + QLatin1Char('(') + QString::number(child->role()) + QLatin1Char(')');
        const bool structural = child->role() == QAccessible::ScrollBar || child->role() == QAccessible::Client
            || child->role() == QAccessible::Grouping;
        const QString name = child->text(QAccessible::Name);
        if (child->role() == QAccessible::NoRole || (!structural && name.trimmed().isEmpty()))
            out << here;
        else if (!name.trimmed().isEmpty() && SaysNothing(name))
            out << here + QStringLiteral(" \"%1\"").arg(name);
        Unnamed(child, here, out);
    }
}

QStringList UnnamedOnScreen()
{
    QStringList out;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(Host());
    if (window->text(QAccessible::Name).isEmpty())
        out << QStringLiteral("the window");
    Unnamed(window, QString(), out);
    return out;
}

QString NameOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    QTemporaryDir top;

private slots:
    // The rule the walks below apply to every name.
    void namesThatSayNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saysNothing");
        QTest::newRow("percentage") << QStringLiteral(" 56 %") << true;
        QTest::newRow("bracket scale") << QStringLiteral("Left [----|----] Right") << false;
        QTest::newRow("dashes") << QStringLiteral("[----------|----------]") << true;
        QTest::newRow("letter and stop") << QStringLiteral("A.") << true;
        QTest::newRow("letter") << QStringLiteral("t") << true;
        QTest::newRow("spoken percentage") << QStringLiteral("Your answers: 56 per cent left") << false;
        QTest::newRow("response with its picture") << QStringLiteral("A. a red circle") << false;
        QTest::newRow("question number") << QStringLiteral("Question 1 of 20") << false;
    }

    void namesThatSayNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, saysNothing);
        QCOMPARE(SaysNothing(name), saysNothing);
    }

    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(2, top);
        QVERIFY(QDir().mkpath(DesktopFolder(top)));
    }

    void init() { FreshStart(); }

    // The road of an assessment with the keyboard alone, checking every screen on the way.
    void keyboardAloneAndEveryControlNamed()
    {
        QCOMPARE(UnnamedOnScreen(), QStringList());
        Type(QStringLiteral("Ann"));
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), introductionFrm);
        QCOMPARE(UnnamedOnScreen(), QStringList());
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), questionFrm);
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(UnnamedOnScreen(), QStringList());
            STEP(AnswerByKey(i % 2 ? Qt::Key_B : Qt::Key_C));
        }
        QCOMPARE(UnnamedOnScreen(), QStringList());

        // Review Answers has the focus; the review walks on with Tab to Next and Enter.
        QCOMPARE(Focus(), yourBrainFrm->Review);
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), questionFrm);
        QCOMPARE(UnnamedOnScreen(), QStringList());
        Key(Qt::Key_A); // reads the explanation of A
        QCOMPARE(questionFrm->Explanation->Text(), ExplanationTexts[QuestionOrder[1]][1]);
        STEP(TabTo(questionFrm->NextQuestion));
        for (int i = 0; i < 20; ++i)
            Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), yourBrainFrm);

        STEP(TabTo(yourBrainFrm->Evaluation));
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), evaluationFrm);
        QCOMPARE(UnnamedOnScreen(), QStringList());
        QCOMPARE(Focus(), evaluationFrm->Save);
        Key(Qt::Key_PageDown); // scrolls the evaluation, keeps the focus
        QCOMPARE(Focus(), evaluationFrm->Save);
        Key(Qt::Key_Return);
        QVERIFY(QFile::exists(DesktopFolder(top) + QStringLiteral("/Cortexia for  Ann.TXT")));
        QVERIFY(messages.isEmpty());
        // The line under the buttons says where the file went, in full.
        QCOMPARE(NameOf(evaluationFrm->SavedTo), QStringLiteral("Saved as Cortexia for  Ann.TXT in Home/Desktop"));
        QCOMPARE(UnnamedOnScreen(), QStringList());
        // On along the row of buttons, each named by its caption.
        for (Forms::Button *next : {evaluationFrm->SavePdf, evaluationFrm->PrintBut, evaluationFrm->ReturnBut}) {
            Key(Qt::Key_Tab);
            QCOMPARE(Focus(), next);
            QCOMPARE(NameOf(next), next->text());
        }
        Key(Qt::Key_Space);
        QCOMPARE(Host()->Active(), yourBrainFrm);
    }

    // Tab walks each screen's controls in the order a person reads them, top to bottom and left to
    // right, and round again; Shift+Tab walks them back. The question screen is the exception that
    // keeps what every state shows first: Go To Results and Exit, then Next, which only reviewing
    // adds.
    void tabOrder_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Welcome") << Place::Welcome << QStringList {"UserName", "ExitBut"};
        QTest::newRow("Introduction") << Place::Introduction << QStringList {"AskQuestions", "ExitBut"};
        QTest::newRow("Questions, asking") << Place::Asking << QStringList {"GoToResults", "ExitBut"};
        QTest::newRow("Questions, reviewing")
            << Place::Reviewing << QStringList {"GoToResults", "ExitBut", "NextQuestion"};
        // The box that keeps the result stands at the top right, above the figures.
        QTest::newRow("Results") << Place::Results
                                 << QStringList {"KeepResults", "Review", "StartAgain", "Evaluation", "ExitBut"};
        // Too few answers for an evaluation: its button stays in place, closed, and Tab passes it by.
        QTest::newRow("Results, too few answers")
            << Place::FewAnswers << QStringList {"KeepResults", "Review", "StartAgain", "ExitBut"};
        QTest::newRow("Personal Evaluation")
            << Place::Evaluation << QStringList {"Save", "SavePdf", "PrintBut", "ReturnBut"};
    }

    void tabOrder()
    {
        QFETCH(Place, place);
        QFETCH(QStringList, order);
        STEP(Reach(place));
        QWidget *first = Host()->Active()->findChild<QWidget *>(order[0]);
        QVERIFY2(first, qPrintable(order[0] + QStringLiteral(" is not on ") + Shown()));
        STEP(TabTo(first));
        QStringList forward {order[0]}, backward {order[0]};
        for (qsizetype i = 0; i < order.size(); ++i) {
            Key(Qt::Key_Tab);
            forward << Focus()->objectName();
        }
        for (qsizetype i = 0; i < order.size(); ++i) {
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            backward << Focus()->objectName();
        }
        QStringList reversed;
        for (qsizetype i = order.size(); i >= 0; --i)
            reversed << order[i % order.size()];
        const QString comma = QStringLiteral(", ");
        QCOMPARE(forward.join(comma), (order + QStringList {order[0]}).join(comma));
        QCOMPARE(backward.join(comma), reversed.join(comma));
    }

    // In review the answer recorded for the question is read out with the letter the screen shows.
    void recordedAnswerSpokenInReview_data()
    {
        QTest::addColumn<int>("key"); // the key that answered the first question; 0 for none
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("A") << int(Qt::Key_A) << "A"
                           << "Answer A";
        QTest::newRow("B") << int(Qt::Key_B) << "B"
                           << "Answer B";
        QTest::newRow("C") << int(Qt::Key_C) << "C"
                           << "Answer C";
        QTest::newRow("not answered") << 0 << ""
                                      << "No answer";
    }

    void recordedAnswerSpokenInReview()
    {
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        STEP(Reach(Place::Asking));
        if (key)
            STEP(AnswerByKey(Qt::Key(key)));
        STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm));
        STEP(ClickTo(yourBrainFrm->Review, questionFrm));
        QCOMPARE(questionFrm->QuestionNumber->Caption(), QStringLiteral("Question 1 of 20"));
        QCOMPARE(questionFrm->AnswerLetter->Caption(), shown);
        QCOMPARE(NameOf(questionFrm->AnswerLetter), spoken);
    }

    // Every question, in the reviewing state that shows every control, with its pictures named by
    // their descriptions.
    void everyQuestionNamed()
    {
        QuestionMode = QuestionModes::Reviewing;
        QuestionOrder[0] = 60;
        for (int q = 1; q <= 60; ++q)
            QuestionOrder[q] = static_cast<Integer>(q);
        for (int q = 1; q <= 60; ++q) {
            questionFrm->DisplayQuestion(static_cast<Integer>(q));
            QVERIFY2(UnnamedOnScreen().isEmpty(),
                qPrintable(QStringLiteral("question %1: %2").arg(q).arg(UnnamedOnScreen().join(QLatin1Char(' ')))));
            for (Forms::PictureBox *img : questionFrm->Img)
                if (img->isVisibleTo(questionFrm)) {
                    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(img);
                    QCOMPARE(picture->role(), QAccessible::Graphic);
                    QVERIFY2(
                        !picture->text(QAccessible::Name).isEmpty(), qPrintable(QStringLiteral("question %1").arg(q)));
                }
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(questionFrm->TheQuestion)->role(), QAccessible::StaticText);
        QuestionOrder[0] = 20; // an assessment's count again, so that the next draw finds questions left
    }

    // The profile's numbers and marks are spoken with what they measure, freshly at each visit,
    // while the screens go on showing the numbers and the bracket scales; what is not measured is
    // said to have no answers.
    void profileSpokenInWords_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("percentages"); // Auditory, Visual, Left, Right
        QTest::addColumn<QString>("brain");
        QTest::addColumn<QString>("dot");
        QTest::addColumn<QStringList>("scales"); // Left/Right, Visual/Auditory; none without an evaluation

        const QString map = QStringLiteral("Drawing of the brain from above, the popular map of its two halves");
        QTest::newRow("nothing answered")
            << QStringList() << QStringList() << map + "; no answers to place on it" << QString() << QStringList();
        // Tallies Visual 9, Auditory 5, Left 13, Right 7.
        QTest::newRow("visual, left") << QStringList {"1010", "1010", "1010", "1010", "1010", "1010", "1010", "0110",
            "0110", "0010", "0010", "0010", "0010", "1001", "1001", "0101", "0101", "0101", "0001", "0001"}
                                      << QStringList {"Your answers: 36 per cent auditory",
                                             "Your answers: 64 per cent visual", "Your answers: 65 per cent left",
                                             "Your answers: 35 per cent right"}
                                      << map
                + ", with a dot where your answers fall: 65 per cent left, 64 per cent visual"
                                      << "Dot where your answers fall on the map: 65 per cent left, 64 per cent visual"
                                      << QStringList {"Left to right scale: your answers 35 per cent right",
                                             "Visual to auditory scale: your answers 36 per cent auditory"};
        // Tallies Visual 0, Auditory 6, Left 0, Right 10.
        QTest::newRow("auditory, right")
            << QStringList {"0101", "0101", "0101", "0101", "0101", "0101", "0001", "0001", "0001", "0001"}
            << QStringList {"Your answers: 100 per cent auditory", "Your answers: 0 per cent visual",
                   "Your answers: 0 per cent left", "Your answers: 100 per cent right"}
            << map + ", with a dot where your answers fall: 0 per cent left, 0 per cent visual"
            << "Dot where your answers fall on the map: 0 per cent left, 0 per cent visual"
            << QStringList {"Left to right scale: your answers 100 per cent right",
                   "Visual to auditory scale: your answers 100 per cent auditory"};
        // Tallies Left 8, Right 4 (two answers balanced), and none towards seeing or hearing: 8 of
        // 12 is 66.7 per cent, 67.
        QTest::newRow("left and right alone")
            << QStringList {"0011", "0011", "0010", "0010", "0010", "0010", "0010", "0010", "0001", "0001"}
            << QStringList {"Auditory: none of your answers", "Visual: none of your answers",
                   "Your answers: 67 per cent left", "Your answers: 33 per cent right"}
            << map + ", with a dot where your answers fall: 67 per cent left; none leaned towards seeing or hearing"
            << "Dot where your answers fall on the map: 67 per cent left; none leaned towards seeing or hearing"
            << QStringList {"Left to right scale: your answers 33 per cent right",
                   "Visual to auditory scale: none of your answers leaned either way"};
    }

    void profileSpokenInWords()
    {
        QFETCH(QStringList, codes);
        QFETCH(QStringList, percentages);
        QFETCH(QString, brain);
        QFETCH(QString, dot);
        QFETCH(QStringList, scales);
        STEP(ToWelcome());
        STEP(AnswerWithCodes(codes));
        QCOMPARE(Host()->Active(), yourBrainFrm);
        QCOMPARE(UnnamedOnScreen(), QStringList());
        QCOMPARE(NameOf(yourBrainFrm->Picture1), brain);
        QCOMPARE(NameOf(yourBrainFrm->CountsLine), yourBrainFrm->CountsLine->Caption());
        if (percentages.isEmpty()) {
            QVERIFY(!yourBrainFrm->RedDot->isVisible() && !yourBrainFrm->APercent->isVisible());
            return;
        }
        QCOMPARE((QStringList {NameOf(yourBrainFrm->APercent), NameOf(yourBrainFrm->VPercent),
                     NameOf(yourBrainFrm->LBPercent), NameOf(yourBrainFrm->RBPercent)}),
            percentages);
        QCOMPARE(NameOf(yourBrainFrm->RedDot), dot);

        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        QCOMPARE((QStringList {NameOf(evaluationFrm->Label2), NameOf(evaluationFrm->Label3)}), scales);
        QCOMPARE(evaluationFrm->Label2->Caption(), LabelTexts[13]);
        QCOMPARE(evaluationFrm->Label3->Caption(), LabelTexts[14]);
        QCOMPARE(UnnamedOnScreen(), QStringList());
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
