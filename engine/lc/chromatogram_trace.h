// The simulated chromatogram of a slot as the result chart draws it: each peak from its retention
// time and base width (s) as a tabulated peak shape on a grid of 2000 points, the selection and
// heights of the labelled peaks, the place of each label and what it says. In two-dimensional GC the
// peaks are points of their two retention times.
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

// Two blanks: a peak without a label.
inline const std::string no_label = "  ";

// What the peak labels say: one choice at a time (the later one of this list wins), none meaning the
// elution rank; times and widths in the display's time unit of time_unit_factor seconds.
struct peak_label_choice {
    bool rs = false;        // resolution to the next peak
    bool k = false;         // retention factor at elution (both columns in two-dimensional GC)
    bool time = false;      // retention time, always written with " min"
    bool width = false;     // width at half height
    bool elution_b = false; // %B at elution
    bool name = false;      // compound name
    int time_unit_factor = 60;
};

// The label text of compound c of a slot, rank being its elution rank; no blanking.
std::string peak_label_text(int slot, int c, int rank, const peak_label_choice& choice);

// Fills the label texts of a slot's peaks: the translated texts for the translated slot, else the
// source texts. A source peak (slot 1) lower than 1 and a translated peak whose source peak has no
// label get no label.
void build_peak_labels(int slot, const peak_label_choice& choice, const per_compound0<double>& peak_heights,
                       per_compound0<std::string>& source_texts,
                       per_compound0<std::string>& translated_texts);

} // namespace engine
