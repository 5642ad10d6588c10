// The small design-point chart above the design-point slider: the critical resolution of every
// design point of the slot, with a bar at the point the slider has chosen.
#include "results/design_point_chart.h"

#include "main/window_statics.h"
#include "state/developer_statics.h"
#include "state/shared_statics.h"

#include "main/phase.h"
#include "toolkit/palette.h"
#include "ui_phase.h"

#include <algorithm>

namespace results {

using namespace engine;

namespace {} // namespace

void chrom_chart5(TForm1& form) {
    toolkit::Chart& chart = *form.form()->Chart5;
    if (!chart.series(QStringLiteral("LineSeries11"))) {
        // A strip of 12 pixels: the line and the bar only, without axes.
        chart.addSeries(toolkit::SeriesKind::Line, QStringLiteral("LineSeries11"))
            ->setColor(palette::design_point_line);
        chart.addSeries(toolkit::SeriesKind::Line, QStringLiteral("Series11"))
            ->setColor(palette::chosen_design_point);
        for (toolkit::ChartAxis* axis : {&chart.bottomAxis(), &chart.leftAxis(), &chart.rightAxis()})
            axis->setVisible(false);
    }
    toolkit::ChartSeries& points = *chart.series(QStringLiteral("LineSeries11"));
    toolkit::ChartSeries& selected = *chart.series(QStringLiteral("Series11"));
    points.clear();
    points.setMarksVisible(false);
    selected.clear();

    const int s = column_slot;
    const int count = per_slot<int>::contains(s) ? std::clamp(design_point_count[s], 0, 500) : 0;
    // The resolution range of the slot's level-1 design points (kept for slots 1..10).
    const bool kept = window_state::level_values::contains(s);
    const double rs_min = kept ? window_state::design_rs_min[s][1] : 0.0;
    double rs_max = kept ? window_state::design_rs_max[s][1] : 0.0;
    if (!(rs_max > rs_min))
        rs_max = rs_min + 0.1;
    for (toolkit::ChartAxis* axis : {&chart.bottomAxis(), &chart.leftAxis(), &chart.rightAxis()}) {
        axis->setAutomatic(false);
        axis->setMaximum(1e6); // large first, so that no minimum is refused
    }
    chart.bottomAxis().setMinimum(0);
    chart.bottomAxis().setMaximum(count + 2);
    for (toolkit::ChartAxis* axis : {&chart.leftAxis(), &chart.rightAxis()}) {
        axis->setMinimum(rs_min);
        axis->setMaximum(rs_max);
    }
    const int chosen = form.form()->TrackBar1->position();
    for (int p = 1; p <= count; ++p) {
        points.addXY(p, design_results[s][1][p]);
        if (p == chosen) {
            // The bar stands one step to the right of its point and spans the whole range.
            selected.addXY(p + 1, rs_min);
            selected.addXY(p + 1, rs_max);
        }
    }
}

} // namespace results
