// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PrintPreview.h"

#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace PrintPreview {

void Show(QWidget *parent, const QPageSize &paper, const QString &title, const Paint &paint, const ToFile &toFile)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(paper);
    printer.setDocName(title);
    // Printed to a PDF file (not drawn into the preview, whose engine stands in for the printer's),
    // the file is written by toFile; the printer's engine then never opens it.
    const Paint printed = [&paint, &toFile](QPrinter *printer) {
        if (toFile && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()
            && printer->paintEngine()->type() == QPaintEngine::Pdf)
            return toFile(printer->outputFileName(), printer->pageLayout());
        paint(printer);
    };
    // The pages are laid out from the paper's corner; the printer's own margins only limit where
    // it can print, which the pages' wider margins leave alone.
    printer.setFullPage(true);
    if (Intercept) {
        Intercept(printer, printed);
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, printed);
    dialog.exec();
}

} // namespace PrintPreview
