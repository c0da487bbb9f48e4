// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/PositionModule.h"
#include "content/PackedPositions.h"
#include "tests/LayoutTables.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

using namespace PositionModule;

namespace {

using Tables = LayoutTables;

// Every entry tells where it stands: ImagePositions(q, p, c) = q*100 + p*10 + c, and so on.
std::unique_ptr<Tables> Labelled()
{
    // Within a table the labels are unique and rise with q, then p or r, then c, because the last
    // two are single digits. The largest, 60*100 + 8*10 + 4 = 6084, fits in 16 bits, and all are
    // above 0, so the reader takes them as widths and heights too.
    auto t = std::make_unique<Tables>();
    for (int q = 1; q <= 60; ++q)
        for (int c = 1; c <= 4; ++c) {
            for (int p = 1; p <= 8; ++p)
                t->images[q][p][c] = static_cast<Integer>(q * 100 + p * 10 + c);
            for (int r = 1; r <= 3; ++r)
                t->answers[q][r][c] = static_cast<Integer>(q * 100 + r * 10 + c);
            t->explains[q][c] = static_cast<Integer>(q * 10 + c);
        }
    return t;
}

// The generator is seeded with a fixed number, so one build gets the same tables for the same seed
// each time and a failing row can be repeated.
std::unique_ptr<Tables> Random(unsigned seed)
{
    std::mt19937 generator(seed);
    // Any place, and any width and height an item can be given: at least 1 twip.
    std::uniform_int_distribution<int> place(-32768, 32767), size(1, 32767);
    auto t = std::make_unique<Tables>();
    for (int q = 1; q <= 60; ++q)
        for (int c = 1; c <= 4; ++c) {
            // Coordinates 1 and 2 are places, 3 and 4 are width and height. The reader refuses a
            // size below 1, so drawing all four from the wider range would break the round trips.
            auto &value = c <= 2 ? place : size;
            for (int p = 1; p <= 8; ++p)
                t->images[q][p][c] = static_cast<Integer>(value(generator));
            for (int r = 1; r <= 3; ++r)
                t->answers[q][r][c] = static_cast<Integer>(value(generator));
            t->explains[q][c] = static_cast<Integer>(value(generator));
        }
    return t;
}

// Tables as a reader finds them before it is asked: every entry, index 0 too, holds -999.
std::unique_ptr<Tables> Filled()
{
    auto t = std::make_unique<Tables>();
    // The nested array is filled as one flat run, so the count is that of all its Integers, with
    // the unused index 0 entries among them. A stray write to one of those then shows in
    // rejected().
    std::fill_n(&t->images[0][0][0], sizeof t->images / sizeof(Integer), Integer(-999));
    std::fill_n(&t->answers[0][0][0], sizeof t->answers / sizeof(Integer), Integer(-999));
    std::fill_n(&t->explains[0][0], sizeof t->explains / sizeof(Integer), Integer(-999));
    return t;
}

// Module 1 is made from the images alone, any other number from the responses and explanations;
// the remaining tables of t have no part in the text.
QByteArray Write(int module, const Tables &t)
{
    return module == 1 ? WritePositions1(t.images) : WritePositions2(t.answers, t.explains);
}

// An empty string means success. Otherwise the message names the line at fault and t must keep
// what it held, which rejected() checks.
QString Read(int module, const QByteArray &text, Tables &t)
{
    return module == 1 ? ReadPositions1(text, t.images) : ReadPositions2(text, t.answers, t.explains);
}

// Compares just the tables the module carries, so the others may still hold the -999 of Filled().
bool Same(int module, const Tables &a, const Tables &b)
{
    return module == 1 ? SameImages(a, b) : SameAnswersAndExplains(a, b);
}

// The lines of a text whose lines all end in CR LF, without their ends.
QList<QByteArray> Lines(const QByteArray &text)
{
    QList<QByteArray> lines;
    qsizetype from = 0;
    // Whatever follows the last CR LF is dropped: "a\r\n\r\nb" gives "a" and an empty line,
    // without b. A text with bare LF ends gives no lines at all.
    for (qsizetype end; (end = text.indexOf("\r\n", from)) >= 0; from = end + 2)
        lines.append(text.mid(from, end - from));
    return lines;
}

// Undoes Lines(): each line gets its CR LF back, the last one too, so rejected_data() can edit a
// list and get a text that is damaged in one place only.
QByteArray Text(const QList<QByteArray> &lines)
{
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

// Line numbers of the assignments, counted from 1.
int ImageLine(int q, int p, int c)
{
    // Three header lines come first, then 33 lines for each question: 8 * 4 assignments and an
    // empty line. ImageLine(5, 1, 1) = 3 + 4 * 33 + 0 + 1 = 136.
    return 3 + (q - 1) * 33 + (p - 1) * 4 + c;
}

int AnswerLine(int q, int r, int c)
{
    // A question takes 18 lines here: 12 for the responses, an empty one, 4 for the explanation
    // and another empty one. AnswerLine(12, 3, 4) = 3 + 198 + 8 + 4 = 213.
    return 3 + (q - 1) * 18 + (r - 1) * 4 + c;
}

int ExplainLine(int q, int c)
{
    // The 13 steps over the question's 12 response lines and the empty line after them.
    // ExplainLine(60, 4) = 3 + 59 * 18 + 13 + 4 = 1082, two lines before End Sub.
    return 3 + (q - 1) * 18 + 13 + c;
}

QByteArray Pack(int module, const Tables &t)
{
    return module == 1 ? PackedPositions::Pack1(t.images) : PackedPositions::Pack2(t.answers, t.explains);
}

// Answers as Read() does: an empty string on success, else a message, with the module's tables
// left as they were.
QString Unpack(int module, const QByteArray &packed, Tables &t)
{
    return module == 1 ? PackedPositions::Unpack1(packed, t.images)
                       : PackedPositions::Unpack2(packed, t.answers, t.explains);
}

// Opened without QIODevice::Text, so CR LF and packed bytes arrive unchanged. A file that cannot
// be opened gives an empty array, just as an empty file does; the tests then fail, because both
// the text reader and the unpacker must refuse empty input.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// Holds the text form of the position tables to an exact shape and checks the packed form against
// it. Tables from Labelled() or Random() go through the writer, the text is checked or altered,
// and the reader puts it into tables from Filled(), so that entries it missed or should not have
// touched can be seen. The module column, 1 or 2, picks the functions through Write(), Read(),
// Pack(), Unpack() and Same(). The line numbers in the rows follow from the layout in ImageLine(),
// AnswerLine() and ExplainLine(), so a change of layout has to reach those helpers and the literal
// numbers alike.
class TestPositionModule : public QObject {
    Q_OBJECT

private slots:
    void lineForms_data();
    void lineForms();
    void fileShape_data();
    void fileShape();
    void everyEntryOnceInOrder();
    void roundTrip_data();
    void roundTrip();
    void builtInModules_data();
    void builtInModules();
    void rejected_data();
    void rejected();
    void packedTables_data();
    void packedTables();
    void damagedPackedTables_data();
    void damagedPackedTables();
};

void TestPositionModule::lineForms_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("1: name") << 1 << 1 << QByteArray("Attribute VB_Name = \"Positions1\"");
    QTest::newRow("1: procedure") << 1 << 2 << QByteArray("Public Sub SetPositions1()");
    QTest::newRow("1: empty after the header") << 1 << 3 << QByteArray();
    QTest::newRow("1: first assignment") << 1 << 4 << QByteArray("  ImagePositions(1,  1,  1) = 5770");
    QTest::newRow("1: zero") << 1 << 5 << QByteArray("  ImagePositions(1,  1,  2) = 0");
    QTest::newRow("1: last of question 1") << 1 << 35 << QByteArray("  ImagePositions(1,  8,  4) = 0");
    QTest::newRow("1: empty after question 1") << 1 << 36 << QByteArray();
    // The minus sign takes the place of the blank after the equals sign, so the first digit stands
    // in the same column with or without it.
    QTest::newRow("1: negative") << 1 << ImageLine(5, 1, 1) << QByteArray("  ImagePositions(5,  1,  1) =-25");
    QTest::newRow("1: largest") << 1 << ImageLine(60, 8, 4) << QByteArray("  ImagePositions(60,  8,  4) = 32767");
    QTest::newRow("1: empty after question 60") << 1 << 1983 << QByteArray();
    QTest::newRow("1: end") << 1 << 1984 << QByteArray("End Sub");

    QTest::newRow("2: name") << 2 << 1 << QByteArray("Attribute VB_Name = \"Positions2\"");
    QTest::newRow("2: procedure") << 2 << 2 << QByteArray("Public Sub SetPositions2()");
    QTest::newRow("2: empty after the header") << 2 << 3 << QByteArray();
    // The blanks after the commas differ by table: two and two for images, two and one for
    // responses, one for explanations. The reader insists on the same spacing.
    QTest::newRow("2: first response") << 2 << 4 << QByteArray("  AnswerPositions(1,  1, 1) = 880");
    QTest::newRow("2: last response of question 1") << 2 << 15 << QByteArray("  AnswerPositions(1,  3, 4) = 0");
    QTest::newRow("2: empty before the explanation") << 2 << 16 << QByteArray();
    QTest::newRow("2: first explanation") << 2 << 17 << QByteArray("  ExplainPositions(1, 1) = 5850");
    QTest::newRow("2: last explanation of question 1") << 2 << 20 << QByteArray("  ExplainPositions(1, 4) = 0");
    QTest::newRow("2: empty after question 1") << 2 << 21 << QByteArray();
    QTest::newRow("2: smallest") << 2 << AnswerLine(2, 1, 1) << QByteArray("  AnswerPositions(2,  1, 1) =-32768");
    QTest::newRow("2: two-digit question")
        << 2 << AnswerLine(12, 3, 4) << QByteArray("  AnswerPositions(12,  3, 4) = 455");
    QTest::newRow("2: last explanation") << 2 << ExplainLine(60, 4) << QByteArray("  ExplainPositions(60, 4) = 2475");
    QTest::newRow("2: empty after question 60") << 2 << 1083 << QByteArray();
    QTest::newRow("2: end") << 2 << 1084 << QByteArray("End Sub");
}

void TestPositionModule::lineForms()
{
    QFETCH(int, module);
    QFETCH(int, line);
    QFETCH(QByteArray, text);

    // The rows that expect 0 need a new LayoutTables to hold zeros. The writer puts down a width
    // or height of 0 as it stands, though the reader would refuse that text.
    Tables t;
    t.images[1][1][1] = 5770;
    t.images[5][1][1] = -25;
    t.images[60][8][4] = 32767;
    t.answers[1][1][1] = 880;
    t.answers[2][1][1] = -32768;
    t.answers[12][3][4] = 455;
    t.explains[1][1] = 5850;
    t.explains[60][4] = 2475;

    const QList<QByteArray> lines = Lines(Write(module, t));
    // Keeps the index line - 1 inside the list if the writer makes too few lines.
    QVERIFY(line <= lines.size());
    QCOMPARE(lines[line - 1], text);
}

void TestPositionModule::fileShape_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("lineCount");

