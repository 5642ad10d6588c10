// Result charts: the axis-bound rule (one bound at a time, checked against the other), automatic
// ranges, ticks on round values, series by position and name, point labels above or below their
// points, bars, title lines and a strip of title lines alone, print and copy.
#include "toolkit/chart.h"
#include "toolkit/clipboard.h"
#include "toolkit/printing.h"

#include <QAreaSeries>
#include <QChart>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLegend>
#include <QLineSeries>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Pixels of roughly this colour in the image.
int countColor(const QImage& image, QColor color, int tolerance = 40) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                    std::abs(c.blue() - color.blue()) <=
                tolerance)
                ++n;
        }
    return n;
}

// A chart of 0 to 10 min against 0 to 100 with one series of point labels (above or hanging
// below their points) and no point markers.
toolkit::ChartSeries* labelSeries(toolkit::Chart& chart, int width, int height, bool below) {
    chart.resize(width, height);
    chart.bottomAxis().setMinMax(0, 10);
    chart.leftAxis().setAutomatic(false);
    chart.leftAxis().setMinMax(0, 100);
    auto* marks = chart.addSeries(toolkit::SeriesKind::Point, "Series1");
    marks->setPointerVisible(false);
    marks->setMarksVisible(true);
    marks->setMarksBelow(below);
    return marks;
}

// A white chart of 400 by 300 pixels with fixed axes: the bottom one from `from` to `to` min, the
// left one from 0 to 10.
void whiteChart(toolkit::Chart& chart, double from = 0, double to = 10) {
    chart.resize(400, 300);
    chart.setColor(16777215); // white
    chart.bottomAxis().setAutomatic(false);
    chart.leftAxis().setAutomatic(false);
    chart.bottomAxis().setMinMax(from, to);
    chart.leftAxis().setMinMax(0, 10);
}

// A series of blue bars on the chart, each the given percentage of its share of the bottom axis wide.
toolkit::ChartSeries* blueBars(toolkit::Chart& chart, int width_percent) {
    auto* bars = chart.addSeries(toolkit::SeriesKind::Bar, "BarSeries1");
    bars->setColor(16711680); // blue
    bars->setBarWidthPercent(width_percent);
    return bars;
}

// Whether the drawn pixel at x min and height y of a chart made by whiteChart is blue.
bool blueAt(const toolkit::Chart& chart, const QImage& image, double x, double y, double from = 0,
            double to = 10) {
    const QRectF plot =
        chart.mapFromScene(chart.chart()->mapToScene(chart.chart()->plotArea())).boundingRect();
    const QPoint p(qRound(plot.left() + (x - from) / (to - from) * plot.width()),
                   qRound(plot.bottom() - y / 10 * plot.height()));
    return countColor(image.copy(QRect(p, QSize(1, 1))), Qt::blue) == 1;
}

} // namespace

