// The gradient program as the method editor takes it, level by level: %B, cumulative level time
// (min) and flow (mL/min) per level, with the bounds that keep the levels in order and the
// corrections of the later levels. The first table holds levels 1 to 8 of the method being edited;
// the second continues it with levels 5 to 8, or, while the method is translated, holds the program
// of column slot 2. While slot 1 runs a pressure program its %B entries are pressures.
#pragma once

#include "text/kept_value_ranges.h"

namespace engine {

// Slot 1 runs a pressure program (regulation mode 4).
bool pressure_program();

// After the time of level a changed, each later level time of column_slot's program, up to the
// last but one level, stays at least 1 min after the one before (a time that is no number too).
void keep_level_times_rising(int a);

// flag := 1 when v at level L of slot 1 would make the third equal %B in a row; else unchanged.
void check_flat_level(int& flag, int L, double v);

// The moment column slot `slot` reaches the %B of its last level: the time of the last but one
// level. An isocratic switch keeps it as the run time; a program of one level has no such moment
// and keeps `run_time_min`.
double last_level_reached(int slot, double run_time_min);

// First table, time column, rows 1..8: row 1 is the isocratic run time; rows 2 to 8 set the time of
// level r − 1 of column_slot, and every one of them pushes the later levels it overtakes on, a minute
// apart; rows 6 to 8 take their lower bound from slot 1. In a pressure program rows 3 to 8 write and
// push slot 1.
value_range program_time_range(int row);
void store_program_time(int row, double t_min);

// First table, %B column, levels 1..8. The start stays 1 %B below the highest later level; level 2
// of a two-level program stays 1 %B above the start, as does level 3 after a flat first step; a
// third equal %B in a row is refused unless the level already holds it. A new start reaches the
// translated program, and every later level of slot 1 below it (or no number) is raised to it in
// both programs. In a pressure program the start is also the inlet pressure, and levels 3 to 8 are
// given in the translator's pressure unit.
value_range program_b_range(int level);
void store_program_b(int level, double v);
void raise_levels_to_start();
bool refuses_flat_level(int level, double v);

// Second table, time column, rows 1..6: the times of levels 4 to 7 of column_slot, or, while the
// method is translated, the first four times of slot 2 (row 2 then fixes the translated ramp
// time); rows 5 and 6 always write slot 2.
value_range continued_time_range(int row);
void store_continued_time(int row, double t_min);

// Second table, %B column, rows 1..6: levels 5 to 8 of column_slot, or slot 2 while the method is
// translated (row 1 then fixes the translated start %B, or the inlet pressure of a pressure
// program); rows 5 and 6 always write slot 2.
value_range continued_b_range(int row);
void store_continued_b(int row, double v);

// Flow column. The first level's flow of column_slot; a program at constant flow (regulation mode
// 1) runs it at every level. Rows 2 to 6 of the first table are the flows of those levels (row 6
// of slot 1). The first flow's own entry takes first_flow_range(), the rows program_flow_range()
// (text/kept_value_ranges.h).
void store_first_flow(double flow_mL_min);
void store_program_flow(int row, double flow_mL_min);

// Second table, flow column: while the method is translated, row 1 is the translation's first flow
// and rows 2 to 5 hold the holds of slot 2's second program (a GC quantity the LC calculation does
// not read); otherwise rows 1 to 4 continue the flows of the edited program with levels 5 to 8. A
// flow divides every hold-up and gradient time, so rows 1 to 4 take no 0: from 0.0001 mL/min, the
// finest step of a translated flow. True when the value is the translated flow, which the user then
// owns.
value_range continued_flow_range(int row);
bool store_continued_flow(int row, double flow_mL_min);

// A new number of gradient steps for column_slot's program. Added levels follow the old last
// level one minute apart at the highest %B of the old program; with fewer levels the new last
// level takes the old last time and that highest %B. The old and the new count are returned.
struct level_count_change {
    int old_count;
    int new_count;
};
level_count_change set_level_count(double steps);

} // namespace engine