    // 3 header lines + 60 * 33 + 1 for End Sub = 1984. With 18 lines for each question the second
    // module has 3 + 60 * 18 + 1 = 1084.
    QTest::newRow("Positions1") << 1 << 1984;
    QTest::newRow("Positions2") << 2 << 1084;
}

void TestPositionModule::fileShape()
{
    // Every line, the last and the empty ones included, ends in CR LF; nothing but ASCII.
    QFETCH(int, module);
    QFETCH(int, lineCount);

    const QByteArray text = Write(module, *Random(7));
    // When pairs, carriage returns and line feeds are equal in number, none of the two characters
    // stands alone.
    QCOMPARE(text.count("\r\n"), lineCount);
    QCOMPARE(text.count('\r'), lineCount);
    QCOMPARE(text.count('\n'), lineCount);
    QVERIFY(text.endsWith("End Sub\r\n"));
    // Where char is signed, a byte from 128 up is negative and fails the lower bound; where it is
    // unsigned, it fails the upper one.
    for (const char byte : text)
        QVERIFY2(byte == '\r' || byte == '\n' || (byte >= 32 && byte < 127), qPrintable(QString::number(byte)));
}

void TestPositionModule::everyEntryOnceInOrder()
{
    // Each assignment line names the entry whose value it carries, and the lines come question by
    // question, then picture or response, then coordinate.
    const auto t = Labelled();
    // The value patterns take no minus sign, which is enough because the labels are positive. A
    // line with other spacing matches nothing and is passed over in the loop; the counts after the
    // loops catch it.
    const QRegularExpression imageLine(QStringLiteral(R"(^  ImagePositions\((\d+),  (\d),  (\d)\) = (\d+)$)"));
    const QRegularExpression answerLine(QStringLiteral(R"(^  AnswerPositions\((\d+),  (\d), (\d)\) = (\d+)$)"));
    const QRegularExpression explainLine(QStringLiteral(R"(^  ExplainPositions\((\d+), (\d)\) = (\d+)$)"));

    QList<int> images;
    for (const QByteArray &line : Lines(WritePositions1(t->images))) {
        const QRegularExpressionMatch m = imageLine.match(QString::fromLatin1(line));
        if (!m.hasMatch())
            continue;
        const int q = m.captured(1).toInt(), p = m.captured(2).toInt(), c = m.captured(3).toInt();
        QCOMPARE(m.captured(4).toInt(), q * 100 + p * 10 + c);
        images.append(q * 100 + p * 10 + c);
    }
    QCOMPARE(images.size(), 60 * 8 * 4);
    // Sorted and without equal neighbours means strictly rising, so no entry comes twice and the
    // order is question, picture, coordinate.
    QVERIFY(std::is_sorted(images.begin(), images.end()));
    QVERIFY(std::adjacent_find(images.begin(), images.end()) == images.end());

    QList<int> answers, explains;
    int explainsSeen = 0;
    for (const QByteArray &line : Lines(WritePositions2(t->answers, t->explains))) {
        const QString text = QString::fromLatin1(line);
        if (const QRegularExpressionMatch m = answerLine.match(text); m.hasMatch()) {
            const int q = m.captured(1).toInt(), r = m.captured(2).toInt(), c = m.captured(3).toInt();
            QCOMPARE(m.captured(4).toInt(), q * 100 + r * 10 + c);
            // For q = 3 this asks for exactly 8 explanation lines so far: those of questions 1 and
            // 2, and none yet of question 3.
            QCOMPARE(explainsSeen, (q - 1) * 4); // the explanation of the question before came first
            answers.append(q * 100 + r * 10 + c);
        } else if (const QRegularExpressionMatch m = explainLine.match(text); m.hasMatch()) {
            const int q = m.captured(1).toInt(), c = m.captured(2).toInt();
            QCOMPARE(m.captured(3).toInt(), q * 10 + c);
            QCOMPARE(answers.size(), q * 12); // after the responses of its own question
            explains.append(q * 10 + c);
            ++explainsSeen;
        }
    }
    QCOMPARE(answers.size(), 60 * 3 * 4);
    QCOMPARE(explains.size(), 60 * 4);
    QVERIFY(std::is_sorted(answers.begin(), answers.end()));
    QVERIFY(std::adjacent_find(answers.begin(), answers.end()) == answers.end());
    QVERIFY(std::is_sorted(explains.begin(), explains.end()));
    QVERIFY(std::adjacent_find(explains.begin(), explains.end()) == explains.end());
}

