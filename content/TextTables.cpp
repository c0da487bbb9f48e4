// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/TextTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

namespace TextTablesFile {

namespace {

// "" when text holds no control character (line breaks and tabs included: the screens lay out
// their texts themselves), otherwise what is wrong.
QString ControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral(": a control character (U+%1) in the text")
                .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return {};
}

bool Text(const QJsonValue &value, const QString &where, QString &out, QString &error)
{
    if (!value.isString()) {
        error = where + QStringLiteral(": a string expected");
        return false;
    }
    const QString text = value.toString();
    const QString fault = ControlCharacter(text);
    if (!fault.isEmpty()) {
        error = where + fault;
        return false;
    }
    out = text;
    return true;
}

// Reads one array of strings of a fixed length into out[0..count-1].
bool Strings(const QJsonValue &value, int count, const QString &where, QString *out, QString &error)
{
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != count) {
        error = QStringLiteral("%1: an array of %2 strings expected").arg(where).arg(count);
        return false;
    }
    for (int i = 0; i < count; ++i)
        if (!Text(array[i], QStringLiteral("%1[%2]").arg(where).arg(i), out[i], error))
            return false;
    return true;
}

// "" when object has no key but those known, otherwise the first unknown one.
QString UnknownKey(const QJsonObject &object, std::initializer_list<QLatin1String> known)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            return it.key();
    return {};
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

// Reads an object that names every spoken text and nothing else.
bool SpokenTexts(const QJsonValue &value, QString *out, QString &error)
{
    const QString where = QStringLiteral("spokenTexts");
    if (!value.isObject()) {
        error = where + QStringLiteral(": an object of named texts expected");
        return false;
    }
    const QJsonObject texts = value.toObject();
    for (int i = 1; i <= SpokenTextCount; ++i) {
        const QString name = QLatin1String(SpokenTextNames[i]);
        if (!Text(texts[name], where + QLatin1Char('.') + name, out[i], error))
            return false;
    }
    for (auto it = texts.begin(); it != texts.end(); ++it)
        if (!std::any_of(std::begin(SpokenTextNames) + 1, std::end(SpokenTextNames),
                [&](const char *name) { return it.key() == QLatin1String(name); })) {
            error = QStringLiteral("%1.%2: not a known spoken text").arg(where, it.key());
            return false;
        }
    return true;
}

constexpr quint32 TextCount = sizeof(TextTables) / sizeof(QString);
static_assert(TextCount == 1728);

// The packed form: "CTX1", a byte-order mark and two bytes of padding, the number of texts; then an
// index of each text's place (its byte offset and its length in UTF-16 code units); then the texts.
// Reading the index touches only its own few pages: a text's bytes are read when it is shown.
constexpr char Magic[4] = {'C', 'T', 'X', '1'};
constexpr qsizetype HeaderSize = 12;
constexpr qsizetype IndexSize = qsizetype(TextCount) * 8;

quint32 Place(const QByteArray &packed, quint32 index, int field)
{
    quint32 value = 0;
    std::memcpy(&value, packed.constData() + HeaderSize + qsizetype(index) * 8 + field * 4, sizeof value);
    return value;
}

} // namespace

