// Steps of the method by one press: gradient level times (min), dwell offsets (%B points, tenths of a
// min), eluent-B share (%), column temperature (°C), pH and the translated flow (mL/min).
#include "lc/method_steps.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "lc/method_translation.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/kept_value_ranges.h"

#include <algorithm>

namespace engine {
namespace {

common_stuff& cs() {
    return *engine_state;
}
double& level_time(int s, int level) {
    return method_table->level_time[s][level];
}
double& level_flow(int s, int level) {
    return method_table->level_flow[s][level];
}
// x to the nearest tenth, halves to the even tenth.
double tenth(double x) {
    return round_half_even(x * 10) / 10;
}
// One press moves a level time by the slot's gradient step, in tenths of a minute. Until a method
// has been loaded or a design grid computed no step is chosen (0): the arrows then move by 0.1 min.
double step_min(int s) {
    return 0.1 * std::max(gradient_step[s], 1);
}
bool nudge(int& steps, int limit, int direction) {
    if (direction > 0 ? steps >= limit : steps <= 0)
        return false;
    steps += direction > 0 ? 1 : -1;
    adopt_dwell_nudges();
    return true;
}

} // namespace

// The comparisons are written so that a time that is no number lets the step happen. Their limits
// are inclusive and compared as the window writes them (as_shown): level times 0.4 and
// 0.6 min leave room for one step of 0.1 min, although 0.6 - 0.2 is 0.39999999999999997.
void step_level_time_up(int level) {
    const int s = column_slot;
    const double d = step_min(s);
    double& t = level_time(s, level);
    const bool last = cs().max_pres_level2[s] == level + 1;
    if (last || !(tenth(t) > as_shown(tenth(level_time(s, level + 1)) - 2 * d)))
        t = tenth(t) + d;
}

void step_level_time_down(int level) {
    const int s = column_slot;
    const double d = step_min(s);
    double& t = level_time(s, level);
    if (level == 1) {
        if (!(tenth(t) < as_shown(2 * d)))
            t -= d;
        return;
    }
    const double before = level_time(s, level - 1);
    const bool room =
        level == 2 ? !(t < as_shown(before + 2 * d)) : !(tenth(t) < as_shown(tenth(before) + 2 * d));
    if (room)
        t = tenth(t) - d;
}

// The nudges of a translation into a system with the longer dwell time go as far as the translation
// leaves room (dwell_raise_limit, dwell_cut_limit) and belong to it.
bool nudge_start_percent_b(int direction) {
    const int most = static_cast<int>(dwell_nudge_b_range().high); // as a saved text reads back
    return nudge(dwell_shift_1, std::min(dwell_raise_limit, most), direction);
}

bool nudge_level_times(int direction) {
    const int most = static_cast<int>(dwell_nudge_time_range().high);
    return nudge(dwell_shift_2, std::min(dwell_cut_limit, most), direction);
}

bool step_percent_b(int direction) {
    const int s = column_slot;
    double& b1 = cs().pb_Level[s][1];
    const double whole = round_half_even(b1);
    if (direction > 0 ? !(whole < 100) : !(whole > 0))
        return false;
    b1 = round_half_even(b1 + (direction > 0 ? 1 : -1));
    cs().pb_Level[s][2] = 100 - b1;
    return true;
}

void step_column_temperature(int direction) {
    double& temp = method_table->level_temp[column_slot][1];
    const value_range range = column_temperature_range();
    const double whole = round_half_even(temp);
    if (direction > 0 && whole < range.high)
        temp = whole + 1;
    if (direction < 0 && whole > range.low)
        temp = whole - 1;
    // A design point loaded since the last "Solve" no longer stands as it was.
    optimiser_result_shown = false;
}

void step_ph(int direction) {
    const int s = column_slot;
    double& ph = cs().ph_level[s][1];
    const auto& runs = library_condition_values_1[s];
    // A slot without pH runs of a library reads its first run.
    const int last_run = std::clamp(cs().slv_aa_runs[s], 1, 16);
    const double shown = tenth(ph);
    if (direction > 0 && shown < as_shown(runs[last_run] + 0.2))
        ph = shown + 0.1;
    if (direction < 0 && shown > as_shown(runs[1] - 0.2))
        ph = shown - 0.1;
}

void step_translated_flow(int direction) {
    double& flow = level_flow(translated_slot, 1);
    if (direction > 0) {
        flow = round_half_even(10 * flow + 0.51) / 10;
        return;
    }
    if (flow > 0.15)
        flow = std::max(round_half_even(10 * flow - 0.51) / 10, 0.1);
}

} // namespace engine
