// Values the main window keeps beside the engine state: the page chosen, the design-point browser,
// the factor-arrow and out-of-range looks of the LC panel, the state of a method load, the panels'
// placement (pixels) and the hover colour. Zero, false or empty until the start-up gives them values.
#pragma once

#include "base/indexed_array.h"

namespace window_state {

// Page and layout.
inline int technique_mode;    // 1 the LC modeller page, 10 the LC method translator page
inline bool wide_layout;      // the result panel stands beside the method panels
inline int panel_top;         // top of the method-translator and flow-calculator panels, pixels
inline int page_height;       // height of the method panels, pixels
inline bool glossary_open;    // the glossary window is open
inline bool glossary_used;    // the glossary was opened once: activation no longer moves the window
inline int hover_colour;      // colour a clickable panel had when the pointer came over it
inline bool goal_sets_flow;   // the Efficiency or Speed goal sets the first column's flow
inline int traced_peak_count; // compounds of slot 1 the chromatogram trace was built for

// Method loading.
inline bool loading_saved_solution; // a method text is being loaded into the window
inline bool optimizer_run;          // the modeller has simulated slot 1 in this recalculation
inline double library_dead_time;    // hold-up time of the translation at the library's conditions, min

// Design points and the method developer's browser.
inline engine::per_slot<bool> design_points_ready;    // the design points of the current solve exist
inline engine::per_slot<bool> design_calc_done;       // the design-point calculation has run for the slot
inline engine::per_slot<bool> complex_gradients_done; // the complex-gradient results of the slot are current
inline engine::per_slot<bool> ruggedness_ready;       // the ruggedness results of the slot are current
inline engine::per_slot<bool> start_hold_end_done;    // the start, hold and end refinement has run
inline engine::per_slot<int> design_point_selected;   // design point chosen with the slider
// Per slot 1..10 and optimisation level 1..5: lowest and highest design-point resolution, and the
// gradient time (min) of the first and of the last design point.
using level_values = engine::indexed_array<engine::indexed_array<double, 1, 5>, 1, 10>;
inline level_values design_rs_min;
inline level_values design_rs_max;
inline level_values design_tg_first;
inline level_values design_tg_last;
inline int region_count; // lines of the design-point table

// Looks of the LC panel: a factor held by the user's step arrows, a set value outside the runs of
// the loaded library.
inline bool ph_arrows_on;
inline bool eluent_arrows_on;
inline bool temp_arrows_on;
inline bool temp_out_of_range;
inline bool ph_out_of_range;
inline bool eluent_out_of_range;

// The optimiser requests and the design-point slider (per slot, optimisation level 1..5 and design
// point 1..500). The point the slider last loaded into a slot is design_point_selected; that a point
// was loaded since the last "Solve" is engine::optimiser_result_shown.
inline bool design_points_done;  // design points were computed since the last "Solve"
inline bool design_point_reload; // the next slider change loads its point even when nothing moved
inline bool design_point_busy;   // the slider handler is loading a point
inline bool trackbar_updating;   // a handler is setting the slider's range and position
using level_flags = engine::indexed_array<bool, 1, 5>;
inline engine::per_slot<level_flags> opt_level_done; // the level's results are computed for the slot
inline engine::per_slot<bool> complex_view;          // the complex-gradient bar is shown
inline engine::per_slot<int> loaded_opt_level;       // level of the point last loaded into the slot
// A point once refined (robust conditions at level 1, shifted step times at level 2) is loaded as stored.
using point_flags = engine::indexed_array<engine::indexed_array<bool, 1, 500>, 1, 5>;
inline engine::per_slot<point_flags> design_point_adjusted;

} // namespace window_state
