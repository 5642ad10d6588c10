// The van Deemter charts of the result area: plate height of one compound against the mobile-phase
// velocity or the outlet flow, with lines at the velocity of minimum plate height and at the current
// operating point. Chart2: the first column, LC units (µm, mm/s, mL/min); Chart3: the second column,
// GC units (mm, cm/s).
#include "results/van_deemter_chart.h"

#include "results/chart_axes.h"
#include "results/curve_chart_series.h"
#include "results/result_statics.h"
#include "results/van_deemter_tables.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "state/typed_constants.h"

#include "main/phase.h"
#include "toolkit/palette.h"
#include "toolkit/std_text.h"
#include "ui_phase.h"

#include <cmath>
#include <numbers>
#include <string>

namespace results {

using namespace engine;

namespace {

constexpr double porosity = 0.6; // column porosity taken for the flow of a velocity
constexpr double mm3_s_to_mL_min = 0.06;
constexpr int velocity_steps = 800; // velocity grid of the first column's chart

// The series of the first chart in list order (the second chart's are curve_chart_series).
constexpr series_spec first_chart_series[] = {
    {"LineSeries1", toolkit::SeriesKind::Line, toolkit::AxisSide::Right, 0},   // the curve
    {"PointSeries1", toolkit::SeriesKind::Point, toolkit::AxisSide::Right, 0}, // hmin label
    {"PointSeries2", toolkit::SeriesKind::Point, toolkit::AxisSide::Right, palette::curve_points_1}, // unused
    {"LineSeries2", toolkit::SeriesKind::Line, toolkit::AxisSide::Right, palette::curve_1},          // unused
    {"LineSeries3", toolkit::SeriesKind::Line, toolkit::AxisSide::Right, palette::curve_2},          // unused
    {"PointSeries3", toolkit::SeriesKind::Point, toolkit::AxisSide::Right, palette::curve_points_2}, // unused
    {"Series7", toolkit::SeriesKind::Line, toolkit::AxisSide::Left, palette::optimum_line}, // optimum
    {"Series8", toolkit::SeriesKind::Line, toolkit::AxisSide::Left,
     palette::set_velocity_line}, // operating point
};
// Creates the chart's series on first use; true when it did.
template <std::size_t N> bool attach_series(toolkit::Chart& chart, const series_spec (&specs)[N]) {
    if (chart.series(QString::fromLatin1(specs[0].name)))
        return false;
    for (const series_spec& spec : specs) {
        toolkit::ChartSeries* series = chart.addSeries(spec.kind, QString::fromLatin1(spec.name), spec.axis);
        series->setColor(spec.colour);
        if (spec.kind == toolkit::SeriesKind::Point) {
            series->setPointerVisible(false); // the point series carry labels only
            series->setMarksFontColor(spec.colour);
        }
    }
    return true;
}

toolkit::ChartSeries& named(toolkit::Chart& chart, const char* name) {
    return *chart.series(QString::fromLatin1(name));
}

using toolkit::text_of;

// text(round(x)): the shortest text of x rounded to an integer.
std::string rounded_text(double x) {
    return format_general(round_half_even(x));
}

// round(numerator / denominator) as text; "-" when the denominator is not a positive number.
std::string ratio_text(double numerator, double denominator) {
    return denominator > 0 && std::isfinite(denominator) ? rounded_text(numerator / denominator) : "-";
}

// Plate height 1000 × L / N in a five-character field with three decimals; "-" without a plate number.
std::string plate_height_text(double length, double plates) {
    return plates > 0 && std::isfinite(plates) ? format_fixed(1000 * length / plates, 5, 3)
                                               : format_fixed(0, 5, 0).replace(4, 1, "-");
}

std::string compound_name(int slot, int compound) {
    return per_compound<str55>::contains(compound) ? engine_state->comp_name[slot][compound].str()
                                                   : std::string();
}

template <typename Table> double compound_value(const Table& table, int slot, int compound) {
    return per_compound0<double>::contains(compound) ? table[slot][compound] : 0.0;
}

// "   <regulation> - <solvent> at <elution>°C": the tail of the column captions.
std::string column_tail(int slot, int gas, double elution) {
    return "   " + std::string(regulation_name(method_table->regulation_mode[slot])) + " - " +
           std::string(solvent_name(gas)) + " at " + rounded_text(elution) + "°C";
}

} // namespace

double van_deemter_flow(double velocity_mm_s, double diameter_mm) {
    if (!(diameter_mm > 0))
        return 0.0;
    const double radius = diameter_mm / 2;
    return velocity_mm_s * std::numbers::pi * radius * radius * porosity * mm3_s_to_mL_min;
}

double van_deemter_velocity(double flow_mL_min, double diameter_mm) {
    if (!(diameter_mm > 0))
        return 0.0;
    const double radius = diameter_mm / 2;
    return round_half_even(flow_mL_min * 1e5 / 60 / (porosity * std::numbers::pi * radius * radius)) / 100;
}

void chrom_chart2(TForm1& form) {
    common_stuff& cs = *engine_state;
    Ui::TForm1& f = *form.form();
    toolkit::Chart& chart = *f.Chart2;
    if (attach_series(chart, first_chart_series))
        chart.rightAxis().setVisible(false); // the left axis carries the right axis's scale and title

    // Velocity step: mm/s per 100 steps of the grid, from the particle size of the translated column.
    const double step = cs.df[translated_slot] > 0 && std::isfinite(cs.df[translated_slot])
                            ? 5 / cs.df[translated_slot]
                            : 0.0;
    translation_source_slot = original_slot;
    const int g0 = cs.gas[original_slot];
    if (plot_compound.contains(g0))
        plot_compound[g0] = van_deemter_compound_2;

    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i)->clear();
    chart.clearTitle();