void TestPositionModule::roundTrip_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<QString>("lineEnds"); // how the text's line ends are changed before reading

    for (int module : {1, 2}) {
        for (unsigned seed : {1u, 99u, 31337u})
            QTest::addRow("Positions%d, seed %u", module, seed) << module << seed << "CR LF";
        // The reader also takes the text with bare LF line ends, and without an end after End Sub.
        QTest::addRow("Positions%d, LF", module) << module << 5u << "LF";
        QTest::addRow("Positions%d, no end after End Sub", module) << module << 5u << "none at the end";
    }
}

void TestPositionModule::roundTrip()
{
    QFETCH(int, module);
    QFETCH(unsigned, seed);
    QFETCH(QString, lineEnds);

    const auto written = Random(seed);
    const QByteArray text = Write(module, *written);
    QByteArray given = text;
    // "CR LF" matches neither branch and leaves the text as written. The chop takes the CR and the
    // LF together, since a CR left alone at the end is refused, as a row of rejected_data() shows.
    if (lineEnds == QLatin1String("LF"))
        given.replace("\r\n", "\n");
    else if (lineEnds == QLatin1String("none at the end"))
        given.chop(2);

    // Random() gives widths and heights of 1 or more, so one the reader passed over would still be
    // -999 and differ.
    const auto read = Filled();
    QCOMPARE(Read(module, given, *read), QString());
    QVERIFY(Same(module, *read, *written));
    // The comparison is with the text as first written, not as given: the writer makes CR LF again
    // whatever line ends were read.
    QCOMPARE(Write(module, *read), text);
}

