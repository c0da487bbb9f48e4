// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/ResultRecord.h"

#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

// The printed report of one result, drawn once with QPainter for the print preview, the printer and
// the PDF file alike. Page 1: the title with the person's name, the date, what Cortexia is, the
// brain with the red dot and the four percentages with the counts they rest on, the sentence of
// counts the results screen shows, then the evaluation. From the next page: every question in the
// order asked, with the response chosen, its classification and its explanation. Every text is
// real text in the bundled faces, and every picture is drawn from its description as shapes, so it
// prints sharp at any size.
namespace Report {

// The paper a report is laid out on unless the printer says otherwise: Letter where the locale
// measures in US units, A4 everywhere else.
QPageSize PaperFor(const QLocale &locale);

// "Cortexia for Ann": the report's title and the document's.
QString Title(const QString &name);

// The program's name and version, as the document names its maker.
QString Maker();

// Draws every page of the report onto the device, starting on its current page; the pages take
// the device's paper size. With earlier results of the person kept on this computer (the earliest
// first), page 1 says how the last one leaned and the page "Your earlier results" follows it.
void Paint(QPagedPaintDevice &device, const ResultRecord::Result &result,
    const QList<ResultRecord::Result> &earlier = {});

// The report as a PDF document on the locale's paper: its title, author and subject in the
// document's description, and the result attached as cortexia-result.json.
QByteArray Pdf(const ResultRecord::Result &result, const QList<ResultRecord::Result> &earlier = {},
    const QPageSize &paper = PaperFor(QLocale()));

// The name of the file the result is attached under.
inline constexpr char AttachmentName[] = "cortexia-result.json";

} // namespace Report
