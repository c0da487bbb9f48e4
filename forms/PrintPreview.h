// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>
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

// Shows the preview, starting on the given paper, until the person prints or closes it. The pages
// are drawn by paint, as often as the preview needs them (for a change of paper, say).
void Show(QWidget *parent, const QPageSize &paper, const Paint &paint);

} // namespace PrintPreview
