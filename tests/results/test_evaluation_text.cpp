// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/EvaluationText.h"

#include <QtTest>

#include <random>

namespace {

// Checks the text helpers of EvaluationText with data-driven Qt tests: building the box text from
// a name and paragraphs, wrapping it into lines, joining those lines, encoding them, and naming
// the file. The output of one step is the input of the next, so the expected values share one
// layout: CR LF line ends, a leading empty line and an empty line after each paragraph. Most tests
// take literal rows from a matching _data slot, while one generates random paragraphs and checks
// rules instead of fixed results. workedExampleFile chains building, wrapping and joining.
const QString CrLf = QStringLiteral("\r\n");

// The text of the evaluation box for these paragraphs: an empty line, then each paragraph and an
// empty line.
QString Box(const QStringList &paragraphs)
{
    // The leading line end is part of the format, not decoration: Wrap is expected to drop the
    // first two characters of what it gets. Box({"Short."}) is "\r\nShort.\r\n\r\n".
    QString text = CrLf;
    for (const QString &paragraph : paragraphs)
        text += paragraph + CrLf + CrLf;
    return text;
}

QString Run(char c, int length)
{
    return QString(length, QLatin1Char(c));
}

// 78 characters with a single blank at position 39.
const QString Full = Run('x', 38) + QLatin1Char(' ') + Run('y', 39);

// Has to begin with the three letters "Ann", because workedExampleFile cuts them off with mid(3)
// and lets Build put the name back.
const QString WorkedParagraph1
    = QStringLiteral("Ann, you tend to plan every step of a task before you begin, and you keep careful lists of what "
                     "remains to be done each day.");
// 81 characters long. Index 78 falls inside "careful", which fills 74 to 80, so the cut waits for
// the blank at index 81, and that blank belongs to neither line.
const QString WorkedLine1
    = QStringLiteral("Ann, you tend to plan every step of a task before you begin, and you keep careful");
const QString WorkedLine2 = QStringLiteral("lists of what remains to be done each day.");
const QString WorkedParagraph2 = QStringLiteral("Short second paragraph.");

using Paragraphs = QString[8];

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// slot ending in _data runs before its namesake and supplies its rows, so the two names must keep
// matching.
class TestEvaluationText : public QObject {
    Q_OBJECT

private slots:
    void build_data();
    void build();
    void wrap_data();
    void wrap();
    void wrapKeepsEveryWord_data();
    void wrapKeepsEveryWord();
    void join_data();
    void join();
    void encodedForTheLocale_data();
    void encodedForTheLocale();
    void workedExampleFile();
    void fileName_data();
    void fileName();
};

// Name and paragraph 1 are joined without a separator, which is why the first paragraphs here
// start with a comma. Blanks are trimmed from the ends of the name only.
void TestEvaluationText::build_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("paragraphs"); // entries 0..7; entry 0 is no paragraph
    QTest::addColumn<QString>("expected");

    QTest::newRow("name box text: a blank, then the name")
        << " Ann" << QStringList {"", ", you plan."} << "\r\nAnn, you plan.\r\n\r\n";
    QTest::newRow("blanks around the name")
        << "   Ann  " << QStringList {"", ", you plan."} << "\r\nAnn, you plan.\r\n\r\n";
    QTest::newRow("inner blank of two given names stays")
        << " Mary Jane " << QStringList {"", ", you plan."} << "\r\nMary Jane, you plan.\r\n\r\n";
    // An empty paragraph must not add its pair of line ends either. Entries 2, 4, 6 and 7 are
    // empty here, and the result still has exactly one empty line between "Ann, one.", "Three."
    // and "Five.".
    QTest::newRow("empty paragraphs leave no trace")
        << "Ann" << QStringList {"", ", one.", "", "Three.", "", "Five.", "", ""}
        << "\r\nAnn, one.\r\n\r\nThree.\r\n\r\nFive.\r\n\r\n";
    QTest::newRow("all seven paragraphs")
        << "Ann" << QStringList {"", ", 1.", "2.", "3.", "4.", "5.", "6.", "7."}
        << "\r\nAnn, 1.\r\n\r\n2.\r\n\r\n3.\r\n\r\n4.\r\n\r\n5.\r\n\r\n6.\r\n\r\n7.\r\n\r\n";
    QTest::newRow("five paragraphs, six and seven unassigned")
        << "Ann" << QStringList {"", ", 1.", "2.", "3.", "4.", "5."}
        << "\r\nAnn, 1.\r\n\r\n2.\r\n\r\n3.\r\n\r\n4.\r\n\r\n5.\r\n\r\n";
    QTest::newRow("entry 0 is not shown")
        << "Ann" << QStringList {"not a paragraph", ", you plan."} << "\r\nAnn, you plan.\r\n\r\n";
    // Paragraph 1 is the exception to the skipping of empty paragraphs: with no text of its own it
    // still yields a line holding just the name.
    QTest::newRow("paragraph 1 always carries the name")
        << "Ann" << QStringList {"", "", "Two."} << "\r\nAnn\r\n\r\nTwo.\r\n\r\n";
}