TEST(ChartAxis, BoundsAreSetOneAtATimeAgainstTheOtherBound) {
    struct Row {
        const char* step;
        double min0, max0;
        bool set_max;
        double value;
        bool accepted;
        double min, max;
    };
    const Row rows[] = {
        {"max above min", 0, 10, true, 20, true, 0, 20},
        {"max equal to min", 5, 10, true, 5, true, 5, 5},
        {"max below min", 5, 10, true, 4, false, 5, 10},
        {"min below max", 0, 10, false, -3, true, -3, 10},
        {"min equal to max", 0, 10, false, 10, true, 10, 10},
        {"min above max", 0, 10, false, 11, false, 0, 10},
        {"flow axis back to an empty velocity axis", 0.02, 8.5, true, 0, false, 0.02, 8.5},
        {"not a number", 0, 10, true, std::nan(""), false, 0, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        toolkit::Chart chart;
        toolkit::ChartAxis& axis = chart.bottomAxis();
        ASSERT_TRUE(axis.setMinMax(r.min0, r.max0));
        EXPECT_EQ(r.set_max ? axis.setMaximum(r.value) : axis.setMinimum(r.value), r.accepted);
        EXPECT_EQ(axis.minimum(), r.min);
        EXPECT_EQ(axis.maximum(), r.max);
    }
}

// An axis of one value is drawn around it, 5 % of the value to either side, or from -1 to 1 around 0;
// the axis keeps the bounds it was given.
TEST(ChartAxis, AnAxisOfOneValueIsDrawnAroundIt) {
    const struct { double value, low, high; } rows[] = {{5, 4.75, 5.25}, {-20, -21, -19}, {0, -1, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        toolkit::Chart chart;
        ASSERT_TRUE(chart.bottomAxis().setMinMax(r.value, r.value));
        const auto* axis = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(axis, nullptr);
        EXPECT_DOUBLE_EQ(axis->min(), r.low);
        EXPECT_DOUBLE_EQ(axis->max(), r.high);
        EXPECT_EQ(chart.bottomAxis().minimum(), r.value);
        EXPECT_EQ(chart.bottomAxis().maximum(), r.value);
    }
}

// The order the design-point chart uses: a large maximum first, then the minimum, then the real
// maximum, reaches any range from any earlier one.
TEST(ChartAxis, LargeMaximumFirstReachesAnyRange) {
    toolkit::Chart chart;
    toolkit::ChartAxis& left = chart.leftAxis();
    ASSERT_TRUE(left.setMinMax(50, 60));
    EXPECT_TRUE(left.setMaximum(1000000));
    EXPECT_TRUE(left.setMinimum(1.2));
    EXPECT_TRUE(left.setMaximum(1.3));
    EXPECT_EQ(left.minimum(), 1.2);
    EXPECT_EQ(left.maximum(), 1.3);
    EXPECT_FALSE(left.setMinMax(2, 1));
}

TEST(ChartAxis, AutomaticAxesFollowTheirSeriesFixedOnesStay) {
    toolkit::Chart chart;
    auto* left = chart.addSeries(toolkit::SeriesKind::Line, "LineSeries1", toolkit::AxisSide::Left);
    auto* right = chart.addSeries(toolkit::SeriesKind::Point, "PointSeries1", toolkit::AxisSide::Right);
    chart.rightAxis().setAutomatic(false);
    chart.rightAxis().setMinMax(-5, 5);
    left->addXY(1, 10);
    left->addXY(3, 40);
    right->addXY(7, 100);
    left->addXY(2, INFINITY); // a plate number of 0 gives an infinite height: not drawn, not ranged
    chart.refresh();
    EXPECT_EQ(chart.bottomAxis().minimum(), 1);
    EXPECT_EQ(chart.bottomAxis().maximum(), 7);
    EXPECT_EQ(chart.leftAxis().minimum(), 10);
    EXPECT_EQ(chart.leftAxis().maximum(), 40);
    EXPECT_EQ(chart.rightAxis().minimum(), -5);
    EXPECT_EQ(chart.rightAxis().maximum(), 5);
}

// Bars stand on the zero line, so an automatic axis of bars reaches to 0: bars of 40 and 80 give an
// axis of 0 to 80, bars of -5 and -2 one of -5 to 0; a trace beside them does not count for 0.
TEST(ChartAxis, AnAutomaticAxisOfBarsReachesTheZeroLine) {
    const struct {
        double first, second;
        toolkit::SeriesKind kind;
        double min, max;
    } rows[] = {
        {40, 80, toolkit::SeriesKind::Bar, 0, 80},
        {-5, -2, toolkit::SeriesKind::Bar, -5, 0},
        {40, 80, toolkit::SeriesKind::Line, 40, 80},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.first << " " << r.second);
        toolkit::Chart chart;
        auto* series = chart.addSeries(r.kind, "BarSeries1");
        series->addXY(1, r.first);
        series->addXY(2, r.second);
        chart.refresh();
        EXPECT_EQ(chart.leftAxis().minimum(), r.min);
        EXPECT_EQ(chart.leftAxis().maximum(), r.max);
    }
}

// Points added to a chart are drawn once the event loop runs, without an explicit refresh: the
// automatic axes then span them, and a later point widens them again on the next pass.
TEST(ChartAxis, NewPointsAreRangedWhenTheEventLoopRuns) {
    toolkit::Chart chart;
    auto* line = chart.addSeries(toolkit::SeriesKind::Line, "LineSeries1", toolkit::AxisSide::Left);
    line->addXY(2, 10);
    line->addXY(5, 30);
    QCoreApplication::processEvents();
    EXPECT_EQ(chart.bottomAxis().minimum(), 2);
    EXPECT_EQ(chart.bottomAxis().maximum(), 5);
    EXPECT_EQ(chart.leftAxis().maximum(), 30);
    line->addXY(9, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(chart.bottomAxis().maximum(), 9);
    EXPECT_EQ(chart.leftAxis().maximum(), 60);
}
// A side axis first laid out empty and hidden, later given a series and a range of wider labels
// (0 to 0.056: "0.056" where "1.0" stood): the chart makes room for the new labels instead of cutting
// them to the old width, so its plot area starts where that of a chart drawn so at once does.
TEST(ChartAxis, WiderLabelsOfANewRangeGetRoom) {
    const auto effects = [](toolkit::Chart& chart) {
        auto* bars = chart.addSeries(toolkit::SeriesKind::Bar, "BarSeries2");
        chart.leftAxis().setAutomatic(false);
        chart.leftAxis().setMinMax(0, 45);
        bars->addXY(1, 0.035);
        chart.leftAxis().setMinMax(0, 0.056);
    };
    toolkit::Chart reused;
    reused.resize(754, 250);
    reused.toImage(); // laid out with nothing on its left axis
    effects(reused);
    reused.toImage();
    toolkit::Chart fresh;
    fresh.resize(754, 250);
    effects(fresh);
    fresh.toImage();
    EXPECT_GT(fresh.chart()->plotArea().left(), 20);
    EXPECT_NEAR(reused.chart()->plotArea().left(), fresh.chart()->plotArea().left(), 1);
}

// Ticks stand on multiples of 1, 2, 2.5 or 5 times a power of ten, about five to a range, and the
// labels carry the decimals of that step: a %B axis moved to -5 by an early peak keeps 0, 25, 50.
TEST(ChartAxis, TicksStandOnRoundValues) {
    struct Row {
        double min, max;
        double step;
        const char* format;
    };
    const Row rows[] = {
        {-5, 100, 25, "%.0f"},      // range 105: a fifth is 21, the next round step 25
        {0, 95, 20, "%.0f"},        // a fifth of 95 is 19
        {30, 80, 10, "%.0f"},       // a fifth of 50 is 10 itself
        {0, 12.3, 2.5, "%.1f"},     // minutes: a fifth is 2.46
        {-239, 2752, 1000, "%.0f"}, // a fifth is 598: past 500, so 1000
        {0, 0.056, 0.02, "%.2f"},   // a fifth is 0.0112
        {0, 0.002, 0.0005, "%.4f"}, // a fifth is 0.0004
        {0, 1e9, 2e8, "%.0f"},      // the large maximum set first on the way to a range
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.max);
        toolkit::Chart chart;
        ASSERT_TRUE(chart.bottomAxis().setMinMax(r.min, r.max));
        EXPECT_NEAR(chart.bottomAxis().tickStep(), r.step, 1e-9 * r.step);
        const auto* axis = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
        EXPECT_EQ(axis->tickAnchor(), 0.0);
        EXPECT_NEAR(axis->tickInterval(), r.step, 1e-9 * r.step);
        EXPECT_EQ(axis->labelFormat(), r.format);
    }
    // Decimals set by the caller hold.
    toolkit::Chart chart;
    chart.leftAxis().setLabelDecimals(4);
    chart.leftAxis().setMinMax(0, 95);
    EXPECT_EQ(qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0))->labelFormat(), "%.4f");
}

