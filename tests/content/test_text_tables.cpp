// SPDX-License-Identifier: GPL-3.0-or-later
// The texts' packed form: it holds exactly what content/texts.json says, and a damaged one is
// refused with what is wrong instead of being read past its end.

#include "content/TextTables.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <cstring>

using namespace TextTablesFile;

namespace {

// A file that cannot be opened ends the whole run through qFatal, because a failed check inside a
// helper would merely return from the helper and let the test go on with empty data. The file is
// opened without the Text flag, so line ends arrive as they are on disk.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Turns a table set into a QStringList so that QCOMPARE can compare two sets entry by entry and
// report the first index at which they differ.
QStringList AllTexts(const Texts &texts)
{
    return QStringList(texts.begin(), texts.end());
}

// A small table set with what could go wrong in packing: odd and even lengths, empty entries,
// characters beyond Latin-1 and beyond the 16-bit plane.
Texts Sample()
{
    // The set has its full TextCount entries from the start; those not assigned below stay empty
    // and so stand for the empty entries in packing. The tables count from 1, and several of the
    // places chosen are the last of their table, such as QuestionTexts[60][2] and
    // EvaluationTexts[25][7], where an index off by one would show.
    Texts texts(TextCount);
    texts[IndexOf(FormCaptions[1])] = QStringLiteral("Welcome");
    texts[IndexOf(FormCaptions[2])] = QStringLiteral("Odd");
    texts[IndexOf(LabelTexts[20])] = QStringLiteral("Zoë, Ελένη, דנה, 美玲 and 🙂");
    texts[IndexOf(QuestionTexts[60][2])] = QStringLiteral("last line");
    texts[IndexOf(PictureDescriptions[7][8])] = QStringLiteral("a red word");
    texts[IndexOf(EvaluationTexts[25][7])] = QStringLiteral("\r\nThe end.");
    texts[IndexOf(SpokenTexts[SpokenTextCount])] = QStringLiteral("No answer");
    texts[IndexOf(AnswerCodes[60][3])] = QStringLiteral("0011");
    texts[IndexOf(ProgramTexts[ProgramTextCount])] = QStringLiteral(" (picture: %1)");
    return texts;
}

// Overwrites four bytes at a byte offset, in the machine's own byte order. The caller must keep at
// + 4 within the array, as nothing is checked here. Calling data() detaches a shared QByteArray,
// so changing a copy of the good bytes leaves the good ones as they were for the next row.
void Put(QByteArray &packed, qsizetype at, quint32 value)
{
    std::memcpy(packed.data() + at, &value, sizeof value);
}

} // namespace

// Covers the three ways into a Texts set: ReadJson for the texts, ReadPictureDescriptions for the
// pictures and Unpack for the packed bytes. They share one convention, an empty string for success
// and otherwise a message saying what is wrong. The refusal tests work in pairs: a _data slot
// makes one faulty input per row together with part of the expected message, and its partner reads
// that input into a filled Sample() and checks that the message fits and the set is unchanged.
class TestTextTables : public QObject {
    Q_OBJECT

private slots:
    void packedTextsReadBackUnchanged()
    {
        const Texts sample = Sample();
        // The packed bytes are kept in a variable for as long as the texts read from them are in
        // use, since the texts are used where they lie.
        const QByteArray packed = Pack(sample);
        Texts read;
        QCOMPARE(Unpack(packed, read), QString());
        QCOMPARE(AllTexts(read), AllTexts(sample));
        const qsizetype last = IndexOf(LabelTexts[20]);
        // Sizes count UTF-16 units, and the smiley in this text takes two of them, so a length
        // counted in characters would come out one short.
        QCOMPARE(read[last].size(), sample[last].size());
    }