void TestPositionModule::builtInModules_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("path");

    // The macro has to expand to a string literal, because the file name is joined to it at
    // compile time.
    QTest::newRow("Positions1.bas") << 1 << QStringLiteral(CORTEXIA_CONTENT_DIR "/Positions1.bas");
    QTest::newRow("Positions2.bas") << 2 << QStringLiteral(CORTEXIA_CONTENT_DIR "/Positions2.bas");
}

void TestPositionModule::builtInModules()
{
    // The modules the program starts with are exactly what the writer makes of their tables.
    QFETCH(int, module);
    QFETCH(QString, path);

    const QByteArray text = ReadFile(path);
    // Tells a path that yields nothing apart from a module with faults, and puts that path in the
    // message.
    QVERIFY2(!text.isEmpty(), qPrintable(path));
    const auto t = Filled();
    QCOMPARE(Read(module, text, *t), QString());
    // Reading alone would let bare LF line ends pass; this holds the file to the writer's form
    // byte for byte.
    QCOMPARE(Write(module, *t), text);
}

void TestPositionModule::rejected_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line"); // the line the message must name

    const auto t = Labelled();
    const QList<QByteArray> one = Lines(WritePositions1(t->images));
    const QList<QByteArray> two = Lines(WritePositions2(t->answers, t->explains));
    // The rows below use fixed line numbers up to the last line. A failure here returns before a
    // list is indexed with them.
    QCOMPARE(one.size(), 1984);
    QCOMPARE(two.size(), 1084);

    // Positions1 with line n (from 1) replaced, removed, or a line inserted before it.
    const auto replaced = [](QList<QByteArray> lines, int n, const QByteArray &line) {
        // The list comes in by value, so the edit is made on a copy and the full text stays whole
        // for the next rows.
        lines[n - 1] = line;
        return Text(lines);
    };
    const auto removed = [](QList<QByteArray> lines, int n) {
        lines.removeAt(n - 1);
        return Text(lines);
    };
    const auto inserted = [](QList<QByteArray> lines, int n, const QByteArray &line) {
        // With n one past the last line, as 1985 for the first module, the new line is appended.
        lines.insert(n - 1, line);
        return Text(lines);
    };

    // Damaged assignment lines: ImagePositions(1, 1, 1) is 111.
    const struct {
        const char *name;
        const char *line;
    } damaged[] = {
        {"letters in the value", "  ImagePositions(1,  1,  1) = 111x"},
        {"no value", "  ImagePositions(1,  1,  1) ="},
        {"no blank before a positive value", "  ImagePositions(1,  1,  1) =111"},
        {"plus sign", "  ImagePositions(1,  1,  1) =+111"},
        {"leading zero", "  ImagePositions(1,  1,  1) = 0111"},
        {"two blanks before the value", "  ImagePositions(1,  1,  1) =  111"},
        {"trailing blank", "  ImagePositions(1,  1,  1) = 111 "},
        {"minus zero", "  ImagePositions(1,  1,  1) =-0"},
        {"32768 is beyond 16 bits", "  ImagePositions(1,  1,  1) = 32768"},
        {"-32769 is beyond 16 bits", "  ImagePositions(1,  1,  1) =-32769"},
        {"twenty digits", "  ImagePositions(1,  1,  1) = 99999999999999999999"},
        {"separator of a response line", "  ImagePositions(1,  1, 1) = 111"},
        {"no indent", "ImagePositions(1,  1,  1) = 111"},
        {"tab for indent", "\tImagePositions(1,  1,  1) = 111"},
        {"another entry", "  ImagePositions(1,  1,  2) = 112"},
        {"other table", "  AnswerPositions(1,  1, 1) = 111"},
    };
    for (const auto &d : damaged)
        QTest::addRow("Positions1: %s", d.name) << 1 << replaced(one, 4, d.line) << 4;

    // Widths and heights the nudge keys cannot make: an item without width or height vanishes.
    QTest::newRow("Positions1: width 0") << 1 << replaced(one, ImageLine(3, 2, 3), "  ImagePositions(3,  2,  3) = 0")
                                         << ImageLine(3, 2, 3);
    QTest::newRow("Positions1: negative height")
        << 1 << replaced(one, ImageLine(3, 2, 4), "  ImagePositions(3,  2,  4) =-25") << ImageLine(3, 2, 4);
    QTest::newRow("Positions2: response of negative width")
        << 2 << replaced(two, AnswerLine(7, 1, 3), "  AnswerPositions(7,  1, 3) =-455") << AnswerLine(7, 1, 3);
    QTest::newRow("Positions2: response of height 0")
        << 2 << replaced(two, AnswerLine(7, 3, 4), "  AnswerPositions(7,  3, 4) = 0") << AnswerLine(7, 3, 4);
    QTest::newRow("Positions2: explanation of height 0")
        << 2 << replaced(two, ExplainLine(60, 4), "  ExplainPositions(60, 4) = 0") << ExplainLine(60, 4);

    QTest::newRow("Positions1: question of the line before")
        << 1 << replaced(one, ImageLine(2, 1, 1), "  ImagePositions(1,  1,  1) = 111") << ImageLine(2, 1, 1);
    QList<QByteArray> swapped = one;
    swapped.swapItemsAt(9, 10);
    QTest::newRow("Positions1: two lines swapped") << 1 << Text(swapped) << 10;
    QTest::newRow("Positions1: missing assignment") << 1 << removed(one, 20) << 20;
    QTest::newRow("Positions1: missing empty line") << 1 << removed(one, 36) << 36;
    QTest::newRow("Positions1: extra empty line") << 1 << inserted(one, 10, "") << 10;
    QTest::newRow("Positions1: other module's name")
        << 1 << replaced(one, 1, "Attribute VB_Name = \"Positions2\"") << 1;
    QTest::newRow("Positions1: header line missing") << 1 << removed(one, 2) << 2;
    QTest::newRow("Positions1: end in small letters") << 1 << replaced(one, 1984, "end sub") << 1984;
    // When a text stops too soon, the message must name the first line that is not there: 1984
    // after 1983 lines, 501 after 500, and 1 for an empty text.
    QTest::newRow("Positions1: End Sub missing") << 1 << Text(one.mid(0, 1983)) << 1984;
    QTest::newRow("Positions1: ends early") << 1 << Text(one.mid(0, 500)) << 501;
    QTest::newRow("Positions1: empty text") << 1 << QByteArray() << 1;
    QTest::newRow("Positions1: trailing extra line") << 1 << inserted(one, 1985, "Rem more") << 1985;
    QTest::newRow("Positions1: trailing empty line") << 1 << inserted(one, 1985, "") << 1985;
    QTest::newRow("Positions1: Positions2's text") << 1 << Text(two) << 1;

    QTest::newRow("Positions2: response line with the image separator")
        << 2 << replaced(two, 4, "  AnswerPositions(1,  1,  1) = 111") << 4;
    QTest::newRow("Positions2: explanation line with a wide separator")
        << 2 << replaced(two, 17, "  ExplainPositions(1,  1) = 11") << 17;
    QTest::newRow("Positions2: response value beyond 16 bits")
        << 2 << replaced(two, AnswerLine(12, 3, 4), "  AnswerPositions(12,  3, 4) = 40000") << AnswerLine(12, 3, 4);
    QTest::newRow("Positions2: missing empty line before the explanation") << 2 << removed(two, 16) << 16;
    QTest::newRow("Positions2: missing explanation line")
        << 2 << removed(two, ExplainLine(60, 4)) << ExplainLine(60, 4);
    QTest::newRow("Positions2: other module's name")
        << 2 << replaced(two, 1, "Attribute VB_Name = \"Positions1\"") << 1;
    QTest::newRow("Positions2: trailing extra line") << 2 << inserted(two, 1085, "End Sub") << 1085;
    QTest::newRow("Positions2: empty text") << 2 << QByteArray() << 1;
    // A carriage return ends a line only with its line feed, the last line included.
    QTest::newRow("Positions2: bare CR after End Sub")
        << 2 << QByteArray(WritePositions2(t->answers, t->explains).chopped(1)) << 1084;
}