// A side axis without numbers takes no room for them: the plot reaches further left.
TEST(ChartAxis, HiddenNumbersLeaveTheirRoomToThePlot) {
    const auto plotLeft = [](bool numbers) {
        toolkit::Chart chart;
        chart.resize(400, 300);
        chart.addSeries(toolkit::SeriesKind::Line, "Series2")->addXY(1, 2752);
        chart.leftAxis().setAutomatic(false);
        chart.leftAxis().setMinMax(-239, 2752);
        chart.leftAxis().setLabelsVisible(numbers);
        chart.toImage();
        return chart.chart()->plotArea().left();
    };
    EXPECT_LT(plotLeft(false) + 15, plotLeft(true));
}

// The plot keeps 4 pixels clear on each side, and gives up a line of the chart's font for each title
// line above it and each foot line below it, and a line and 2 pixels beside it for the title of a side
// axis that is drawn; a blank title, or the title of a hidden axis, takes no room.
TEST(ChartDrawing, TitlesTakeTheirRoomFromThePlot) {
    struct Row {
        const char* chart;
        int titles, feet;
        const char* left_title;
        bool left_shown;
        const char* right_title;
        int left, top, right, bottom; // in lines of the font, and pixels
    };
    const Row rows[] = {
        {"a plain trace", 0, 0, "", true, "", 0, 0, 0, 0},
        {"two title lines", 2, 0, "", true, "", 0, 2, 0, 0},
        {"a foot line", 0, 1, "", true, "", 0, 0, 0, 1},
        {"left axis title", 0, 0, "Original", true, "", 1, 0, 0, 0},
        {"right axis title", 0, 0, "", true, "Column 2", 0, 0, 1, 0},
        {"blank left title", 0, 0, "   ", true, "", 0, 0, 0, 0},
        {"left title, axis hidden", 0, 0, "Original", false, "", 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.chart);
        toolkit::Chart chart;
        chart.resize(400, 300);
        chart.addSeries(toolkit::SeriesKind::Line, "Series1")->addXY(1, 1);
        for (int i = 0; i < r.titles; ++i)
            chart.addTitleLine("Translation Validation");
        for (int i = 0; i < r.feet; ++i)
            chart.addFootLine("Peak order");
        chart.leftAxis().setTitle(r.left_title);
        chart.leftAxis().setVisible(r.left_shown);
        chart.rightAxis().setTitle(r.right_title);
        const int line = QFontMetrics(chart.font()).height();
        EXPECT_EQ(chart.chart()->margins(), QMargins(4 + r.left * (line + 2), 4 + r.top * line,
                                                     4 + r.right * (line + 2), 4 + r.bottom * line));
    }
}

// An axis drawn without its grid, its line or its numbers leaves them off the chart, and gives them
// back; minor grid lines are never drawn. A chart of one series hides its legend when told.
TEST(ChartAxis, GridLineAndNumbersComeAndGo) {
    toolkit::Chart chart;
    auto* axis = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    ASSERT_EQ(axis->alignment(), Qt::AlignLeft);
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        chart.leftAxis().setGridVisible(shown);
        chart.leftAxis().setLineVisible(shown);
        chart.leftAxis().setLabelsVisible(shown);
        chart.setLegendVisible(shown);
        EXPECT_EQ(axis->isGridLineVisible(), shown);
        EXPECT_EQ(chart.leftAxis().gridVisible(), shown);
        EXPECT_FALSE(axis->isMinorGridLineVisible());
        EXPECT_EQ(axis->isLineVisible(), shown);
        EXPECT_EQ(axis->labelsVisible(), shown);
        EXPECT_EQ(chart.chart()->legend()->isVisible(), shown);
    }
}