    // The file the program is built with holds what content/texts.json says, entry for entry.
    void programTextsAreTheJson()
    {
        // Two files make up the expected set: texts.json gives the texts and pictures.json adds
        // the picture descriptions, so both readers must run on the same set before it is
        // compared.
        Texts fromJson;
        QCOMPARE(ReadJson(FileBytes(QStringLiteral(CORTEXIA_CONTENT_DIR "/texts.json")), fromJson), QString());
        QCOMPARE(ReadPictureDescriptions(FileBytes(QStringLiteral(CORTEXIA_CONTENT_DIR "/pictures.json")), fromJson),
            QString());
        const QByteArray packed = FileBytes(QStringLiteral(CORTEXIA_PACKED_TEXTS));
        Texts fromPacked;
        QCOMPARE(Unpack(packed, fromPacked), QString());
        QCOMPARE(AllTexts(fromPacked), AllTexts(fromJson));
        // These spot checks look at actual content, because the comparison above would also pass
        // if both sides had lost the same entry.
        QCOMPARE(fromPacked[IndexOf(FormCaptions[1])], QStringLiteral("Welcome"));
        QVERIFY(fromPacked[IndexOf(EvaluationTexts[25][1])].size() > 0);
        QCOMPARE(fromPacked[IndexOf(AnswerCodes[1][1])], QStringLiteral("0011"));
    }

    // What the JSON reader itself lets through is refused too, naming the entry, and the tables stay
    // as they were.
    void faultyJsonIsRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // Rows are made by damaging the real file in one place, so the rest of it stays sound and
        // the message can be traced to that one change.
        const QByteArray good = FileBytes(QStringLiteral(CORTEXIA_CONTENT_DIR "/texts.json"));
        // Replaces the first match of a regular expression and returns the new file as UTF-8. In
        // the replacement, \1 and \2 stand for what the pattern's groups caught: a pattern that
        // catches "codes": [ and then matches "0011", with the replacement \1"0010", changes the
        // code and keeps the bracket and spacing. A pattern that matches nothing ends the run,
        // since the untouched file would otherwise go in as if it were faulty.
        const auto changed = [&](const QByteArray &pattern, const QByteArray &replacement) {
            const QString text = QString::fromUtf8(good);
            const QRegularExpressionMatch match = QRegularExpression(QString::fromUtf8(pattern)).match(text);
            if (!match.hasMatch())
                qFatal("texts.json has nothing like %s", pattern.constData());
            QString replaced = QString::fromUtf8(replacement);
            for (int i = 1; i <= match.lastCapturedIndex(); ++i)
                replaced.replace(QStringLiteral("\\%1").arg(i), match.captured(i));
            return (text.left(match.capturedStart()) + replaced + text.mid(match.capturedEnd())).toUtf8();
        };
        // Messages give the place counted from 0 as in the JSON and, for questions and
        // evaluations, also the number counted from 1 as in the tables.
        const QString question1 = QStringLiteral("questions[0] (question 1)");

        QTest::newRow("misspelt key") << changed("\"summaries\":", "\"summary\":")
                                      << question1 + ": unknown key \"summary\"";
        // Without the multiline option ^ matches at the very start of the file alone, so the key
        // goes into the outermost object.
        QTest::newRow("unknown key at the top")
            << changed("^\\{", "{ \"notes\": [],") << "the top level: unknown key \"notes\"";
        // What a picture shows is described once, with the picture.
        QTest::newRow("a picture described among the texts")
            << changed("\"codes\":", "\"pictures\": {\"1\": \"the word WORK in red capitals\"}, \"codes\":")
            << question1 + ": unknown key \"pictures\"";
        QTest::newRow("duplicate key") << changed("\"stem\":", "\"stem\": [\"a\", \"b\"], \"stem\":")
                                       << "questions[0]: the key \"stem\" is given twice";
        QTest::newRow("duplicate key spelt with an escape")
            << changed("\"stem\":", "\"st\\u0065m\": [\"a\", \"b\"], \"stem\":") << "the key \"stem\" is given twice";
        QTest::newRow("duplicate key at the top")
            << changed("^\\{", "{ \"evaluations\": [],") << "the top level: the key \"evaluations\" is given twice";
        QTest::newRow("raw tab in a text")
            << changed("\"Welcome\"", "\"Wel\tcome\"") << "formCaptions[0]: a control character (U+0009) in the text";
        QTest::newRow("escaped line break in a text")
            << changed("\"Welcome\"", "\"Wel\\ncome\"") << "formCaptions[0]: a control character (U+000A) in the text";
        // The group ends just after the opening quote of the first explanation, so the new text is
        // a, an escaped NUL and b. A NUL reached through an escape is valid JSON, and the check
        // has to be made on the decoded text.
        QTest::newRow("escaped NUL in an explanation") << changed("(\"explanations\": \\[\\s*\")[^\"]*\"",
            "\\1a\\u0000b\"") << question1 + ".explanations[0]: a control character (U+0000) in the text";
        QTest::newRow("number for a text") << changed("\"Welcome\"", "42") << "formCaptions[0]: a string expected";
        QTest::newRow("missing table") << changed("\"labelTexts\":", "\"labelText\":")
                                       << "the top level: unknown key \"labelText\"";

