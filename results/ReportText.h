// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/PictureEntries.h"

#include <QList>
#include <QString>

// The lines of stems and responses as words for the printed report. On screen a picture stands
// over a run of blanks (or over a word) in its line; on paper the line reads on without a gap.
namespace ReportText {

// The characters [at, at + length) of a line that a picture stands over, and the words that take
// their place: the word itself, the words written in the blanks, or what a drawing shows.
struct Cover {
    int at = 0;
    int length = 0;
    QString words;
};

// The line with every cover's characters replaced by its words, each run of blanks made one
// blank, no blank before a comma, semicolon, colon, question or exclamation mark, and none at
// either end. Two covers with nothing but blanks between them read as a list, with a comma between
// their words. Covers that overlap or reach past the line are left out.
QString AsWords(const QString &line, QList<Cover> covers);

// What the line says where a picture stood on screen. A picture of words reads as its words. The
// report prints every drawing beside its line, so the line names a drawing only by its short name,
// and not at all where the line's own words already name what it shows; its full description is
// for screen readers, which see no drawing.
QString InSentence(const PictureEntry &picture);

} // namespace ReportText