void TestEvaluationText::build()
{
    QFETCH(QString, name);
    QFETCH(QStringList, paragraphs);
    QFETCH(QString, expected);

    Paragraphs table;
    // value(i) gives an empty string past the end of the list, so a row may list fewer than eight
    // entries and the rest count as empty paragraphs.
    for (int i = 0; i < 8; ++i)
        table[i] = paragraphs.value(i);
    QCOMPARE(EvaluationText::Build(name, table), expected);
}

// The rows pin down one rule: a line is cut at the first blank at index 78 or later, counted from
// the start of that line, and that single blank is dropped. Without such a blank the rest of the
// paragraph stays whole, however long. The empty string that ends a row's list is the empty line
// after the last paragraph.
void TestEvaluationText::wrap_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("worked example") << Box({WorkedParagraph1, WorkedParagraph2})
                                    << QStringList {WorkedLine1, WorkedLine2, "", WorkedParagraph2, ""};
    QTest::newRow("short paragraph") << Box({"Short."}) << QStringList {"Short.", ""};
    QTest::newRow("exactly 78 characters") << Box({Full}) << QStringList {Full, ""};
    // Full occupies indexes 0 to 77, so the blank sits at index 78, the earliest place a cut may
    // fall.
    QTest::newRow("79th character is a blank") << Box({Full + " tail"}) << QStringList {Full, "tail", ""};
    QTest::newRow("first blank past 78 at 80") << Box({Full + "z tail"}) << QStringList {Full + "z", "tail", ""};
    // Only one blank goes with the cut; the second, at index 79, opens the next line.
    QTest::newRow("cut on the first of two blanks") << Box({Full + "  tail"}) << QStringList {Full, " tail", ""};
    // Counting restarts after each cut. The blanks after the two Full parts are at 78 and 157, and
    // the second is again index 78 of the remainder that starts at 79.
    QTest::newRow("three lines") << Box({Full + " " + Full + " end"}) << QStringList {Full, Full, "end", ""};
    // The blank at index 80 is the paragraph's last character. Cutting there leaves an empty
    // remainder, which still counts as a line, so two empty strings follow: the remainder and the
    // paragraph's own empty line.
    QTest::newRow("trailing blank where a cut falls") << Box({Full + "zz "}) << QStringList {Full + "zz", "", ""};
    QTest::newRow("trailing blank where a cut falls, then more")
        << Box({Full + "zz ", "Next."}) << QStringList {Full + "zz", "", "", "Next.", ""};
    QTest::newRow("trailing blank, no cut on it")
        << Box({"Ends with a blank "}) << QStringList {"Ends with a blank ", ""};
    QTest::newRow("trailing blank after a cut elsewhere") << Box({Full + " tail "}) << QStringList {Full, "tail ", ""};
    QTest::newRow("word of 100 characters alone") << Box({Run('w', 100)}) << QStringList {Run('w', 100), ""};
    QTest::newRow("word of 100 characters first")
        << Box({Run('w', 100) + " tail"}) << QStringList {Run('w', 100), "tail", ""};
    // The blank at index 1 is no candidate for a cut, so the long word is not moved to a line of
    // its own. The first line runs to the blank at index 102.
    QTest::newRow("word of 100 characters after a short one")
        << Box({"A " + Run('w', 100) + " tail"}) << QStringList {"A " + Run('w', 100), "tail", ""};
    // 100 blanks split into 78 kept, one dropped at the cut and 21 kept.
    QTest::newRow("blanks only") << Box({Run(' ', 100)}) << QStringList {Run(' ', 78), Run(' ', 21), ""};

    // Text of another shape than the box ever holds: nothing hangs, nothing breaks.
    QTest::newRow("empty") << QString() << QStringList {};
    QTest::newRow("one character") << "x" << QStringList {};
    QTest::newRow("line end only") << CrLf << QStringList {};
    QTest::newRow("two line ends") << CrLf + CrLf << QStringList {};
    QTest::newRow("no line end at all") << "Ann, a text without any line end." << QStringList {};
    // The box text starts with three line ends in a row, so the first paragraph is empty. That
    // stops the wrapping, and "Later." is not returned.
    QTest::newRow("empty first paragraph ends the text") << Box({"", "Later."}) << QStringList {};
    QTest::newRow("single line end after the paragraph") << "\r\nOnly paragraph.\r\n"
                                                         << QStringList {"Only paragraph.", ""};
    QTest::newRow("text after the last line end is left out")
        << "\r\nFirst.\r\n\r\nDangling" << QStringList {"First.", ""};
    // The first two characters are dropped without a check that they are a line end, so "Ann,
    // hello." loses "An".
    QTest::newRow("no leading line end: its first two characters go") << "Ann, hello.\r\n\r\nSecond.\r\n\r\n"
                                                                      << QStringList {"n, hello.", "", "Second.", ""};
    // Only the pair CR LF counts as a line end, so this text has none and gives no lines.
    QTest::newRow("bare line feeds") << "\nAnn\n\nMore\n\n" << QStringList {};
    QTest::newRow("stray carriage return in a paragraph") << "\r\nHalf\rway\r\n\r\n" << QStringList {"Half\rway", ""};
}