        // Each response's code beside it: four flags that agree with the response's summary.
        const char *firstCode = "(\"codes\": \\[\\s*)\"0011\"";
        const QString codeA = question1 + ".codes[0] (response A): ";
        // "0010" is a well-formed code, so it can be caught just by comparing it with the summary
        // beside it.
        QTest::newRow("code at odds with its summary")
            << changed(firstCode, "\\1\"0010\"") << codeA + "the code \"0010\" calls for the summary \"A:  Left\"";
        QTest::newRow("code with a digit not a flag")
            << changed(firstCode, "\\1\"0021\"") << codeA + "\"0021\" is not four flags";
        QTest::newRow("code of three flags") << changed(firstCode, "\\1\"001\"") << codeA + "\"001\" is not four flags";
        // Four proper flags, yet a combination that is refused in itself; hence a different
        // message from that for "0021" or "001".
        QTest::newRow("code no response carries")
            << changed(firstCode, "\\1\"1111\"") << codeA + "\"1111\" is not a code a response may carry";
        QTest::newRow("code missing") << changed("(\"codes\": \\[\\s*)\"0011\",", "\\1")
                                      << question1 + ".codes: an array of 3 strings expected";

        // Every array of a fixed length, one entry short and one too many: an entry too many would
        // be dropped without a word, one short would leave a text the program shows empty.
        const QByteArray aString = "\"(?:[^\"\\\\]|\\\\.)*\""; // a JSON string, escapes and all
        const QString evaluation1 = QStringLiteral("evaluations[0] (evaluation 1)");
        // One line per array, from which the loop below makes two rows. The length must be the one
        // the reader expects, as the expected messages are worked out from it. The pattern for
        // evaluations goes through two opening brackets, so the change lands among the paragraphs
        // of the first evaluation rather than in the outer list.
        const struct {
            const char *array;    // as a pattern up to the array's opening bracket
            const char *name;     // as the row names it
            const char *entry;    // an entry of its kind
            QString where;        // as the error names it
            int length;
        } arrays[] = {
            {"\"formCaptions\": \\[", "screen captions", "\"Caption\"", QStringLiteral("formCaptions"), 10},
            {"\"buttonCaptions\": \\[", "button captions", "\"Button\"", QStringLiteral("buttonCaptions"), 10},
            {"\"labelTexts\": \\[", "label texts", "\"Label\"", QStringLiteral("labelTexts"), 20},
            {"\"stem\": \\[", "stem lines", "\"A third line\"", question1 + ".stem", 2},
            {"\"responses\": \\[", "responses", "\"D. A fourth response\"", question1 + ".responses", 3},
            {"\"explanations\": \\[", "explanations", "\"A fourth explanation.\"", question1 + ".explanations", 3},
            {"\"summaries\": \\[", "summaries", "\"D:  Left\"", question1 + ".summaries", 3},
            {"\"codes\": \\[", "codes", "\"0010\"", question1 + ".codes", 3},
            {"\"evaluations\": \\[\\s*\\[", "evaluation paragraphs", "\", and an eighth paragraph.\"", evaluation1, 7},
        };
        // One too many puts the extra entry in front of the first, and one too few takes the first
        // entry out along with its comma, so the JSON stays well formed in both cases. For the
        // stem, of length 2, the messages end in "not 3" and "not 1".
        for (const auto &a : arrays) {
            const QString expected = QStringLiteral("%1: an array of %2 strings expected, not ").arg(a.where).arg(a.length);
            QTest::addRow("%s, one too many", a.name)
                << changed(QByteArray("(") + a.array + "\\s*)", QByteArray("\\1") + a.entry + ", ")
                << expected + QString::number(a.length + 1);
            QTest::addRow("%s, one too few", a.name)
                << changed(QByteArray("(") + a.array + "\\s*)" + aString + ",\\s*", "\\1")
                << expected + QString::number(a.length - 1);
        }
        // The second group matches a whole question, allowing objects one level deep inside it.
        // Writing it twice makes 61 questions that are each sound, so nothing but the count can be
        // at fault.
        QTest::newRow("questions, one too many") << changed("(\"questions\": \\[\\s*)(\\{(?:[^{}]|\\{[^{}]*\\})*\\})",
            "\\1\\2, \\2") << "questions: an array of 60 questions expected, not 61";
        QTest::newRow("evaluations, one too many") << changed("(\"evaluations\": \\[\\s*)(\\[[^\\]]*\\])",
            "\\1\\2, \\2") << "evaluations: an array of 25 evaluations expected, not 26";
        QTest::newRow("evaluations, one too few") << changed("(\"evaluations\": \\[\\s*)\\[[^\\]]*\\],\\s*", "\\1")
                                                  << "evaluations: an array of 25 evaluations expected, not 24";

