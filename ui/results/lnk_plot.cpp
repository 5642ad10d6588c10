// The ln k plot window: a chart prepared for the logarithm of the retention factor (ln k, right axis,
// -5 to 5) against the reciprocal temperature (1/T, bottom axis, 0 to 5). Each request opens a new
// window; closing one hides it.
#include "results/lnk_plot.h"

#include "main/application_forms.h"
#include "results/chart_axes.h"
#include "results/curve_chart_series.h"
#include "toolkit/colors.h"
#include "toolkit/palette.h"
#include "ui_lnk_plot.h"

#include <QPalette>

TForm3::TForm3(QWidget* parent) : toolkit::Form(parent), ui_(std::make_unique<Ui::TForm3>()) {
    ui_->setupUi(this);
    setColor(toolkit::fromQColor(palette().color(QPalette::Highlight)));
    toolkit::Chart& chart = *ui_->Chart3;
    chart.setLegendVisible(false);
    // Creates the chart's series in the order of curve_chart_series; the lookups by name below
    // expect that list to hold PointSeries4 to 6 and LineSeries6.
    for (const results::series_spec& spec : results::curve_chart_series) {
        toolkit::ChartSeries* series = chart.addSeries(spec.kind, QString::fromLatin1(spec.name), spec.axis);
        series->setColor(spec.colour);
    }
    toolkit::ChartSeries& dots = *chart.series(QStringLiteral("PointSeries4"));
    dots.setPointerSize(3);
    dots.setTransparency(85);
    // These two point series carry only text: the marker is hidden, and the marks text takes the
    // series colour so each label matches its series.
    for (const char* name : {"PointSeries5", "PointSeries6"}) {
        toolkit::ChartSeries& labels = *chart.series(QString::fromLatin1(name));
        labels.setPointerVisible(false);
        labels.setMarksFontColor(labels.color());
    }
    chart.series(QStringLiteral("LineSeries6"))->setLineWidth(2);
    // All three axes get fixed ranges and four label decimals; the next line then gives the right
    // axis its own setting.
    for (toolkit::ChartAxis* axis : {&chart.bottomAxis(), &chart.leftAxis(), &chart.rightAxis()}) {
        axis->setAutomatic(false);
        axis->setLabelDecimals(4);
    }
    chart.rightAxis().setLabelDecimals(-1);
    chart.bottomAxis().setGridVisible(false);
    chart.leftAxis().setVisible(false);
    // The left axis gets a fixed range although it is hidden.
    results::set_axis_range(chart.leftAxis(), 342.3337109375, 927.5);
    // Runs last, because it finds the series by name and empties them, so they must already exist.
    FormCreate(this);
}

TForm3::~TForm3() = default;

void TForm3::FormCreate(QObject*) {
    toolkit::Chart& chart = *ui_->Chart3;
    for (const char* name : {"PointSeries4", "PointSeries5", "PointSeries6"})
        chart.series(QString::fromLatin1(name))->setMarksVisible(false);
    // Overrides the transparency of 85 set in the constructor, so after creation the dots draw
    // opaque.
    chart.series(QStringLiteral("PointSeries4"))->setTransparency(0);
    for (const char* name : {"PointSeries4", "PointSeries5", "PointSeries6", "LineSeries4", "LineSeries5",
                             "LineSeries6", "LineSeries8"})
        chart.series(QString::fromLatin1(name))->clearLabels();
    // Empties every series by index, not only the named ones, so no points are left from earlier
    // use.
    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i)->clear();
    chart.clearTitle();
    results::set_axis_range(chart.bottomAxis(), 0, 5);
    chart.rightAxis().setGridVisible(false);
    results::set_axis_range(chart.rightAxis(), -5, 5);
    chart.bottomAxis().setMinimum(0);
    chart.bottomAxis().setTitle(QStringLiteral("1/T°C"));
    chart.rightAxis().setTitle(QStringLiteral("ln k"));
    chart.bottomAxis().setTitleFontColor(palette::bottom_axis_title);
}

namespace results {

TForm3* show_lnk_plot() {
    // Each call builds a fresh window through the factory; no earlier window is reused.
    TForm3* window = application_forms().create<TForm3>();
    window->show();
    return window;
}

} // namespace results
