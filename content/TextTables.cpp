// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/TextTables.h"

#include "content/PictureEntries.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <utility>

QString FormCaptions[11];
QString ButtonCaptions[11];
QString LabelTexts[21];
QString QuestionTexts[61][3];
QString AnswerTexts[61][4];
QString ExplanationTexts[61][4];
QString SummaryTexts[61][4];
QString PictureDescriptions[61][9];
QString EvaluationTexts[26][8];
QString SpokenTexts[SpokenTextCount + 1];
QString AnswerCodes[61][4];
QString ProgramTexts[ProgramTextCount + 1];

namespace TextTablesFile {

namespace {

// Where a table stands in texts.json: a top-level array, an array in each question object, the
// array of evaluations, or a top-level object of named entries; or in content/pictures.json: what
// each picture shows, by question and picture number.
enum class Place { List, Question, Evaluations, Named, PictureBook };

struct Table {
    const char *key; // a top-level key, or a key of each question object
    Place place;
    QString *program;                   // the program's table, from entry 0
    int rows;                           // questions or evaluations; 0 for a table of one row
    int columns;                        // the entries of a row, entry 0 not counted
    quint32 mayBeEmpty;                 // the entries of a row the program does without, as bits
    const char *const *names = nullptr; // Place::Named: the entries' names, by number
    const char *entry = nullptr;        // Place::Named: what one entry is called
};

// Entries first..last of a row, as bits.
constexpr quint32 Entries(int first, int last)
{
    quint32 bits = 0;
    for (int i = first; i <= last; ++i)
        bits |= 1u << i;
    return bits;
}

template <std::size_t N>
constexpr Table Row(const char *key, Place place, QString (&table)[N], quint32 mayBeEmpty = 0,
    const char *const *names = nullptr, const char *entry = nullptr)
{
    return {key, place, table, 0, int(N) - 1, mayBeEmpty, names, entry};
}

template <std::size_t R, std::size_t C>
constexpr Table Row(const char *key, Place place, QString (&table)[R][C], quint32 mayBeEmpty = 0)
{
    return {key, place, table[0], int(R) - 1, int(C) - 1, mayBeEmpty};
}

// Every table of the program, once. The reader, the packer and the unpacker all walk this list; its
// order is the packed form's order. Every text the program shows must be there: only the entries no
// screen reads, a stem's one line of two, the picture numbers a question does not use and an
// evaluation's last two paragraphs may be empty.
constexpr Table Tables[] = {
    Row("formCaptions", Place::List, FormCaptions, Entries(CaptionEvaluation + 1, 10)),
    Row("buttonCaptions", Place::List, ButtonCaptions, Entries(ButtonReturn + 1, 10)),
    Row("labelTexts", Place::List, LabelTexts, Entries(LabelNumberOf + 1, LabelFileNameFor - 1)),
    Row("stem", Place::Question, QuestionTexts, Entries(1, 2)),
    Row("responses", Place::Question, AnswerTexts),
    Row("explanations", Place::Question, ExplanationTexts),
    Row("summaries", Place::Question, SummaryTexts),
    Row("pictures", Place::PictureBook, PictureDescriptions),
    Row("evaluations", Place::Evaluations, EvaluationTexts, Entries(6, 7)),
    Row("spokenTexts", Place::Named, SpokenTexts, 0, SpokenTextNames, "spoken text"),
    Row("codes", Place::Question, AnswerCodes),
    Row("programTexts", Place::Named, ProgramTexts, 0, ProgramTextNames, "program text"),
};

// The label texts, whose words make the saved files' names.
constexpr const Table &LabelTable = Tables[2];

constexpr qsizetype Size(const Table &table)
{
    return qsizetype(table.rows + 1) * (table.columns + 1);
}

// Where a table's entry 0 stands in Texts.
constexpr qsizetype Offset(const Table &table)
{
    qsizetype offset = 0;
    for (const Table &each : Tables) {
        if (&each == &table)
            break;
        offset += Size(each);
    }
    return offset;
}

constexpr quint32 AllTexts()
{
    qsizetype count = 0;
    for (const Table &table : Tables)
        count += Size(table);
    return quint32(count);
}

constexpr int QuestionCount = 60;

QString CodeUnit(QChar c)
{
    return QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// "" when text holds no control character (line breaks and tabs included: the screens lay out
// their texts themselves) and no half of a character beyond the 16-bit plane without its other
// half, which is not Unicode text at all; otherwise what is wrong.
QString Fault(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.category() == QChar::Other_Control)
            return QStringLiteral(": a control character (U+%1) in the text").arg(CodeUnit(c));
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return QStringLiteral(": a lone surrogate (U+%1) in the text").arg(CodeUnit(c));
    }
    return {};
}

bool Text(const QJsonValue &value, const QString &where, QString &out, QString &error, bool mayBeEmpty = false)
{
    if (!value.isString()) {
        error = where + QStringLiteral(": a string expected");
        return false;
    }
    const QString text = value.toString();
    const QString fault = !mayBeEmpty && text.isEmpty() ? QStringLiteral(": an empty text where one is needed")
                                                         : Fault(text);
    if (!fault.isEmpty()) {
        error = where + fault;
        return false;
    }
    out = text;
    return true;
}

// Reads one array of strings of a fixed length into out[0..count-1], which stand for entries
// 1..count of a row.
bool Strings(
    const QJsonValue &value, int count, const QString &where, QString *out, QString &error, quint32 mayBeEmpty)
{
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != count) {
        error = QStringLiteral("%1: an array of %2 strings expected").arg(where).arg(count);
        if (value.isArray())
            error += QStringLiteral(", not %1").arg(array.size());
        return false;
    }
    for (int i = 0; i < count; ++i)
        if (!Text(array[i], QStringLiteral("%1[%2]").arg(where).arg(i), out[i], error, mayBeEmpty & (1u << (i + 1))))
            return false;
    return true;
}

