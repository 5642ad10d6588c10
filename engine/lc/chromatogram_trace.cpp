// The simulated chromatogram of a slot: the labelled peaks and their heights, each peak drawn as a
// tabulated shape on a grid of 2000 points, the label places above the trace and the label texts. Times in s
// (or %B x 60 in the elution %B view), heights in arbitrary signal units.
#include "lc/chromatogram_trace.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "lc/compound_loop.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/slot_roles.h"

#include <algorithm>
#include <cmath>

namespace engine {

const indexed_array<double, 1, 68> peak_profile{
    0.998, 0.995,  0.99,  0.983,  0.972, 0.958,  0.943,  0.929,  0.907,  0.887, 0.861,  0.841, 0.817,  0.792,
    0.763, 0.737,  0.707, 0.679,  0.652, 0.616,  0.586,  0.558,  0.526,  0.495, 0.468,  0.442, 0.41,   0.383,
    0.357, 0.333,  0.309, 0.287,  0.264, 0.242,  0.222,  0.204,  0.187,  0.171, 0.156,  0.142, 0.13,   0.117,
    0.104, 0.092,  0.083, 0.075,  0.066, 0.0583, 0.051,  0.045,  0.041,  0.037, 0.0325, 0.029, 0.0255, 0.0218,
    0.019, 0.0155, 0.012, 0.0085, 0.006, 0.0035, 0.0028, 0.0021, 0.0015, 0.001, 0.0006, 0.0002};

namespace {

// A slot's compound count as an index bound of the compound tables.
int compound_count(int slot) {
    return std::clamp(engine_state->comp_no[slot], 0, max_compounds);
}

// The compound at elution rank j of a slot; rank 0 is the hold-up peak (compound 0).
int compound_at(int slot, int j) {
    return j == 0 ? 0 : std::clamp(engine_state->porder[slot][j], 0, max_compounds);
}

// Largest half-width in points that changes the drawing: beyond it every profile step is the first.
constexpr double max_half_width = 1e7;

} // namespace

double labelled_peak_height(int C) {
    static constexpr double cycle[] = {200, 600, 300, 700, 400, 800, 500, 1000};
    return C >= 2 && C <= 9 ? cycle[C - 2] : 60.0;
}

void build_chrom_trace(chrom_trace_set& set, const trace_view& view, per_compound0<double>& peak_heights,
                       double& max_value, int& current_peak, per_compound0<std::string>& point_labels) {
    common_stuff& cs = *engine_state;
    const int s = view.slot;
    const int n = compound_count(s);
    const double tuf = view.time_unit_factor;
    const double b1 = method_table->level_setpoint[original_slot][1];
    const int kind = view.kind;
    const double start = view.start;
    const double display_end = view.end;
    const bool translator_view = view.translator_view;
    const bool elution_b_view = view.elution_b_view;

    // 1. In the translator layout with an elution %B view the peaks stand at their elution %B: the
    // retention times become %B x 60 (seconds of a %B axis) and every width 3.
    const bool by_elution_b = translator_view && elution_b_view;
    // A peak held at the elution mark has not eluted: it has no height, so it is neither drawn nor
    // labelled.
    per_compound0<bool> held{};
    for (int c = 1; c <= n; ++c)
        held[c] = held_at_mark(s, c);
    per_compound0<double> saved_ret{};
    per_compound0<double> saved_width{};
    if (by_elution_b)
        for (int c = 0; c <= n; ++c) {
            saved_ret[c] = cs.ret_comp[s][c];
            saved_width[c] = cs.width_comp[s][c];
            const double b = cs.elution_b[s][c] * 60;
            cs.ret_comp[s][c] = b == b1 ? b1 + 0.0001 : b;
            cs.width_comp[s][c] = 3.0;
        }
    const auto restore = [&] {
        if (by_elution_b)
            for (int c = 0; c <= n; ++c) {
                cs.ret_comp[s][c] = saved_ret[c];
                cs.width_comp[s][c] = saved_width[c];
            }
    };

    // 2, 3. Start from empty labels and a flat trace; the translation sits above the first trace.
    current_peak = 1;
    if (n == 1)
        cs.porder[s][1] = 1;
    for (int c = 1; c <= max_compounds; ++c) {
        set.label_x[c] = 0;
        set.label_y[c] = 0;
    }
    const double baseline = kind == 2 ? 1.15 * max_value : 0.0;
    for (int i = 1; i <= trace_points; ++i) {
        set.trace_x[i] = 0;
        set.trace_y[i] = baseline;
    }
    max_value = 0;

    if (n > 0) {
        // 5. Two-dimensional GC: the peaks are points of the two retention times, no signal.
        if (cs.gcxgc) {
            for (int i = 0; i <= trace_points; ++i)
                set.trace_x[i] = i;
            for (int j = 0; j <= n; ++j) {
                const int c = compound_at(s, j);
                if (c >= 1 && cs.bk[original_slot][c] <= -100)
                    continue;
                current_peak = c;
                set.label_y[c] = cs.ret_comp[second_column_slot][c];
                set.label_x[c] = cs.ret_comp[original_slot][c];
                point_labels[c] = format_fixed(c, 3, 0);
                max_value = std::max(max_value, set.label_y[c]);
            }
            for (int c = 0; c <= n; ++c)
                set.label_x[c] = trace_points * set.label_x[c] / display_end / tuf;
            restore();
            return;
        }

        // 6. Peak selection: with a gradient a peak is labelled when its elution %B (always that of
        // slot 1, so that both traces label the same compounds) stands far enough from the last
        // labelled one; with an isocratic method when it lies in the retention range of the display.
        const double low = view.gradient_low_b;
        const double high = view.gradient_high_b;
        const double W = high - low;
        double hmax = 0;
        int C = 1;
        double L = round_half_even(low);
        for (int j = 0; j <= n; ++j) {
            const int c = compound_at(s, j);
            current_peak = c;
            const double e1 = cs.elution_b[original_slot][c];
            const bool crowded =
                (L + 2 * (C - 1) * W / 100 >= e1 - 4 * W / 100) || (high <= e1 + 4 * W / 100);
            if (held[c] || (crowded && cs.gradient[original_slot])) {
                peak_heights[c] = 0;
            } else if (c >= 1 && (c < view.first_peak || c > view.last_early_peak) &&
                       cs.isocratic[original_slot]) {
                peak_heights[c] = 0;
            } else {
                ++C;
                peak_heights[c] = labelled_peak_height(C);
                L = round_half_even(e1);
            }
            hmax = std::max(hmax, peak_heights[c]);
            max_value = hmax;
        }
        for (int c = 0; c <= n; ++c)
            set.label_y[c] = peak_heights[c] + 0.05 * hmax;

        // 7. Translator layout: the last peak is not drawn, but its label height leaves room above
        // the tallest peak.
        if (translator_view) {
            const int c = compound_at(s, n);
            set.label_y[c] = set.label_y[c] + hmax + 0.10 * max_value - peak_heights[c];
            peak_heights[c] = 0;
        }

        // 8. Trace: E seconds (or %B-seconds) per point; the isocratic source trace is stretched so
        // that its last peak lines up with the translation's.
        double E = tuf * (display_end - start) / trace_points;
        if (translator_view && s != translated_slot && !elution_b_view)
            E *= view.iso_time_ratio;
        for (int i = 1; i <= trace_points; ++i)
            set.trace_x[i] = i;
        if (E > 0)
            for (int j = 0; j <= n; ++j) {
                const int c = compound_at(s, j);
                if (c >= 1 && cs.bk[s][c] <= -100)
                    continue; // no model data for the compound
                const double w = cs.width_comp[s][c];
                const double t = cs.ret_comp[s][c];
                const double hw = round_half_even(1.4 * w / 2 / E);
                const int h = hw >= 1 ? static_cast<int>(std::min(hw, max_half_width)) : 1;
                const double apex = round_half_even((t - tuf * start) / E + 0.5);
                set.label_x[c] = t;
                if (!(apex >= 1 && apex <= trace_points))
                    continue; // an apex off the grid adds nothing, nor do its flanks
                const int I = static_cast<int>(apex);
                const double height = peak_heights[c];
                set.trace_y[I] += height;
                // Profile samples every p seconds, interpolated at the offsets K x E of the points.
                const double p = 1.4 * w / 68 / 2;
                if (!(p > 0))
                    continue;
                for (int K = 1; K < h && I + K <= trace_points && I - K >= 1; ++K) {
                    const int M = static_cast<int>(68.0 * K / h);
                    double f = M == 0 ? 1 - K * E * (1 - peak_profile[1]) / p
                                      : peak_profile[M] -
                                            (K * E - M * p) * (peak_profile[M] - peak_profile[M + 1]) / p;
                    f = f > 0 ? std::min(f, 1.0) : 0.0;
                    const double v = height * f;
                    set.trace_y[I + K] += v;
                    set.trace_y[I - K] += v;
                    max_value = std::max(max_value, set.trace_y[I - K]);
                }
            }
    }

    // 9. Labels: grid positions, then each label just above the trace at its peak.
    for (int c = 0; c <= n; ++c)
        set.label_x[c] = trace_points * set.label_x[c] / display_end / tuf;
    for (int j = 0; j <= n; ++j) {
        const int c = compound_at(s, j);
        if (peak_heights[c] == 0)
            continue;
        const int a = std::max(1, round_int(set.label_x[c]));
        if (a <= trace_points) {
            const int next = round_index(set.label_x[c] + 1, 0, trace_points + 1);
            if (set.trace_y[a] > set.trace_y[next])
                set.label_y[c] = set.trace_y[a] + 0.03 * max_value;
            else if (set.label_y[c] < set.trace_y[next] + 0.04 * max_value)
                set.label_y[c] = set.trace_y[next] + 0.05 * max_value;
        }
        max_value = std::max(max_value, set.label_y[c]);
    }

    // 10. The slot keeps its retention times and widths.
    restore();
}

std::string peak_label_text(int slot, int c, int rank, const peak_label_choice& choice) {
    const common_stuff& cs = *engine_state;
    const double tuf = choice.time_unit_factor;
    std::string text = std::to_string(rank);
    if (c < 1)
        return text;
    if (choice.rs)
        text = format_fixed(cs.resolution[slot][c], 4, 1);
    if (choice.k)
        text = cs.gcxgc ? trimmed(format_fixed(cs.final_k_value[original_slot][c], 5, 2)) + " " +
                              trimmed(format_fixed(cs.final_k_value[second_column_slot][c], 5, 2))
                        : format_fixed(cs.final_k_value[slot][c], 5, 2);
    if (choice.time) {
        // The unit word stays " min" in every time unit.
        const double v = cs.ret_comp[slot][c] / tuf;
        text = format_fixed(v, 5, v < 1 ? 2 : 1) + " min";
    }
    if (choice.width)
        text = format_fixed(0.5885 * cs.width_comp[slot][c] / tuf, 5, 3); // width at half height
    if (choice.elution_b)
        text = format_fixed(cs.elution_b[slot][c], 5, 1) + " %B";
    if (choice.name)
        text = cs.comp_name[slot][c].str();
    return text;
}

void build_peak_labels(int slot, const peak_label_choice& choice, const per_compound0<double>& peak_heights,
                       per_compound0<std::string>& source_texts,
                       per_compound0<std::string>& translated_texts) {
    const int n = compound_count(slot);
    source_texts[0] = no_label;
    translated_texts[0] = no_label;
    auto& texts = slot == translated_slot ? translated_texts : source_texts;
    for (int j = 1; j <= n; ++j) {
        const int c = compound_at(slot, j);
        std::string text = peak_label_text(slot, c, j, choice);
        if (slot == original_slot && peak_heights[c] < 1)
            text = no_label;
        if (slot == translated_slot && source_texts[c] == no_label)
            text = no_label;
        texts[c] = text;
    }
}

} // namespace engine