// The bottom axis title is drawn as written, in its colour: blanks do not collapse and a "<" is a
// character, not the start of a tag. Side axis titles are painted by the chart, not by the axis.
TEST(ChartAxis, TheBottomTitleIsDrawnAsWrittenInItsColour) {
    toolkit::Chart chart;
    chart.bottomAxis().setTitle("%B   < 50");
    chart.bottomAxis().setTitleFontColor(255); // red
    chart.leftAxis().setTitle("Original");
    const auto* bottom = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
    const auto* left = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(bottom->titleText(), QString::fromUtf8("%B\u00a0\u00a0\u00a0&lt;\u00a050"));
    EXPECT_EQ(bottom->titleBrush().color(), QColor(Qt::red));
    EXPECT_EQ(left->titleText(), "");
    EXPECT_EQ(chart.leftAxis().title(), "Original");
}

// Clearing all series leaves every series of the chart without points, and the chart draws none.
TEST(ChartSeries, ClearingAllEmptiesEverySeries) {
    toolkit::Chart chart;
    auto* line = chart.addSeries(toolkit::SeriesKind::Line, "LineSeries1");
    auto* dots = chart.addSeries(toolkit::SeriesKind::Point, "PointSeries1");
    line->addXY(1, 2);
    dots->addXY(3, 4);
    dots->addXY(5, 6);
    chart.clearAllSeries();
    EXPECT_EQ(line->count(), 0);
    EXPECT_EQ(dots->count(), 0);
    chart.refresh();
    for (QAbstractSeries* s : chart.chart()->series())
        EXPECT_EQ(qobject_cast<QXYSeries*>(s)->count(), 0);
}

TEST(ChartSeries, AddressedByPositionAndNameWithTheirPointsAndLabels) {
    toolkit::Chart chart;
    const char* names[] = {"LineSeries4", "PointSeries4", "PointSeries5", "LineSeries5"};
    for (const char* n : names)
        chart.addSeries(toolkit::SeriesKind::Line, n);
    ASSERT_EQ(chart.seriesCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chart.series(i)->name(), names[i]);
        EXPECT_EQ(chart.series(names[i]), chart.series(i));
    }
    EXPECT_EQ(chart.series(4), nullptr);
    EXPECT_EQ(chart.series(-1), nullptr);
    EXPECT_EQ(chart.series("Series99"), nullptr);

    toolkit::ChartSeries* s = chart.series(1);
    EXPECT_EQ(s->addXY(1.5, 2.5, " 12.3 min"), 0);
    EXPECT_EQ(s->addXY(3, 4), 1);
    s->setLabel(0, "     hmin = 12.000");
    s->setLabel(5, "nowhere"); // no such point: ignored
    EXPECT_EQ(s->count(), 2);
    EXPECT_EQ(s->x(0), 1.5);
    EXPECT_EQ(s->y(1), 4);
    EXPECT_EQ(s->label(0), "     hmin = 12.000");
    EXPECT_EQ(s->label(1), "");
    s->clearLabels();
    EXPECT_EQ(s->count(), 2);
    EXPECT_EQ(s->label(0), "");
    s->clear();
    EXPECT_EQ(s->count(), 0);
    // An emptied series has no point to give, not the ones it held.
    EXPECT_EQ(s->x(0), 0);
    EXPECT_EQ(s->y(0), 0);
    EXPECT_EQ(s->label(0), "");
}

TEST(ChartDrawing, PointLabelsTitleAndBarsAreDrawn) {
    toolkit::Chart chart;
    chart.resize(400, 300);
    chart.bottomAxis().setAutomatic(false);
    chart.leftAxis().setAutomatic(false);
    chart.bottomAxis().setMinMax(0, 10);
    chart.leftAxis().setMinMax(0, 100);
    auto* marks = chart.addSeries(toolkit::SeriesKind::Point, "Series6");
    marks->setPointerVisible(false);
    marks->setMarksVisible(true);
    marks->setMarksFontColor(255); // red labels
    marks->addXY(5, 50, "Peak order");
    const QImage with_label = chart.toImage();
    EXPECT_GT(countColor(with_label, Qt::red), 10);
    marks->setMarksVisible(false);
    EXPECT_EQ(countColor(chart.toImage(), Qt::red), 0);

    chart.setTitleFontColor(65280); // green title
    chart.addTitleLine("Translation Validation");
    chart.addTitleLine("   ");
    EXPECT_EQ(chart.title().size(), 2);
    const QImage titled = chart.toImage();
    EXPECT_GT(countColor(titled.copy(0, 0, 400, 30), Qt::green), 10);
    chart.clearTitle();
    EXPECT_EQ(countColor(chart.toImage(), Qt::green), 0);

    auto* bars = chart.addSeries(toolkit::SeriesKind::Bar, "BarSeries2");
    bars->setColor(16711680); // blue bars
    bars->setBarWidthPercent(30);
    bars->addXY(2, 80, "Flow");
    bars->addXY(4, 40, "Temp");
    const QImage barred = chart.toImage();
    EXPECT_GT(countColor(barred, Qt::blue), 500);
    bars->setVisible(false);
    EXPECT_EQ(countColor(chart.toImage(), Qt::blue), 0);
}