void TestEvaluationText::wrap()
{
    QFETCH(QString, box);
    QFETCH(QStringList, lines);
    QCOMPARE(EvaluationText::Wrap(box), lines);
}

void TestEvaluationText::wrapKeepsEveryWord_data()
{
    QTest::addColumn<unsigned>("seed");

    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 77") << 77u;
    QTest::newRow("seed 4242") << 4242u;
}

void TestEvaluationText::wrapKeepsEveryWord()
{
    // Paragraphs of random words: each paragraph comes back as its lines and one empty line; the
    // lines, joined by the blanks the cuts dropped, give the paragraph again; a cut line is at least
    // 78 characters and holds no blank at position 79 or later.
    QFETCH(unsigned, seed);
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> wordLength(1, 14);
    std::uniform_int_distribution<int> wordCount(1, 90);
    // The distribution is over int because the standard does not allow char as its type; the
    // result is cast back when the word is built.
    std::uniform_int_distribution<int> letter('a', 'z');

    QStringList paragraphs;
    for (int p = 0; p < 40; ++p) {
        QStringList words;
        // At least one word of at least one letter means no paragraph is empty. The check below
        // depends on that, since it takes the first empty line as the end of a paragraph.
        const int count = wordCount(generator);
        for (int w = 0; w < count; ++w) {
            QString word;
            for (int n = wordLength(generator); n > 0; --n)
                word += QLatin1Char(static_cast<char>(letter(generator)));
            words << word;
        }
        // Single blanks between words and none at the ends let the lines, joined with one blank
        // each, restore the paragraph exactly.
        paragraphs << words.join(QLatin1Char(' '));
    }

    const QStringList lines = EvaluationText::Wrap(Box(paragraphs));
    qsizetype at = 0;
    for (const QString &paragraph : paragraphs) {
        QStringList own;
        // The bounds test comes first so that a missing final empty line ends the loop and is
        // reported by the check after it, not by an out-of-range access.
        while (at < lines.size() && !lines[at].isEmpty())
            own << lines[at++];
        QVERIFY2(at < lines.size(), "a paragraph is not followed by an empty line");
        ++at;
        QCOMPARE(own.join(QLatin1Char(' ')), paragraph);
        for (qsizetype i = 0; i < own.size(); ++i) {
            QVERIFY2(own[i].indexOf(QLatin1Char(' '), 78) < 0, qPrintable(own[i]));
            // The last line of a paragraph is exempt, as it holds whatever is left and may be
            // short.
            if (i + 1 < own.size())
                QVERIFY2(own[i].size() >= 78, qPrintable(own[i]));
        }
    }
    // Nothing may follow the empty line of the last paragraph.
    QCOMPARE(at, lines.size());
}

void TestEvaluationText::join_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no lines") << QStringList {} << QString();
    QTest::newRow("one empty line") << QStringList {""} << "\r\n";
    QTest::newRow("every line, empty ones too") << QStringList {"a", "", "b", ""} << "a\r\n\r\nb\r\n\r\n";
}

// Join ends every line with CR LF, the last one included, so {"a", ""} would give "a\r\n\r\n" and
// an empty list gives empty text.
void TestEvaluationText::join()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    QCOMPARE(EvaluationText::Join(lines), expected);
}

