// What assistive technology finds on every screen and every question, and the whole road of an
// assessment done with the keyboard alone.

#include "app/State.h"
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

// Every visible interface below root that has neither a name nor a role, by a path of roles.
void Unnamed(QAccessibleInterface *node, const QString &path, QStringList &out)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        const QString here = path + QLatin1Char('/') + (child->object() ? child->object()->objectName() : QString()) + QLatin1Char('(')
            + QString::number(child->role()) + QLatin1Char(')');
        const bool structural = child->role() == QAccessible::ScrollBar || child->role() == QAccessible::Client
            || child->role() == QAccessible::Grouping;
        if (child->role() == QAccessible::NoRole || (!structural && child->text(QAccessible::Name).trimmed().isEmpty()))
            out << here;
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

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    QTemporaryDir top;

private slots:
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
            Key(i % 2 ? Qt::Key_B : Qt::Key_C);
        }
        QCOMPARE(Host()->Active(), yourBrainFrm);
        QCOMPARE(UnnamedOnScreen(), QStringList());

        // Review Answers has the focus; the review walks on with Tab to Next and Enter.
        QCOMPARE(Focus(), yourBrainFrm->Review);
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), questionFrm);
        QCOMPARE(UnnamedOnScreen(), QStringList());
        Key(Qt::Key_A); // reads the explanation of A
        QCOMPARE(questionFrm->Explanation->Text(), ExplanationTexts[QuestionOrder[1]][1]);
        while (Focus() != questionFrm->NextQuestion)
            Key(Qt::Key_Tab);
        for (int i = 0; i < 20; ++i)
            Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), yourBrainFrm);

        while (Focus() != yourBrainFrm->Evaluation)
            Key(Qt::Key_Tab);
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

    // Every question, with its pictures named by their descriptions.
    void everyQuestionNamed()
    {
        QuestionOrder[0] = 60;
        for (int q = 1; q <= 60; ++q)
            QuestionOrder[q] = static_cast<Integer>(q);
        for (int q = 1; q <= 60; ++q) {
            questionFrm->DisplayQuestion(static_cast<Integer>(q));
            QVERIFY2(UnnamedOnScreen().isEmpty(), qPrintable(QStringLiteral("question %1: %2").arg(q).arg(UnnamedOnScreen().join(QLatin1Char(' ')))));
            for (Forms::PictureBox *img : questionFrm->Img)
                if (img->isVisibleTo(questionFrm)) {
                    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(img);
                    QCOMPARE(picture->role(), QAccessible::Graphic);
                    QVERIFY2(!picture->text(QAccessible::Name).isEmpty(), qPrintable(QStringLiteral("question %1").arg(q)));
                }
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(questionFrm->TheQuestion)->role(), QAccessible::StaticText);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
