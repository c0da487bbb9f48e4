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
        QTest::newRow("spoken percentage") << QStringLiteral("Left 56 percent") << false;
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
        Key(Qt::Key_Tab);
        QCOMPARE(Focus(), evaluationFrm->ReturnBut);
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
        QTest::newRow("Results") << Place::Results << QStringList {"Review", "StartAgain", "Evaluation", "ExitBut"};
        QTest::newRow("Personal Evaluation") << Place::Evaluation << QStringList {"Save", "ReturnBut"};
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
    }

    // The profile's numbers and marks are spoken with what they measure, freshly at each visit,
    // while the screens go on showing the numbers and the bracket scales.
    void profileSpokenInWords_data()
    {
        QTest::addColumn<QList<Integer>>("scores");  // Visual, Auditory, Left, Right
        QTest::addColumn<QList<int>>("percentages"); // Auditory, Visual, Left, Right
        QTest::newRow("nothing answered") << QList<Integer> {0, 0, 0, 0} << QList<int> {50, 50, 50, 50};
        QTest::newRow("visual, left") << QList<Integer> {7, 1, 13, 7} << QList<int> {12, 88, 65, 35};
        QTest::newRow("auditory, right") << QList<Integer> {0, 3, 0, 20} << QList<int> {100, 0, 0, 100};
    }

    void profileSpokenInWords()
    {
        QFETCH(QList<Integer>, scores);
        QFETCH(QList<int>, percentages);
        const int auditory = percentages[0], visual = percentages[1], left = percentages[2], right = percentages[3];
        QuestionMode = QuestionModes::Reviewing;
        questionFrm->DisplayQuestion(1);
        for (int i = 0; i < 4; ++i)
            YourScores[i + 1] = scores[i];
        STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm));
        QCOMPARE(NameOf(yourBrainFrm->APercent), QStringLiteral("Auditory %1 percent").arg(auditory));
        QCOMPARE(NameOf(yourBrainFrm->VPercent), QStringLiteral("Visual %1 percent").arg(visual));
        QCOMPARE(NameOf(yourBrainFrm->LBPercent), QStringLiteral("Left %1 percent").arg(left));
        QCOMPARE(NameOf(yourBrainFrm->RBPercent), QStringLiteral("Right %1 percent").arg(right));
        const QString profile
            = QStringLiteral("your profile: %1 percent left, %2 percent visual").arg(left).arg(visual);
        QCOMPARE(NameOf(yourBrainFrm->Picture1), QStringLiteral("Brain seen from above with ") + profile);
        QCOMPARE(NameOf(yourBrainFrm->RedDot), QStringLiteral("Red dot of ") + profile);
        QCOMPARE(yourBrainFrm->LBPercent->Caption(), QStringLiteral(" %1 %").arg(left));
        QCOMPARE(UnnamedOnScreen(), QStringList());

        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        QCOMPARE(NameOf(evaluationFrm->Label2), QStringLiteral("Left to right scale: %1 percent right").arg(right));
        QCOMPARE(NameOf(evaluationFrm->Label3),
            QStringLiteral("Visual to auditory scale: %1 percent auditory").arg(auditory));
        QCOMPARE(evaluationFrm->Label2->Caption(), LabelTexts[13]);
        QCOMPARE(evaluationFrm->Label3->Caption(), LabelTexts[14]);
        QCOMPARE(UnnamedOnScreen(), QStringList());
        Click(evaluationFrm->ReturnBut);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
