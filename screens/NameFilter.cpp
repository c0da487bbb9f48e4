// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/NameFilter.h"

namespace NameFilter {

namespace {

bool IsJoiner(int code)
{
    return code == 0x200C || code == 0x200D;
}

// Line and paragraph separators, format characters, and surrogate code units standing alone: they
// are no character, and two left apart by a dropped character would join into one nobody typed (a
// tag character, say).
bool Unseen(int code)
{
    if (code >= 0xD800 && code <= 0xDFFF)
        return true;
    if (IsJoiner(code))
        return false;
    // Letters drawn as nothing: the Hangul fillers.
    if (code == 0x115F || code == 0x1160 || code == 0x3164 || code == 0xFFA0)
        return true;
    const QChar::Category category = QChar::category(char32_t(code));
    return category == QChar::Separator_Line || category == QChar::Separator_Paragraph
        || category == QChar::Other_Format;
}

} // namespace

int FilterKey(int code)
{
    const bool refused = (code >= '!' && code <= '@') // punctuation, digits, symbols, "@"
        || (code >= '[' && code <= 96)                // [ \ ] ^ _ and the grave accent
        || (code >= '{' && code <= 127)               // braces, bar, tilde and DEL
        || (code > 127 && Unseen(code));
    return refused ? 0 : code;
}

QString FilterText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const int code = pair ? int(QChar::surrogateToUcs4(text[i], text[i + 1])) : text[i].unicode();
        const bool refused = code < ' ' || (code >= 128 && code < 160) || FilterKey(code) == 0;
        if (!refused)
            kept.append(text.sliced(i, pair ? 2 : 1));
        i += pair;
    }
    return kept;
}

QString TrimName(const QString &text)
{
    const auto trimmed = [](QChar c) { return c.isSpace() || IsJoiner(c.unicode()); };
    qsizetype from = 0, to = text.size();
    while (from < to && trimmed(text.at(from)))
        ++from;
    while (to > from && trimmed(text.at(to - 1)))
        --to;
    QString name;
    name.reserve(to - from);
    for (qsizetype i = from; i < to; ++i)
        if (!(IsJoiner(text.at(i).unicode()) && IsJoiner(text.at(i - 1).unicode())))
            name.append(text.at(i));
    return name;
}

} // namespace NameFilter
