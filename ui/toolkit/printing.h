// Printing of a window page or a chart: the print dialog (one page, number of copies), then the
// picture scaled onto the page, portrait or landscape.
#pragma once

#include <QImage>
#include <functional>

class QPrinter;
class QWidget;

namespace toolkit {

// Stands in for the print dialog: it may set up the printer (tests send it to a PDF file) and
// returns whether the user confirmed.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;

// Shows the print dialog limited to page 1; when confirmed, prints `page` scaled to fit the
// printable area, once per copy chosen. Returns false when cancelled or nothing could be printed.
bool printImage(const QImage& page, bool landscape, QWidget* parent = nullptr);

// Replaces the dialog; an empty hook restores it. Returns the hook that was in place.
PrintDialogHook setPrintDialogHook(PrintDialogHook hook);

} // namespace toolkit
