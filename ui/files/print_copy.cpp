// "Print" and "Copy" of the method-translator page: a picture of the translator panel (its width as the
// last refresh left it, its height less 32 pixels) goes to the clipboard, and "Print" then prints the
// whole main window, landscape, through the print dialog. Also the chart and flow-calculator entries
// of the print and copy menu.
#include "main/application_forms.h"
#include "main/phase.h"
#include "main/refresh_state.h"
#include "main/window_statics.h"
#include "results/page_composer.h"
#include "results/result_statics.h"
#include "toolkit/clipboard.h"
#include "toolkit/desktop.h"
#include "toolkit/printing.h"
#include "ui_phase.h"

#include "files/file_handlers.h"

namespace {

// The pixels of a panel of the window's page from its top left corner, `width` × `height` pixels,
// whether or not the window scrolls it into view.
QImage windowArea(TForm1& w, QWidget* panel, int width, int height) {
    QWidget* page = w.page();
    const QPoint at = panel->mapTo(page, QPoint(0, 0));
    return toolkit::grabRect(page, QRect(at.x(), at.y(), width, height));
}

} // namespace

void TForm1::mtfcprintClick(QObject*) {
    Ui::TForm1& f = *ui_;
    toolkit::clearClipboard();
    const int width = refresh::mt_panel_width > 0 ? refresh::mt_panel_width : f.pmtmain->width();
    const QImage page = windowArea(*this, f.pmtmain, width, f.pmtmain->height() - 32);
    if (!page.isNull())
        toolkit::setClipboardImage(page);
    if (results::print_requested)
        get_print(1);
}

// The whole page is printed, also the part a small screen scrolls out of view.
void TForm1::get_print(int orientation) {
    const QImage window = toolkit::grabRect(page(), page()->rect());
    toolkit::printImage(window, orientation == 1, this);
}

void TForm1::mtonlyClick(QObject* sender) {
    chromatogram(sender);
    if (results::print_requested)
        ui_->Chart1->print();
    else
        ui_->Chart1->copyToClipboard();
    results::print_requested = false;
    results::copy_requested = false;
    chromatogram(sender);
}

void TForm1::FConlyClick(QObject*) {
    Ui::TForm1& f = *ui_;
    results::page_fc_only = true;
    toolkit::clearClipboard();
    const QImage page = windowArea(*this, f.pfcmain, f.pfcmain->width(), f.FCmain->height() - 34);
    if (!page.isNull())
        toolkit::setClipboardImage(page);
    if (results::print_requested) {
        get_print(0);
        return;
    }
    // The page composer lays the picture out into a page on the clipboard as it is made.
    toolkit::FormFactory& forms = application_forms();
    forms.destroy(forms.create<TForm6>());
}

namespace files {

void wirePrintAndCopy(TForm1& w) {
    Ui::TForm1& f = *w.form();
    QObject::connect(f.mtonly, &QAction::triggered, &w, [&w] { w.mtonlyClick(&w); });
    QObject::connect(f.FConly, &QAction::triggered, &w, [&w] { w.FConlyClick(&w); });
}

} // namespace files
