// Simulated chromatogram traces of the result chart: the engine's trace (lc/chromatogram_trace.h) of
// the slot shown over the chart's x range, and its label texts (rank, Rs, k, retention time,
// half-height width, %B, name) in the label choice of the chart's menu.
#include "results/chrom_trace.h"

#include "lc/chromatogram_trace.h"
#include "lc/translation_indicators.h"
#include "main/window_statics.h"
#include "state/common_stuff.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include <algorithm>
#include <memory>

namespace results {

using namespace engine;

namespace {

// How the result chart views the trace of a slot.
trace_view chart_view(int slot, int kind, double start) {
    trace_view view;
    view.slot = slot;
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
    return view;
}

} // namespace

max_comp_reals build_chrom_trace(chrom_trace_set& set, int kind, double start) {
    window_state::traced_peak_count = engine_state->comp_no[original_slot];
    engine::build_chrom_trace(set, chart_view(column_slot, kind, start), peak_heights, chart_max_value,
                              current_peak, source_label_texts);
    return peak_heights;
}

trace_measure measure_chrom_trace(int slot, int kind, double start) {
    // A trace set holds some 256 kB: its own, off the stack.
    const auto set = std::make_unique<chrom_trace_set>();
    trace_measure out;
    int last_peak = 0;
    per_compound0<std::string> point_labels;
    engine::build_chrom_trace(*set, chart_view(slot, kind, start), out.heights, out.band, last_peak,
                              point_labels);
    const int n = std::clamp(engine_state->comp_no[slot], 0, max_compounds);
    for (int c = 0; c <= n; ++c)
        out.band = std::max(out.band, set->label_y[c]);
    return out;
}

namespace {

// The label choice of the chart's menu.
engine::peak_label_choice label_choice() {
    engine::peak_label_choice choice;
    choice.rs = label_by_rs;
    choice.k = label_by_k;
    choice.time = time_label_mode;
    choice.width = width_label_mode;
    choice.elution_b = label_by_elution_b;
    choice.name = label_by_name;
    choice.time_unit_factor = time_unit_factor;
    return choice;
}

} // namespace

std::string peak_label_text(int slot, int c, int rank) {
    return engine::peak_label_text(slot, c, rank, label_choice());
}

void build_peak_labels(int slot) {
    engine::build_peak_labels(slot, label_choice(), peak_heights, source_label_texts, translated_label_texts);
}

} // namespace results
