// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/ResultRecord.h"

#include <QList>
#include <QSizeF>
#include <functional>

class QPainter;

// The printed report's page "Your earlier results", where results are kept on this computer for
// the name: the trail of the earlier results on the brain (grey dots numbered as in the table, joined
// in turn to today's red dot), drawn as shapes, and a table of every result with its date, its two
// pairs of percentages with the counts they rest on, and the evaluation it was given, today's last.
// Another page follows where the table runs on.
namespace EarlierReport {

// Draws one page's content, in twips from the paper's top left corner.
using Page = std::function<void(QPainter &)>;

// The pages on paper of the given size (twips) with the given margin on every side; none without
// earlier results.
QList<Page> Pages(
    QSizeF paper, double margin, const ResultRecord::Result &current, const QList<ResultRecord::Result> &earlier);

} // namespace EarlierReport
