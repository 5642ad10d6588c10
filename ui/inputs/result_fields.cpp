// The result-panel and two-dimensional GC fields as rows of the edit protocol, and the retention-time
// field of the results, which puts an out-of-range time on its nearer limit (min) instead of refusing.
#include "inputs/result_fields.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "lc/peak_of_interest.h"
#include "state/common_stuff.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "state/typed_constants.h"
#include "text/kept_value_ranges.h"

#include "results/result_statics.h"
#include "results/van_deemter_tables.h"
#include "toolkit/edit.h"

#include <algorithm>
#include <cmath>

namespace inputs::results_panel {
namespace {

engine::common_stuff& cs() {
    return *engine::engine_state;
}
double unitFactor() {
    return engine::pressure_unit_factor(cs().pres_select_mt);
}

// The compound of the first column's van Deemter chart, also kept per carrier gas (1 to 4); a slot
// without a gas keeps it for the chart alone.
void storePlotCompound(int, double x) {
    const int compound = cs().porder[engine::original_slot][plotPosition(x)];
    results::van_deemter_compound_2 = compound;
    results::van_deemter::fill_first_column(compound);
    const int gas = cs().gas[engine::original_slot];
    if (engine::plot_compound.contains(gas))
        engine::plot_compound[gas] = compound;
}

// The junction is the outlet of the first column and the inlet of the second.
void storeJunction(int, double x) {
    auto& c = cs();
    c.gauge_pi[engine::second_column_slot] = engine::pressure_from_display(x, c.pres_select_mt);
    c.po[engine::original_slot] = c.gauge_pi[engine::second_column_slot] + c.atm_pres[engine::original_slot];
    c.pi[engine::second_column_slot] = c.po[engine::original_slot];
    c.gauge_pi[engine::second_column_slot] = c.po[engine::original_slot] - c.atm_pres[engine::original_slot];
    c.gcxgc_junction_Pressure = c.gauge_pi[engine::second_column_slot];
}
void holdSecondInletPressure(int) {
    selectControlledQuantity(2, 1);
}

// The field's figure of the compound retention time held: that time rounded to the decimals shown.
bool showsTimeHeld(const std::string& text) {
    const std::string figure = engine::trimmed(text);
    const std::optional<double> v = engine::parse_number(figure);
    if (!v || figure.find_first_of("eE") != std::string::npos)
        return false;
    const std::size_t point = figure.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(figure.size() - point - 1);
    return std::fabs(*v - engine::org_ret_time) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
}

} // namespace

int plotPosition(double x) {
    return engine::round_int(x + 0.1);
}

const FieldRow ecriticalpairrs{"ecriticalpairrs", current_slot,
                               [](int) {
                                   const engine::value_range r = engine::critical_pair_rs_range();
                                   return Range{r.low, r.high};
                               },
                               [](int, double x) { engine::critical_pair_rs_shown = x; }, Recompute::Screen};
const FieldRow eno_injections{"eno_injections", current_slot,
                              [](int) {
                                  const engine::value_range r = engine::injection_count_range();
                                  return Range{r.low, r.high};
                              },
                              [](int, double x) { engine::no_injections = engine::round_int(x); },
                              Recompute::Screen,
                              // Injections are counted: a fraction is no number of injections.
                              [](int, double x) { return x != std::floor(x); }};
const FieldRow ehplot{"ehplot", current_slot,
                      [](int) {
                          return Range{1, static_cast<double>(cs().comp_no[engine::original_slot])};
                      },
                      storePlotCompound, Recompute::None};
const FieldRow ejunction_pressure{"ejunction_pressure",
                                  2,
                                  [](int) {
                                      const double f = unitFactor();
                                      return Range{f * (0.01 - (cs().atm_pres[engine::second_column_slot] -
                                                                cs().po[engine::second_column_slot])),
                                                   f * 433001};
                                  },
                                  storeJunction,
                                  Recompute::Translation,
                                  nullptr,
                                  holdSecondInletPressure};
const FieldRow ecycle_time{"ecycle_time", current_slot,
                           [](int) {
                               return Range{0.1, 100};
                           },
                           [](int, double) {}, Recompute::None};
const FieldRow eextralevels{"eextralevels", current_slot,
                            [](int) {
                                return Range{1, 4};
                            },
                            [](int, double x) { cs().max_extra_levels = engine::round_int(x); },
                            Recompute::Translation};

bool exitRetentionTime(toolkit::Edit& edit, const Check& check) {
    // Passed through, its figure of the time held left as the refresh wrote it, the field keeps that
    // time. The figure is rounded: a time just inside a limit may show past it (0.999 min, with the top
    // %B at the detector at 0.999154 min, shows 1.00), and the rounded figure is no time of the user's
    // to put on the limit. A figure left from another time still goes on the nearer limit.
    const std::string text = edit.text().toStdString();
    if (text == engine::saved_edit_text && showsTimeHeld(text))
        return false;
    // The field's check, except that a number outside the range goes on its nearer limit and is taken.
    const Check or_nearer_limit = [&check](toolkit::Edit& field, double low, double high) {
        const int refused = check(field, low, high);
        const std::optional<double> v = engine::parse_number(field.text().toStdString());
        if (refused == 0 || !v || !(low <= high))
            return refused;
        // A number the check refuses within the range (one a save cannot keep, 1E-300) is nearer
        // one limit too.
        const bool nearer_low = *v <= low || *v - low < high - *v;
        field.setText(QString::fromStdString(engine::format_general(nearer_low ? low : high)));
        return check(field, low, high);
    };
    // The latest time accepted is the end of the ramp's top %B at the detector; an isocratic run, whose
    // indicators take that end from the peak of interest itself, accepts any time up to its run time, so
    // that a time lowered once can be raised again.
    const double latest = cs().isocratic[engine::original_slot]
                              ? std::max(engine::display_end_time, engine::isocratic_time)
                              : engine::display_end_time;
    return exitField(edit, or_nearer_limit, Range{engine::method_table->lc_dead_time, latest},
                     engine::set_peak_of_interest) == Outcome::Changed;
}

QString extraLevelsShown() {
    return QString::fromStdString(engine::format_fixed(cs().max_extra_levels, 4, 0));
}

QString cycleTimeShown() {
    return QString::fromStdString(engine::format_fixed(cs().gcxgc_cycle_time, 6, 2));
}

} // namespace inputs::results_panel
