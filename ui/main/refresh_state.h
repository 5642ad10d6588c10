// Values the main window's refresh keeps between runs and shares between its stretches: the first
// column's dimensions (mm, µm) and gradient end time (min) seen by the previous refresh, the widths of
// the pages for the page composer (pixels), the run slots of the program grids and the design %B range.
#pragma once

#include "base/indexed_array.h"
#include "state/slot_roles.h"

namespace refresh {

// One run of the refresh: raised when the first column's length, diameter or particle size, or its
// gradient end time, changed since the previous refresh; the closing stores then reset the compound
// retention time of the method to be translated. Lowered where the stretches begin.
inline bool column_changed;

// Background of computed fields, given by the refresh before the stretches that use it.
inline int computed_field_colour;

// Slot 1's column as the previous refresh showed it (0 before the first refresh).
inline double shown_length;        // mm
inline double shown_diameter;      // mm
inline double shown_particle_size; // µm
// Slot 1's gradient end time (or isocratic run time) as the previous refresh saw it, min.
inline double last_gradient_time;

// Widths of the method-translator page, the result chart and the flow-calculator page, pixels,
// stored by every refresh for the page composer and the "MT and FC" print and copy.
inline int mt_panel_width;
inline int chart_width;
inline int fc_panel_width;

// Run slots of the left program grid and of the second program grid outside library mode.
inline int left_run_slot = engine::original_slot;
inline int right_run_slot = engine::second_column_slot;

// Start and end %B of the design range, per slot. Nothing gives them a value yet, so the design
// page shows 0 for both.
inline engine::per_slot<double> design_range_start_b;
inline engine::per_slot<double> design_range_end_b;

} // namespace refresh
