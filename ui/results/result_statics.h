// Values of the result chromatogram kept beside the engine state: the two simulated traces of 2000
// points (method to be translated and translation), the peak heights and label texts, the x range of
// the chart (minutes, seconds or %B), the peak-label choice and the charts drawn by other views.
#pragma once

#include "base/indexed_array.h"
#include "lc/chromatogram_trace.h"

#include <string>

namespace results {

// The simulated traces are the engine's (lc/chromatogram_trace.h).
using engine::chrom_trace_set;
using engine::trace_buffer_size;
using engine::trace_points;

inline chrom_trace_set source_trace;     // the method to be translated
inline chrom_trace_set translated_trace; // the translated method (slot 54)

// Label text of each compound on the two traces; two blanks mean no label.
using engine::no_label;
inline engine::per_compound0<std::string> source_label_texts;
inline engine::per_compound0<std::string> translated_label_texts;

// Height of each compound's simulated peak; after a redraw it holds the translated trace's heights.
inline engine::max_comp_reals peak_heights;
// Running maximum of the trace and label heights of the result chart.
inline double chart_max_value;
// The compound last handled by the trace builder.
inline int current_peak;

// The x range of the result chart beside the engine's display values (lowest and highest %B or
// retention time, last peak of the range, order-change peaks): start and end in display units,
// first peak of an isocratic range, whether a gradient of less than 5 %B is drawn as isocratic, the
// stretch of the isocratic source trace and the labelled peaks that the translation elutes at the
// starting %B.
inline double display_start;
inline double display_end;
inline int display_first_peak = 1;
inline bool flat_gradient;
inline double iso_time_ratio = 1.0;
inline int start_b_peak_count;

// Top of the result chart at scroll position 1, pixels in the result panel.
inline int chart1_top = 352;

// Peak-label choices that the engine state does not hold (it holds the retention-time, width and tRs
// flags); one choice at a time, none meaning the elution rank.
inline bool label_by_k;         // retention factor at elution
inline bool label_by_rs;        // resolution to the next peak
inline bool label_by_name;      // compound name
inline bool label_by_elution_b; // %B at elution
// The ln k plot was asked for; every label choice withdraws the request.
inline bool lnk_plot_requested;

// The "Print" and "Copy" buttons ask for one of the two before a chart or page is printed or copied;
// the action clears both.
inline bool print_requested;
inline bool copy_requested;

// The van Deemter view: the compound shown in the chart of the first column (Chart2) and in the chart
// of the second column (Chart3, two-column set-ups), and whether their x axis shows the outlet flow
// (mL/min) instead of the linear velocity.
inline int van_deemter_compound_2;
inline int van_deemter_compound_3;
inline bool van_deemter_flow_axis;

// The page composer lays out the compact flow-calculator page.
inline bool page_fc_only;

} // namespace results