// A point without a finite time or height (a plate number of 0 gives an infinite plate height) is
// left out of the drawing: of four line points two are drawn, and of three bars two, four corners each.
TEST(ChartDrawing, PointsWithoutFiniteValuesAreLeftOut) {
    toolkit::Chart chart;
    auto* line = chart.addSeries(toolkit::SeriesKind::Line, "LineSeries1", toolkit::AxisSide::Left);
    for (auto [x, y] : {std::pair{1.0, 1.0}, {2.0, INFINITY}, {NAN, 3.0}, {4.0, 4.0}})
        line->addXY(x, y);
    auto* bars = chart.addSeries(toolkit::SeriesKind::Bar, "BarSeries1", toolkit::AxisSide::Left);
    for (auto [x, y] : {std::pair{1.0, 5.0}, {2.0, INFINITY}, {3.0, 2.0}})
        bars->addXY(x, y);
    chart.refresh();
    const QList<QAbstractSeries*> drawn = chart.chart()->series();
    int line_points = -1;
    int bar_corners = -1;
    for (QAbstractSeries* s : drawn) {
        if (auto* area = qobject_cast<QAreaSeries*>(s))
            bar_corners = static_cast<int>(area->upperSeries()->count());
        else if (auto* xy = qobject_cast<QXYSeries*>(s))
            line_points = static_cast<int>(xy->count());
    }
    EXPECT_EQ(line_points, 2);
    EXPECT_EQ(bar_corners, 8);
}

// A side axis is drawn only with a series against it or a title; the bottom axis until it is hidden.
TEST(ChartAxis, ASideAxisIsDrawnWithASeriesOrATitle) {
    toolkit::Chart chart;
    chart.addSeries(toolkit::SeriesKind::Line, "LineSeries1", toolkit::AxisSide::Left)->addXY(1, 1);
    chart.refresh();
    const auto drawn = [&](Qt::Alignment side) {
        for (QAbstractAxis* a : chart.chart()->axes())
            if (a->alignment() == side)
                return a->isVisible();
        ADD_FAILURE() << "no axis on that side";
        return false;
    };
    EXPECT_TRUE(drawn(Qt::AlignLeft));
    EXPECT_FALSE(drawn(Qt::AlignRight));
    EXPECT_TRUE(drawn(Qt::AlignBottom));
    chart.rightAxis().setTitle(QStringLiteral("Column 2"));
    chart.bottomAxis().setVisible(false);
    chart.refresh();
    EXPECT_TRUE(drawn(Qt::AlignRight));
    EXPECT_FALSE(drawn(Qt::AlignBottom));
}

// Bars stand on the zero line and fill their share of the bottom axis up to their nearest neighbour:
// bars at 2, 4 and 5 min, 1 min apart at the closest, are 1 min wide (1.5 to 2.5, 3.5 to 4.5 and 4.5
// to 5.5 min) on an axis of 0 to 10 min, and the chart shows its own colour between them.
TEST(ChartDrawing, BarsFillTheirShareUpToTheirNeighbours) {
    toolkit::Chart chart;
    whiteChart(chart);
    auto* bars = blueBars(chart, 100);
    for (double x : {2.0, 4.0, 5.0})
        bars->addXY(x, 8);
    const QImage image = chart.toImage();
    const struct {
        double x, y;
        bool blue;
    } probes[] = {
        {1.6, 4, true},   {2.4, 4, true},   {3.6, 4, true},   {4.4, 4, true}, {4.6, 4, true},
        {5.4, 4, true},   {1.35, 4, false}, {2.65, 4, false}, {3, 4, false},  {3.35, 4, false},
        {5.65, 4, false}, {3, 0.5, false}, // between the bars the zero line is the bottom of the fill
        {4, 9, false},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << " min, " << p.y);
        EXPECT_EQ(blueAt(chart, image, p.x, p.y), p.blue);
    }
    // The chart's colour is its face, around the plot too.
    chart.setColor(65535); // yellow
    EXPECT_EQ(countColor(chart.toImage().copy(1, 1, 2, 2), Qt::yellow, 0), 4);
}

// The closest two bars set the width of all wherever they stand: bars at 2, 3 and 7 min, 1 min apart
// at the closest (the first two), are 1 min wide on an axis of 0 to 10 min (1.5 to 2.5, 2.5 to 3.5 and
// 6.5 to 7.5 min), not the third of the axis each would get.
TEST(ChartDrawing, TheClosestBarsSetTheWidthWhereverTheyStand) {
    toolkit::Chart chart;
    whiteChart(chart);
    auto* bars = blueBars(chart, 100);
    for (double x : {2.0, 3.0, 7.0})
        bars->addXY(x, 8);
    const QImage image = chart.toImage();
    for (const auto& [x, blue] : {std::pair{1.6, true},
                                  {3.4, true},
                                  {6.6, true},
                                  {7.4, true},
                                  {1.3, false},
                                  {3.7, false},
                                  {6.3, false},
                                  {7.7, false}}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(blueAt(chart, image, x, 4), blue);
    }
}

// Bars far apart fill the set share of the axis they get: two bars at 12 and 18 min on an axis of 10 to
// 20 min get 5 min each, of which 50 % is 2.5 min (10.75 to 13.25 and 16.75 to 19.25 min).
TEST(ChartDrawing, BarsFarApartFillTheirShareOfTheAxis) {
    toolkit::Chart chart;
    whiteChart(chart, 10, 20);
    auto* bars = blueBars(chart, 50);
    bars->addXY(12, 8);
    bars->addXY(18, 8);
    const QImage image = chart.toImage();
    for (const auto& [x, blue] : {std::pair{10.9, true},
                                  {13.1, true},
                                  {16.9, true},
                                  {19.1, true},
                                  {10.6, false},
                                  {13.4, false},
                                  {16.6, false},
                                  {19.4, false}}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(blueAt(chart, image, x, 4, 10, 20), blue);
    }
}

