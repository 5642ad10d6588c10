// Statics of the LC translation display and the stores beside the engine record: extra-column volume
// (µL), injections, end times (min), the result chromatogram's display range, the van Deemter tables,
// the saved-solution store and the undo history. Zero, false or empty at start.
#pragma once

#include "base/indexed_array.h"
#include "state/beside_record.h"

#include <string>

namespace engine {

// LC translation and tagged-text values.
inline constexpr auto& extra_column_volume = beside_record.extra_column_volume;
inline constexpr auto& adv = beside_record.adv;
inline constexpr auto& no_injections = beside_record.no_injections;
inline constexpr auto& org_ret_time = beside_record.org_ret_time;
inline constexpr auto& org_ret_time_unset = beside_record.org_ret_time_unset;
inline constexpr auto& isocratic_time = beside_record.isocratic_time;
inline double display_end_time;
inline constexpr auto& keep_translated_flow = beside_record.keep_translated_flow;
// The translated method's first flow is the chromatographer's own (typed, stepped with its arrows or
// loaded with a saved method): the Custom goal keeps it; a flow translated anew is no longer theirs.
inline bool translated_flow_typed;
inline bool solid_core_edit_pending; // recalculation after the solid-core diameter edit
inline constexpr auto& dwell_shift_1 = beside_record.dwell_shift_1;
inline constexpr auto& dwell_shift_2 = beside_record.dwell_shift_2;
// The translation the dwell nudges were set on (dwell_nudge_base); the nudges belong to it alone.
inline constexpr auto& nudged_translation = beside_record.nudged_translation;
inline constexpr auto& adopt_nudges = beside_record.adopt_nudges;
inline constexpr auto& critical_pair_rs_shown = beside_record.critical_pair_rs_shown;

// Result chromatogram and charts.
inline int trace_point_count; // points of a chromatogram trace (buffers hold 8001)
inline double chrom_range_high;
inline double chrom_range_low;
inline int chrom_display_slot;
inline double display_value_1;
inline double display_value_2;
inline double display_value_3;
inline double display_value_4;
inline int display_pair_flag;
inline int display_pair_compound;
inline int display_count;
inline double display_value_5;
inline int translated_level_count;
inline int translation_quality; // severity 0..4
inline indexed_array<int, 1, 4> van_deemter_counts_1;
inline indexed_array<int, 1, 4> van_deemter_counts_2;
inline indexed_array<int, 1, 4> plot_compound;
inline indexed_array<double, 1, 600> van_deemter_curve_1;
inline indexed_array<double, 1, 1200> van_deemter_curve_2;
inline indexed_array<double, 1, 964800> van_deemter_curve_3;
inline indexed_array<double, 1, 964800> van_deemter_curve_4;
inline int peak_table_run;

// Saved solutions: ten lists of 1000 texts, entry 1 the newest; lists 5 and 6 are not used.
constexpr int max_saved_solutions = 1000;
enum saved_field : int {
    saved_field_title = 1,
    saved_field_caption_1 = 2,
    saved_field_caption_2 = 3,
    saved_field_caption_3 = 4,
    saved_field_date = 7,
    saved_field_tagged_text = 8,
    saved_field_note = 9,
    saved_field_library = 10,
};
inline indexed_array<indexed_array<std::string, 1, max_saved_solutions>, 1, 10> saved_solutions;
inline int saved_count;
inline int saved_list_top;
inline int loaded_solution_index;
inline bool saved_overwrite;

// Undo history: tagged method texts per slot 1..10, at most 2000 each.
constexpr int undo_slots = 10;
constexpr int max_undo_entries = 2000;
inline indexed_array<indexed_array<std::string, 1, max_undo_entries>, 1, undo_slots> undo_history;
inline indexed_array<int, 1, undo_slots> undo_count;
inline indexed_array<int, 1, undo_slots> undo_position;
inline bool undo_replay;

} // namespace engine
