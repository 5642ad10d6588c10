// Simulated chromatogram traces of the result chart: the engine's trace (lc/chromatogram_trace.h) of
// the slot shown, over the chart's x range, and the label texts (rank, Rs, k, retention time,
// half-height width, %B, name).
#include "results/chrom_trace.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "lc/chromatogram_trace.h"
#include "lc/translation_indicators.h"
#include "main/window_statics.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include <algorithm>
#include <cmath>

namespace results {

using namespace engine;

namespace {

// A slot's compound count as an index bound of the compound tables.
int compound_count(int slot) {
    return std::clamp(engine_state->comp_no[slot], 0, max_compounds);
}

// The compound at elution rank j of a slot; rank 0 is the hold-up peak (compound 0).
int compound_at(int slot, int j) {
    return j == 0 ? 0 : std::clamp(engine_state->porder[slot][j], 0, max_compounds);
}

} // namespace

void build_chrom_trace(chrom_trace_set& set, int kind, double start) {
    window_state::traced_peak_count = engine_state->comp_no[original_slot];
    trace_view view;
    view.slot = column_slot;
    view.kind = kind;
    view.start = start;
    view.end = display_end;
    view.time_unit_factor = time_unit_factor;
    view.translator_view = translator_view;
    view.elution_b_view = elution_b_view;
    view.gradient_low_b = gradient_low_b;
    view.gradient_high_b = gradient_high_b;
    view.first_peak = display_first_peak;
    view.last_early_peak = last_early_peak;
    view.iso_time_ratio = iso_time_ratio;
    engine::build_chrom_trace(set, view, peak_heights, chart_max_value, current_peak, source_label_texts);
}

std::string peak_label_text(int slot, int c, int rank) {
    const common_stuff& cs = *engine_state;
    const double tuf = time_unit_factor;
    std::string text = std::to_string(rank);
    if (c < 1)
        return text;
    if (label_by_rs)
        text = format_fixed(cs.resolution[slot][c], 4, 1);
    if (label_by_k)
        text = cs.gcxgc ? trimmed(format_fixed(cs.final_k_value[original_slot][c], 5, 2)) + " " +
                              trimmed(format_fixed(cs.final_k_value[second_column_slot][c], 5, 2))
                        : format_fixed(cs.final_k_value[slot][c], 5, 2);
    if (time_label_mode) {
        // The unit word stays " min" in every time unit.
        const double v = cs.ret_comp[slot][c] / tuf;
        text = format_fixed(v, 5, v < 1 ? 2 : 1) + " min";
    }
    if (width_label_mode)
        text = format_fixed(0.5885 * cs.width_comp[slot][c] / tuf, 5, 3); // width at half height
    if (label_by_elution_b)
        text = format_fixed(cs.elution_b[slot][c], 5, 1) + " %B";
    if (label_by_name)
        text = cs.comp_name[slot][c].str();
    return text;
}

void build_peak_labels(int slot) {
    const int n = compound_count(slot);
    source_label_texts[0] = no_label;
    translated_label_texts[0] = no_label;
    auto& texts = slot == translated_slot ? translated_label_texts : source_label_texts;
    for (int j = 1; j <= n; ++j) {
        const int c = compound_at(slot, j);
        std::string text = peak_label_text(slot, c, j);
        if (slot == 1 && peak_heights[c] < 1)
            text = no_label;
        if (slot == translated_slot && source_label_texts[c] == no_label)
            text = no_label;
        texts[c] = text;
    }
}

} // namespace results
