// Printing through Qt's print dialog and printer.
#include "toolkit/printing.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace toolkit {
namespace {
// The hook lives in a function-local static and starts empty, which means the real dialog is
// shown.
PrintDialogHook& print_dialog_hook() {
    static PrintDialogHook current;
    return current;
}
} // namespace

bool printImage(const QImage& page, bool landscape, QWidget* parent) {
    if (page.isNull())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFromTo(1, 1);
    printer.setCopyCount(1);
    bool accepted = false;
    // A hook replaces the dialog and gets the printer already set to the orientation, page 1 and
    // one copy.
    if (print_dialog_hook()) {
        accepted = print_dialog_hook()(printer);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, 1);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return false;

    // Copies the print system cannot make itself are printed one page each.
    const int pages = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int copy = 0; copy < pages; ++copy) {
        if (copy > 0)
            printer.newPage();
        // The page keeps its proportions and is drawn from the viewport's top-left corner. For
        // example, an 800×600 image on a 4800×6800 viewport becomes 4800×3600.
        const QRect area = painter.viewport();
        QSize size = page.size();
        size.scale(area.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(area.topLeft(), size), page);
    }
    // Success depends on whether the painter could finish the print job.
    return painter.end();
}

PrintDialogHook setPrintDialogHook(PrintDialogHook next) {
    // Returns the hook that was in place, so a caller can put it back.
    return std::exchange(print_dialog_hook(), std::move(next));
}

} // namespace toolkit