        // The program's own texts: each by its name, and no name the program does not know.
        QTest::newRow("unknown program text")
            << changed("\"programTexts\": \\{", "\"programTexts\": { \"hello\": \"Hello\",")
            << "programTexts.hello: not a known program text";
        QTest::newRow("program text missing")
            << changed("\"back\": \"Back\",\\s*", "") << "programTexts.back: a string expected";
        // A text the program fills in holds every placeholder it fills, and no other; the words of
        // the saved files' names hold no path separator.
        QTest::newRow("saved line without its placeholders")
            << changed("(\"savedAs\": )" + aString, "\\1\"Saved\"")
            << "programTexts.savedAs: the placeholder %1 is missing; the program fills in %1 to %2";
        QTest::newRow("saved line without its folder")
            << changed("(\"savedAs\": )" + aString, "\\1\"Saved as %1\"")
            << "programTexts.savedAs: the placeholder %2 is missing; the program fills in %1 to %2";
        QTest::newRow("a placeholder nothing fills")
            << changed("(\"reportAnswered\": )" + aString, "\\1\"You answered %1 of the %2 questions, %3.\"")
            << "programTexts.reportAnswered: %3 is a placeholder the program does not fill in; it fills in %1 to %2";
        QTest::newRow("spoken dot without its place")
            << changed("(\"redDot\": )" + aString, "\\1\"A red dot\"")
            << "spokenTexts.redDot: the placeholder %1 is missing; the program fills in %1";
        // The message says labelTexts[2], which is LabelTexts[3] in the tables. The words go into
        // file names, where a slash would lead into another folder.
        QTest::newRow("a path in the program's name")
            << changed("\"Cortexia\"", "\"Cortexia/..\"")
            << "labelTexts[2]: a path separator (\"/\") in a word of the saved files' names";
        QTest::newRow("a path in the word before the name")
            << changed("\" for \"", "\" for /../../\"")
            << "labelTexts[19]: a path separator (\"/\") in a word of the saved files' names";

        // A byte-order mark: the JSON reader skips it, but an editor that writes one may write
        // anything else, and the check for keys given twice reads the bytes themselves.
        const QByteArray mark = "\xEF\xBB\xBF";
        QTest::newRow("byte-order mark") << mark + good << "at offset 0: a byte-order mark";
        // This file has two faults, and the mark has to be the one reported, which shows that it
        // is looked for before the keys are.
        QTest::newRow("byte-order mark and a key given twice")
            << mark + changed("(\"noSpace\": \"[^\"]*\",)", "\\1 \"noSpace\": \"Saved.\",")
            << "at offset 0: a byte-order mark";

        // Half a character: text that is not Unicode.
        QTest::newRow("lone high surrogate") << changed("\"Welcome\"", "\"Wel\\ud83dcome\"")
                                             << "formCaptions[0]: a lone surrogate (U+D83D) in the text";
        QTest::newRow("lone low surrogate") << changed("\"Welcome\"", "\"Wel\\ude42come\"")
                                            << "formCaptions[0]: a lone surrogate (U+DE42) in the text";
        QTest::newRow("high surrogate at the end") << changed("\"Welcome\"", "\"Welcome\\ud83d\"")
                                                   << "formCaptions[0]: a lone surrogate (U+D83D) in the text";
        // Both halves are present, but a low one cannot begin a pair, so DE42 is reported first.
        QTest::newRow("surrogates the wrong way round") << changed("\"Welcome\"", "\"Wel\\ude42\\ud83dcome\"")
                                                        << "formCaptions[0]: a lone surrogate (U+DE42) in the text";

