// The GC method calculation driver: the flow calculator's column (slot 5), the restrictor length
// calculator (slot 12) and the columns of a GC method (slots 1 and 2), by the mode flags; while the
// LC method translator calculates, only a snapshot of the GC set points and programs of slots 1 to 4.
#pragma once

namespace engine {

// The column arrangement flags from the arrangement code of column_setup: single_column, gcxgc,
// coupled and dual_column (codes 1 to 4) after all of them and precolumn_used, postcolumn_used are
// cleared; no flag for another code. Leaves column_slot at 1.
void set_column_mode_flags();

// The translator's snapshot: the regulation mode and the oven and second programs of slots 1 to 4 into
// gc_translation_snapshot; unless keep_column2_setpoints is set, slot 1's set points (held quantity,
// gauge inlet pressure, flow, velocity, hold-up time) and its compounds' ak, bk and dg into slot 2;
// optimization is cleared.
void take_translation_snapshot();

// Computes the GC method of column_slot by the mode flags; failures are codes in calc_error.
// - method_translate set: only the snapshot above; no flow result changes.
// - flow_calculator set, column_slot 12: the restrictor length search on the slot, then its injector
//   values (the column arrangement is not consulted).
// - flow_calculator set, another slot (the flow calculator's 5): the arrangement flags, the flow model
//   with the slot's regulation_mode as calculation type (behind its restrictor liner while
//   vacuum_inlet is set and restrictor_requested clear), then the injector values.
// - otherwise the columns of the method: dual_column set for GCxGC (and code 4) as well, the goal flow
//   of slot 1 ("Efficiency" 5.6, "Speed" 8.0 × gas factor × u, while optimizer_mode is set and slot 1
//   is not "Custom"), the pair of slots 1 and 2 while coupled, else slot 1 and, for two columns or
//   GCxGC, slot 2 (each behind its liner while vacuum_inlet is set), the injector values and run_time
//   of slot 1; then, when no error was met, the n-alkane reference step on slot 1 (its compounds
//   eluted, placed on the n-alkane scale: dg, ri, final_dg) and, in library mode, the count of the
//   six resolution-threshold classes of slot 1.
// controlled_quantity of a computed slot follows its type_regulation; column_slot ends where it began;
// solver_running is cleared. The van Deemter tables are not filled.
void calc_method();

} // namespace engine
