// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for each response of every question that shows pictures with its
// responses: the response itself and each of its pictures, in order, once, and no picture of
// another response; and for each picture, its description where it is drawn from
// (content/pictures.json), read here on its own.

#include "app/State.h"
#include "content/Images.h"
#include "content/SetText.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "tests/GuiDriver.h"

#include <QAccessible>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace GuiDriver;

namespace {

// The pictures a person sees beside the responses (picture numbers 3 and 4 go with A, 5 and 6 with
// B, 7 and 8 with C), question by question.
const QMap<int, QList<int>> ResponsePictures = {
    {6, {3, 5, 7}},
    {8, {3, 4, 5, 6, 7, 8}},
    {10, {7}},
    {11, {3, 5, 7}},
    {18, {3, 5, 7}},
    {27, {3, 5, 7}},
    {30, {3, 4, 7, 8}},
    {31, {4, 6, 8}},
    {32, {3, 5, 7}},
    {35, {7, 8}},
    {40, {3, 5, 8}},
    {43, {3, 5, 7}},
    {46, {3, 5, 7}},
    {47, {3, 5, 7}},
    {48, {3, 5, 7}},
    {49, {3, 5, 7}},
    {50, {3, 5, 7}},
    {51, {3, 5, 7}},
    {52, {5, 6}},
    {53, {3, 4, 5, 6}},
    {54, {3, 5, 7}},
    {56, {3, 4, 5, 6, 7, 8}},
    {57, {3, 4, 5, 6, 7, 8}},
    {58, {3, 4, 5, 6, 7, 8}},
    {59, {3, 5, 7}},
};

QString Spoken(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

} // namespace

class TestSpokenResponses : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QJsonObject described; // content/pictures.json's pictures, by slot

    QString DescriptionOf(int question, int picture) const
    {
        const QString slot = QStringLiteral("%1").arg(Images::SlotOf(question, picture), 3, 10, QLatin1Char('0'));
        return described[slot].toObject()[QLatin1String("description")].toString();
    }

    // Checks what each response of the question on screen says.
    void CheckResponses(int question)
    {
        const QList<int> pictures = ResponsePictures.value(question);
        for (int r = 1; r <= 3; ++r) {
            const QString name = Spoken(questionFrm->Answer[r - 1]);
            const QString at
                = QStringLiteral("question %1, response %2: \"%3\"").arg(question).arg(QChar('A' + r - 1)).arg(name);
            QVERIFY2(name.startsWith(QChar('A' + r - 1)), qPrintable(at));
            qsizetype after = 0;
            for (int p : pictures) {
                const QString description = DescriptionOf(question, p);
                QVERIFY2(
                    !description.isEmpty(), qPrintable(at + QStringLiteral(": picture %1 has no description").arg(p)));
                QCOMPARE(Spoken(questionFrm->Img[p - 1]), description);
                if ((p - 1) / 2 != r) {
                    QVERIFY2(!name.contains(description), qPrintable(at + QStringLiteral(" names picture %1").arg(p)));
                    continue;
                }
                const qsizetype where = name.indexOf(description, after);
                QVERIFY2(where >= after, qPrintable(at + QStringLiteral(" leaves out picture %1").arg(p)));
                QVERIFY2(
                    name.count(description) == 1, qPrintable(at + QStringLiteral(" says picture %1 twice").arg(p)));
                after = where + description.size();
            }
        }
    }

    // The stem says each of its pictures, and each picture says its description.
    void CheckStem(int question)
    {
        const QString stem = Spoken(questionFrm->TheQuestion);
        for (int p = 1; p <= 2; ++p) {
            if (!Images::Holds(Images::SlotOf(question, p)))
                continue;
            const QString description = DescriptionOf(question, p);
            const QString at = QStringLiteral("question %1, picture %2").arg(question).arg(p);
            QVERIFY2(!description.isEmpty(), qPrintable(at + QStringLiteral(" has no description")));
            QCOMPARE(Spoken(questionFrm->Img[p - 1]), description);
            QVERIFY2(stem.count(ProgramTexts[ProgramPictureDescription].arg(description)) == 1,
                qPrintable(at + QStringLiteral(": \"%1\"").arg(stem)));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        QFile file(QStringLiteral(CORTEXIA_CONTENT_DIR "/pictures.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        described = QJsonDocument::fromJson(file.readAll()).object()[QLatin1String("pictures")].toObject();
        QCOMPARE(described.size(), 168);
        Start(1, top); // a walk through all sixty questions in order
    }

    void init() { FreshStart(); }

    // The store holds exactly these response pictures.
    void responsePicturesInTheStore()
    {
        for (int q = 1; q <= 60; ++q) {
            QList<int> held;
            for (int p = 3; p <= 8; ++p)
                if (Images::Holds(Images::SlotOf(q, p)))
                    held << p;
            QCOMPARE(held, ResponsePictures.value(q));
        }
    }

    // Every question, walked through twice, as a person answering with the keyboard meets them;
    // coming back to a question does not make it say anything twice.
    void everyPictureSaidAsDescribed()
    {
        Type(QStringLiteral("Ann"));
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), introductionFrm);
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), questionFrm);
        QCOMPARE(QuestionOrder[0], Integer(60));
        for (int pass = 1; pass <= 2; ++pass)
            for (int position = 1; position <= 60; ++position) {
                QCOMPARE(CurrentQuestion, Integer(position));
                const int question = QuestionOrder[position];
                CheckStem(question);
                CheckResponses(question);
                if (QTest::currentTestFailed())
                    return;
                Key(Qt::Key_B);
            }
    }
};

QTEST_MAIN(TestSpokenResponses)
#include "test_spoken_responses.moc"
