// The result chart "Translation Validation": the simulated chromatograms of the method to be
// translated (drawn upside down below) and of its translation (above), with their peak labels, on an
// axis of elution %B (gradient) or retention time (isocratic, minutes or seconds).
#include "results/result_chart.h"

#include "results/chart_axes.h"
#include "results/chrom_trace.h"
#include "results/result_statics.h"
#include "results/van_deemter_chart.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "lc/compound_loop.h"
#include "lc/gradient_elution.h"
#include "lc/named_compounds.h"
#include "lc/translation_indicators.h"
#include "state/common_stuff.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "toolkit/palette.h"
#include "toolkit/std_text.h"
#include "ui_phase.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace results {

using namespace engine;

namespace {

int compound_count(int slot) {
    return std::clamp(engine_state->comp_no[slot], 0, max_compounds);
}

using toolkit::text_of;

// Whether a slot's trace with these peak heights draws a peak: a peak of the hold-up time or a
// compound with a height (a held compound has none, nor has the last one in the translator layout).
bool drew_a_peak(const max_comp_reals& heights, int slot) {
    for (int c = 0; c <= compound_count(slot); ++c)
        if (heights[c] > 0)
            return true;
    return false;
}

// The lowest band of a method on the translation chart: that of its first two labelled peaks (200
// and 600 high) with the room a label takes above the taller, 1.15 × 600. Below about 490 the
// translation's baseline (1.15 times the band, and 5) would fall under the original's (1.01 times the
// band, and 74).
const double least_band = 1.15 * engine::labelled_peak_height(3);

toolkit::ChartSeries& result_series(toolkit::Chart& chart, int k) {
    return *chart.series(QStringLiteral("Series%1").arg(k));
}

void fill_series(toolkit::ChartSeries& series, const std::vector<chart_point>& points) {
    series.clear();
    for (const chart_point& p : points)
        series.addXY(p.x, p.y, text_of(p.label));
}

// The %B range of slot 1's gradient levels.
void level_b_range(double& low, double& high) {
    const int levels = std::clamp(engine_state->max_pres_level2[original_slot], 1, max_levels);
    for (int L = 1; L <= levels; ++L) {
        const double b = method_table->level_setpoint[original_slot][L];
        high = std::max(high, b);
        low = std::min(low, b);
    }
}

// Restores the elution mode of slot 1 that a gradient of less than 5 %B was switched out of for the
// drawing, on every way out of the drawing.
struct flat_gradient_restore {
    ~flat_gradient_restore() {
        if (flat_gradient) {
            engine_state->gradient[original_slot] = true;
            engine_state->isocratic[original_slot] = false;
        }
    }
};

// The layout of the two van Deemter charts beside the result chart while that view is on.
void place_van_deemter_view(Ui::TForm1& f) {
    common_stuff& cs = *engine_state;
    if (!vi_translator_mode) {
        f.ScrollBar2->setVisible(false);
        f.ScrollBar3->setVisible(false);
        return;
    }
    f.ScrollBar1->setVisible(false);
    f.ScrollBar4->setVisible(false);
    f.ScrollBar2->setBounds(f.ScrollBar1->left(), f.ScrollBar1->top(), f.ScrollBar2->width(),
                            f.ScrollBar1->height());
    f.ScrollBar3->setLeft(f.ScrollBar1->left());
    f.ScrollBar2->bringToFront();
    f.ScrollBar3->bringToFront();
    f.ScrollBar3->setVisible(false);
    const int h = (f.pgraph->height() - 172) / 2; // two charts, since the translation is shown
    f.Chart2->setHeight(h);
    f.VanDeemterVelocity->setTop(h - 20);
    f.pvelocity->setTop(h - 20);
    f.pvelocity2->move(f.pvelocity->left(), f.pvelocity->top());
    f.Chart3->setHeight(h);
    f.Chart3->setTop(f.pgraph->top() + f.ScrollBar2->top() + h);
    if (cs.dual_column) {
        f.ScrollBar2->setHeight(h);
        f.ScrollBar3->setBounds(f.ScrollBar3->left(), f.ScrollBar2->top() + f.ScrollBar2->height(),
                                f.ScrollBar3->width(), h);
        f.ScrollBar3->setVisible(!cs.gcxgc);
    }
    f.Chart2->setTop(36);
    f.ScrollBar2->setVisible(true);
    f.ScrollBar2->setMax(cs.comp_no[column_slot]);
    f.ScrollBar3->setMax(cs.comp_no[translated_slot]);
    f.ScrollBar3->setVisible(cs.dual_column && !cs.gcxgc);
}

// The van Deemter charts in place of the result chart; false when the van Deemter compound cannot be
// plotted (the drawing stops there).
bool show_van_deemter_charts(TForm1& form, int s) {
    Ui::TForm1& f = *form.form();
    common_stuff& cs = *engine_state;
    f.Chart1->setVisible(false);
    f.Probustcpplot->setVisible(false);
    f.Chart2->setVisible(true);
    f.Chart2->bringToFront();
    f.ScrollBar2->bringToFront();
    f.Chart2->setBounds(f.Chart1->left(), f.Chart2->top(), f.Chart1->width(), f.Chart2->height());
    f.Chart3->setBounds(f.pgraph->left(), f.Chart3->top(), f.Chart2->width(), f.Chart3->height());
    for (const char* name : {"PointSeries1", "PointSeries2", "PointSeries3", "LineSeries1", "LineSeries2",
                             "LineSeries3", "Series7", "Series8"}) {
        for (toolkit::Chart* chart : {f.Chart2, f.Chart3})
            if (toolkit::ChartSeries* series = chart->series(QString::fromLatin1(name))) {
                series->clearLabels();
                if (QByteArray(name).startsWith("PointSeries"))
                    series->setMarksVisible(true);
                if (QByteArray(name) == "PointSeries1")
                    series->setTransparency(0);
            }
    }
    const int gas = std::clamp(cs.gas[original_slot], 1, 4);
    const int compound = std::clamp(plot_compound[gas], 0, max_compounds);
    if (!(cs.linear_initial[s] <= 900 && cs.ret_comp[s][compound] <= 54000))
        return false;
    set_axis_range(f.Chart2->bottomAxis(), 0, 100000);
    set_axis_range(f.Chart2->rightAxis(), 0, 100000);
    f.Chart2->rightAxis().setGridVisible(false);
    f.Chart2->bottomAxis().setTitle(QStringLiteral("  "));
    f.Chart2->bottomAxis().setTitleFontColor(palette::bottom_axis_title);
    chrom_chart2(form);
    f.Chart3->setVisible(true);
    chrom_chart3(form);
    return true;
}

// The %B axis of the chart: from the starting %B to the highest %B of slot 1, at least 50 %B wide,
// and about 5 %B lower when peaks may change order at the start.
void set_percent_b_axis(toolkit::Chart& chart) {
    const double b1 = method_table->level_setpoint[original_slot][1];
    double high = 0;
    double unused_low = 0;
    level_b_range(unused_low, high);
    gradient_high_b = high;
    double minimum = b1;
    double maximum = high;
    if (high - b1 < 50) {
        const double top_b =
            method_table->level_setpoint[original_slot][std::clamp(top_level, 1, max_levels)];
        if (top_b > 50) {
            minimum = round_half_even(top_b - 50);
        } else {
            minimum = 0;
            maximum = b1 + 50;
        }
    }
    if (order_risk_peak > 0 && round_half_even(minimum) + 5 >= b1)
        minimum = round_half_even(round_half_even(5 * (minimum - 5) + 0.5) / 5);
    set_axis_range(chart.bottomAxis(), minimum, maximum);
}

// The chart layer draws point labels inside the plot only: the side axes get room for one line of
// label text above the highest label, which stands at the top of the range, and for one line below
// the lowest label that hangs under the upside-down original.
void leave_room_for_labels(toolkit::Chart& chart) {
    const int line = QFontMetrics(chart.font()).height() + 4;
    // Plot height: the chart less its title and foot lines, the bottom axis and the margins.
    const int lines = static_cast<int>(chart.title().size() + chart.foot().size()) + 3;
    const int plot = chart.height() - line * lines;
    if (plot < 3 * line)
        return;
    const toolkit::ChartSeries& hanging = result_series(chart, 1);
    double lowest = INFINITY;
    if (hanging.marksBelow() && hanging.visible() && hanging.marksVisible())
        for (int i = 0; i < hanging.count(); ++i)
            if (!hanging.label(i).trimmed().isEmpty() && hanging.y(i) >= chart.rightAxis().minimum())
                lowest = std::min(lowest, hanging.y(i));
    for (toolkit::ChartAxis* axis : {&chart.rightAxis(), &chart.leftAxis()}) {
        const double high = axis->maximum();
        const double low = axis->minimum();
        if (!(high > low) || !std::isfinite(high - low))
            continue;
        // The range after the room is added, in axis units, and a line's height in them.
        double span = (high - low) * plot / (plot - line);
        double bottom = low;
        if (std::isfinite(lowest) && lowest - span * line / plot < low) {
            span = (high - lowest) * plot / (plot - 2 * line);
            bottom = lowest - span * line / plot;
        }
        set_axis_range(*axis, bottom, high + span * line / plot);
    }
}

} // namespace