// The JSON reader keeps one of two values given for the same key without a word; this walk over the
// (already valid) JSON text finds such a key, naming where it stands.
struct DuplicateKeys {
    const QByteArray &json;
    qsizetype at = 0;
    QString error;

    void Space()
    {
        while (at < json.size() && (json[at] == ' ' || json[at] == '\t' || json[at] == '\n' || json[at] == '\r'))
            ++at;
    }

    // A string at `at`, decoded, so that keys spelt with escapes compare as what they say.
    QString String()
    {
        const qsizetype start = ++at;
        while (at < json.size() && json[at] != '"')
            at += json[at] == '\\' ? 2 : 1;
        const QByteArray quoted = '"' + json.mid(start, at - start) + '"';
        ++at;
        return QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString();
    }

    bool Value(const QString &where)
    {
        Space();
        if (at >= json.size())
            return true;
        const char c = json[at];
        if (c == '"') {
            String();
            return true;
        }
        if (c == '{' || c == '[') {
            ++at;
            QStringList keys;
            for (int index = 0;; ++index) {
                Space();
                if (json[at] == '}' || json[at] == ']') {
                    ++at;
                    return true;
                }
                QString inner = QStringLiteral("%1[%2]").arg(where).arg(index);
                if (c == '{') {
                    const QString key = String();
                    if (keys.contains(key)) {
                        error = QStringLiteral("%1: the key \"%2\" is given twice")
                                    .arg(where.isEmpty() ? QStringLiteral("the top level") : where, key);
                        return false;
                    }
                    keys << key;
                    inner = where.isEmpty() ? key : where + QLatin1Char('.') + key;
                    Space();
                    ++at; // the colon
                }
                if (!Value(inner))
                    return false;
                Space();
                if (json[at] == ',')
                    ++at;
            }
        }
        while (at < json.size() && !QByteArrayView(",}] \t\r\n").contains(json[at]))
            ++at;
        return true;
    }
};

// The named texts the program fills in: how many placeholders (%1, %2 ...) each must hold.
constexpr struct {
    const char *name;
    int count;
} Placeholders[] = {{"pictureDescription", 1}, {"countsAnswers", 3}, {"countsOneAnswer", 2}, {"countsLeftRight", 2},
    {"countsLeftRightBoth", 3}, {"countsSenses", 2}, {"countsSensesAndRest", 3}, {"countsSensesAndOneRest", 2},
    {"savedAs", 2}, {"reportAnswered", 2}, {"reportShare", 2}, {"reportPage", 2}, {"fewAnswers", 1},
    {"leftPercent", 1}, {"rightPercent", 1}, {"visualPercent", 1}, {"auditoryPercent", 1}, {"brainPicture", 1},
    {"redDot", 1}, {"leftRightScale", 1}, {"visualAuditoryScale", 1}, {"leftRightMarker", 1},
    {"visualAuditoryMarker", 1}, {"answerLetter", 1}, {"placement", 2}, {"placementNoSenses", 1}, {"lastTime", 3},
    {"setAsideMany", 1}, {"forgetAskMany", 1}, {"forgottenMany", 1}, {"reportEarlierIntro", 1}, {"reportPair", 2},
    {"reportThisResult", 1}, {"evaluationTitle", 2}, {"noEvaluation", 1}, {"earlierDot", 2}};