    toolkit::ChartAxis& bottom = chart.bottomAxis();
    toolkit::ChartAxis& right = chart.rightAxis();
    toolkit::ChartAxis& left = chart.leftAxis();
    for (toolkit::ChartAxis* axis : {&bottom, &right, &left})
        axis->setAutomatic(false);
    const double diameter = cs.u[column_slot];
    if (van_deemter_flow_axis)
        set_axis_range(bottom, van_deemter_flow(0.015 * step, diameter),
                       van_deemter_flow(8 * step, diameter));
    else
        set_axis_range(bottom, van_deemter::first_step(1, g0) * step / 100,
                       van_deemter::last_step(1, g0) * step / 100);

    bottom.setVisible(true);
    translation_source_slot = original_slot;
    cs.gas[original_slot] = 1;
    // The compound chosen for the chart, read for every caption and table below.
    const int c = van_deemter_compound_2;
    chart_max_value = 1.5e14;
    right.setTitle(QStringLiteral("HETP (μm)"));
    bottom.setTitle(QStringLiteral(" "));

    const double plates = compound_value(cs.plate_comp, 1, c);
    f.lplates->setCaption(text_of(rounded_text(plates) + " Theoritical Plates"));
    f.Lvandeemter->setCaption(
        text_of((cs.gradient[column_slot] ? "Gradient van Deemter Plot   -   " : "van Deemter Plot   -   ") +
                compound_name(column_slot, c)));
    const double flow = method_table->level_flow[original_slot][1];
    const std::string h = plate_height_text(cs.lengths[original_slot], plates);
    const std::string tail =
        column_tail(1, cs.gas[original_slot], compound_value(cs.elution_b, column_slot, c));
    std::string line;
    if (!cs.gcxgc && !cs.dual_column)
        line = "h = " + h + " at  " + format_general(flow) + " ml/min (" +
               format_general(van_deemter_velocity(flow, cs.u[translated_slot])) + " mm/sec)";
    else if (cs.gcxgc)
        line = "1st Dimension    h = " + h + tail;
    else if (cs.method_translate)
        line = "Current Method    h = " + h + tail;
    else
        line = "Column 1    h = " + h + tail;
    f.lchart2column->setCaption(text_of(line));

    f.lplates2->setLeft(f.lplates->left());
    f.lchart3column->setLeft(f.lchart2column->left());
    f.lbotunits->setLeft(f.vvelocity->left() + 30);
    f.lplates2->setTop(f.lplates->top());
    f.lchart3column->setTop(f.lchart2column->top());