title_lines order_check_title() {
    // No time or %B of a peak held at the elution mark: the order check that needs one is not made.
    if (order_not_checked)
        return {{"Peak order cannot be checked: peaks not eluted by " + format_general(elution_mark_min) +
                 " min"},
                palette::red};
    if (order_risk_peak == 0)
        return {{"An excellent translation gives peaks the same elution %B",
                 "as in the Original which maintains peak order and spacing.",
                 "Below are some selected peaks with their retention time."},
                palette::black};
    // Peaks move, and the peak from which the order should hold is past every peak that elutes in both
    // methods: no peak that elutes is safe, and no time of one is named.
    if (order_past_eluted)
        return {{"Peak order may change throughout gradient"}, palette::red};
    const common_stuff& cs = *engine_state;
    const int k = std::clamp(order_ok_peak, 0, max_compounds);
    const double T = round_half_even(100 * cs.ret_comp[translated_slot][k] / 60) / 100;
    const double P = round_half_even(cs.elution_b[translated_slot][k]);
    return {{"Peak order after " + format_general(T) + " min. (" + format_general(P) + "%B) should be OK"},
            palette::red};
}

void build_chromatogram_traces(double bottom_max, result_traces& out) {
    common_stuff& cs = *engine_state;
    for (std::vector<chart_point>* points : {&out.source_trace, &out.source_labels, &out.translated_trace,
                                             &out.translated_labels, &out.order_labels})
        points->clear();
    const double b1 = method_table->level_setpoint[original_slot][1];
    const auto to_x = [bottom_max](double grid_x) { return grid_x / trace_points * bottom_max; };
    // The elution %B from which the probe series finds the peak order reliable.
    const double ok_b = cs.elution_b[translated_slot][std::clamp(order_ok_peak, 0, max_compounds)];

    // The translator draws the compounds its peak table lists (the method's named compounds or the
    // loaded library's), under both methods; the probe series of the order check stays behind the
    // figures. An isocratic drawing shows each of them.
    const bool named = cs.method_translate && named_results_ready();
    const int kept_first_peak = display_first_peak;
    const int kept_last_early_peak = last_early_peak;
    if (named) {
        exchange_named_results();
        display_first_peak = 1;
        last_early_peak = named_compounds.count;
    }

    // The method to be translated: its trace and labels, upside down in the translator layout.
    start_b_peak_count = 0;
    const max_comp_reals source_heights = build_chrom_trace(source_trace, 1, display_start);
    build_peak_labels(column_slot);
    for (int c = 0; c <= compound_count(column_slot); ++c)
        chart_max_value = std::max(chart_max_value, source_trace.label_y[c]);
    // In the translator layout a method to be translated with no peak to draw keeps its band, as high
    // as the translation's peaks and labels stand above their own baseline. No band is lower than that
    // of the first two labelled peaks, so that the translation's baseline stands clear above the
    // original's.
    const bool two_bands = translator_view && !cs.gcxgc;
    if (two_bands && !drew_a_peak(source_heights, column_slot))
        chart_max_value = measure_chrom_trace(translated_slot, 2, display_start).band;
    if (two_bands)
        chart_max_value = std::max(chart_max_value, least_band);
    const double source_band = chart_max_value;
    const bool unlifted = translator_view && !elution_b_view && iso_time_ratio < 1;
    out.source_trace.reserve(trace_points);
    for (int i = 1; i <= trace_points; ++i) {
        double& y = source_trace.trace_y[i];
        if (translator_view)
            y = chart_max_value - y + 74;
        out.source_trace.push_back(
            {to_x(source_trace.trace_x[i]), unlifted ? y : y + 0.01 * chart_max_value, {}});
    }
    column_slot = original_slot;
    sort_elution_order(1);
    for (int i = 0; i <= compound_count(original_slot); ++i) {
        double& y = source_trace.label_y[i];
        if (translator_view)
            y = chart_max_value - y - 0.02 * chart_max_value - 222;
        const std::string& text = source_label_texts[i];
        if (source_heights[i] == 0 || i == 0 || text == no_label)
            y = -2000; // below the chart
        out.source_labels.push_back({to_x(source_trace.label_x[i]), y + 125, text});
        // Labelled peaks that the translation elutes at the starting %B.
        if (!trimmed(text).empty() && round_half_even(cs.elution_b[translated_slot][i]) < b1 + 1)
            ++start_b_peak_count;
    }

    // The translation, above it.
    column_slot = translated_slot;
    const max_comp_reals translated_heights = build_chrom_trace(translated_trace, 2, display_start);
    build_peak_labels(translated_slot);
    out.translated_trace.reserve(trace_points);
    for (int i = 1; i <= trace_points; ++i) {
        const double y = translated_trace.trace_y[i] + 5;
        chart_max_value = std::max(chart_max_value, y);
        out.translated_trace.push_back({to_x(translated_trace.trace_x[i]), y, {}});
    }
    const int n54 = compound_count(translated_slot);
    for (int i = 0; i <= n54; ++i)
        chart_max_value = std::max(chart_max_value, translated_trace.label_y[i] + 5);
    // A translation with no peak to draw keeps its band above its flat trace, as high as the original's.
    if (two_bands && !drew_a_peak(translated_heights, translated_slot))
        chart_max_value = std::max(chart_max_value, translated_trace.trace_y[1] + 5 + source_band);
    for (int i = 0; i <= n54; ++i) {
        double& y = translated_trace.label_y[i];
        if (translated_heights[i] == 0)
            y = -2000;
        else if (y < 0.5 * chart_max_value)
            y += 0.55 * chart_max_value; // clear of the trace below
        const double x = to_x(translated_trace.label_x[i]);
        const std::string& text = translated_label_texts[i];
        if (i >= 1 && held_at_mark(translated_slot, i)) {
            // Held at the elution mark: no peak, and no time of one.
            out.translated_labels.push_back({x, -2050, no_label});
        } else if (order_risk_peak != 0 && ok_b > cs.elution_b[translated_slot][i]) {
            // Eluting before the peak from which the order is reliable: a red label.
            out.translated_labels.push_back({x, y - 50, " "});
            out.order_labels.push_back({x, y + 15, text});
        } else if (text == no_label) {
            out.translated_labels.push_back(
                {x, y - 50,
                 format_general(round_half_even(10 * cs.ret_comp[translated_slot][i] / 60) / 10) + " min"});
        } else {
            out.translated_labels.push_back({x, y - 50, text});
        }
    }
    out.right_max = chart_max_value;
    out.right_max_set = true;
    out.right_min = -0.1 * chart_max_value;
    if (optimizer_mode)
        out.right_max = 1.05 * chart_max_value;
    if (named) {
        exchange_named_results();
        display_first_peak = kept_first_peak;
        last_early_peak = kept_last_early_peak;
    }

    if (flat_gradient) {
        cs.gradient[original_slot] = true;
        cs.isocratic[original_slot] = false;
    }
}

