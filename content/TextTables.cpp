#include "content/TextTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

namespace TextTablesFile {

namespace {

// Reads one array of strings of a fixed length into out[0..count-1].
bool Strings(const QJsonValue &value, int count, const QString &where, QString *out, QString &error)
{
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != count) {
        error = QStringLiteral("%1: an array of %2 strings expected").arg(where).arg(count);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!array[i].isString()) {
            error = QStringLiteral("%1[%2]: a string expected").arg(where).arg(i);
            return false;
        }
        out[i] = array[i].toString();
    }
    return true;
}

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
        if (!texts[name].isString()) {
            error = QStringLiteral("%1.%2: a string expected").arg(where, name);
            return false;
        }
        out[i] = texts[name].toString();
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
    const QJsonObject root = document.object();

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
        if (!Strings(
                question[QLatin1String("stem")], 2, where + QStringLiteral(".stem"), read.questionTexts[q] + 1, error)
            || !Strings(question[QLatin1String("responses")], 3, where + QStringLiteral(".responses"),
                read.answerTexts[q] + 1, error)
            || !Strings(question[QLatin1String("explanations")], 3, where + QStringLiteral(".explanations"),
                read.explanationTexts[q] + 1, error)
            || !Strings(question[QLatin1String("summaries")], 3, where + QStringLiteral(".summaries"),
                read.summaryTexts[q] + 1, error))
            return error;
        const QJsonObject described = question[QLatin1String("pictures")].toObject();
        for (auto it = described.begin(); it != described.end(); ++it) {
            bool ok = false;
            const int p = it.key().toInt(&ok);
            if (!ok || p < 1 || p > 8 || !it.value().isString())
                return where
                    + QStringLiteral(".pictures: \"%1\" must be a picture number 1..8 with a description")
                          .arg(it.key());
            read.pictureDescriptions[q][p] = it.value().toString();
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