// "" when a named text holds every placeholder the program fills in and no other, otherwise what
// is wrong: a text without its %1 would leave out what the person needs to read.
QString PlaceholderFault(const QString &name, const QString &text)
{
    int count = 0;
    for (const auto &each : Placeholders)
        if (name == QLatin1String(each.name))
            count = each.count;
    const QString filled = count == 0 ? QStringLiteral("none here")
        : count == 1                  ? QStringLiteral("%1")
                                      : QStringLiteral("%1 to %") + QString::number(count);
    for (int n = 1; n <= count; ++n)
        if (!text.contains(QLatin1Char('%') + QString::number(n)))
            return QStringLiteral("the placeholder %1 is missing; the program fills in %2")
                .arg(QLatin1Char('%') + QString::number(n), filled);
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    for (const QRegularExpressionMatch &found : placeholder.globalMatch(text))
        if (found.captured(1).toInt() > count)
            return QStringLiteral("%1 is a placeholder the program does not fill in; it fills in %2")
                .arg(found.captured(0), filled);
    return {};
}

// Reads an object that names every entry of a table and nothing else.
bool Named(const QJsonValue &value, const Table &table, QString *out, QString &error)
{
    const QString where = QLatin1String(table.key);
    if (!value.isObject()) {
        error = where + QStringLiteral(": an object of named texts expected");
        return false;
    }
    const QJsonObject texts = value.toObject();
    for (int i = 1; i <= table.columns; ++i) {
        const QString name = QLatin1String(table.names[i]);
        if (!Text(texts[name], where + QLatin1Char('.') + name, out[i], error))
            return false;
        if (const QString fault = PlaceholderFault(name, out[i]); !fault.isEmpty()) {
            error = where + QLatin1Char('.') + name + QStringLiteral(": ") + fault;
            return false;
        }
    }
    for (auto it = texts.begin(); it != texts.end(); ++it)
        if (!std::any_of(table.names + 1, table.names + table.columns + 1,
                [&](const char *name) { return it.key() == QLatin1String(name); })) {
            error = QStringLiteral("%1.%2: not a known %3").arg(where, it.key(), QLatin1String(table.entry));
            return false;
        }
    return true;
}

// "" when each response's code is four flags and its summary gives the classification of that code,
// otherwise what is wrong and where.
QString CodeFault(const QString &where, const QString *codes, const QString *summaries)
{
    for (int r = 1; r <= 3; ++r) {
        const QString at = QStringLiteral("%1.codes[%2] (response %3)").arg(where).arg(r - 1).arg(QChar(u'A' + r - 1));
        const QString &code = codes[r];
        if (code.size() != 4 || !std::all_of(code.begin(), code.end(), [](QChar c) { return c == u'0' || c == u'1'; }))
            return at + QStringLiteral(": \"%1\" is not four flags, each 0 or 1").arg(code);
        const auto *known = std::find_if(std::begin(Classifications), std::end(Classifications),
            [&](const CodeClassification &each) { return code == QLatin1String(each.code); });
        if (known == std::end(Classifications))
            return at + QStringLiteral(": \"%1\" is not a code a response may carry").arg(code);
        const QString summary = QChar(u'A' + r - 1) + QStringLiteral(":  ") + QLatin1String(known->wording);
        if (summaries[r] != summary)
            return at
                + QStringLiteral(": the code \"%1\" calls for the summary \"%2\", not \"%3\"")
                      .arg(code, summary, summaries[r]);
    }
    return {};
}

// The packed form: "CTX1", a byte-order mark and two bytes of padding, the number of texts; then an
// index of each text's place (its byte offset and its length in UTF-16 code units); then the texts.
// Reading the index touches only its own few pages: a text's bytes are read when it is shown.
constexpr char Magic[4] = {'C', 'T', 'X', '1'};
constexpr qsizetype HeaderSize = 12;
constexpr qsizetype IndexSize = qsizetype(AllTexts()) * 8;

quint32 IndexField(const QByteArray &packed, quint32 index, int field)
{
    quint32 value = 0;
    std::memcpy(&value, packed.constData() + HeaderSize + qsizetype(index) * 8 + field * 4, sizeof value);
    return value;
}