void attach_result_series(TForm1& form) {
    toolkit::Chart& chart = *form.form()->Chart1;
    if (chart.series(QStringLiteral("Series1")))
        return;
    const toolkit::SeriesKind kinds[] = {toolkit::SeriesKind::Point, toolkit::SeriesKind::Line,
                                         toolkit::SeriesKind::Point, toolkit::SeriesKind::Line,
                                         toolkit::SeriesKind::Point, toolkit::SeriesKind::Point};
    for (int k = 1; k <= 6; ++k) {
        toolkit::ChartSeries* series =
            chart.addSeries(kinds[k - 1], QStringLiteral("Series%1").arg(k), toolkit::AxisSide::Right);
        // The label series carry texts only.
        if (kinds[k - 1] == toolkit::SeriesKind::Point)
            series->setPointerVisible(false);
    }
    chart.rightAxis().setAutomatic(false);
    chart.leftAxis().setAutomatic(false);
    chart.bottomAxis().setAutomatic(false);
}

void redraw_chrom(TForm1& form) {
    Ui::TForm1& f = *form.form();
    toolkit::Chart& chart = *f.Chart1;
    attach_result_series(form);
    chart.bottomAxis().setAutomatic(false);
    // The points of both traces are rebuilt on every edit into the same buffers: freeing and taking
    // back some hundred kilobytes each time cost more than drawing them.
    static result_traces traces;
    build_chromatogram_traces(chart.bottomAxis().maximum(), traces);
    f.pminsec->setVisible(false);
    chart.bottomAxis().setTitle(QStringLiteral("Peak Elution %B"));
    chart.bottomAxis().setVisible(true);
    fill_series(result_series(chart, 2), traces.source_trace);
    fill_series(result_series(chart, 1), traces.source_labels);
    fill_series(result_series(chart, 4), traces.translated_trace);
    fill_series(result_series(chart, 3), traces.translated_labels);
    fill_series(result_series(chart, 6), traces.order_labels);
    toolkit::ChartAxis& right = chart.rightAxis();
    right.setAutomatic(false);
    set_axis_range(right, traces.right_min, traces.right_max);
}

