// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/PictureEntries.h"

#include <QJsonDocument>

namespace PictureEntries {

namespace {

// Whether text holds words as words of its own, not inside a longer word: "the letter S" names S,
// "a snake" does not.
bool Names(const QString &text, const QString &words)
{
    const auto wordCharacter = [](QChar c) { return c.isLetterOrNumber(); };
    // The search goes on one character after a failed hit: for S in "Sam has an S" the first S
    // runs on into a word, but the last one stands alone and counts.
    for (qsizetype at = text.indexOf(words); at >= 0; at = text.indexOf(words, at + 1)) {
        const qsizetype end = at + words.size();
        // An edge lies inside a longer word only if the characters on both sides of it are letters
        // or digits. Since front and back need a character, words must not be empty; Read sees to
        // that before it calls.
        const bool before = at > 0 && wordCharacter(text[at - 1]) && wordCharacter(words.front());
        const bool after = end < text.size() && wordCharacter(text[end]) && wordCharacter(words.back());
        if (!before && !after)
            return true;
    }
    return false;
}

} // namespace

// Entries go into book one by one, so an error leaves those read before it in place, and screens
// untouched.
QString Read(const QByteArray &json, QMap<int, PictureEntry> &book, QJsonObject *screens)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("at offset %1: %2").arg(error.offset).arg(error.errorString());
    const QJsonObject pictures = document.object().value(QLatin1String("pictures")).toObject();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        PictureEntry e;
        bool ok = false;
        // The key is read as a decimal number, so leading zeros do not matter: "060" is slot 60,
        // picture 2 of question 1.
        e.slot = it.key().toInt(&ok);
        // A missing number, or a value that is not one, becomes 0, which the range check refuses.
        e.question = o.value(QLatin1String("question")).toInt();
        e.picture = o.value(QLatin1String("picture")).toInt();
        const QString where = QStringLiteral("picture \"%1\"").arg(it.key());
        // The formula alone would not do: question 61 of picture 1 also gives slot 60, which
        // belongs to question 1 of picture 2. With both ranges kept, each pair has its own slot
        // from 0 to 479.
        if (!ok || e.question < 1 || e.question > 60 || e.picture < 1 || e.picture > 8
            || e.slot != (e.picture - 1) * 60 + e.question - 1)
            return where + QStringLiteral(": the slot must be (picture - 1) * 60 + question - 1");
        e.description = o.value(QLatin1String("description")).toString();
        e.name = o.value(QLatin1String("name")).toString();
        e.inSentence = o.value(QLatin1String("inSentence")).toBool(true);
        const QJsonObject over = o.value(QLatin1String("over")).toObject();
        e.label = over.value(QLatin1String("label")).toString();
        e.line = over.value(QLatin1String("line")).toInt(1);
        e.at = over.value(QLatin1String("at")).toInt();
        e.length = over.value(QLatin1String("length")).toInt();
        e.word = o.value(QLatin1String("word")).toString();
        e.text = o.value(QLatin1String("text")).toString();
        const QJsonArray size = o.value(QLatin1String("size")).toArray();
        // Reading past the end of a JSON array gives an undefined value and so 0; a missing size
        // becomes 0 x 0 and fails the check for drawings below.
        e.size = QSize(size.at(0).toInt(), size.at(1).toInt());
        e.background = o.value(QLatin1String("background")).toString();
        e.draw = o.value(QLatin1String("draw")).toArray();
        if (e.description.trimmed().isEmpty())
            return where + QStringLiteral(": a \"description\" is needed: it is what a screen reader says");
        if (e.name.trimmed().isEmpty())
            return where + QStringLiteral(": a short \"name\" is needed: it is what the printed report says");
        if (e.label != QLatin1String("TheQuestion") && !e.label.startsWith(QLatin1String("Answer(")))
            return where + QStringLiteral(": \"over\" must name TheQuestion or Answer(0..2)");
        if (!e.text.isEmpty() && !e.label.startsWith(QLatin1String("Answer(")))
            return where + QStringLiteral(": a \"text\" is written in a response's blanks");
        // An entry with neither word nor text is a drawing; the other kinds need no size or
        // shapes.
        if (e.word.isEmpty() && e.text.isEmpty() && (e.size.width() < 14 || e.size.height() < 17 || e.draw.isEmpty()))
            return where + QStringLiteral(": a drawing needs a size of at least 14 x 17 and shapes");
        // The word goes first when an entry has both a word and a text.
        const QString &words = e.word.isEmpty() ? e.text : e.word;
        if (!words.isEmpty() && !Names(e.description, words))
            return where + QStringLiteral(": the description must name the words drawn, \"%1\"").arg(words);
        book.insert(e.slot, e);
    }
    // Reached only when every picture has passed its checks.
    if (screens)
        *screens = document.object().value(QLatin1String("screens")).toObject();
    return {};
}

} // namespace PictureEntries
