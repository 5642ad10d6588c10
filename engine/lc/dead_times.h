// Hold-up (dead) times of the gradient levels of an LC slot (min), the extra-column term of the peak
// width (µL) and the recomputation of the small exponential tables at start-up.
#pragma once

namespace engine {

// The extra-column term of the slot simulated last, µL; read by the LC peak width.
extern double extra_column_term;

// extra_column_term for column_slot: the extra-column volume V itself up to 2 µL; above that
// max(V - 9, 2) plus 2.5 × the injection volume.
void calc_extra_column_term();

// level_dead_time of column_slot for its gradient levels (porosity 0.6). Under constant flow (LC
// regulation mode 1, gradient not refined) every level takes the flow of level 1 first; the level
// after the last one, when there is room for it, takes the last level's flow (programmed flow) and
// dead time.
void calc_dead_times();

// Hold-up time, min, of a column of length_mm and internal diameter u_mm at flow_mL_min.
double column_dead_time_min(double u_mm, double length_mm, double flow_mL_min);

// Dead time of level L of slot s; the level after the 16th reads the 16th.
double level_dead_time_at(int s, int L);

// Recomputes exp_table_small and exp_table_negative in extended precision, each entry rounded once
// to a Double.
void build_exp_tables();

} // namespace engine