void TestPositionModule::rejected()
{
    QFETCH(int, module);
    QFETCH(QByteArray, text);
    QFETCH(int, line);

    const auto t = Filled();
    const QString message = Read(module, text, *t);
    QVERIFY2(message.contains(QRegularExpression(QStringLiteral("\\bline %1\\b").arg(line))), qPrintable(message));
    // Compares the whole struct, so index 0 and the tables the module does not carry count as
    // well. A fault in the last line must leave even the entries of the first lines unset, so the
    // reader may not leave a half-read text in the tables.
    QVERIFY2(std::memcmp(t.get(), Filled().get(), sizeof(Tables)) == 0, "the tables changed");
}

void TestPositionModule::packedTables_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("packed");
    // The two files of a row belong together: if values in the .bas file change and the .bin file
    // is not packed again, packedTables() fails.
    QTest::newRow("Positions1") << 1 << QStringLiteral(CORTEXIA_CONTENT_DIR "/Positions1.bas")
                                << QStringLiteral(CORTEXIA_PACKED_DIR "/positions1.bin");
    QTest::newRow("Positions2") << 2 << QStringLiteral(CORTEXIA_CONTENT_DIR "/Positions2.bas")
                                << QStringLiteral(CORTEXIA_PACKED_DIR "/positions2.bin");
}