// Text number index of a packed form that passed Check, without a copy.
QString TextAt(const QByteArray &packed, quint32 index)
{
    const quint32 length = IndexField(packed, index, 1);
    if (length == 0)
        return {};
    return QString::fromRawData(
        reinterpret_cast<const QChar *>(packed.constData() + IndexField(packed, index, 0)), qsizetype(length));
}

// Reads one question's tables into read: stem, responses, explanations, summaries and codes. What
// its pictures show is described with the pictures, and only there.
QString ReadQuestion(const QJsonValue &value, int q, Texts &read)
{
    const QString where = QStringLiteral("questions[%1] (question %2)").arg(q - 1).arg(q);
    if (!value.isObject())
        return where + QStringLiteral(": an object expected");
    const QJsonObject question = value.toObject();
    for (auto it = question.begin(); it != question.end(); ++it)
        if (std::none_of(std::begin(Tables), std::end(Tables), [&](const Table &table) {
                return table.place == Place::Question && it.key() == QLatin1String(table.key);
            }))
            return where + QStringLiteral(": unknown key \"%1\"").arg(it.key());
    QString error;
    for (const Table &table : Tables) {
        if (table.place != Place::Question)
            continue;
        QString *row = &read[Offset(table) + q * (table.columns + 1)];
        const QString at = where + QLatin1Char('.') + QLatin1String(table.key);
        if (!Strings(question[QLatin1String(table.key)], table.columns, at, row + 1, error, table.mayBeEmpty))
            return error;
        if (table.program == QuestionTexts[0] && row[1].isEmpty() && row[2].isEmpty())
            return at + QStringLiteral(": both lines empty");
    }
    return CodeFault(where, &read[IndexOf(AnswerCodes[q][0])], &read[IndexOf(SummaryTexts[q][0])]);
}

} // namespace

const quint32 TextCount = AllTexts();

qsizetype IndexOf(const QString &entry)
{
    for (const Table &table : Tables)
        if (std::less_equal<const QString *>()(table.program, &entry)
            && std::less<const QString *>()(&entry, table.program + Size(table)))
            return Offset(table) + (&entry - table.program);
    return -1;
}

QString ReadJson(const QByteArray &json, Texts &texts)
{
    // The JSON reader passes over a byte-order mark, but the check for keys given twice reads the
    // bytes as they are; and a file is plain UTF-8 here.
    if (json.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("at offset 0: a byte-order mark; the file must be UTF-8 without one");
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("at offset %1: %2").arg(parseError.offset).arg(parseError.errorString());
    if (!document.isObject())
        return QStringLiteral("the top level must be an object");
    DuplicateKeys duplicates {json, 0, {}};
    if (!duplicates.Value(QString()))
        return duplicates.error;
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != QLatin1String("questions")
            && std::none_of(std::begin(Tables), std::end(Tables), [&](const Table &table) {
                   return (table.place == Place::List || table.place == Place::Evaluations
                              || table.place == Place::Named)
                       && it.key() == QLatin1String(table.key);
               }))
            return QStringLiteral("the top level: unknown key \"%1\"").arg(it.key());

    // A scratch copy, so that a fault leaves texts as they were.
    Texts read(TextCount);
    QString error;
    for (const Table &table : Tables)
        if (table.place == Place::List
            && !Strings(root[QLatin1String(table.key)], table.columns, QLatin1String(table.key),
                &read[Offset(table) + 1], error, table.mayBeEmpty))
            return error;

    // The words of the saved files' names: a path separator would send a file into another folder.
    for (const int label : {int(LabelProgramName), int(LabelFileNameFor)})
        if (read[Offset(LabelTable) + label].contains(QLatin1Char('/')))
            return QStringLiteral("labelTexts[%1]: a path separator (\"/\") in a word of the saved files' names")
                .arg(label - 1);

    const QJsonArray questions = root[QLatin1String("questions")].toArray();
    if (questions.size() != QuestionCount)
        return QStringLiteral("questions: an array of %1 questions expected, not %2").arg(QuestionCount).arg(questions.size());
    for (int q = 1; q <= QuestionCount; ++q) {
        error = ReadQuestion(questions[q - 1], q, read);
        if (!error.isEmpty())
            return error;
    }

    for (const Table &table : Tables) {
        const QJsonValue value = root[QLatin1String(table.key)];
        if (table.place == Place::Evaluations) {
            const QJsonArray rows = value.toArray();
            if (rows.size() != table.rows)
                return QStringLiteral("%1: an array of %2 evaluations expected, not %3")
                    .arg(QLatin1String(table.key))
                    .arg(table.rows)
                    .arg(rows.size());
            for (int e = 1; e <= table.rows; ++e)
                if (!Strings(rows[e - 1], table.columns,
                        QStringLiteral("%1[%2] (evaluation %3)").arg(QLatin1String(table.key)).arg(e - 1).arg(e),
                        &read[Offset(table) + e * (table.columns + 1) + 1], error, table.mayBeEmpty))
                    return error;
        }
    }
    for (const Table &table : Tables)
        if (table.place == Place::Named && !Named(root[QLatin1String(table.key)], table, &read[Offset(table)], error))
            return error;

    texts = std::move(read);
    return {};
}

