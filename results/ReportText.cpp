// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ReportText.h"

#include <algorithm>

namespace ReportText {

// Splices the words of pictures into the line they stand over, then tidies the blanks in one pass
// over the joined text; InSentence picks the words for one picture.
QString AsWords(const QString &line, QList<Cover> covers)
{
    std::sort(covers.begin(), covers.end(), [](const Cover &a, const Cover &b) { return a.at < b.at; });
    QString joined;
    qsizetype from = 0;
    bool afterWords = false; // the cover before gave words
    for (const Cover &cover : covers) {
        // After sorting, from is the end of the last cover taken, so of two that overlap the
        // earlier stays; a negative start fails here too.
        if (cover.at < from || cover.length < 0 || cover.at + cover.length > line.size())
            continue;
        const QString between = line.mid(from, cover.at - from);
        // Covers "cat" and "dog" with blanks between them join as "cat   , dog"; the pass below
        // drops the blanks before the comma and gives "cat, dog".
        const bool list = afterWords && between.trimmed().isEmpty() && !cover.words.isEmpty();
        joined += between + (list ? QStringLiteral(", ") : QStringLiteral(" ")) + cover.words + QLatin1Char(' ');
        afterWords = !cover.words.isEmpty();
        from = cover.at + cover.length;
    }
    joined += line.mid(from);

    QString words;
    for (const QChar c : joined) {
        const bool blank = c == QLatin1Char(' ');
        if (blank && (words.isEmpty() || words.endsWith(QLatin1Char(' '))))
            continue;
        if (QStringView(u",;:?!").contains(c) && words.endsWith(QLatin1Char(' ')))
            words.chop(1);
        words += c;
    }
    if (words.endsWith(QLatin1Char(' ')))
        words.chop(1);
    return words;
}

QString InSentence(const PictureEntry &picture)
{
    // The first text found wins: word, then text, then name.
    if (!picture.word.isEmpty())
        return picture.word;
    if (!picture.text.isEmpty())
        return picture.text;
    return picture.inSentence ? picture.name : QString();
}

} // namespace ReportText