void TestPositionModule::packedTables()
{
    // Packing keeps every entry, whatever its value.
    QFETCH(int, module);
    QFETCH(QString, source);
    QFETCH(QString, packed);
    const auto written = Random(7);
    const auto read = Filled();
    // This round trip stays in memory, so a fault in the packing itself shows before the files are
    // compared.
    QCOMPARE(Unpack(module, Pack(module, *written), *read), QString());
    QVERIFY(Same(module, *read, *written));

    // The program is built with exactly the tables its module says.
    const auto fromModule = Filled();
    QCOMPARE(Read(module, ReadFile(source), *fromModule), QString());
    const auto fromPacked = Filled();
    QCOMPARE(Unpack(module, ReadFile(packed), *fromPacked), QString());
    QVERIFY(Same(module, *fromPacked, *fromModule));
}

void TestPositionModule::damagedPackedTables_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<QString>("message");

    const auto t = Labelled();
    const QByteArray one = Pack(1, *t), two = Pack(2, *t);
    QTest::newRow("empty") << 1 << QByteArray() << "not the packed tables of POS1";
    QTest::newRow("the other module's") << 1 << two << "not the packed tables of POS1";
    QByteArray swapped = two;
    // Works on a copy, so the later row still gets the packed bytes whole. From bytes 4 and 5 the
    // unpacker must tell that the byte order is another one.
    std::swap(swapped[4], swapped[5]);
    QTest::newRow("other byte order") << 2 << swapped << "other byte order";
    // The size must fit exactly: a single byte too few or too many is refused.
    QTest::newRow("one byte short") << 1 << one.chopped(1) << "bytes where";
    QTest::newRow("one byte more") << 2 << two + '\0' << "bytes where";
}

void TestPositionModule::damagedPackedTables()
{
    QFETCH(int, module);
    QFETCH(QByteArray, packed);
    QFETCH(QString, message);
    const auto t = Filled();
    const QString error = Unpack(module, packed, *t);
    // The column holds a piece of the message, not all of it. An empty string, which would mean
    // success, contains none of the pieces and fails too.
    QVERIFY2(error.contains(message), qPrintable(error));
    // Refused bytes must leave the module's tables as Filled() made them.
    QVERIFY(Same(module, *t, *Filled()));
}

// Makes a main() with a QCoreApplication, so the test runs without a display. The .moc file is
// included after it because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestPositionModule)
#include "test_position_module.moc"
