// The result chart "Translation Validation": the simulated chromatograms of the method to be
// translated (drawn upside down below) and of its translation (above), with their peak labels, on an
// axis of elution %B (gradient) or retention time (isocratic, minutes or seconds).
#pragma once

#include <string>
#include <vector>

class TForm1;

namespace results {

struct chart_point {
    double x = 0;
    double y = 0;
    std::string label;
};

// The points of the five drawn series of the result chart and the range of the (hidden) right axis
// they are drawn against.
struct result_traces {
    std::vector<chart_point> source_trace;      // Series2
    std::vector<chart_point> source_labels;     // Series1
    std::vector<chart_point> translated_trace;  // Series4
    std::vector<chart_point> translated_labels; // Series3
    std::vector<chart_point> order_labels;      // Series6: labels of peaks whose order may change
    double right_min = 0;
    double right_max = 0;
    bool right_max_set = false; // the maximum is taken: always after a full build
};

// Builds both traces and their labels for an x axis ending at bottom_max into `out`, whose point
// lists are emptied first and keep their room; leaves column_slot at 54, the translated heights in
// peak_heights, the elution order of slot 1 sorted and start_b_peak_count counted. The display range
// must be prepared (chromatogram does it).
void build_chromatogram_traces(double bottom_max, result_traces& out);

// The series of the result chart, created on first use: Series1..Series6 in list order, drawn
// against the right axis.
void attach_result_series(TForm1& form);

// Draws the traces of build_chromatogram_traces into the result chart.
void redraw_chrom(TForm1& form);

// Rebuilds the result chart: x range from the method of slot 1, hold-up peaks, titles, size and
// place of the chart and its scroll bars, the van Deemter layout when that view is on, the traces,
// the side axes and the %B axis. Leaves method_translate set and column_slot at 54 after a drawing.
void chromatogram(TForm1& form);

// Title lines under "Translation Validation" by the elution-order check and their font colour.
struct title_lines {
    std::vector<std::string> lines;
    int color = 0;
};
title_lines order_check_title();

} // namespace results