// A point is drawn as a round marker of the size set, in pixels across, or not at all when its markers
// are hidden.
TEST(ChartDrawing, PointMarkersAreAsWideAsSet) {
    for (const int size : {6, 16}) {
        SCOPED_TRACE(size);
        toolkit::Chart chart;
        whiteChart(chart);
        auto* dots = chart.addSeries(toolkit::SeriesKind::Point, "Series1");
        dots->setColor(16711680); // blue
        dots->setPointerSize(size);
        dots->addXY(5, 5);
        const QImage image = chart.toImage();
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (countColor(image.copy(x, y, 1, 1), Qt::blue) == 1) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_NEAR(right - left + 1, size, 1);
        dots->setPointerVisible(false);
        EXPECT_EQ(countColor(chart.toImage(), Qt::blue), 0) << "a hidden marker is not drawn";
    }
}

// A label drawn above its point stands wholly above it; one hanging below (the labels of a trace drawn
// upside down) wholly below it, so that neither covers the peak line that ends at the point.
TEST(ChartDrawing, LabelsStandAboveOrHangBelowTheirPoint) {
    for (bool below : {false, true}) {
        SCOPED_TRACE(below);
        toolkit::Chart chart;
        auto* marks = labelSeries(chart, 400, 300, below);
        marks->setMarksFontColor(255);
        marks->addXY(5, 50, "10.6 min");
        const QImage image = chart.toImage();
        const QPointF point = chart.mapFromScene(chart.chart()->mapToScene(
            chart.chart()->mapToPosition(QPointF(5, 50), chart.chart()->series().value(0))));
        int top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QColor c = image.pixelColor(x, y);
                    c.red() > 200 && c.green() < 120 && c.blue() < 120) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, 0) << "the label is drawn";
        if (below)
            EXPECT_GT(top, point.y());
        else
            EXPECT_LT(bottom, point.y());
    }
}

// Peaks that elute close together, or at the ends of the range, keep legible labels: none covers
// another and none runs past the plot's edge. Crowded labels step a line away from their peak (up
// above it, down below a hanging one); where no line is free a label is left out.
TEST(ChartDrawing, PointLabelsNeitherOverlapNorRunPastThePlot) {
    for (bool below : {false, true}) {
        SCOPED_TRACE(below);
        toolkit::Chart chart;
        auto* marks = labelSeries(chart, 400, 300, below);
        // Three peaks a tenth of a minute apart in the middle, one at each end of the range, a blank
        // label, which takes no place, and a point beyond the axis, whose label stays out of view.
        for (double x : {5.0, 5.1, 5.2})
            marks->addXY(x, 50, "10.6 min");
        marks->addXY(0, 50, "0.2 min");
        marks->addXY(10, 50, "35.9 min");
        marks->addXY(7, 50, " ");
        marks->addXY(3, -2000, "out of range"); // a point below the axis keeps its label out of view
        (void)chart.toImage();                  // laid out as drawn
        const QRectF plot = chart.chart()->mapToScene(chart.chart()->plotArea()).boundingRect();
        const std::vector<toolkit::Chart::PlacedLabel> placed = chart.placedLabels();
        ASSERT_EQ(placed.size(), 5u);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE(placed[i].text.toStdString());
            EXPECT_TRUE(plot.contains(placed[i].box)) << "whole inside the plot";
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(placed[i].box.intersects(placed[j].box))
                    << "over " << placed[j].text.toStdString();
        }
        // The three crowded labels stand on three lines, each a line further from the peaks.
        const qreal line = placed[1].box.height();
        EXPECT_DOUBLE_EQ(placed[1].box.top() - placed[0].box.top(), below ? line : -line);
        EXPECT_DOUBLE_EQ(placed[2].box.top() - placed[1].box.top(), below ? line : -line);
        // The end labels are moved in, not cut: their edges on the plot's edges.
        EXPECT_DOUBLE_EQ(placed[3].box.left(), plot.left());
        EXPECT_DOUBLE_EQ(placed[4].box.right(), plot.right());
    }
}

// A peak at the top of the range keeps its label, moved down into the plot to stand on its top edge; a
// hanging label of a point on the zero line is moved up to stand on the plot's bottom edge. Further
// labels at that point are left out: beyond that edge they would stand outside the plot.
TEST(ChartDrawing, LabelsOfPointsAtTheEdgeAreMovedInsideThePlot) {
    for (bool below : {false, true}) {
        SCOPED_TRACE(below);
        toolkit::Chart chart;
        auto* marks = labelSeries(chart, 400, 300, below);
        // Two more labels at the same point find no free line inside the plot on their side.
        for (const char* text : {"10.6 min", "10.7 min", "10.8 min"})
            marks->addXY(5, below ? 0 : 100, text);
        (void)chart.toImage(); // laid out as drawn
        const QRectF plot = chart.chart()->mapToScene(chart.chart()->plotArea()).boundingRect();
        const std::vector<toolkit::Chart::PlacedLabel> placed = chart.placedLabels();
        ASSERT_EQ(placed.size(), 1u);
        if (below)
            EXPECT_DOUBLE_EQ(placed[0].box.bottom(), plot.bottom());
        else
            EXPECT_DOUBLE_EQ(placed[0].box.top(), plot.top());
    }
}

