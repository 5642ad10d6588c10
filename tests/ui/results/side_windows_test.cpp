// The two side windows of the result area: the ln k plot window (its prepared chart, one new window
// per request, closing hides it; a picture lnk_plot.png beside the test program) and the page
// composer (the flow-calculator page on the clipboard, with and without the logo).
#include "result_fixture.h"

#include "main/application_forms.h"
#include "results/lnk_plot.h"
#include "results/page_composer.h"
#include "toolkit/chart.h"
#include "toolkit/clipboard.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "ui_lnk_plot.h"
#include "ui_page_composer.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

using namespace engine;

TEST_F(ResultTest, LnkPlotWindowOpensPreparedAndEmpty) {
    toolkit::FormFactory& forms = application_forms();
    const int before = forms.count();
    TForm3* first = results::show_lnk_plot();
    TForm3* second = results::show_lnk_plot();
    EXPECT_NE(first, second); // every request opens one more window
    EXPECT_EQ(forms.count(), before + 2);
    EXPECT_EQ(forms.last<TForm3>(), second);
    EXPECT_EQ(second->caption(), "Temperature Program ln k Plot");

    toolkit::Chart& chart = *second->form()->Chart3;
    ASSERT_EQ(chart.seriesCount(), 8);
    const char* names[] = {"LineSeries4", "PointSeries4", "PointSeries5", "LineSeries5",
                           "LineSeries6", "PointSeries6", "LineSeries7",  "LineSeries8"};
    // The ln k series (the first six) are drawn against the ln k axis on the right; the last two
    // against the hidden left one.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(chart.series(i)->name(), names[i]);
        EXPECT_EQ(chart.series(i)->verticalAxis(),
                  i < 6 ? toolkit::AxisSide::Right : toolkit::AxisSide::Left);
        EXPECT_EQ(chart.series(i)->count(), 0);
        EXPECT_FALSE(chart.series(i)->marksVisible());
    }
    EXPECT_EQ(chart.bottomAxis().minimum(), 0);
    EXPECT_EQ(chart.bottomAxis().maximum(), 5);
    EXPECT_EQ(chart.bottomAxis().title(), "1/T°C");
    EXPECT_EQ(chart.bottomAxis().titleFontColor(), 7813135);
    EXPECT_EQ(chart.rightAxis().minimum(), -5);
    EXPECT_EQ(chart.rightAxis().maximum(), 5);
    EXPECT_EQ(chart.rightAxis().title(), "ln k");
    EXPECT_FALSE(chart.leftAxis().visible());
    EXPECT_TRUE(chart.title().isEmpty());
    EXPECT_EQ(chart.color(), 16248287);
    // The chart fills the window, so that both titled axes are in view.
    EXPECT_EQ(chart.width(), second->clientWidth());
    EXPECT_EQ(chart.height(), second->clientHeight());

    const QImage image = second->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QCoreApplication::applicationDirPath() + "/lnk_plot.png"));

    // Closing hides a window; it stays with the factory until freed.
    second->close();
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(forms.last<TForm3>(), second);
    EXPECT_TRUE(forms.destroy(second));
    EXPECT_TRUE(forms.destroy(first));
    EXPECT_EQ(forms.count(), before);
}

TEST_F(ResultTest, PageComposerPutsTheFlowCalculatorPageOnTheClipboard) {
    // The copied area: a green picture taller than the page's upper part.
    QImage area(300, 540, QImage::Format_RGB32);
    area.fill(QColor(0, 160, 0));
    struct Case {
        bool library;
        bool logo;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.library ? "library mode" : "outside library mode");
        toolkit::setClipboardImage(area);
        engine_state->lib_active = c.library;
        results::page_fc_only = true;
        toolkit::FormFactory& forms = application_forms();
        TForm6* composer = forms.create<TForm6>();
        EXPECT_FALSE(composer->isVisible());
        EXPECT_EQ(composer->form()->tamrellogo->visible(), c.logo);
        // Each picture fills its box: the logo's lettering is centred in its 165 x 54 pixels, and the
        // footer band runs the page's full width.
        EXPECT_EQ(composer->form()->tamrellogo->picture().size(), QSize(165, 54));
        EXPECT_EQ(composer->form()->Image2->picture().size(), QSize(1500, 300));
        EXPECT_TRUE(forms.destroy(composer));

        const QImage page = toolkit::clipboardImage();
        ASSERT_EQ(page.size(), QSize(358, 572));
        EXPECT_EQ(QColor(page.pixel(150, 200)), QColor(0, 160, 0)); // the copied area at the top left
        EXPECT_NE(QColor(page.pixel(30, 530)), QColor(0, 160, 0));  // the footer from y = 518 over it
        const QColor logo_blue = toolkit::toQColor(10769152);
        EXPECT_EQ(QColor(page.pixel(87, 530)) == logo_blue, c.logo); // the logo at (85, 518)
    }
    results::page_fc_only = false;
}
