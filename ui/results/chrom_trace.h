// Simulated chromatogram traces of the result chart: each peak of a slot drawn from its retention time
// and base width (s) as a tabulated peak shape on a grid of 2000 points, the selection and heights of
// the labelled peaks, and the label texts (rank, Rs, k, retention time, half-height width, %B, name).
#pragma once

#include "results/result_statics.h"

#include "base/indexed_array.h"

#include <string>

namespace results {

// The falling half of a peak from its apex to the end of its half-width, in 68 equal steps, as a
// fraction of the apex height.
extern const engine::indexed_array<double, 1, 68> peak_profile;

// Height of the C-th labelled peak (C counted from 2): a cycle of eight heights so that the labels of
// neighbouring peaks stand apart, then 60 for every later one.
double labelled_peak_height(int C);

// Fills one trace set for column_slot: kind 1 the method to be translated, 2 the translation (drawn
// above the first); start is display_start. Uses display_end and time_unit_factor; in the translator
// layout with an elution %B view it works on elution %B x 60 in place of the retention times and
// restores them before it returns.
void build_chrom_trace(chrom_trace_set& set, int kind, double start);

// The label text of compound c of a slot as the current label choice writes it, rank being its
// elution rank; no blanking.
std::string peak_label_text(int slot, int c, int rank);

// Fills the label texts of a slot's peaks: the translated texts for slot 54, else the source texts.
// A source peak without height and a translated peak whose source peak has no label get no label.
void build_peak_labels(int slot);

} // namespace results