// A crowd of labels with no free line left: the ones that find no place are left out, never drawn
// over the others.
TEST(ChartDrawing, LabelsWithoutAFreePlaceAreLeftOut) {
    toolkit::Chart chart;
    auto* marks = labelSeries(chart, 300, 120, false);
    for (int i = 0; i < 40; ++i)
        marks->addXY(5, 50, QStringLiteral("%1 min").arg(i));
    (void)chart.toImage();
    const std::vector<toolkit::Chart::PlacedLabel> placed = chart.placedLabels();
    ASSERT_FALSE(placed.empty());
    EXPECT_LT(placed.size(), 40u);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(placed[i].box.intersects(placed[j].box));
}

// A chart laid out with axes and a plot can become a strip of its title lines alone: the view takes
// the height it is given instead of keeping the height that chart once needed.
// Title lines stand one under the other from the top, foot lines end two pixels above the bottom edge;
// a line series is drawn as wide as set, and a transparent one lets the face show through.
// A chart on screen shows a new colour of its title or foot lines once the event loop runs.
TEST(ChartDrawing, ANewTitleOrFootColourReachesTheScreen) {
    for (const bool foot : {false, true}) {
        SCOPED_TRACE(foot ? "foot" : "title");
        toolkit::Chart chart;
        chart.resize(400, 300);
        chart.setColor(16777215); // white
        const int line = QFontMetrics(chart.font()).height();
        if (foot)
            chart.addFootLine("Peak order gjpqy");
        else
            chart.addTitleLine("Peak order gjpqy");
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        QTest::qWait(50);
        const auto onScreen = [&] {
            return chart.screen()
                ->grabWindow(chart.winId())
                .toImage()
                .copy(0, foot ? 300 - 2 - line : 2, 400, line);
        };
        EXPECT_EQ(countColor(onScreen(), Qt::red), 0);
        if (foot)
            chart.setFootFontColor(255); // red
        else
            chart.setTitleFontColor(255);
        for (int wait = 0; wait < 40 && countColor(onScreen(), Qt::red) <= 10; ++wait)
            QTest::qWait(50);
        EXPECT_GT(countColor(onScreen(), Qt::red), 10);
    }
}

// A chart on screen shows a title or foot line added to it, and no longer shows it once cleared, when
// the event loop runs.
TEST(ChartDrawing, ANewOrClearedTitleOrFootLineReachesTheScreen) {
    for (const bool foot : {false, true}) {
        SCOPED_TRACE(foot ? "foot" : "title");
        toolkit::Chart chart;
        chart.resize(400, 300);
        chart.setColor(16777215);     // white
        chart.setTitleFontColor(255); // red
        chart.setFootFontColor(255);
        const int line = QFontMetrics(chart.font()).height();
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        QTest::qWait(50);
        const auto redOnScreen = [&] {
            const QImage shot = chart.screen()->grabWindow(chart.winId()).toImage();
            return countColor(shot.copy(0, foot ? 300 - 2 - line : 2, 400, line), Qt::red);
        };
        ASSERT_EQ(redOnScreen(), 0);
        if (foot)
            chart.addFootLine("Peak order gjpqy");
        else
            chart.addTitleLine("Peak order gjpqy");
        for (int wait = 0; wait < 40 && redOnScreen() <= 10; ++wait)
            QTest::qWait(50);
        EXPECT_GT(redOnScreen(), 10) << "added";
        if (foot)
            chart.clearFoot();
        else
            chart.clearTitle();
        for (int wait = 0; wait < 40 && redOnScreen() > 0; ++wait)
            QTest::qWait(50);
        EXPECT_EQ(redOnScreen(), 0) << "cleared";
    }
}