QString ReadJson(const QByteArray &json, TextTables &tables)
{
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
    const QString unknown = UnknownKey(root,
        {QLatin1String("formCaptions"), QLatin1String("buttonCaptions"), QLatin1String("labelTexts"),
            QLatin1String("questions"), QLatin1String("evaluations"), QLatin1String("spokenTexts")});
    if (!unknown.isEmpty())
        return QStringLiteral("the top level: unknown key \"%1\"").arg(unknown);

    TextTables read;
    QString error;
    if (!Strings(root[QLatin1String("formCaptions")], 10, QStringLiteral("formCaptions"), read.formCaptions + 1, error)
        || !Strings(
            root[QLatin1String("buttonCaptions")], 10, QStringLiteral("buttonCaptions"), read.buttonCaptions + 1, error)
        || !Strings(root[QLatin1String("labelTexts")], 20, QStringLiteral("labelTexts"), read.labelTexts + 1, error))
        return error;

    const QJsonArray questions = root[QLatin1String("questions")].toArray();
    if (questions.size() != 60)
        return QStringLiteral("questions: an array of 60 questions expected");
    for (int q = 1; q <= 60; ++q) {
        const QString where = QStringLiteral("questions[%1] (question %2)").arg(q - 1).arg(q);
        if (!questions[q - 1].isObject())
            return where + QStringLiteral(": an object expected");
        const QJsonObject question = questions[q - 1].toObject();
        const QString unknownKey = UnknownKey(question,
            {QLatin1String("stem"), QLatin1String("responses"), QLatin1String("explanations"),
                QLatin1String("summaries"), QLatin1String("pictures")});
        if (!unknownKey.isEmpty())
            return where + QStringLiteral(": unknown key \"%1\"").arg(unknownKey);
        if (!Strings(
                question[QLatin1String("stem")], 2, where + QStringLiteral(".stem"), read.questionTexts[q] + 1, error)
            || !Strings(question[QLatin1String("responses")], 3, where + QStringLiteral(".responses"),
                read.answerTexts[q] + 1, error)
            || !Strings(question[QLatin1String("explanations")], 3, where + QStringLiteral(".explanations"),
                read.explanationTexts[q] + 1, error)
            || !Strings(question[QLatin1String("summaries")], 3, where + QStringLiteral(".summaries"),
                read.summaryTexts[q] + 1, error))
            return error;
        if (!question[QLatin1String("pictures")].isObject())
            return where + QStringLiteral(".pictures: an object expected");
        const QJsonObject described = question[QLatin1String("pictures")].toObject();
        for (auto it = described.begin(); it != described.end(); ++it) {
            const QString key = it.key();
            if (key.size() != 1 || key[0] < QLatin1Char('1') || key[0] > QLatin1Char('8'))
                return where + QStringLiteral(".pictures: \"%1\" is not a picture number 1..8").arg(key);
            if (!Text(it.value(), where + QStringLiteral(".pictures.") + key,
                    read.pictureDescriptions[q][key[0].unicode() - '0'], error))
                return error;
        }
    }

    const QJsonArray evaluations = root[QLatin1String("evaluations")].toArray();
    if (evaluations.size() != 25)
        return QStringLiteral("evaluations: an array of 25 evaluations expected");
    for (int e = 1; e <= 25; ++e)
        if (!Strings(evaluations[e - 1], 7, QStringLiteral("evaluations[%1] (evaluation %2)").arg(e - 1).arg(e),
                read.evaluationTexts[e] + 1, error))
            return error;
    if (!SpokenTexts(root[QLatin1String("spokenTexts")], read.spokenTexts, error))
        return error;

    tables = std::move(read);
    return {};
}

QByteArray Pack(const TextTables &tables)
{
    QByteArray out(Magic, sizeof Magic);
    const char16_t byteOrderMark = 0xFEFF;
    out.append(reinterpret_cast<const char *>(&byteOrderMark), sizeof byteOrderMark);
    out.append(2, '\0');
    out.append(reinterpret_cast<const char *>(&TextCount), sizeof TextCount);
    QByteArray texts;
    ForEachText(tables, [&](const QString &text) {
        const quint32 place[2] = {quint32(HeaderSize + IndexSize + texts.size()), quint32(text.size())};
        out.append(reinterpret_cast<const char *>(place), sizeof place);
        texts.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    });
    return out + texts;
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
        const qsizetype offset = Place(packed, index, 0), length = Place(packed, index, 1);
        if (offset < HeaderSize + IndexSize || offset % 2 != 0 || offset > size || length > (size - offset) / 2)
            return QStringLiteral("text %1 lies outside the packed texts").arg(index);
    }
    return {};
}

QString TextAt(const QByteArray &packed, quint32 index)
{
    const quint32 length = Place(packed, index, 1);
    if (length == 0)
        return {};
    return QString::fromRawData(
        reinterpret_cast<const QChar *>(packed.constData() + Place(packed, index, 0)), qsizetype(length));
}

} // namespace TextTablesFile
