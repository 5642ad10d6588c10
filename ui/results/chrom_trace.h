// Simulated chromatogram traces of the result chart: the engine's trace of the slot shown over the
// chart's x range (each peak drawn from its retention time and base width as a tabulated peak shape
// on a grid of 2000 points, the labelled peaks and their heights), and the label texts (rank, Rs, k,
// retention time, half-height width, %B, name).
#pragma once

#include "results/result_statics.h"

#include "base/indexed_array.h"
#include "lc/chromatogram_trace.h"

#include <string>

namespace results {

// The trace itself is the engine's (lc/chromatogram_trace.h).
using engine::labelled_peak_height;
using engine::peak_profile;

// Fills one trace set for column_slot: kind 1 the method to be translated, 2 the translation (drawn
// above the first); start is display_start. Uses display_end and time_unit_factor; in the translator
// layout with an elution %B view it works on elution %B x 60 in place of the retention times and
// restores them before it returns. Returns the trace's peak heights, which it also leaves in
// peak_heights.
engine::max_comp_reals build_chrom_trace(chrom_trace_set& set, int kind, double start);

// What the trace of a slot measures, built apart from the chart's traces: each compound's peak height
// and how high its peaks and labels stand above its own baseline (a trace of kind 2 measured from a
// baseline of 0). Views the chart as build_chrom_trace does, and changes none of the chart's traces,
// heights, labels, running maximum or last compound.
struct trace_measure {
    engine::max_comp_reals heights{};
    double band = 0;
};
trace_measure measure_chrom_trace(int slot, int kind, double start);

// The label text of compound c of a slot as the current label choice writes it (the engine's
// peak_label_text), rank being its elution rank; no blanking.
std::string peak_label_text(int slot, int c, int rank);

// Fills the label texts of a slot's peaks: the translated texts for slot 54, else the source texts.
// A source peak without height and a translated peak whose source peak has no label get no label.
void build_peak_labels(int slot);

} // namespace results
