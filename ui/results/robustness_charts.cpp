// The robustness (ruggedness) charts of the result area: the factors that move the critical-pair
// resolution most (Chart6) and the frequency of each critical-pair resolution over the simulated
// experiments, split at the robust target resolution (Chart4), with the study's read-only fields.
#include "results/robustness_charts.h"

#include "results/chart_axes.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "develop/design_store.h"
#include "develop/ruggedness.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/shared_statics.h"
#include "state/typed_constants.h"

#include "main/phase.h"
#include "toolkit/palette.h"
#include "toolkit/std_text.h"
#include "ui_phase.h"

#include <algorithm>
#include <cmath>

namespace results {

using namespace engine;

namespace {

constexpr int histogram_bins = 2000; // 0.01 Rs each, from the smallest resolution

using toolkit::text_of;

toolkit::ChartSeries& bar_series(toolkit::Chart& chart, const char* name, int colour) {
    const QString key = QString::fromLatin1(name);
    if (toolkit::ChartSeries* s = chart.series(key))
        return *s;
    toolkit::ChartSeries* s = chart.addSeries(toolkit::SeriesKind::Bar, key, toolkit::AxisSide::Left);
    s->setColor(colour);
    return *s;
}

std::string factor_name(int factor, bool ph_named) {
    return factor == rugged_ph && !ph_named ? "mM" : std::string(ruggedness_factor_label(factor));
}

// Critical resolutions of the slot's simulated experiments (the study keeps slots 1..11).
std::vector<double> run_resolutions(int slot) {
    std::vector<double> rs;
    if (slot < 1 || slot > rugged_slots)
        return rs;
    const int n = std::clamp(ruggedness_run_count[slot], 0, max_rugged_points);
    for (int i = 1; i <= n; ++i)
        rs.push_back(rugged_rs(slot, i));
    return rs;
}

// Rs of a range end, to two decimals below 10 and to one from 10 on.
double shown_rs(double rs, bool truncate, double scale) {
    return (truncate ? std::trunc(scale * rs) : round_half_even(scale * rs)) / scale;
}

} // namespace

std::string robust_factor_title(const std::vector<double>& effects, bool ph_named) {
    const int factors = std::min<int>(static_cast<int>(effects.size()), rugged_factor_total);
    std::vector<bool> named(static_cast<std::size_t>(factors), false);
    std::string text;
    int count = 0;
    double first = 0;
    double below = 10000.0;
    for (int pass = 1; pass <= rugged_factor_total; ++pass) {
        // The strongest factor not yet named at or below the effect taken last (factors of equal
        // effect are each named).
        int pick = -1;
        for (int f = 0; f < factors; ++f) {
            const double e = effects[static_cast<std::size_t>(f)];
            if (!named[static_cast<std::size_t>(f)] && e > 0 && e <= below &&
                (pick < 0 || e > effects[static_cast<std::size_t>(pick)]))
                pick = f;
        }
        if (pick < 0)
            continue;
        const double e = effects[static_cast<std::size_t>(pick)];
        if (count == 0) {
            first = e;
        } else if (!(5 * e > first)) {
            continue; // too weak to name; the next pass finds no stronger one
        }
        text += (count == 0 ? "" : ",  ") + factor_name(pick + 1, ph_named);
        named[static_cast<std::size_t>(pick)] = true;
        below = e;
        ++count;
    }
    if (count == 0)
        return "No factor affects the Critical Rs";
    return (count == 1 ? "Factor affecting the Critical Rs is " : "Factors affecting the Critical Rs are ") +
           text;
}

void bar1(TForm1& form) {
    Ui::TForm1& f = *form.form();
    const int slot = column_slot;
    const bool slot_ok = per_slot<int>::contains(slot);
    const double target = slot_ok ? robust_target_resolution[slot] : 0.0;
    const int factor_count = slot_ok ? ruggedness_factor_count[slot] : 0;
    const std::vector<double> rs = run_resolutions(slot);
    const int runs = static_cast<int>(rs.size());
    f.erobusttargetrs->setText(text_of(format_general(target)));
    f.erobustminfactors->setText(text_of(format_general(factor_count)));
    f.erobustrsruns->setText(text_of(format_general(slot_ok ? ruggedness_run_count[slot] : 0)));

    // Range of the resolutions; a resolution of exactly 0 does not lower the minimum.
    double minimum = 1000.0;
    double maximum = 0;
    for (double r : rs) {
        if (r < minimum && r != 0)
            minimum = r;
        if (r > maximum)
            maximum = r;
    }
    const bool have_range = maximum >= minimum;
    const long long low_bin = trunc_int64(100 * minimum);
    // Bins of 0.01 from the smallest resolution; no more than the histogram holds.
    const int bins =
        have_range
            ? static_cast<int>(std::min<long long>(trunc_int64(100 * maximum) - low_bin + 1, histogram_bins))
            : 0;
    std::vector<int> counts(histogram_bins + 1, 0);
    int passing = 0;
    for (double r : rs) {
        const long long bin = std::clamp<long long>(trunc_int64(100 * r) - low_bin + 1, 1, histogram_bins);
        ++counts.at(static_cast<std::size_t>(bin));
        if (r >= target)
            ++passing;
    }

    // Factor chart: one bar per factor with an effect, named under the bar.
    toolkit::Chart& factors = *f.Chart6;
    toolkit::ChartSeries& effect_bars = bar_series(factors, "BarSeries2", palette::factor_bar);
    effect_bars.clear();
    effect_bars.setMarksVisible(true);
    effect_bars.setBarWidthPercent(30);
    for (toolkit::ChartAxis* axis : {&factors.bottomAxis(), &factors.leftAxis()})
        axis->setAutomatic(false);
    factors.bottomAxis().setTitle(QStringLiteral("Robust Factors"));
    set_axis_range(factors.bottomAxis(), 0, factor_count + 1);
    set_axis_range(factors.leftAxis(), 0, 45);
    std::vector<double> effects;
    double largest = 0;
    int k = 0;
    for (int factor = 1; factor <= rugged_factor_total; ++factor) {
        const double e = rugged_effect(factor, factor);
        effects.push_back(e);
        if (!(e > 0))
            continue;
        effect_bars.addXY(++k, e, text_of(factor_name(factor, library_ph_on)));
        largest = std::max(largest, e);
    }
    if (largest > 0)
        set_axis_range(factors.leftAxis(), 0, 1.6 * largest);
    factors.leftAxis().setTitle(QStringLiteral("Effect on Rs"));
    const std::string factor_title = robust_factor_title(effects, library_ph_on);
    factors.setTitle({text_of(factor_title)});
    f.lrobustfrequency->setCaption(text_of(factor_title));

    // Frequency chart: the count of each 0.01 bin, below the target in one colour, at or above in another.
    toolkit::Chart& frequency = *f.Chart4;
    toolkit::ChartSeries& pass_bars = bar_series(frequency, "Series9", palette::passing_bar);
    toolkit::ChartSeries& fail_bars = bar_series(frequency, "Series10", palette::failing_bar);
    pass_bars.clear();
    fail_bars.clear();
    for (toolkit::ChartAxis* axis : {&frequency.bottomAxis(), &frequency.leftAxis()})
        axis->setAutomatic(false);
    frequency.bottomAxis().setTitle(QStringLiteral("Critical Pair Rs"));
    set_axis_range(frequency.leftAxis(), 0, 45);
    for (toolkit::ChartSeries* s : {&pass_bars, &fail_bars})
        s->setBarWidthPercent(1);
    int tallest = 0;
    for (int bin = 1; bin <= bins; ++bin) {
        const double x = static_cast<double>(low_bin + bin - 1) / 100.0;
        const int count = counts.at(static_cast<std::size_t>(bin));
        (x < target ? fail_bars : pass_bars).addXY(x, count);
        tallest = std::max(tallest, count);
    }
    f.eperrobustrsruns->setText(runs > 0 ? text_of(format_general(trunc_int(100.0 * passing / runs)))
                                         : QString());
    if (have_range)
        set_axis_range(frequency.bottomAxis(), trunc_int(10 * minimum) / 10.0 - 0.05,
                       trunc_int(10 * maximum) / 10.0 + 0.2);
    else
        set_axis_range(frequency.bottomAxis(), 0, std::max(1.0, 2 * target));
    set_axis_range(frequency.leftAxis(), 0, 5 * round_int(tallest / 5.0 + 1));
    frequency.leftAxis().setTitle(QStringLiteral("                    # of Experiments"));

    const double scale = maximum < 10 ? 100 : 10;
    const std::string range = have_range ? format_general(shown_rs(minimum, true, scale)) + "-" +
                                               format_general(shown_rs(maximum, false, scale))
                                         : "-";
    const double design = slot_ok ? group_min_resolution[slot][1] : 0.0;
    const std::string title = "Simulated Experiments                    Robust Rs Range  " + range + "     " +
                              "                Design Point Rs  " +
                              format_general(shown_rs(design, false, scale));
    frequency.setTitle({text_of(title)});
    f.lfrequency->setCaption(text_of(title));
}

} // namespace results
