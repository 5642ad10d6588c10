// The result chart as the program opens: the default method (0 to 100 %B) and its translation to
// 100 x 3.0 mm, 2.7 µm drawn against elution %B, both traces with their peak labels, legible.
// The picture is kept as result_chart_at_start.png beside the test program in the build folder.
#include "../main/main_window_fixture.h"

#include "results/result_chart.h"
#include "results/result_statics.h"
#include "results/result_view.h"
#include "toolkit/chart.h"
#include "toolkit/combobox.h"
#include "toolkit/label.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>

using namespace engine;

namespace {

int labelled(const toolkit::ChartSeries& series, double y_low, double y_high) {
    int n = 0;
    for (int i = 0; i < series.count(); ++i)
        if (!series.label(i).trimmed().isEmpty() && series.y(i) >= y_low && series.y(i) <= y_high)
            ++n;
    return n;
}

// Share of the pixels of a band of rows that are neither background nor nearly white.
double ink_in_rows(const QImage& image, int top, int bottom) {
    int dark = 0;
    int all = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x, ++all)
            if (qGray(image.pixel(x, y)) < 160)
                ++dark;
    return all ? double(dark) / all : 0.0;
}

} // namespace

TEST_F(MainWindowTest, ResultChartAtStartShowsBothChromatogramsWithTheirLabels) {
    start();
    toolkit::Chart& chart = *f().Chart1;
    ASSERT_NE(chart.series(QStringLiteral("Series2")), nullptr);
    const toolkit::ChartSeries& source = *chart.series(QStringLiteral("Series2"));
    const toolkit::ChartSeries& translation = *chart.series(QStringLiteral("Series4"));
    const toolkit::ChartSeries& source_labels = *chart.series(QStringLiteral("Series1"));
    const toolkit::ChartSeries& translation_labels = *chart.series(QStringLiteral("Series3"));
    const toolkit::ChartSeries& red_labels = *chart.series(QStringLiteral("Series6"));
    EXPECT_EQ(source.count(), 2000);
    EXPECT_EQ(translation.count(), 2000);
    EXPECT_EQ(chart.title().value(0), "Translation Validation");
    EXPECT_EQ(chart.bottomAxis().title(), "Peak Elution %B");
    EXPECT_EQ(chart.leftAxis().title(), "        Original              Translation");
    EXPECT_EQ(chart.height(), 312);

    // The translation lies above the upside-down original, and both carry labels in view.
    const double low = chart.rightAxis().minimum();
    const double high = chart.rightAxis().maximum();
    double source_top = -1e300;
    double translation_bottom = 1e300;
    for (int i = 0; i < 2000; ++i) {
        source_top = std::max(source_top, source.y(i));
        translation_bottom = std::min(translation_bottom, translation.y(i));
    }
    EXPECT_LT(source_top, translation_bottom);
    EXPECT_GE(labelled(source_labels, low, high), 3);
    EXPECT_GE(labelled(translation_labels, low, high) + labelled(red_labels, low, high), 3);
    for (int i = 0; i < source_labels.count(); ++i) {
        const QString text = source_labels.label(i);
        if (!text.trimmed().isEmpty() && source_labels.y(i) > low) {
            EXPECT_TRUE(text.endsWith(" min")) << text.toStdString();
        }
    }

    const QImage image = chart.toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QCoreApplication::applicationDirPath() + "/result_chart_at_start.png"));
    // Ink in the upper and the lower half of the plot: two traces, not one.
    EXPECT_GT(ink_in_rows(image, image.height() / 5, image.height() / 2), 0.002);
    EXPECT_GT(ink_in_rows(image, image.height() / 2, image.height() * 4 / 5), 0.002);
}

// Choosing "Names" in the display list beside the chart names it above the list and labels the
// peaks with their compound names.
TEST_F(MainWindowTest, DisplayListChoiceRelabelsThePeaks) {
    start();
    f().DisplayCombo->setItemIndex(results::label_name);
    f().DisplayCombo->onChange();
    EXPECT_EQ(f().Lelutiontemperatures->caption(), " Names");
    EXPECT_TRUE(results::label_by_name);
    const toolkit::ChartSeries& labels = *f().Chart1->series(QStringLiteral("Series1"));
    int named = 0;
    for (int i = 1; i < labels.count(); ++i)
        if (!labels.label(i).trimmed().isEmpty()) {
            EXPECT_EQ(labels.label(i).toStdString(), engine_state->comp_name[1][i].str()) << i;
            ++named;
        }
    EXPECT_GE(named, 3);
}

// The side axes run from a tenth of the highest point below zero up to that point, widened only for
// the labels that need it: where the original stands upright (outside the translator, as on the
// development page), none of its labels hangs under it and no room is made below.
TEST_F(MainWindowTest, ResultChartMakesRoomBelowOnlyForHangingLabels) {
    start();
    toolkit::Chart& chart = *f().Chart1;
    ASSERT_NE(chart.series(QStringLiteral("Series1")), nullptr);
    const toolkit::ChartSeries& source_labels = *chart.series(QStringLiteral("Series1"));
    translator_view = false;
    window->chromatogram(nullptr);
    ASSERT_FALSE(source_labels.marksBelow());

    results::result_traces traces;
    results::build_chromatogram_traces(chart.bottomAxis().maximum(), traces);
    ASSERT_GT(traces.right_max, 0);
    EXPECT_DOUBLE_EQ(traces.right_min, -0.1 * traces.right_max);
    EXPECT_DOUBLE_EQ(chart.rightAxis().minimum(), traces.right_min);
    EXPECT_GT(chart.rightAxis().maximum(), traces.right_max) << "room above for the labels at the top";
    // The room is one line of label text: the traces' range fills the plot less that line.
    const int line = QFontMetrics(chart.font()).height() + 4;
    const int plot = chart.height() - line * static_cast<int>(chart.title().size() + chart.foot().size() + 3);
    ASSERT_GT(plot, 3 * line);
    EXPECT_NEAR((traces.right_max - traces.right_min) /
                    (chart.rightAxis().maximum() - chart.rightAxis().minimum()),
                double(plot - line) / plot, 1e-12);

    // Nor with the largest chart font that leaves the plot three lines of text, where a line is
    // nearly a third of the plot and the upright labels stand within a line of the foot of the range.
    QFont font = chart.font();
    for (int pixels = 30; pixels > 10; --pixels) {
        font.setPixelSize(pixels);
        chart.setFont(font);
        window->chromatogram(nullptr);
        const int big = QFontMetrics(chart.font()).height() + 4;
        if (chart.height() - big * static_cast<int>(chart.title().size() + chart.foot().size() + 3) >=
            3 * big)
            break;
    }
    ASSERT_GT(chart.rightAxis().maximum(), traces.right_max) << "room above still made";
    EXPECT_DOUBLE_EQ(chart.rightAxis().minimum(), traces.right_min);
}