    // Plate-height axis: 0.9 to 2 times the minimum plate height, in µm.
    double hmin = van_deemter::minimum_plate_height(1, 1, c);
    if (!(hmin > 0 && std::isfinite(hmin)))
        hmin = 0;
    set_axis_range(right, 0.9e6 * hmin, 2e6 * hmin);
    set_axis_range(left, right.minimum(), right.maximum());
    left.setTitle(right.title());

    toolkit::ChartSeries& curve = named(chart, "LineSeries1");
    toolkit::ChartSeries& optimum_label = named(chart, "PointSeries1");
    toolkit::ChartSeries& optimum_line = named(chart, "Series7");
    const int optimum = van_deemter::optimum_step(1, 1, c);
    for (int j = 1; step > 0 && j <= velocity_steps; ++j) {
        const double velocity = j * step / 100;
        const double x = van_deemter_flow_axis ? van_deemter_flow(velocity, diameter) : velocity;
        // Plates per metre: the plate height in µm is 10^6 / N.
        const double n = van_deemter::plate_number(1, 1, c, j);
        if (n > 0 && std::isfinite(n))
            curve.addXY(x, 1e6 / n);
        if (j == optimum && hmin > 0) {
            optimum_line.addXY(x, 0);
            optimum_line.addXY(x, 1.1e6 * hmin);
            const double at = cs.df[original_slot] > 0 ? 0.34 / cs.df[original_slot] + 0.25 : 0.25;
            optimum_label.addXY(bottom.minimum() + at * (bottom.maximum() - bottom.minimum()),
                                right.minimum() + 0.2 * (right.maximum() - right.minimum()));
            optimum_label.setLabel(0, text_of("     hmin = " + format_fixed(1e6 * hmin, 6, 3) + " μm    " +
                                              format_fixed(1 / hmin / 1000, 5, 0) + " plates/mm    at " +
                                              format_fixed(velocity, 5, 2) + " mm/sec"));
        }
    }
    f.Lnumbername->setCaption(text_of(trimmed(original_caption[original_slot])));

    // The current operating point: a line from the bottom to nine tenths of the height.
    const double xc = van_deemter_flow_axis ? flow : van_deemter_velocity(flow, cs.u[translated_slot]);
    toolkit::ChartSeries& operating = named(chart, "Series8");
    operating.addXY(xc, right.minimum());
    operating.addXY(xc, left.minimum() + 0.9 * (left.maximum() - left.minimum()));
}