// The text file in the locale's character set where it holds the text, so that an editor of that
// locale shows the name as typed; in UTF-8 where it cannot, so that no character is lost.
void TestEvaluationText::encodedForTheLocale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codeset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8 locale") << QStringLiteral("Zo\u00EB,") << QByteArray("UTF-8") << QByteArray("Zo\xC3\xAB,");
    QTest::newRow("Latin-1 locale") << QStringLiteral("Zo\u00EB,") << QByteArray("ISO-8859-1") << QByteArray("Zo\xEB,");
    QTest::newRow("Latin-1 locale, a Cyrillic name it cannot hold")
        << QStringLiteral("\u0410\u043D\u043D\u0430,") << QByteArray("ISO-8859-1")
        << QByteArray("\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0,");
    QTest::newRow("Japanese EUC locale") << QStringLiteral("\u660E\u7F8E,") << QByteArray("EUC-JP")
                                         << QByteArray("\xCC\xC0\xC8\xFE,");
    QTest::newRow("the C locale's ASCII, plain letters") << QStringLiteral("Ann,") << QByteArray("ANSI_X3.4-1968")
                                                         << QByteArray("Ann,");
    QTest::newRow("the C locale's ASCII, an accent it cannot hold")
        << QStringLiteral("Zo\u00EB,") << QByteArray("ANSI_X3.4-1968") << QByteArray("Zo\xC3\xAB,");
    QTest::newRow("a character set nobody knows") << QStringLiteral("Zo\u00EB,") << QByteArray("NO-SUCH-SET")
                                                  << QByteArray("Zo\xC3\xAB,");
}

void TestEvaluationText::encodedForTheLocale()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, codeset);
    QFETCH(QByteArray, bytes);
    // Compared as hex so that a failure prints readable byte values whatever the character set.
    QCOMPARE(EvaluationText::Encode(text, codeset.constData()).toHex(' '), bytes.toHex(' '));
}

void TestEvaluationText::workedExampleFile()
{
    // From the name box to the file's bytes.
    const Paragraphs paragraphs {QString(), WorkedParagraph1.mid(3), WorkedParagraph2};
    // The name box text carries a leading blank, which Build trims; entries 3 to 7 of the array
    // are left as empty strings.
    const QString box = EvaluationText::Build(QStringLiteral(" Ann"), paragraphs);
    QCOMPARE(EvaluationText::Join(EvaluationText::Wrap(box)),
        WorkedLine1 + CrLf + WorkedLine2 + CrLf + CrLf + WorkedParagraph2 + CrLf + CrLf);
}

// Mode 2 builds title, " for " and the name; modes 0 and 1 build the name and the evaluation
// number. The name is used untrimmed, unlike in Build, so " for " plus " Ann" gives two blanks.
// The desktop path must bring its own trailing separator.
void TestEvaluationText::fileName_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("nameBox");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("evaluation");
    QTest::addColumn<QString>("extension"); // "" for the text file's own
    QTest::addColumn<QString>("expected");

    const QString desktop = QStringLiteral(R"(D:\One\Two\Desktop\)");
    QTest::newRow("assessment: two blanks before the name")
        << desktop << " Ann" << 2 << 13 << "" << desktop + "Cortexia for  Ann.TXT";
    QTest::newRow("assessment: the evaluation number plays no part")
        << desktop << " Ann" << 2 << 7 << "" << desktop + "Cortexia for  Ann.TXT";
    QTest::newRow("assessment: relative desktop") << "Desktop/"
                                                  << " Ann" << 2 << 13 << ""
                                                  << "Desktop/Cortexia for  Ann.TXT";
    QTest::newRow("layout authoring: name keeps its blank")
        << desktop << " Ann" << 0 << 13 << "" << desktop + " Ann13.TXT";
    QTest::newRow("walk-through, evaluation 7") << desktop << " Ann" << 1 << 7 << "" << desktop + " Ann7.TXT";
    QTest::newRow("walk-through, evaluation 25") << desktop << " Ann" << 1 << 25 << "" << desktop + " Ann25.TXT";
    QTest::newRow("layout authoring with an empty name") << desktop << " " << 0 << 1 << "" << desktop + " 1.TXT";
    QTest::newRow("report, assessment: the same two blanks")
        << desktop << " Ann" << 2 << 13 << ".pdf" << desktop + "Cortexia for  Ann.pdf";
    QTest::newRow("report, walk-through, evaluation 7")
        << desktop << " Ann" << 1 << 7 << ".pdf" << desktop + " Ann7.pdf";
}

void TestEvaluationText::fileName()
{
    QFETCH(QString, desktop);
    QFETCH(QString, nameBox);
    QFETCH(int, mode);
    QFETCH(int, evaluation);
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    const QString title = QStringLiteral("Cortexia"), forWord = QStringLiteral(" for ");
    // A row without an extension calls the overload that omits the argument, so the default .TXT
    // is tested as well as a given one.
    QCOMPARE(extension.isEmpty() ? EvaluationText::FileName(
                 desktop, title, forWord, nameBox, ProgramModeOf(mode), static_cast<Integer>(evaluation))
                                 : EvaluationText::FileName(desktop, title, forWord, nameBox, ProgramModeOf(mode),
                                     static_cast<Integer>(evaluation), extension),
        expected);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestEvaluationText)
#include "test_evaluation_text.moc"
