// Translation of the LC method of the source slot (slot 1) to the column and conditions of slot 54:
// injection volume (µL), flow program (mL/min), gradient times (min), dwell-volume compensation (mL)
// and the rounding of the translated level times.
#include "lc/method_translation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/numeric.h"
#include "lc/dead_times.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

namespace engine {

double translated_flow_ratio = 0.0;
double translated_initial_hold = 0.0;
int dwell_raise_limit = 0;
int dwell_cut_limit = 0;

namespace {

double sq(double x) {
    return x * x;
}

// Level time of a slot; a level before the first counts as the start of the run.
double time_at(int slot, int L) {
    return L >= 1 ? method_table->level_time[slot][L] : 0.0;
}

int level_count(int slot) {
    return std::clamp(engine_state->max_pres_level2[slot], 0, max_levels);
}

// A change of the method to be translated, of either column, flow or dwell volume makes another
// translation: it starts without the nudges of the one before. The arrows and the reader of a saved
// translation adopt the translation that follows them.
void forget_nudges_of_another_translation(double dt) {
    dwell_nudge_base now;
    now.levels = level_count(translated_slot);
    for (int L = 1; L <= std::min(now.levels + 1, max_levels); ++L) {
        now.b[L - 1] = std::bit_cast<std::uint64_t>(method_table->level_setpoint[translated_slot][L]);
        now.t[L - 1] = std::bit_cast<std::uint64_t>(method_table->level_time[translated_slot][L]);
    }
    now.dt = std::bit_cast<std::uint64_t>(dt);
    if (!adopt_nudges && !(now == nudged_translation))
        dwell_shift_1 = dwell_shift_2 = 0;
    adopt_nudges = false;
    nudged_translation = now;
}

} // namespace

void translate_injection_volume() {
    common_stuff& cs = *engine_state;
    const int c = column_slot;
    double v = cs.lc_inj_vol[c] * (sq(cs.u[translated_slot]) * cs.lengths[translated_slot]) /
               (sq(cs.u[c]) * cs.lengths[c]);
    if (!(v >= 0.01))
        v = 0.01;
    cs.lc_inj_vol[translated_slot] = v;
}

double rounded_translated_flow(double source_flow_mL_min, double factor) {
    double flow = round_half_even(100 * source_flow_mL_min * factor) / 100;
    if (flow < 0.2)
        flow = round_half_even(1000 * source_flow_mL_min * factor) / 1000;
    if (flow < 0.05)
        flow = round_half_even(10000 * source_flow_mL_min * factor) / 10000;
    // A flow that four decimals show with fewer than two digits keeps two significant digits: a
    // rounded flow of 0 would stretch every translated time beyond any number.
    const double exact = source_flow_mL_min * factor;
    if (flow < 0.005 && exact > 0 && std::isfinite(exact)) {
        const double scale = std::pow(10.0, 1 - std::floor(std::log10(exact)));
        flow = round_half_even(exact * scale) / scale;
    }
    return flow;
}

double direct_translated_flow() {
    const common_stuff& cs = *engine_state;
    const int src = translation_source_slot;
    // The particle-size ratio always comes from the method to be translated.
    const double f =
        sq(cs.u[translated_slot] / cs.u[src]) * std::sqrt(cs.df[original_slot] / cs.df[translated_slot]);
    return rounded_translated_flow(method_table->level_flow[src][1], f);
}

void translate_flow() {
    const common_stuff& cs = *engine_state;
    const int src = translation_source_slot;
    auto& flow = method_table->level_flow;
    // Under the Custom goal the chromatographer's own flow stays as they set it.
    const bool own_flow_kept = translated_flow_typed && cs.custom[original_slot];
    if (!keep_translated_flow && !own_flow_kept) {
        flow[translated_slot][1] = direct_translated_flow();
        translated_flow_typed = false;
    }
    translated_flow_ratio = flow[translated_slot][1] / flow[src][1];
    for (int L = 2; L <= max_levels; ++L)
        flow[translated_slot][L] = flow[src][L] * translated_flow_ratio;
}

void translate_gradient_times() {
    common_stuff& cs = *engine_state;
    const int src = translation_source_slot;
    auto& b = method_table->level_setpoint;
    auto& t = method_table->level_time;
    const auto& flow = method_table->level_flow;
    cs.max_pres_level2[translated_slot] = cs.max_pres_level2[src];
    gradient_time_ratio = (sq(cs.u[translated_slot]) * cs.lengths[translated_slot]) /
                          (sq(cs.u[src]) * cs.lengths[src]) * flow[src][1] / flow[translated_slot][1] *
                          cs.p_value[translated_slot] / cs.p_value[src];
    // Two levels beyond the count, for the hold that the dwell compensation may insert.
    const int last = std::min(level_count(1) + 2, max_levels);
    for (int L = 1; L <= last; ++L) {
        b[translated_slot][L] = b[src][L];
        t[translated_slot][L] = t[src][L] * gradient_time_ratio;
    }
    translated_initial_hold = b[translated_slot][1] == b[translated_slot][2] ? t[translated_slot][1] : 0.0;
}

void adopt_dwell_nudges() {
    adopt_nudges = true;
}

void forget_dwell_nudge_translation() {
    nudged_translation = {};
    adopt_nudges = false;
}

void compensate_dwell_volume() {
    common_stuff& cs = *engine_state;
    dwell_raise_limit = dwell_cut_limit = 0;
    if (cs.isocratic[column_slot]) {
        // An isocratic method has no gradient to nudge.
        dwell_shift_1 = dwell_shift_2 = 0;
        return;
    }
    const int src = translation_source_slot;
    const int saved = column_slot;
    column_slot = src;
    calc_dead_times();
    column_slot = translated_slot;
    calc_dead_times();
    column_slot = saved;

    auto& b = method_table->level_setpoint[translated_slot];
    auto& t = method_table->level_time[translated_slot];
    const auto& flow = method_table->level_flow;
    const auto& dead = method_table->level_dead_time;
    // Dwell times in column dead times of each system.
    const double a = cs.dwell_volume[src] / flow[src][1] / dead[src][1];
    const double bb = cs.dwell_volume[translated_slot] / flow[translated_slot][1] / dead[translated_slot][1];
    const double dt = (a - bb) * dead[translated_slot][1];
    forget_nudges_of_another_translation(dt);
    if (!(dt <= -0.01 || dt >= 0.01)) {
        dwell_shift_1 = dwell_shift_2 = 0;
        return;
    }

    int& count = cs.max_pres_level2[translated_slot];
    const double hold = translated_initial_hold;
    if (hold == 0 && dt >= 0.01) {
        // Insert an isocratic hold of dt at the start %B; every later level moves dt later. A
        // gradient of 16 levels has no room for it and is left as it is.
        const int n = level_count(src);
        if (n >= 1 && n < max_levels) {
            b[n + 1] = b[n];
            t[n + 1] = t[n] + dt; // the run end moves with the rest
            for (int L = n - 1; L >= 1; --L) {
                b[L + 1] = b[L];
                t[L + 1] = t[L] + dt;
            }
            t[1] = dt;
            count = n + 1;
        }
    }
    if (hold > 0 && hold + dt > 0.01)
        for (int L = 1; L <= level_count(translated_slot) - 1; ++L)
            t[L] += dt;
    if (hold > 0 && hold + dt <= 0.01) {
        // The hold shrinks to nothing: its level goes and the later times move back by its length. A
        // run end after the last ramp's end moves back with them; one the method leaves at 0, or
        // anywhere before that end, ends nothing (the simulation ends with the last ramp) and stays
        // as it is: moved back, it would fall below 0.
        const int n = level_count(translated_slot);
        const bool run_end_after_ramps = n >= 2 && t[n] >= t[n - 1];
        for (int L = 1; L <= n - 1; ++L) {
            b[L] = b[L + 1];
            t[L] = t[L + 1] - (L == n - 1 && !run_end_after_ramps ? 0 : hold);
        }
        count = std::max(count - 1, 1);
    }
    translated_initial_hold = hold + dt;

    // A translated system that delays the gradient more than the source: the user may raise the start
    // %B and cut time from the first segment instead (needs room for one more level).
    const int n = level_count(translated_slot);
    if (!(translated_initial_hold <= -0.05 && dt <= -0.05 && n >= 2 && n < max_levels)) {
        dwell_shift_1 = dwell_shift_2 = 0;
        return;
    }
    // The raise ends at the %B the first ramp reaches (the ramp then becomes a hold there); a falling
    // first segment takes none. The cut leaves the first ramp at least 0.1 min.
    const double rise = b[2] - b[1];
    dwell_raise_limit = rise >= 0 ? static_cast<int>(std::floor(std::min(rise, 100.0) + 1e-9)) : 0;
    dwell_cut_limit = t[1] >= 0.1 ? static_cast<int>(std::floor(std::min(10 * t[1], 202.0) - 1 + 1e-9)) : 0;
    dwell_shift_1 = std::clamp(dwell_shift_1, 0, dwell_raise_limit);
    dwell_shift_2 = std::clamp(dwell_shift_2, 0, dwell_cut_limit);
    if (dwell_shift_1 == 0 && dwell_shift_2 == 0)
        return;

    // The cut shortens the first ramp; every later level moves with its end, so that the program
    // keeps its shape (the run end stays).
    for (int L = 1; L <= n - 1; ++L)
        t[L] -= 0.1 * dwell_shift_2;
    // In a two-level program the level after the ramp is the run end, which a method may leave at 0
    // (the simulation ends with the last ramp): a run end before the ramp's end counts as that end.
    if (n == 2 && !(t[2] >= t[1]))
        t[2] = t[1];
    // Every level moves up one place: the first ramp now ends at level 2, and level 1 runs from the
    // raised start to a split at half the extra delay, at most half the ramp.
    for (int L = n; L >= 1; --L) {
        b[L + 1] = b[L];
        t[L + 1] = t[L];
    }
    b[1] += dwell_shift_1;
    t[1] = std::min(round_half_even(10 * (-translated_initial_hold / 2)) / 10, 0.5 * t[2]);
    // The new level lies on the ramp from the raised start to the ramp's end, to the whole %B.
    const double share = t[2] > 0 ? t[1] / t[2] : 0.0; // a ramp without length: no split
    b[2] = b[1] + round_half_even((b[3] - b[1]) * share);
    count = n + 1;
}

void drop_duplicate_level() {
    common_stuff& cs = *engine_state;
    auto& b = method_table->level_setpoint[translated_slot];
    auto& t = method_table->level_time[translated_slot];
    const int n = level_count(translated_slot);
    for (int L = 1; L <= n - 1; ++L) {
        b[L] = b[L + 1];
        t[L] = t[L + 1];
    }
    cs.max_pres_level2[translated_slot] = std::max(n - 1, 1);
}

void round_translated_gradient() {
    const int src = translation_source_slot;
    auto& b = method_table->level_setpoint[translated_slot];
    auto& t = method_table->level_time[translated_slot];
    const int passes = level_count(translated_slot) - 1;
    int i = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        ++i;
        if (i < 1 || i + 1 > max_levels)
            break;
        const double raw = t[i];
        // Time the segment would need for a change of 100 %B, min; a segment without a %B change
        // is a hold and rounds like the shallowest ramp.
        double steep = 100;
        if (i == 1 && b[1] == b[2]) {
            if (i + 2 <= max_levels && b[3] != b[2])
                steep = std::fabs(100 / (b[3] - b[2]) * (t[2] - t[1]));
        } else if (i == 1) {
            steep = std::fabs(100 / (b[2] - b[1]) * t[1]);
        } else if (b[i + 1] != b[i]) {
            steep = std::min(100.0, std::fabs(100 / (b[i + 1] - b[i]) * (t[i] - t[i - 1])));
        }
        double per_min = 10;
        if (steep > 2 || std::isnan(steep))
            per_min = 10;
        else if (steep > 1)
            per_min = 20;
        else if (steep > 0.2)
            per_min = 100;
        else if (steep > 0.01)
            per_min = 1000;
        else if (steep > 0.001)
            per_min = 10000;
        else
            per_min = 100000;
        t[i] = round_half_even(raw * per_min) / per_min;

        if (i == 1 && b[1] == b[2]) {
            if (t[1] == 0) {
                // An initial hold of zero length: the next level becomes level 1.
                drop_duplicate_level();
                --i;
            }
        } else if (t[i] == 0) {
            t[i] = round_half_even(raw * 1000000) / 1000000;
        }

        const int n = level_count(translated_slot);
        // The translated method returns to the source's start %B and holds it: the return ramp keeps
        // its untranslated length.
        if (i >= 2 && i == n - 1 && b[i] == b[i + 1] &&
            b[i] == method_table->level_setpoint[original_slot][1]) {
            const int m = level_count(1);
            const double d = time_at(original_slot, m - 2) - time_at(original_slot, m - 3);
            const double e = 0.2 * (t[i] - t[i - 1]);
            if (d >= e)
                t[i] += d;
            t[i - 1] = time_at(translated_slot, i - 2) + d;
        }
        if (i >= 3 && t[i - 2] >= t[i - 1])
            t[i - 1] = t[i - 2] + 0.01;
    }

    // Level times must rise: a level that does not follow its predecessor gets the length of the
    // matching source segment, counted from the end of the program.
    const int n = level_count(translated_slot);
    const int n_src = level_count(src);
    for (int j = 2; j <= n - 1; ++j) {
        if (t[j - 1] < t[j])
            continue;
        const int k = j + n_src - n;
        t[j] = t[j - 1] + (time_at(src, k) - time_at(src, k - 1));
    }
}

void auto_translate_method() {
    const common_stuff& cs = *engine_state;
    if (column_slot != translated_slot && cs.method_translate)
        return;
    if (column_slot == second_column_slot && cs.dual_column)
        return;
    if (cs.method_translate && column_slot == translated_slot && !solid_core_edit_pending) {
        translate_flow();
        translate_gradient_times();
        compensate_dwell_volume();
        round_translated_gradient();
    }
}

} // namespace engine