void chrom_chart3(TForm1& form) {
    common_stuff& cs = *engine_state;
    Ui::TForm1& f = *form.form();
    toolkit::Chart& chart = *f.Chart3;
    if (attach_series(chart, curve_chart_series)) {
        // The hidden left axis places the two vertical lines.
        chart.leftAxis().setAutomatic(false);
        chart.leftAxis().setVisible(false);
        set_axis_range(chart.leftAxis(), 342.3337109375, 927.5);
    }

    translation_source_slot = second_column_slot;
    column_slot = second_column_slot;
    const int g = cs.gas[second_column_slot];
    const int c = cs.dual_column ? van_deemter_compound_3 : van_deemter_compound_2;
    if (plot_compound.contains(g))
        plot_compound[g] = c;

    for (const char* name : {"PointSeries4", "PointSeries5", "PointSeries6"})
        named(chart, name).setMarksVisible(true);
    named(chart, "PointSeries4").setTransparency(0);
    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i)->clear();
    chart.clearTitle();

    if (!(cs.linear_initial[second_column_slot] <= 900 && per_compound0<double>::contains(c) &&
          cs.ret_comp[second_column_slot][c] <= 54000))
        return;

    toolkit::ChartAxis& bottom = chart.bottomAxis();
    toolkit::ChartAxis& right = chart.rightAxis();
    for (toolkit::ChartAxis* axis : {&bottom, &right})
        axis->setAutomatic(false);
    right.setGridVisible(false);
    set_axis_range(right, -0.001, 100000);
    set_axis_range(bottom, -0.001, 100000);
    bottom.setTitle(QStringLiteral("  "));
    bottom.setTitleFontColor(palette::bottom_axis_title);

    const int first = van_deemter::first_step(2, g);
    const int last = van_deemter::last_step(2, g);
    if (van_deemter_flow_axis) {
        // The flow of the last step that has one (at most 50 steps back), from the step after the first.
        double maximum = 0;
        for (int k = 1; k <= 50 && !(maximum > 0); ++k)
            maximum = van_deemter::outlet_flow(2, g, c, last - k);
        set_axis_range(bottom, van_deemter::outlet_flow(2, g, c, first + 1), maximum);
    } else {
        // One step per cm/s.
        set_axis_range(bottom, first, last);
    }
    bottom.setVisible(true);

    const double length = cs.lengths[second_column_slot];
    double hmin = 1e8;
    for (int j = first + 1; length > 0 && j <= last - 1; ++j) {
        const double n = van_deemter::plate_number(2, g, c, j);
        if (n > 0)
            hmin = std::min(hmin, 1000 * length / n);
    }
    // The compound and its elution position, as the scroll bar of its chart chose them.
    const int position = cs.dual_column ? f.ScrollBar3->position() : f.ScrollBar2->position();
    f.lnumbername2->setCaption(text_of("Peak # " + format_general(position) + "   " + compound_name(2, c)));

    chart_max_value = 1.4;
    if (!(hmin <= 1.4)) // plate heights above 1.4 mm are not charted
        return;

    set_axis_range(right, hmin / 1.3, 1.1 * 1.4);
    right.setTitle(QStringLiteral("mm"));
    bottom.setTitle(QStringLiteral(" "));

    const double plates = cs.plate_comp[second_column_slot][c];
    f.lplates2->setCaption(text_of(rounded_text(plates) + " Theoritical Plates  ( " +
                                   ratio_text(plates, length) + " plates/m ) at " +
                                   ratio_text(100 * length, cs.final_tmf[second_column_slot][c]) + "/" +
                                   rounded_text(cs.linear_initial[second_column_slot]) + " cm/sec"));
    const std::string h = plate_height_text(length, plates);
    const std::string tail = column_tail(2, g, cs.elution_b[second_column_slot][c]);
    std::string line;
    if (!cs.gcxgc && !cs.dual_column)
        line = "               h = " + h + tail;
    else if (cs.gcxgc)
        line = "2nd Dimension  h = " + h + tail;
    else if (cs.method_translate)
        line = "Translation      h = " + h + tail;
    else
        line = "Column 2      h = " + h + tail;
    f.lchart3column->setCaption(text_of(line));

    toolkit::ChartSeries& curve = named(chart, g == 2 ? "LineSeries6" : "LineSeries5");
    toolkit::ChartSeries& set_velocity = named(chart, "LineSeries7");
    toolkit::ChartSeries& optimum_line = named(chart, "LineSeries8");
    toolkit::ChartSeries& optimum_label = named(chart, "PointSeries4");
    const int optimum = van_deemter::optimum_step(2, g, c);
    const int velocity = round_int(cs.linear_initial[second_column_slot]);
    for (int j = std::max(first, 0); j <= std::min(last, van_deemter::last_plate_step); ++j) {
        const double x = van_deemter_flow_axis ? van_deemter::outlet_flow(2, g, c, j) : j;
        const double n = van_deemter::plate_number(2, g, c, j);
        if (n > 0)
            curve.addXY(x, 1000 * length / n);
        if (j == velocity) {
            set_velocity.addXY(x, right.minimum());
            set_velocity.addXY(x, 2300 * (right.minimum() + 0.1 * (right.maximum() - right.minimum())));
        }
        if (j == optimum && n > 0) {
            optimum_line.addXY(x, right.minimum());
            optimum_line.addXY(x, 455);
            optimum_label.addXY(bottom.minimum() + 0.25 * (bottom.maximum() - bottom.minimum()),
                                right.minimum() + 0.2 * (right.maximum() - right.minimum()));
            optimum_label.setLabel(0,
                                   text_of("              hmin = " + format_fixed(1000 * length / n, 5, 3) +
                                           " mm    " + format_fixed(n / length, 5, 0) + " plates/m    at " +
                                           format_fixed(j, 3, 0) + " cm/sec"));
        }
    }
}

} // namespace results
