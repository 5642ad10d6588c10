// "Print" and "Copy" of the method-translator page through the clipboard and print-dialog hooks, and
// the chart and flow-calculator entries of the print and copy menu.
#include "files_fixture.h"

#include "main/application_forms.h"
#include "main/refresh_state.h"
#include "results/page_composer.h"
#include "results/result_statics.h"
#include "toolkit/clipboard.h"
#include "toolkit/printing.h"

#include <QPrinter>
#include <QRegularExpression>

namespace {

// Stands in for the print dialog: sends the printout to a PDF file with the copies asked for, and
// records what the clipboard held when the dialog opened.
class PrintDialogStandIn {
public:
    PrintDialogStandIn(const QString& pdf, int copies, bool confirm) {
        previous_ = toolkit::setPrintDialogHook([this, pdf, copies, confirm](QPrinter& printer) {
            ++opened;
            landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
            clipboard_at_dialog = toolkit::clipboardImage();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setCopyCount(copies);
            return confirm;
        });
    }
    ~PrintDialogStandIn() { toolkit::setPrintDialogHook(previous_); }

    int opened = 0;
    bool landscape = false;
    QImage clipboard_at_dialog;

private:
    toolkit::PrintDialogHook previous_;
};

int pages_of(const QString& pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<int>(
        QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page\\b")));
}

} // namespace

TEST_F(FilesTest, CopyPutsTheTranslatorPageOnTheClipboardAndOpensNoDialog) {
    startInDataFolder();
    toolkit::setClipboardText(QStringLiteral("before"));
    PrintDialogStandIn dialog(folder() + "/copy.pdf", 1, true);
    f().CopyBtn->onClick(); // the user's click on "Copy"
    const QImage picture = toolkit::clipboardImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), refresh::mt_panel_width);
    EXPECT_EQ(picture.height(), f().pmtmain->height() - 32);
    EXPECT_EQ(dialog.opened, 0);
    EXPECT_FALSE(results::print_requested);
    EXPECT_TRUE(results::copy_requested);
}

// The picture "Copy" puts on the clipboard is the translator panel itself, from its top left corner:
// below the title bar, which lies over the panel's top, it is pixel for pixel what the panel draws.
TEST_F(FilesTest, TheCopiedPictureIsThePanelFromItsTopLeftCorner) {
    startInDataFolder();
    f().CopyBtn->onClick();
    const QImage picture = toolkit::clipboardImage();
    ASSERT_FALSE(picture.isNull());
    const QRect below_title_bar(0, 60, picture.width(), picture.height() - 60);
    const QImage panel = f().pmtmain->grab(below_title_bar).toImage().convertToFormat(picture.format());
    EXPECT_TRUE(panel == picture.copy(below_title_bar));
}

TEST_F(FilesTest, PrintCopiesFirstThenPrintsTheWindowLandscapeOncePerCopy) {
    startInDataFolder();
    struct row {
        const char* name;
        int copies;
        bool confirm;
        int pages;
    } rows[] = {{"one copy", 1, true, 1}, {"three copies", 3, true, 3}, {"cancelled", 1, false, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        toolkit::setClipboardText(QStringLiteral("before"));
        const QString pdf = folder() + "/" + r.name + ".pdf";
        PrintDialogStandIn dialog(pdf, r.copies, r.confirm);
        window->prtbtnClick(f().PrtBtn);
        EXPECT_EQ(dialog.opened, 1);
        EXPECT_TRUE(dialog.landscape);
        EXPECT_EQ(dialog.clipboard_at_dialog.height(), f().pmtmain->height() - 32)
            << "the clipboard holds the page before the dialog opens";
        EXPECT_EQ(pages_of(pdf), r.pages);
        EXPECT_FALSE(toolkit::clipboardImage().isNull()) << "cancelling keeps the clipboard picture";
    }
}

TEST_F(FilesTest, MenuEntriesCopyTheChartOrComposeTheFlowCalculatorPage) {
    startInDataFolder();
    results::print_requested = false;
    results::copy_requested = true;
    toolkit::clearClipboard();
    window->mtonlyClick(window.get());
    EXPECT_FALSE(toolkit::clipboardImage().isNull());
    EXPECT_FALSE(results::copy_requested);

    const int forms = application_forms().count();
    results::print_requested = false;
    window->FConlyClick(window.get());
    EXPECT_TRUE(results::page_fc_only);
    EXPECT_EQ(toolkit::clipboardImage().size(), QSize(358, 572)) << "the composed flow-calculator page";
    EXPECT_EQ(application_forms().count(), forms) << "the composer is freed at once";
}
