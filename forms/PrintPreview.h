// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// The platform's print dialog behind a preview of the pages: the person sees every page, may
// change the printer and the paper, and prints or closes. Tests set Intercept to take the printer
// in its place: it receives the printer, set up as the preview would start, and the drawing.
namespace PrintPreview {

// Draws every page onto the printer, from its first page on.
using Paint = std::function<void(QPrinter *printer)>;

inline std::function<void(QPrinter &printer, const Paint &paint)> Intercept;

// Writes the document as a PDF file where the person chose to print to a file, on the paper they
// chose, in place of drawing it onto the printer's own PDF: so the file is made as the program
// makes its other files.
using ToFile = std::function<void(const QString &path, const QPageLayout &layout)>;

// Shows the preview, starting on the given paper, until the person prints or closes it. The pages
// are drawn by paint, as often as the preview needs them (for a change of paper, say); printed to
// a file, they are written by toFile. The title names the document for the printer.
void Show(QWidget *parent, const QPageSize &paper, const QString &title, const Paint &paint, const ToFile &toFile);

} // namespace PrintPreview
