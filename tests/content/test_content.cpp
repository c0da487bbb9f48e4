// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in content: every table keeps its counts, lengths and patterns, every summary restates
// its response's code, every picture is a well-formed bitmap in its slot, and every question's
// layout shows its texts and pictures without overlaps.

#include "app/State.h"
#include "content/AnswerCodes.h"
#include "content/Images.h"
#include "content/Positions.h"
#include "content/SetText.h"
#include "forms/Fonts.h"
#include "screens/QuestionFrm.h"
#include "tests/CodeTable.h"
#include "tools/PictureBook.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <functional>

namespace {

const QSet<int> SideBySide = {6, 11, 18, 27, 32, 40, 47, 51, 54};
const QSet<int> LeftRightOnly = {1, 6, 7, 9, 11, 12, 18, 19, 25, 27, 28, 32, 38, 51, 59, 60};

// Which picture numbers each question has.
QList<int> PicturesOf(int q)
{
    static const QMap<QList<int>, QList<int>> table = {
        {{1, 2},
            {1, 2, 3, 5, 9, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 26, 29, 33, 34, 36, 37, 39, 41, 42, 44, 45, 55}},
        {{3, 5, 7}, {6, 11, 18, 27, 32, 59}},
        {{1, 3, 5, 7}, {43, 47, 48, 49, 51, 54}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {8, 56, 57, 58}},
        {{1, 2, 3, 5, 7}, {46, 50}},
        {{7}, {10}},
        {{1, 2, 3, 4, 7, 8}, {30}},
        {{2, 4, 6, 8}, {31}},
        {{1, 2, 7, 8}, {35}},
        {{1}, {38}},
        {{1, 3, 5, 8}, {40}},
        {{1, 2, 5, 6}, {52}},
        {{1, 2, 3, 4, 5, 6}, {53}},
    };
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it.value().contains(q))
            return it.key();
    return {};
}

quint32 Le(const QByteArray &b, int at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

QString Classification(const QString &code)
{
    static const QMap<QString, QString> names
        = {{"1010", "Visual, Left"}, {"1001", "Visual, Right"}, {"0110", "Auditory, Left"}, {"0101", "Auditory, Right"},
            {"0010", "Left"}, {"0001", "Right"}, {"0011", "Left/Right balanced"}};
    return names.value(code);
}

} // namespace

class TestContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fonts::Register();
        SetTexts();
        SetPositions1();
        SetPositions2();
        SetAnswerCodes();
    }

    void fixedTexts()
    {
        QCOMPARE(FormCaptions[5], QStringLiteral("Personal Evaluation"));
        QCOMPARE(FormCaptions[6], QString());
        QCOMPARE(ButtonCaptions[10], QString());
        QCOMPARE(LabelTexts[19], QString());
        QCOMPARE(LabelTexts[3], QStringLiteral("Cortexia"));
        QCOMPARE(LabelTexts[4].left(9), QStringLiteral("Question "));
        QCOMPARE(LabelTexts[13], QStringLiteral("        Left [----------|----------|----------|----------] Right"));
        QCOMPARE(LabelTexts[15].size(), 524);
        // The introduction says plainly what kind of exercise this is.
        QVERIFY(LabelTexts[15].contains(QStringLiteral("not a scientific, medical or psychological test")));
        QCOMPARE(LabelLayout::DisplayText(LabelTexts[1]).count(QLatin1Char('&')), 1);
    }

    void questionBankShapes()
    {
        const QSet<int> lineOneOnly = {11, 12, 13, 27, 30, 32, 35, 37, 45, 47, 51, 52, 54};
        const QSet<int> lineTwoOnly = {48, 49};
        const QSet<int> letterOnly = {6, 8, 11, 18, 27, 32, 40, 43, 46, 47, 48, 49, 50, 51, 54, 59};
        for (int q = 1; q <= 60; ++q) {
            const QString at = QStringLiteral("question %1").arg(q);
            QCOMPARE_LE(QuestionTexts[q][1].size(), 79);
            QCOMPARE_LE(QuestionTexts[q][2].size(), 79);
            QCOMPARE(QuestionTexts[q][1].isEmpty(), lineTwoOnly.contains(q));
            QCOMPARE(QuestionTexts[q][2].isEmpty(), lineOneOnly.contains(q));
            for (int r = 1; r <= 3; ++r) {
                const QString letter(QChar('A' + r - 1));
                const QString &caption = AnswerTexts[q][r];
                QVERIFY2(caption.startsWith(letter + QLatin1Char('.')), qPrintable(at));
                QVERIFY2(caption.size() >= 2 && caption.size() <= 38, qPrintable(at));
                const bool lettersOnly = caption.trimmed() == letter + QLatin1Char('.');
                QCOMPARE(lettersOnly, letterOnly.contains(q) || (q == 10 && r == 3));
                QVERIFY2(ExplanationTexts[q][r].size() >= 82 && ExplanationTexts[q][r].size() <= 392, qPrintable(at));
                QCOMPARE(SummaryTexts[q][r], letter + QStringLiteral(":  ") + Classification(AnswerCodes[q][r]));
                for (const QString *text :
                    std::initializer_list<const QString *> {&caption, &ExplanationTexts[q][r], &QuestionTexts[q][1]})
                    QVERIFY2(!text->contains(QLatin1Char('\n')) && !text->contains(QLatin1Char('\r')), qPrintable(at));
            }
        }
    }

    // The program's codes are the ones written out by hand for the tests that work out tallies.
    void codesAsWritten()
    {
        for (int q = 1; q <= 60; ++q)
            for (int r = 1; r <= 3; ++r)
                QVERIFY2(AnswerCodes[q][r] == QLatin1String(CodeTable::Codes[q][r - 1]),
                    qPrintable(QStringLiteral("question %1, response %2: %3").arg(q).arg(r).arg(AnswerCodes[q][r])));
    }

    void codesByKind()
    {
        QMap<QString, int> counts;
        for (int q = 1; q <= 60; ++q) {
            QSet<QString> codes;
            for (int r = 1; r <= 3; ++r) {
                codes.insert(AnswerCodes[q][r]);
                ++counts[AnswerCodes[q][r]];
            }
            if (LeftRightOnly.contains(q))
                QCOMPARE(codes, (QSet<QString> {"0011", "0010", "0001"}));
            else
                QVERIFY(codes.size() == 3 || q == 42);
        }
        QCOMPARE(counts,
            (QMap<QString, int> {
                {"1010", 35}, {"1001", 34}, {"0110", 35}, {"0101", 28}, {"0010", 16}, {"0001", 16}, {"0011", 16}}));
    }

    void evaluationShapes()
    {
        const QSet<int> noSixth = {1, 4, 8, 11, 16, 18};
        const QSet<int> noSeventh = noSixth + QSet<int> {3, 7, 12, 14, 17, 20, 21, 22, 24};
        int present = 0;
        for (int e = 1; e <= 25; ++e) {
            QVERIFY(EvaluationTexts[e][1].startsWith(QLatin1Char(',')));
            QVERIFY(EvaluationTexts[e][1].size() >= 109 && EvaluationTexts[e][1].size() <= 329);
            for (int p = 2; p <= 7; ++p) {
                const bool missing = (p == 6 && noSixth.contains(e)) || (p == 7 && noSeventh.contains(e));
                QCOMPARE(EvaluationTexts[e][p].isEmpty(), missing);
                if (!missing) {
                    QVERIFY(EvaluationTexts[e][p].size() >= 78 && EvaluationTexts[e][p].size() <= 651);
                    ++present;
                }
                const bool endsWithBlank = EvaluationTexts[e][p].endsWith(QLatin1Char(' '));
                QCOMPARE(endsWithBlank, (e == 11 && p == 2) || (e == 15 && p == 3) || (e == 20 && p == 3));
            }
        }
        QCOMPARE(present + 25, 154);
        QVERIFY(EvaluationTexts[20][3].endsWith(QLatin1String("  ")));
    }

    // Every slot holds a picture exactly when its question has that picture number.
    void pictureSlots()
    {
        int total = 0;
        for (int q = 1; q <= 60; ++q)
            for (int p = 1; p <= 8; ++p) {
                const bool has = PicturesOf(q).contains(p);
                QCOMPARE(Images::Holds(Images::SlotOf(q, p)), has);
                total += has;
            }
        QCOMPARE(total, 168);
        QCOMPARE(Images::SlotOf(1, 1), 0);
        QCOMPARE(Images::SlotOf(60, 8), 479);
        QVERIFY(!Images::Holds(-1) && !Images::Holds(480));
    }

    // Each picture is a 24-bit uncompressed bitmap with the 40-byte header, its box close to its size.
    void bitmapFormat()
    {
        for (int slot = 0; slot < Images::Slots; ++slot) {
            QFile file(QStringLiteral(":/content/pictures/%1.bmp").arg(slot, 3, 10, QLatin1Char('0')));
            if (!file.exists())
                continue;
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray b = file.readAll();
            const QString at = file.fileName();
            QVERIFY2(b.startsWith("BM") && Le(b, 10, 4) == 54 && Le(b, 14, 4) == 40, qPrintable(at));
            QVERIFY2(Le(b, 28, 2) == 24 && Le(b, 30, 4) == 0, qPrintable(at));
            const int w = int(Le(b, 18, 4)), h = int(Le(b, 22, 4));
            QVERIFY2(h > 0, qPrintable(at)); // rows stored bottom-up
            QVERIFY2(w >= 14 && w <= 328 && h >= 17 && h <= 182, qPrintable(at));
            QCOMPARE(b.size(), 54 + ((w * 3 + 3) & ~3) * h);
            const int q = slot % 60 + 1, p = slot / 60 + 1;
            QVERIFY2(
                std::abs(ImagePositions[q][p][3] / 15.0 - w) <= 5 && std::abs(ImagePositions[q][p][4] / 15.0 - h) <= 5,
                qPrintable(at));
        }
        for (const auto &[name, w, h, size] :
            {std::tuple {"brain", 204, 219, 134082}, std::tuple {"reddot", 12, 11, 450}}) {
            QFile file(QStringLiteral(":/content/%1.bmp").arg(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray b = file.readAll();
            QCOMPARE(b.size(), size);
            QCOMPARE(int(Le(b, 18, 4)), w);
            QCOMPARE(int(Le(b, 22, 4)), h);
            QCOMPARE(int(Le(b, 28, 2)), 24);
        }
        QFile icon(QStringLiteral(":/content/cortexia.ico"));
        QVERIFY(icon.open(QIODevice::ReadOnly));
        QCOMPARE(icon.size(), 1078);
    }

    void positionRanges()
    {
        for (int q = 1; q <= 60; ++q) {
            QList<Integer> all;
            for (int c = 1; c <= 4; ++c) {
                for (int p = 1; p <= 8; ++p)
                    all << ImagePositions[q][p][c];
                for (int r = 1; r <= 3; ++r)
                    all << AnswerPositions[q][r][c];
                all << ExplainPositions[q][c];
            }
            for (Integer v : all)
                QVERIFY2(
                    v % 5 == 0 && v >= 120 && v <= 8850, qPrintable(QStringLiteral("question %1: %2").arg(q).arg(v)));
            for (int p = 1; p <= 8; ++p)
                if (!PicturesOf(q).contains(p)) {
                    const int left[8] = {120, 1200, 2280, 3480, 4680, 5880, 7080, 8280};
                    QCOMPARE(QList<Integer>({ImagePositions[q][p][1], ImagePositions[q][p][2], ImagePositions[q][p][3],
                                 ImagePositions[q][p][4]}),
                        QList<Integer>({Integer(left[p - 1]), 5160, 975, 1095}));
                } else if (p <= 2) {
                    QVERIFY(ImagePositions[q][p][2] >= 660 && ImagePositions[q][p][2] <= 1485);
                } else {
                    QVERIFY(ImagePositions[q][p][2] >= 2210 && ImagePositions[q][p][2] <= 5360);
                }
            for (int r = 1; r <= 3; ++r)
                QCOMPARE(AnswerPositions[q][r][4], Integer(q == 51 && r == 3 ? 465 : 455));
            if (SideBySide.contains(q))
                continue;
            QCOMPARE(ExplainPositions[q][1] + ExplainPositions[q][3], 9300);
            QCOMPARE(ExplainPositions[q][2], Integer(2650));
            QVERIFY(ExplainPositions[q][1] >= 3450 && ExplainPositions[q][1] <= 5850);
            QVERIFY(ExplainPositions[q][4] >= 2350 && ExplainPositions[q][4] <= 3425);
        }
    }

    void tellingRows_data()
    {
        QTest::addColumn<QList<Integer>>("actual");
        QTest::addColumn<QList<Integer>>("expected");
        const auto row = [](const Integer *r) { return QList<Integer> {r[1], r[2], r[3], r[4]}; };
        QTest::newRow("1 A") << row(AnswerPositions[1][1]) << QList<Integer> {880, 2640, 4945, 455};
        QTest::newRow("1 C") << row(AnswerPositions[1][3]) << QList<Integer> {880, 4560, 6095, 455};
        QTest::newRow("1 explanation") << row(ExplainPositions[1]) << QList<Integer> {5850, 2650, 3450, 2450};
        QTest::newRow("1 picture 1") << row(ImagePositions[1][1]) << QList<Integer> {5770, 1060, 1275, 345};
        QTest::newRow("1 picture 2") << row(ImagePositions[1][2]) << QList<Integer> {7750, 1060, 1025, 345};
        QTest::newRow("4 B") << row(AnswerPositions[4][2]) << QList<Integer> {880, 3600, 3695, 455};
        QTest::newRow("4 explanation") << row(ExplainPositions[4]) << QList<Integer> {5450, 2650, 3850, 2750};
        QTest::newRow("6 C") << row(AnswerPositions[6][3]) << QList<Integer> {7080, 2860, 1695, 455};
        QTest::newRow("6 explanation") << row(ExplainPositions[6]) << QList<Integer> {1100, 4150, 7700, 1450};
        QTest::newRow("6 picture 5") << row(ImagePositions[6][5]) << QList<Integer> {4730, 2660, 975, 895};
        QTest::newRow("8 B") << row(AnswerPositions[8][2]) << QList<Integer> {880, 4100, 3795, 455};
        QTest::newRow("8 explanation") << row(ExplainPositions[8]) << QList<Integer> {5350, 2650, 3950, 2450};
        QTest::newRow("8 picture 2") << row(ImagePositions[8][2]) << QList<Integer> {3950, 810, 1075, 1045};
        QTest::newRow("8 picture 6") << row(ImagePositions[8][6]) << QList<Integer> {3880, 3660, 1075, 1595};
        QTest::newRow("8 picture 8") << row(ImagePositions[8][8]) << QList<Integer> {3880, 5360, 1075, 745};
    }

    void tellingRows()
    {
        QFETCH(QList<Integer>, actual);
        QFETCH(QList<Integer>, expected);
        QCOMPARE(actual, expected);
    }

    // What a person sees: no picture over letters, word pictures over their words, explanations
    // that fit and cover no response.
    void layoutShowsEverything()
    {
        const QMap<int, PictureEntry> book = ReadPictureBook(QStringLiteral(CORTEXIA_CONTENT_DIR "/pictures.json"));
        QuestionFrm screen;
        QStringList faults;
        for (int q = 1; q <= 60; ++q)
            faults += LayoutFaults(screen, book, q);
        QCOMPARE(faults, QStringList());
    }

    // Each spoken text holds the numbers the screens put into it, and nothing else of the kind.
    void spokenTextsHoldTheirNumbers()
    {
        for (int i = 1; i <= SpokenTextCount; ++i) {
            const int numbers = i == SpokenBrainPicture || i == SpokenRedDot ? 2 : i == SpokenNoAnswer ? 0 : 1;
            const QString text = SpokenTexts[i];
            QVERIFY2(!text.trimmed().isEmpty(), SpokenTextNames[i]);
            for (int n = 1; n <= 3; ++n)
                QVERIFY2(text.contains(QStringLiteral("%%1").arg(n)) == (n <= numbers), SpokenTextNames[i]);
        }
    }

    // A damaged text table stops start-up with a message that says where, never an empty table.
    void damagedTextsAreNamed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << QByteArray("{") << "offset";
        QTest::newRow("short captions") << QByteArray(R"({"formCaptions": ["a"]})") << "formCaptions";
        QTest::newRow("no questions") << QByteArray(
            R"({"formCaptions": ["x","x","x","x","x","","","","",""], "buttonCaptions": ["x","x","x","x","x","x","x","x","x",""], "labelTexts": ["x","x","x","x","x","x","x","x","x","x","x","x","x","x","x","x","x","x","","x"]})")
                                      << "questions";

        // The spoken texts: each by its name, and no name the program does not know.
        QFile file(QStringLiteral(CORTEXIA_CONTENT_DIR "/texts.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject texts = QJsonDocument::fromJson(file.readAll()).object();
        const auto withSpoken = [&](const std::function<void(QJsonObject &)> &change) {
            QJsonObject root = texts;
            QJsonObject spoken = root[QLatin1String("spokenTexts")].toObject();
            change(spoken);
            root[QLatin1String("spokenTexts")] = spoken;
            return QJsonDocument(root).toJson();
        };
        QJsonObject withoutSpoken = texts;
        withoutSpoken.remove(QLatin1String("spokenTexts"));
        QTest::newRow("no spoken texts") << QJsonDocument(withoutSpoken).toJson() << "spokenTexts: an object";
        QTest::newRow("a spoken text missing")
            << withSpoken([](QJsonObject &spoken) { spoken.remove(QLatin1String("redDot")); })
            << "spokenTexts.redDot: a string expected";
        QTest::newRow("a spoken text not a string")
            << withSpoken([](QJsonObject &spoken) { spoken[QLatin1String("noAnswer")] = 0; })
            << "spokenTexts.noAnswer: a string expected";
        QTest::newRow("an unknown spoken text")
            << withSpoken([](QJsonObject &spoken) { spoken[QLatin1String("greeting")] = QStringLiteral("Hello"); })
            << "spokenTexts.greeting: not a known spoken text";
    }

    void damagedTextsAreNamed()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        const QString before = FormCaptions[1];
        const QString error = ReadTexts(json);
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(FormCaptions[1], before);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestContent test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_content.moc"