        // An empty text where the program shows one: a caption, a message, a reason, a response.
        const QByteArray string = "\"(?:[^\"\\\\]|\\\\.)*\""; // a JSON string, escapes and all
        const QString empty = QStringLiteral(": an empty text where one is needed");
        // Whether an empty text is refused depends on its place: formCaptions[0] must be filled,
        // while unusualButSoundJsonIsRead expects FormCaptions[6], the JSON's formCaptions[5], to
        // be read as empty.
        QTest::newRow("empty screen caption") << changed("\"Welcome\"", "\"\"") << "formCaptions[0]" + empty;
        QTest::newRow("empty button caption")
            << changed("\"Save to the Desktop\"", "\"\"") << "buttonCaptions[7]" + empty;
        QTest::newRow("empty label text")
            << changed("(\"labelTexts\": \\[\\s*)" + string, "\\1\"\"") << "labelTexts[0]" + empty;
        QTest::newRow("empty reason")
            << changed("(\"noSpace\": )" + string, "\\1\"\"") << "programTexts.noSpace" + empty;
        QTest::newRow("empty message") << changed("(\"evaluationNotSaved\": )" + string, "\\1\"\"")
                                       << "programTexts.evaluationNotSaved" + empty;
        QTest::newRow("empty spoken text")
            << changed("(\"noAnswer\": )" + string, "\\1\"\"") << "spokenTexts.noAnswer" + empty;
        QTest::newRow("empty response")
            << changed("(\"responses\": \\[\\s*)" + string, "\\1\"\"") << question1 + ".responses[0]" + empty;
        QTest::newRow("empty explanation")
            << changed("(\"explanations\": \\[\\s*)" + string, "\\1\"\"") << question1 + ".explanations[0]" + empty;
        // The message names the stem as a whole and no single line, as the fault lies in both
        // lines being empty together.
        QTest::newRow("stem of two empty lines")
            << changed("(\"stem\": \\[\\s*)" + string + ",\\s*" + string, "\\1\"\", \"\"")
            << question1 + ".stem: both lines empty";
        QTest::newRow("empty first paragraph of an evaluation")
            << changed("(\"evaluations\": \\[\\s*\\[\\s*)" + string, "\\1\"\"")
            << "evaluations[0] (evaluation 1)[0]" + empty;
    }

    void faultyJsonIsRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        // The set is filled beforehand so that a reader which stored some entries before finding
        // the fault would be noticed: it would have overwritten Sample()'s texts.
        Texts read = Sample();
        const QString error = ReadJson(json, read);
        // If the faulty input is accepted, error is empty and cannot contain the message, so the
        // check fails and the text below says which of the two happened.
        QVERIFY2(error.contains(message),
            qPrintable(error.isEmpty() ? QStringLiteral("the faulty file was accepted; expected the error \"%1\"").arg(message)
                                       : QStringLiteral("refused with \"%1\"; expected \"%2\"").arg(error, message)));
        const Texts unchanged = Sample();
        QCOMPARE(AllTexts(read), AllTexts(unchanged));
    }

    // What each picture shows is read from the pictures' own file into the table screen readers are
    // given, by question and picture number; a picture without its description or its short name,
    // or a picture of words whose description does not name those words, stops the build.
    void pictureDescriptionsAreRead()
    {
        // The raw string needs its own delimiter, json, because the label "Answer(0)" contains a
        // closing bracket followed by a quote, which would end a plain raw string there.
        const QByteArray book = R"json({"pictures": {"162": {"question": 43, "picture": 3,
            "description": "the words the exact note it rings", "name": "the exact note it rings",
            "over": {"label": "Answer(0)", "at": 4, "length": 17}, "text": "the exact note it rings"}}})json";
        Texts read = Sample();
        QCOMPARE(ReadPictureDescriptions(book, read), QString());
        QCOMPARE(read[IndexOf(PictureDescriptions[43][3])], QStringLiteral("the words the exact note it rings"));
        // Sample() had put "a red word" here. A successful read replaces the whole table of
        // descriptions, so one the book does not mention becomes empty, while other tables, such
        // as the captions checked next, are kept.
        QCOMPARE(read[IndexOf(PictureDescriptions[7][8])], QString()); // described nowhere now
        QCOMPARE(read[IndexOf(FormCaptions[1])], QStringLiteral("Welcome"));
    }

    void faultyPictureBookIsRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        const QByteArray good = FileBytes(QStringLiteral(CORTEXIA_CONTENT_DIR "/pictures.json"));
        // Works like its namesake for the texts but looks for plain text, not a pattern, and
        // changes the first place where it occurs. A phrase that is not in the file ends the run.
        const auto changed = [&](const QString &from, const QString &to) {
            QString text = QString::fromUtf8(good);
            if (!text.contains(from))
                qFatal("pictures.json has no %s", qPrintable(from));
            return text.replace(text.indexOf(from), from.size(), to).toUtf8();
        };
        // The trailing comma is part of the phrase, so replacing it with nothing removes the whole
        // member and leaves valid JSON.
        const QString work = QStringLiteral("\"description\": \"the word WORK in red capitals\",");
        QTest::newRow("no description") << changed(work, QString()) << "picture \"000\": a \"description\" is needed";
        QTest::newRow("no short name") << changed(QStringLiteral("\"name\": \"WORK\","), QString())
                                       << "picture \"000\": a short \"name\" is needed";
        QTest::newRow("a blank short name")
            << changed(QStringLiteral("\"name\": \"WORK\","), QStringLiteral("\"name\": \" \","))
            << "picture \"000\": a short \"name\" is needed";
        QTest::newRow("a red word described as another")
            << changed(work, QStringLiteral("\"description\": \"the word PLAY in red capitals\","))
            << "picture \"000\": the description must name the words drawn, \"WORK\"";
        // "Snake" does contain an S, so a plain search for the letter would accept this
        // description; the letter has to stand as a word of its own.
        QTest::newRow("a red letter named only inside a word") << changed(QStringLiteral("\"the letter S in red\""),
            QStringLiteral("\"a red Snake\"")) << "picture \"051\": the description must name the words drawn, \"S\"";
        QTest::newRow("words in a response's blanks described as others")
            << changed(QStringLiteral("\"the words the exact note it rings\""),
                   QStringLiteral("\"the words counting its strokes\""))
            << "picture \"162\": the description must name the words drawn, \"the exact note it rings\"";
        QTest::newRow("a control character in a description")
            << changed(QStringLiteral("\"a mobile phone\","), QStringLiteral("\"a mobile\\tphone\","))
            << "picture \"001\".description: a control character (U+0009) in the text";
    }

    void faultyPictureBookIsRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        // On failure even Sample()'s own description at question 7, picture 8 must survive,
        // although a successful read clears it.
        Texts read = Sample();
        const QString error = ReadPictureDescriptions(json, read);
        QVERIFY2(error.contains(message),
            qPrintable(error.isEmpty()
                    ? QStringLiteral("the faulty file was accepted; expected the error \"%1\"").arg(message)
                    : QStringLiteral("refused with \"%1\"; expected \"%2\"").arg(error, message)));
        const Texts unchanged = Sample();
        QCOMPARE(AllTexts(read), AllTexts(unchanged));
    }

    // What may stand in a text: characters beyond the 16-bit plane, written as a pair of escapes
    // or as they are, and the entries the program leaves empty.
    void unusualButSoundJsonIsRead()
    {
        QString text = QString::fromUtf8(FileBytes(QStringLiteral(CORTEXIA_CONTENT_DIR "/texts.json")));
        // One smiley is written as a pair of escapes and the other as the character itself. The
        // pair joins to 0x10000 + 0x3D * 0x400 + 0x242 = 0x1F642, which is the character expected
        // below.
        text.replace(QStringLiteral("\"Welcome\""), QStringLiteral("\"Welcome \\ud83d\\ude42 \U0001F600\""));
        Texts read;
        QCOMPARE(ReadJson(text.toUtf8(), read), QString());
        QCOMPARE(read[IndexOf(FormCaptions[1])], QStringLiteral("Welcome \U0001F642 \U0001F600"));
        QCOMPARE(read[IndexOf(FormCaptions[6])], QString());
        QCOMPARE(read[IndexOf(ButtonCaptions[10])], QString());
        QCOMPARE(read[IndexOf(LabelTexts[19])], QString());
        QCOMPARE(read[IndexOf(EvaluationTexts[1][7])], QString());
    }

    void damagedPackedTextsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("packed");
        QTest::addColumn<QString>("message");
        const QByteArray good = Pack(Sample());
        // Four bytes of magic, four that show the byte order and four for the count come first,
        // which makes 12. The index follows with eight bytes per text, its offset and then its
        // length, so text n has its place at 12 + 8 * n.
        const qsizetype index = 12; // the first text's place
        const quint32 count = TextCount;
        const qsizetype lastPlace = index + (count - 1) * 8;

        QTest::newRow("empty") << QByteArray() << "not packed texts";
        QTest::newRow("other magic") << QByteArray("XXXX").append(good.mid(4)) << "not packed texts";
        QByteArray swapped = good;
        std::swap(swapped[4], swapped[5]);
        QTest::newRow("other byte order") << swapped << "other byte order";
        // Just the count in the header changes, and the index and texts stay whole, so the row
        // shows that the count itself is compared with the one the program expects.
        QByteArray fewer = good;
        Put(fewer, 8, count - 1);
        QTest::newRow("one text short") << fewer << QStringLiteral("%1 texts where %2").arg(count - 1).arg(count);
        // 100 bytes hold twelve and a half places of eight bytes, so the file ends in the middle
        // of its index.
        QTest::newRow("index cut off") << good.left(index + 100) << "inside their index";
        QByteArray past = good;
        // Writes the length of the last text. As the text starts after the header and index, a
        // length as large as the file must carry it past the end.
        Put(past, lastPlace + 4, quint32(good.size()));
        QTest::newRow("text runs past the end") << past << QStringLiteral("text %1 lies outside").arg(count - 1);
        QByteArray odd = good;
        // The packed size is even, being made up of 4-byte and 8-byte fields and 2-byte UTF-16
        // units, so size - 3 is an odd offset that still lies within the file.
        Put(odd, index, quint32(good.size() - 3));
        QTest::newRow("text on an odd offset") << odd << "text 0 lies outside";
        QByteArray intoIndex = good;
        // Offset 12 is even and well within the file, so neither the parity nor the end of the
        // file gives it away; the offset must also be compared with where the index ends.
        Put(intoIndex, index, quint32(index));
        QTest::newRow("text inside the index") << intoIndex << "text 0 lies outside";
        QByteArray huge = good;
        // In 32-bit arithmetic, offset + 0xFFFFFFFF wraps round to offset - 1, which would look as
        // if it lay inside the file. The row therefore demands a bounds check that does not
        // overflow.
        Put(huge, index + 4, 0xFFFFFFFFu);
        QTest::newRow("length beyond any file") << huge << "text 0 lies outside";
        // Two bytes are one UTF-16 unit, the smallest cut that keeps the size even.
        QTest::newRow("texts cut off") << good.left(good.size() - 2) << "lies outside";
    }

    void damagedPackedTextsAreRefused()
    {
        QFETCH(QByteArray, packed);
        QFETCH(QString, message);
        Texts read = Sample();
        const QString error = Unpack(packed, read);
        QVERIFY2(error.contains(message),
            qPrintable(error.isEmpty() ? QStringLiteral("the damaged file was accepted; expected the error \"%1\"").arg(message)
                                       : QStringLiteral("refused with \"%1\"; expected \"%2\"").arg(error, message)));
        const Texts unchanged = Sample();
        QCOMPARE(AllTexts(read), AllTexts(unchanged));
    }

    // The texts are used where they lie as UTF-16, which needs an even address.
    void packedTextsOnAnOddAddressAreRefused()
    {
        const QByteArray good = Pack(Sample());
        // One spare byte in front moves the copy to an odd address, as the array's own buffer
        // starts on an even one. fromRawData wraps those bytes without copying them, so Unpack
        // sees the odd address, and shifted must outlive odd.
        QByteArray shifted(good.size() + 1, '\0');
        std::memcpy(shifted.data() + 1, good.constData(), good.size());
        const QByteArray odd = QByteArray::fromRawData(shifted.constData() + 1, good.size());
        Texts read;
        QCOMPARE(Unpack(odd, read), QStringLiteral("the packed texts start on an odd address"));
    }
};

// Runs the slots without creating an application object, which these readers are not given here.
// The .moc include after it is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_APPLESS_MAIN(TestTextTables)
#include "test_text_tables.moc"