TEST(ChartDrawing, TitleAndFootLinesLineWidthAndTransparency) {
    toolkit::Chart chart;
    chart.resize(400, 300);
    chart.setColor(16777215); // white
    const int line = QFontMetrics(chart.font()).height();
    chart.setTitleFontColor(65280); // green
    chart.addTitleLine("Translation Validation");
    chart.addTitleLine("Peak order gjpqy");
    chart.setFootFontColor(255); // red
    chart.addFootLine("Peak order gjpqy");
    const QImage titled = chart.toImage();
    EXPECT_GT(countColor(titled.copy(0, 2, 400, line), Qt::green), 10) << "first title line";
    EXPECT_GT(countColor(titled.copy(0, 2 + line, 400, line), Qt::green), 10) << "second title line";
    EXPECT_GT(countColor(titled.copy(0, 300 - 2 - line, 400, line), Qt::red), 10) << "the foot line";
    EXPECT_EQ(countColor(titled.copy(0, 298, 400, 2), Qt::red), 0) << "nothing of it below";
    // The first title line hangs 2 pixels below the top: its capitals begin where the font's
    // ascent leaves room above them.
    const QFontMetrics metrics(chart.font());
    int first_green = -1;
    for (int y = 0; y < line && first_green < 0; ++y)
        if (countColor(titled.copy(0, y, 400, 1), Qt::green) > 0)
            first_green = y;
    EXPECT_GE(first_green, 2);
    EXPECT_LE(first_green, 2 + metrics.ascent() - metrics.capHeight());
    // The plot begins below the two title lines and ends above the foot line.
    const QRectF plot = chart.chart()->plotArea();
    EXPECT_GE(plot.top(), 4 + 2 * line);
    EXPECT_LE(plot.bottom(), 300 - 4 - line);

    chart.clearTitle();
    chart.clearFoot();
    chart.bottomAxis().setAutomatic(false);
    chart.leftAxis().setAutomatic(false);
    chart.bottomAxis().setMinMax(0, 10);
    chart.leftAxis().setMinMax(0, 10);
    auto* trace = chart.addSeries(toolkit::SeriesKind::Line, "Series2");
    trace->setColor(16711680); // blue
    trace->addXY(0, 5);
    trace->addXY(10, 5);
    trace->setLineWidth(1);
    const int thin = countColor(chart.toImage(), Qt::blue);
    trace->setLineWidth(5);
    const int wide = countColor(chart.toImage(), Qt::blue);
    EXPECT_GT(thin, 100);
    EXPECT_GT(wide, 3 * thin);
    // Half transparent, the blue line over the white face is drawn in a pale blue; wholly
    // transparent, the chart looks as without it.
    trace->setTransparency(50);
    EXPECT_GT(countColor(chart.toImage(), QColor(127, 127, 255), 30), thin);
    trace->setTransparency(100);
    const QImage unseen = chart.toImage();
    trace->setVisible(false);
    EXPECT_EQ(unseen, chart.toImage()) << "invisible";

    // A side axis title reads upwards along the chart's outer edge, beside the plot.
    chart.leftAxis().setTitle("Original");
    chart.leftAxis().setTitleFontColor(255); // red
    const QImage titled_axis = chart.toImage();
    EXPECT_GT(countColor(titled_axis.copy(0, 0, 4 + line + 2, 300), Qt::red), 10);
    // The title of an axis that is not drawn is not drawn either.
    chart.leftAxis().setVisible(false);
    EXPECT_EQ(countColor(chart.toImage(), Qt::red), 0);
}

// Foot lines stand one under the other, the last ending 2 pixels above the bottom edge.
TEST(ChartDrawing, FootLinesStandOneUnderTheOther) {
    toolkit::Chart chart;
    chart.resize(400, 300);
    chart.setColor(16777215); // white
    const int line = QFontMetrics(chart.font()).height();
    chart.setFootFontColor(255); // red
    chart.addFootLine("Peak order gjpqy");
    chart.addFootLine("Peak order gjpqy");
    const QImage image = chart.toImage();
    EXPECT_GT(countColor(image.copy(0, 300 - 2 - 2 * line, 400, line), Qt::red), 10) << "first foot line";
    EXPECT_GT(countColor(image.copy(0, 300 - 2 - line, 400, line), Qt::red), 10) << "second foot line";
    EXPECT_EQ(countColor(image.copy(0, 0, 400, 300 - 2 - 2 * line), Qt::red), 0) << "nothing above them";
}

TEST(ChartDrawing, BecomesAStripOfItsTitleLines) {
    toolkit::Chart chart;
    chart.resize(736, 312);
    chart.addSeries(toolkit::SeriesKind::Line, "Series2")->addXY(1, 1);
    for (const char* line :
         {"Translation Validation", "An excellent translation gives peaks the same elution %B",
          "as in the Original which maintains peak order and spacing.",
          "Below are some selected peaks with their retention time.", " "})
        chart.addTitleLine(line);
    chart.toImage();
    chart.clearTitle();
    for (const char* line :
         {"Translation Validation", "An excellent translation for Isocratic is always the case.",
          "Since %B does not change, no plot is shown."})
        chart.addTitleLine(line);
    for (toolkit::ChartAxis* axis : {&chart.bottomAxis(), &chart.leftAxis(), &chart.rightAxis()})
        axis->setVisible(false);
    const int strip = chart.titleHeight();
    EXPECT_GE(strip, 3 * QFontMetrics(chart.font()).height());
    chart.resize(736, strip);
    const QImage image = chart.toImage();
    EXPECT_EQ(chart.height(), strip);
    EXPECT_EQ(image.height(), strip);
    EXPECT_EQ(chart.chart()->size().toSize(), QSize(736, strip)) << "the chart fills the view, not more";
}

TEST(ChartOutput, CopyPutsThePictureOnTheClipboardPrintGoesThroughTheDialog) {
    toolkit::Chart chart;
    chart.resize(320, 200);
    chart.addSeries(toolkit::SeriesKind::Line, "Series1")->addXY(1, 1);
    toolkit::clearClipboard();
    chart.copyToClipboard();
    EXPECT_EQ(toolkit::clipboardImage().size(), QSize(320, 200));

    QTemporaryDir dir;
    const QString pdf = dir.filePath("chart.pdf");
    int dialogs = 0;
    auto previous = toolkit::setPrintDialogHook([&](QPrinter& printer) {
        ++dialogs;
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    EXPECT_TRUE(chart.print());
    EXPECT_EQ(dialogs, 1);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    toolkit::setPrintDialogHook(previous);
}