QString ReadPictureDescriptions(const QByteArray &json, Texts &texts)
{
    QMap<int, PictureEntry> book;
    const QString error = PictureEntries::Read(json, book);
    if (!error.isEmpty())
        return error;
    for (const PictureEntry &entry : book) {
        const QString fault = Fault(entry.description);
        if (!fault.isEmpty())
            return QStringLiteral("picture \"%1\".description").arg(entry.slot, 3, 10, QLatin1Char('0')) + fault;
    }
    texts.resize(TextCount);
    for (int q = 1; q <= QuestionCount; ++q)
        for (int p = 1; p <= 8; ++p)
            texts[IndexOf(PictureDescriptions[q][p])].clear();
    for (const PictureEntry &entry : book)
        texts[IndexOf(PictureDescriptions[entry.question][entry.picture])] = entry.description;
    return {};
}

void Assign(const Texts &texts)
{
    for (const Table &table : Tables)
        std::copy_n(texts.begin() + Offset(table), Size(table), table.program);
}

QByteArray Pack(const Texts &texts)
{
    QByteArray out(Magic, sizeof Magic);
    const char16_t byteOrderMark = 0xFEFF;
    out.append(reinterpret_cast<const char *>(&byteOrderMark), sizeof byteOrderMark);
    out.append(2, '\0');
    out.append(reinterpret_cast<const char *>(&TextCount), sizeof TextCount);
    QByteArray bytes;
    for (const QString &text : texts) {
        const quint32 place[2] = {quint32(HeaderSize + IndexSize + bytes.size()), quint32(text.size())};
        out.append(reinterpret_cast<const char *>(place), sizeof place);
        bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    }
    return out + bytes;
}

QString Check(const QByteArray &packed)
{
    const char *data = packed.constData();
    const qsizetype size = packed.size();
    if (reinterpret_cast<quintptr>(data) % alignof(char16_t) != 0)
        return QStringLiteral("the packed texts start on an odd address");
    if (size < HeaderSize || std::memcmp(data, Magic, sizeof Magic) != 0)
        return QStringLiteral("not packed texts");
    char16_t byteOrderMark = 0;
    std::memcpy(&byteOrderMark, data + 4, sizeof byteOrderMark);
    if (byteOrderMark != 0xFEFF)
        return QStringLiteral("packed on a machine of the other byte order");
    quint32 count = 0;
    std::memcpy(&count, data + 8, sizeof count);
    if (count != TextCount)
        return QStringLiteral("%1 texts where %2 are expected").arg(count).arg(TextCount);
    if (size - HeaderSize < IndexSize)
        return QStringLiteral("the packed texts end inside their index");
    for (quint32 index = 0; index < TextCount; ++index) {
        const qsizetype offset = IndexField(packed, index, 0), length = IndexField(packed, index, 1);
        if (offset < HeaderSize + IndexSize || offset % 2 != 0 || offset > size || length > (size - offset) / 2)
            return QStringLiteral("text %1 lies outside the packed texts").arg(index);
    }
    return {};
}

QString Unpack(const QByteArray &packed, Texts &texts)
{
    const QString error = Check(packed);
    if (!error.isEmpty())
        return error;
    Texts read(TextCount);
    for (quint32 index = 0; index < TextCount; ++index)
        read[index] = TextAt(packed, index);
    texts = std::move(read);
    return {};
}

void UnpackProgram(const QByteArray &packed, Part part)
{
    for (const Table &table : Tables)
        if ((table.program == AnswerCodes[0]) == (part == Part::AnswerCodes))
            for (qsizetype i = 0; i < Size(table); ++i)
                table.program[i] = TextAt(packed, quint32(Offset(table) + i));
}

} // namespace TextTablesFile
