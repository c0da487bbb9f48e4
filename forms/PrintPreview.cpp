// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PrintPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace PrintPreview {

void Show(QWidget *parent, const QPageSize &paper, const Paint &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(paper);
    // The pages are laid out from the paper's corner; the printer's own margins only limit where
    // it can print, which the pages' wider margins leave alone.
    printer.setFullPage(true);
    if (Intercept) {
        Intercept(printer, paint);
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

} // namespace PrintPreview
