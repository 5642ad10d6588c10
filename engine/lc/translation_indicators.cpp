// Grading of an LC method translation (slot 1 to slot 54): the translated time of a peak of interest
// (min), its accepted range, the peaks at risk of changing elution order, a severity 0..4, reference
// peaks, solvent usage of both methods (mL) and the translated isocratic run time (min).
#include "lc/translation_indicators.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "lc/compound_loop.h"
#include "lc/peak_of_interest.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

namespace engine {

int top_level = 1;
double gradient_low_b = 0.0;
double gradient_high_b = 0.0;
double gradient_b_span = 0.0;
int order_risk_peak = 0;
int order_ok_peak = 1;
bool order_not_checked = false;
bool order_past_eluted = false;
int last_early_peak = 1;
int reference_peak = 1;
double solvent_usage_original = 0.0;
double solvent_usage_translated = 0.0;
double translated_ret_time = 0.0;
double translated_isocratic_time = 0.0;

namespace {

// Level time of a slot; level 0 is the start of the run.
double time_at(int slot, int L) {
    return L >= 1 && L <= max_levels ? method_table->level_time[slot][L] : 0.0;
}

// How far the order-safe peak lies beyond the last peak that kept its elution %B, by how many peaks
// there are before it and by how much more the translated system delays the gradient (e).
int widen_order_ok_peak(int w, int e) {
    if (w > 200) {
        e = round_int(e / 6.0);
    } else if (w > 180) {
        w -= 1;
        e = round_int(e / 5.0);
    } else if (w > 160) {
        e = round_int(e / 4.0);
    } else if (w > 140) {
        w += 1;
        e = round_int(e / 3.0);
    } else if (w > 120) {
        w += 3;
        e = round_int(e / 3.0);
    } else if (w > 100) {
        w += 4;
        e = round_int(e / 2.0);
    } else if (w > 80) {
        w += 5;
    } else if (w > 60) {
        w += 6;
    } else if (w > 40) {
        w += 7;
    } else {
        w += 8;
    }
    w += e;
    if (w > 75)
        w += round_int(e / 1.5);
    else if (w > 50)
        w += round_int(1.5 * e);
    else
        w += 3 * e;
    return w;
}

// The method's own scale: the dead time changes by t0_54 / t0_1 and the retention factor by the ratio
// of the columns' p values.
double own_scale() {
    const common_stuff& cs = *engine_state;
    double p_ratio = cs.p_value[translated_slot] / cs.p_value[original_slot];
    if (!(p_ratio > 0 && std::isfinite(p_ratio)))
        p_ratio = 1; // columns without a p value: the dead times alone
    return method_table->level_dead_time[translated_slot][1] /
           method_table->level_dead_time[original_slot][1] * p_ratio;
}

// A translated isocratic run time to 0.1 min; a run shorter than a minute keeps two significant
// digits, so that a short, narrow column never shows a run of no length.
double rounded_run_time(double t_min) {
    const double tenths = round_half_even(10 * t_min) / 10;
    if (!(t_min > 0) || !std::isfinite(t_min) || tenths >= 1)
        return tenths;
    const double scale = std::pow(10.0, 1 - std::floor(std::log10(t_min)));
    return round_half_even(t_min * scale) / scale;
}

// How much longer the original's last early peak is retained than the translation's, r1 / r54: the
// isocratic run scales by it. A peak held at the mark in either method has no such ratio: the method's
// own scale stands for it, the hold-up times' ratio and that of the columns' p values.
double early_peak_ratio() {
    const common_stuff& cs = *engine_state;
    const int L = std::clamp(last_early_peak, 0, max_compounds);
    if (!held_at_mark(original_slot, L) && !held_at_mark(translated_slot, L))
        return cs.ret_comp[original_slot][L] / cs.ret_comp[translated_slot][L];
    return 1 / own_scale();
}

} // namespace

void calc_translation_indicators() {
    common_stuff& cs = *engine_state;
    const auto& b1 = method_table->level_setpoint[original_slot];
    const auto& flow = method_table->level_flow;
    const double t0_1 = method_table->level_dead_time[original_slot][1];
    const double t0_54 = method_table->level_dead_time[translated_slot][1];
    auto& r1 = cs.ret_comp[original_slot];
    auto& r54 = cs.ret_comp[translated_slot];
    const auto& eb1 = cs.elution_b[original_slot];
    const auto& eb54 = cs.elution_b[translated_slot];
    const int m = std::clamp(cs.max_pres_level2[original_slot], 0, max_levels);
    const int n = std::clamp(cs.comp_no[original_slot], 0, max_compounds);

    // A time not set is worked out at 999 min and still reads as not set at the end, unless it is put
    // on a limit; a set time, 999 or 1000 min as any other, is worked out as it is.
    bool unset = peak_of_interest_unset();
    double interest_min = peak_of_interest_worked_min();

    top_level = 1;
    if (!cs.isocratic[original_slot])
        for (int L = 2; L <= m; ++L)
            if (!(b1[top_level] > b1[L]))
                top_level = L;

    // The highest %B leaves the pump at the start of segment top_level and reaches the detector
    // one dead time and one dwell time later.
    display_end_time = m == 1 ? interest_min
                              : time_at(original_slot, top_level - 1) + t0_1 +
                                    cs.dwell_volume[original_slot] / flow[original_slot][1];
    int k_last = 1;
    for (int i = 1; i <= n; ++i)
        if (!(r1[i] / 60 > display_end_time))
            k_last = i;
    if (display_end_time < interest_min) {
        set_peak_of_interest(time_at(original_slot, top_level - 1));
        interest_min = org_ret_time;
        unset = false;
    }
    if (!(interest_min >= t0_1)) {
        set_peak_of_interest(t0_1);
        interest_min = org_ret_time;
        unset = false;
    }

    gradient_low_b = b1[1];
    gradient_high_b = b1[top_level];

    double scale = b1[1];
    for (int i = 1; i <= n; ++i)
        if (!std::isnan(scale) && (std::isnan(eb1[i]) || eb1[i] > scale))
            scale = eb1[i];

    // Early peaks whose elution %B moves with the translation may change places. A peak held at the
    // mark in either method has not eluted there: it takes no part in the order check.
    const auto held = [](int c) {
        return c >= 1 && (held_at_mark(original_slot, c) || held_at_mark(translated_slot, c));
    };
    order_risk_peak = 0;
    int w = 0;
    int checked = 0;
    for (int i = 1; i <= std::min(std::max(k_last, 1), n); ++i) {
        if (held(i))
            continue;
        ++checked;
        const double d = std::fabs(eb1[i] - eb54[i]);
        if (order_risk_peak == 0 && w == 0 && !(r1[i] / 60 >= display_end_time) &&
            !(eb1[i] <= 0.02 * scale + b1[1]) && !(d < 0.9))
            order_risk_peak = i;
        if (w == 0 && !(d >= 0.7) && !(eb1[i] <= b1[1] + 5))
            w = i;
    }
    int e = 1;
    if (w == 0)
        w = 1;
    if (w > 1) {
        const double u54 = cs.u[translated_slot], u1 = cs.u[original_slot];
        const double q54 = cs.dwell_volume[translated_slot] / (u54 * u54);
        const double q1 = cs.dwell_volume[original_slot] / (u1 * u1);
        e = q1 > q54 ? 3 : round_int((q54 - q1) / (0.0015 * u54 * u54));
        if (e < 1)
            e = 1;
    }
    w = widen_order_ok_peak(w, e);
    if (w > n)
        w = n;
    // The order cannot be checked in a gradient where no early peak elutes in both methods: the check
    // has no peak to read.
    order_not_checked = m > 1 && n > 0 && checked == 0;
    // A held order-safe peak has no time nor %B to show. The order holds from the next peak that elutes
    // in both methods; where none follows, the order-safe peak lies past every peak that elutes, the
    // order may change throughout the gradient, and the last peak eluted in both stands for it.
    order_past_eluted = false;
    if (!order_not_checked && held(w)) {
        int next = w;
        while (next <= n && held(next))
            ++next;
        if (next <= n) {
            w = next;
        } else {
            order_past_eluted = true;
            while (w > 1 && held(w))
                --w;
        }
    }
    order_ok_peak = w;

    gradient_b_span = b1[top_level] - b1[1];

    translation_quality = 0;
    if (order_not_checked || (order_risk_peak > 0 && order_past_eluted)) {
        translation_quality = 4;
    } else if (order_risk_peak > 0) {
        const double x = eb1[std::max(order_ok_peak, 1)] - b1[1];
        if (!(x <= 0.5 * gradient_b_span))
            translation_quality = 4;
        else if (x > 0.25 * gradient_b_span)
            translation_quality = 3;
        else if (x > 0.125 * gradient_b_span)
            translation_quality = 2;
        else
            translation_quality = 1;
    }

    last_early_peak = 1;
    for (int i = 1; i <= n; ++i) {
        if (m == 1) {
            if (r1[i] <= 600 * t0_1)
                last_early_peak = i; // within ten dead times, s
        } else if (!(eb1[i] >= gradient_b_span)) {
            last_early_peak = i;
        }
    }

    reference_peak = 1;
    const double mid_b = (gradient_low_b + gradient_high_b) / 2;
    for (int i = 1; i <= n; ++i) {
        if (m == 1) {
            // A peak without a resolution (the last one, or one still on the column) is no reference.
            if (!(r1[i] / 60 > display_end_time / 2) && !(cs.resolution[original_slot][i] <= 0) &&
                !(cs.resolution[translated_slot][i] <= 0))
                reference_peak = i;
            continue;
        }
        if (eb1[i] > mid_b)
            break;
        if (!(cs.resolution[original_slot][i] <= 0) && !(cs.resolution[translated_slot][i] <= 0))
            reference_peak = i;
    }

    if (cs.gradient[original_slot]) {
        const int m54 = std::clamp(cs.max_pres_level2[translated_slot], 0, max_levels);
        solvent_usage_translated =
            no_injections * flow[translated_slot][1] * time_at(translated_slot, m54 - 1);
        solvent_usage_original = no_injections * flow[original_slot][1] * time_at(original_slot, m - 1);
    } else {
        solvent_usage_translated =
            rounded_run_time(isocratic_time / early_peak_ratio()) * flow[translated_slot][1] * no_injections;
        solvent_usage_original = no_injections * flow[original_slot][1] * isocratic_time;
    }

    // The peak of interest between the two compounds that bracket it. A compound held at the mark in
    // either method brackets nothing: the peak then moves with the method's own scale, as one that no
    // compound follows, and the retention times stay as simulated.
    int i = 1;
    while (i <= n && r1[i] / 60 <= interest_min)
        ++i;
    const bool bracket_held = i <= n && (held(i) || held(i - 1));
    auto c1 = r1;
    auto c54 = r54;
    if (!cs.isocratic[original_slot] && i > 15 && !bracket_held) {
        const double p = round_half_even(display_end_time / 10);
        if (!((p + 3) * (r1[i - 1] - r1[i - 2]) + r1[i - 1] <= 60 * display_end_time)) {
            // Late compounds beyond the top of the gradient are replaced by a straight continuation
            // of the earlier ones, in the copies only: the compounds keep their simulated times, so
            // that the peak table shows them and a second pass over the same simulation (a refresh,
            // a reopened save) finds the same peak of interest.
            for (auto* r : {&c1, &c54}) {
                auto& rr = *r;
                for (int j = i - 1; j <= i + 1 && j <= n; ++j)
                    rr[j] = 2 * rr[j - 1] - rr[j - 2];
            }
        }
    }
    const double beyond_t0 = (interest_min - t0_1) * 60;
    // The method's own scale: the dead time changes by t0_54 / t0_1 and the retention factor by the
    // ratio of the columns' p values. An isocratic peak moves exactly so, and so does a peak that no
    // compound follows: extrapolating from the last two compounds would hang the peak on their small
    // (or no) difference in retention.
    const double retention_scale = own_scale();
    if (n == 0 || cs.isocratic[original_slot] || i > n || bracket_held) {
        translated_ret_time = t0_54 + beyond_t0 / 60 * retention_scale;
    } else if (i == 1 || n == 1) {
        translated_ret_time = t0_54 + beyond_t0 / (c1[1] - 60 * t0_1) * (c54[1] - 60 * t0_54) / 60;
    } else {
        // Between the two compounds that bracket the peak.
        translated_ret_time = c54[i - 1] / 60 + (60 * interest_min - c1[i - 1]) / (c1[i] - c1[i - 1]) *
                                                    (c54[i] - c54[i - 1]) / 60;
    }
    // Bracketing compounds that left no time between them (both still on the column): the peak
    // moves with the method's own scale.
    if (!std::isfinite(translated_ret_time))
        translated_ret_time = t0_54 + beyond_t0 / 60 * retention_scale;

    if (unset)
        display_end_time = 1000; // no latest time either, as no time is set
    translated_isocratic_time = rounded_run_time(isocratic_time / early_peak_ratio());
}

} // namespace engine
