// The simulated chromatogram of a slot as the result chart draws it: each peak from its retention
// time and base width (s) as a tabulated peak shape on a grid of 2000 points, the selection and
// heights of the labelled peaks and the place of each label. In two-dimensional GC the peaks are
// points of their two retention times.
#pragma once

#include "base/indexed_array.h"

#include <string>

namespace engine {

// Points of a simulated trace; the trace tables hold 8001 values, of which points 1..2000 are drawn
// and point 2001 (always 0) is read as the neighbour of the last one.
constexpr int trace_points = 2000;
constexpr int trace_buffer_size = 8001;

// One simulated chromatogram. label_x per compound holds first the retention time (s), then the grid
// position (points), then the chart x; label_y per compound the label height; trace_x and trace_y per
// point the point number (then chart x) and the summed signal.
struct chrom_trace_set {
    indexed_array<double, 0, trace_buffer_size - 1> label_x;
    indexed_array<double, 0, trace_buffer_size - 1> label_y;
    indexed_array<double, 0, trace_buffer_size - 1> trace_x;
    indexed_array<double, 0, trace_buffer_size - 1> trace_y;
};

// The falling half of a peak from its apex to the end of its half-width, in 68 equal steps, as a
// fraction of the apex height.
extern const indexed_array<double, 1, 68> peak_profile;

// Height of the C-th labelled peak (C counted from 2): a cycle of eight heights so that the labels of
// neighbouring peaks stand apart, then 60 for every later one.
double labelled_peak_height(int C);

// What the chart shows of a slot's chromatogram: kind 1 the method to be translated, 2 the
// translation (drawn above the first); the x range start..end in display units (minutes, seconds or
// %B) with time_unit_factor seconds a unit; the translator layout and its elution %B view; the %B
// range of the gradient (the peaks labelled stand apart in elution %B); the peaks of an isocratic
// display range; and the stretch of the isocratic source trace in the translator layout.
struct trace_view {
    int slot = 1;
    int kind = 1;
    double start = 0;
    double end = 0;
    int time_unit_factor = 60;
    bool translator_view = false;
    bool elution_b_view = false;
    double gradient_low_b = 0;
    double gradient_high_b = 0;
    int first_peak = 1;
    int last_early_peak = 0;
    double iso_time_ratio = 1.0;
};

// Fills one trace set for view.slot. peak_heights receives each compound's peak height; max_value
// (the translation is drawn 1.15 times its value above the first trace) becomes the running maximum
// of the trace and label heights; current_peak the last compound handled. In two-dimensional GC each
// point's label in point_labels becomes its compound number. In the translator layout with an
// elution %B view the slot's retention times and widths are worked on as elution %B x 60 and width 3,
// and put back before it returns.
void build_chrom_trace(chrom_trace_set& set, const trace_view& view, per_compound0<double>& peak_heights,
                       double& max_value, int& current_peak, per_compound0<std::string>& point_labels);

} // namespace engine