void chromatogram(TForm1& form) {
    Ui::TForm1& f = *form.form();
    toolkit::Chart& chart = *f.Chart1;
    common_stuff& cs = *engine_state;
    attach_result_series(form);
    const double b1 = method_table->level_setpoint[original_slot][1];
    const double tuf = time_unit_factor;

    // 1, 2. The x range of slot 1: its %B levels, or the retention times of an isocratic method from
    // two to twenty-five hold-up times.
    chart.setEnabled(false);
    last_early_peak = 1;
    column_slot = original_slot;
    gradient_low_b = 1e9;
    gradient_high_b = -1;
    display_first_peak = 1;
    const double t0_1 = method_table->level_dead_time[original_slot][1];
    if (cs.gradient[original_slot]) {
        level_b_range(gradient_low_b, gradient_high_b);
    } else {
        for (int i = 1; i <= compound_count(original_slot); ++i) {
            const double t = cs.ret_comp[original_slot][i] / 60;
            if (t > 2 * t0_1 && gradient_low_b == 1e9) {
                gradient_low_b = t;
                display_first_peak = i;
            }
            if (cs.ret_comp[original_slot][i] < 25 * t0_1 * 60) {
                gradient_high_b = t;
                last_early_peak = i;
            }
        }
    }

    // 3. A gradient of less than 5 %B is drawn as isocratic.
    flat_gradient = false;
    if (cs.gradient[original_slot] && gradient_high_b - gradient_low_b < 5) {
        cs.gradient[original_slot] = false;
        cs.isocratic[original_slot] = true;
        flat_gradient = true;
    }
    const flat_gradient_restore restore_elution_mode;

    // 4, 5. Hold-up peaks of both methods (compound 0) and the stretch of an isocratic source trace.
    cs.method_translate = true;
    current_peak = cs.porder[original_slot][compound_count(original_slot)];
    cs.elution_b[original_slot][0] = b1;
    cs.elution_b[translated_slot][0] = method_table->level_setpoint[translated_slot][1];
    chart.bottomAxis().setAutomatic(false);
    chart.bottomAxis().setMaximum(1e9);
    cs.ret_comp[original_slot][0] =
        cs.coupled
            ? cs.coupled_tdf * 60
            : (cs.detector_volume[original_slot] / method_table->level_flow[original_slot][1] + t0_1) * 60;
    cs.ret_comp[translated_slot][0] =
        (cs.detector_volume[translated_slot] / method_table->level_flow[translated_slot][1] +
         method_table->level_dead_time[translated_slot][1]) *
        60;
    cs.width_comp[original_slot][0] = 0.001;
    cs.width_comp[translated_slot][0] = 0.001;
    iso_time_ratio = 1.0;
    if (!elution_b_view) {
        // A translation that has no retention time for the peak keeps the traces unstretched.
        const int last = std::clamp(last_early_peak, 0, max_compounds);
        const double ratio = cs.ret_comp[original_slot][last] / cs.ret_comp[translated_slot][last];
        const bool held = held_at_mark(original_slot, last) || held_at_mark(translated_slot, last);
        if (cs.ret_comp[translated_slot][last] != 0 && std::isfinite(ratio) && !held)
            iso_time_ratio = ratio;
    }
    chart1_top = 352;
    f.ScrollBar1->setMax(cs.comp_no[original_slot] + 4);

    // 6. Empty series and texts; a single-level method shows only its explanation.
    for (int k : {1, 3, 6})
        result_series(chart, k).setMarksVisible(true);
    result_series(chart, 1).setMarksFontColor(palette::black);
    result_series(chart, 1).setMarksBelow(translator_view); // the original hangs upside down
    result_series(chart, 3).setMarksFontColor(palette::translation_label);
    result_series(chart, 6).setMarksFontColor(palette::red);
    result_series(chart, 1).setTransparency(0);
    chart.clearAllSeries();
    chart.clearTitle();
    chart.clearFoot();
    chart.addTitleLine(QStringLiteral("Translation Validation"));
    if (cs.max_pres_level2[original_slot] == 1) {
        chart.addTitleLine(QStringLiteral("An excellent translation for Isocratic is always the case."));
        chart.addTitleLine(QStringLiteral("Since %B does not change, no plot is shown."));
        chart.leftAxis().setTitle(QString());
        chart.setTitleFontColor(palette::black);
        // A strip of the three title lines, without an empty plot and its axes.
        for (toolkit::ChartAxis* axis : {&chart.bottomAxis(), &chart.leftAxis(), &chart.rightAxis()})
            axis->setVisible(false);
        chart.setBounds(chart.left(), chart1_top + 1, chart.width(), std::max(42, chart.titleHeight()));
        return;
    }
    chart.setBounds(chart.left(), chart1_top - 10, chart.width(), 312);
    chart.addFootLine(QStringLiteral("   "));
    result_series(chart, 4).setColor(palette::translation_trace);
    result_series(chart, 2).setColor(palette::black);

    // 7-9. Scroll bars beside the chart; the order check in the title.
    f.ScrollBar1->setLeft(f.pgraph->width() - f.ScrollBar1->width());
    f.ScrollBar4->setLeft(f.ScrollBar1->left());
    const title_lines order = order_check_title();
    for (const std::string& line : order.lines)
        chart.addTitleLine(text_of(line));
    chart.setTitleFontColor(order.color);
    if (f.pconceptdemo->visible()) {
        f.ScrollBar1->setVisible(false);
        f.ScrollBar4->setVisible(false);
    }

    // 10. The van Deemter view's layout.
    place_van_deemter_view(f);

    // 11, 12. The method drawn is the translation's source.
    column_slot = std::clamp(translation_source_slot, 1, max_slots);
    const int s = column_slot;
    if (cs.comp_no[s] == 0)
        return;
    chart.rightAxis().setVisible(false);
    current_peak = cs.porder[s][compound_count(s)];
    if (method_table->level_temp[s][1] >= method_table->level_temp[s][2] && elution_b_view)
        return;

    // 13. x range: the %B range with a margin, or the retention time of the last peak.
    display_start = 0;
    if (elution_b_view || translator_view) {
        display_end = gradient_high_b + 4 * (gradient_high_b - gradient_low_b) / 100;
    } else {
        const int c = std::clamp(cs.porder[s][compound_count(s)], 0, max_compounds);
        display_end = (cs.ret_comp[s][c] + cs.width_comp[s][c]) * 1.06 / tuf;
    }
    if (translator_view) {
        if (elution_b_view) {
            display_end = gradient_high_b;
        } else {
            // The translation's last peak of the range whole: its trace reaches 0.7 base widths past
            // the apex (a broad peak more than the 5 % margin).
            const int last = std::clamp(last_early_peak, 0, max_compounds);
            const double t = cs.ret_comp[translated_slot][last];
            display_end = std::max(1.05 * t, t + 0.7 * cs.width_comp[translated_slot][last]) / tuf;
        }
    }
    // A range of nothing (a program held at 0 %B, a last peak at 0 min) places the peaks by 1: the
    // traces divide by the range.
    if (!(display_end > 0))
        display_end = 1;
    if (!chart.bottomAxis().setMaximum(display_end)) {
        chart.bottomAxis().setMinimum(std::min(0.0, display_end));
        chart.bottomAxis().setMaximum(display_end);
    }

    // 14. The two traces.
    redraw_chrom(form);

    // 15. Two-dimensional GC: the right axis spans the second-dimension times.
    if (cs.gcxgc) {
        double top = 0;
        for (int i = 1; i <= compound_count(original_slot); ++i)
            top = std::max(top, cs.ret_comp[second_column_slot][i]);
        set_axis_range(chart.rightAxis(), chart.rightAxis().minimum(),
                       std::max(round_half_even(top + 0.1) + 0.5, cs.gcxgc_cycle_time));
    }

    // 16. The left axis names the two traces.
    toolkit::ChartAxis& left = chart.leftAxis();
    left.setAutomatic(false);
    left.setTitle(cs.dual_column ? QStringLiteral("Column 2                  Column 1")
                                 : QStringLiteral("        Original              Translation"));
    left.setTitleFontColor(palette::side_axis_title);
    set_axis_range(left, chart.rightAxis().minimum(), chart.rightAxis().maximum());
    left.setLineVisible(false);
    left.setLabelDecimals(0);
    left.setLabelsVisible(false); // stick heights are no quantity: the axis only names the traces
    left.setGridVisible(false);
    left.setVisible(true);

    // 17. The van Deemter charts take the result chart's place.
    if (vi_translator_mode && !show_van_deemter_charts(form, s))
        return;

    // 18-20. The %B axis and the starting-%B note.
    set_percent_b_axis(chart);
    if (order_risk_peak > 0)
        chart.addTitleLine(start_b_peak_count > 1 ? text_of(format_general(start_b_peak_count) +
                                                            " peaks come out at Starting %B ( " +
                                                            format_general(round_half_even(b1)) + " ).")
                                                  : QStringLiteral("  "));
    chart.addTitleLine(QStringLiteral(" "));
    leave_room_for_labels(chart);
}

} // namespace results
