// Statics of the LC method developer: per-slot design space (gradient time min, temperature °C, pH,
// ternary %), goals and ruggedness tolerances, the optimiser's result and work tables, the conditions of
// the loaded compound library and the state of the compound grid. Zero, false or empty at start.
#pragma once

#include "base/indexed_array.h"
#include "base/short_string.h"
#include "state/beside_record.h"

namespace engine {

// Per-slot settings.
inline constexpr auto& column_efficiency = beside_record.column_efficiency;
inline per_slot<double> design_space_changed; // 1.0 after a change, 0.01 after a design-point run
inline constexpr auto& gradient_time_fast = beside_record.gradient_time_fast;
inline constexpr auto& gradient_time_slow = beside_record.gradient_time_slow;
inline constexpr auto& design_temp_low = beside_record.design_temp_low;
inline constexpr auto& design_temp_high = beside_record.design_temp_high;
inline constexpr auto& design_ternary_high = beside_record.design_ternary_high;
inline constexpr auto& design_ternary_low = beside_record.design_ternary_low;
inline constexpr auto& design_ph_low = beside_record.design_ph_low;
inline constexpr auto& design_ph_high = beside_record.design_ph_high;
inline per_slot<double> target_resolution;        // the critical pair must reach it
inline per_slot<double> robust_target_resolution; // the ruggedness study counts against it
inline per_slot<double> ruggedness_temp_tol;      // ± °C
inline per_slot<double> ruggedness_ph_tol;        // ± pH
inline per_slot<double> ruggedness_b_tol;         // ± % of the first level's %B
inline per_slot<double> ruggedness_seb_tol;       // ± % of the start and end %B
inline per_slot<double> ruggedness_tg_tol;        // ± min of gradient time
inline per_slot<double> ruggedness_flow_tol;      // ± mL/min
inline per_slot<bool> refine_gradient;
inline constexpr auto& refine_temp = beside_record.refine_temp;
inline constexpr auto& refine_ph = beside_record.refine_ph;
inline constexpr auto& refine_eluents = beside_record.refine_eluents;
inline per_slot<bool> refine_percent_b;
inline per_slot<bool> confine_gradient;
inline per_slot<int> design_point_count;
inline per_slot<int> gradient_step; // time grid of the design points, tenths of a minute

// Results and work tables of the optimiser.
using design_point_table =
    per_slot<indexed_array<indexed_array<double, 0, 500>, 1, 5>>; // [slot, level, point]
inline design_point_table design_results;                         // minimum resolution of each design point
inline design_point_table design_point_values_1;
inline design_point_table design_point_values_2;
inline design_point_table design_point_values_3;
inline design_point_table design_point_values_4;
inline design_point_table design_point_values_5;
inline design_point_table design_point_values_6;
// Gradient level count of each design point: 500 points for each of the five optimisation levels.
inline per_slot<indexed_array<double, 1, 2500>> design_point_levels;
inline per_slot<indexed_array<double, 1, 20000>> design_point_programs_1;
inline per_slot<indexed_array<double, 1, 20000>> design_point_programs_2;
inline per_slot<indexed_array<double, 1, 20000>> design_point_programs_3;
inline indexed_array<int, 1, 6250> design_point_order;
inline indexed_array<double, 1, 50> optimiser_curve_x;
inline indexed_array<double, 1, 50> optimiser_curve_y;
// The ruggedness study is switched on for the slot; per slot like the other optimiser flags.
inline per_slot<bool> robust_requested;
inline per_slot<bool> final_robust_done;
inline bool optimiser_result_shown;
inline bool refine_hover_lock;
inline per_slot<indexed_array<double, 1, 54>> group_min_resolution;
inline per_slot<indexed_array<double, 1, 81>> critical_pair_table;
inline indexed_array<double, 1, 72600> ruggedness_grid; // 6600 values for each of 11 slots
inline per_slot<int> ruggedness_factor_count;
inline per_slot<int> ruggedness_run_count;
inline indexed_array<double, 1, 100> ruggedness_effects;

// Conditions of the loaded compound library.
inline constexpr auto& library_length = beside_record.library_length;
inline constexpr auto& library_diameter = beside_record.library_diameter;
inline constexpr auto& library_flow = beside_record.library_flow;
inline constexpr auto& library_dwell_volume = beside_record.library_dwell_volume;
inline constexpr auto& library_gradient_time_1 = beside_record.library_gradient_time_1;
inline constexpr auto& library_gradient_time_2 = beside_record.library_gradient_time_2;
inline constexpr auto& library_percent_b_low = beside_record.library_percent_b_low;
inline constexpr auto& library_percent_b_high = beside_record.library_percent_b_high;
inline constexpr auto& library_buffer_low = beside_record.library_buffer_low;
inline constexpr auto& library_buffer_high = beside_record.library_buffer_high;
inline constexpr auto& library_buffer_step = beside_record.library_buffer_step;
inline constexpr auto& library_temp_low = beside_record.library_temp_low;
inline constexpr auto& library_temp_high = beside_record.library_temp_high;
inline constexpr auto& library_ph_on = beside_record.library_ph_on;
inline constexpr auto& library_mm_on = beside_record.library_mm_on;
inline constexpr auto& library_condition_values_1 = beside_record.library_condition_values_1;
inline constexpr auto& library_condition_values_2 = beside_record.library_condition_values_2;
inline constexpr auto& library_condition_values_3 = beside_record.library_condition_values_3;
inline constexpr auto& library_condition_values_4 = beside_record.library_condition_values_4;
inline constexpr auto& library_composition_1 = beside_record.library_composition_1;
inline constexpr auto& library_composition_2 = beside_record.library_composition_2;
inline constexpr auto& library_temperatures = beside_record.library_temperatures;
// Factor scaling the library's gradient times, per slot (the optimiser copies reach the scratch slots).
inline constexpr auto& library_time_factor = beside_record.library_time_factor;
inline int eluent_a_choice;
inline int eluent_b_choice;
inline int eluent_a_position;
inline bool ruggedness_gate;
inline constexpr auto& additive_warning = beside_record.additive_warning;
inline constexpr auto& additive_hint_shown = beside_record.additive_hint_shown;
inline double lc_max_pressure; // in the unit of the LC pressure calculation
inline constexpr auto& gradient_time_ratio = beside_record.gradient_time_ratio;

// Compound grid.
inline constexpr auto& compound_library_names = beside_record.compound_library_names;
inline int library_column;       // column 1 or 2 whose phase library the grid shows
inline bool grid_shows_library;  // second grid column shows the library (else the CAS number)
inline bool second_column_next;  // the next "2nd dimension >>" click selects column 2
inline bool library_copy_active; // copy_library_data is running

} // namespace engine
