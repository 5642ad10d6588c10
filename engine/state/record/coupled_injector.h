// Columns in series (junction pressure in kPa absolute, shares of the pair), pre- and post-column values,
// translation goals of every slot, room temperature (°C) and the injector values of the flow calculator.
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct coupled_injector_fields {
    // No routine reads it.
    double tune_isothermal;
    // No routine reads it.
    double tune_isothermal2;
    // Share of the back column in a pair of columns in series, 0 to 1: calc_coupled_columns sets it to 1
    // minus the front column's share found by the junction bisection; calc_column_conditions sets it to 1
    // when it starts and again from each junction solve.
    double back_percent;
    // Written by the junction solve of calc_coupled_columns when the columns are coupled in series.
    double front_coupled_length;
    // Set to 1.0 at the start and at the start of every calc_column_conditions.
    double dead_corrections_precolumn;
    // Set to 0 at the start and by calc_coupled_columns.
    double precolumn_percent;
    // Not used by any routine.
    double postcolumn_percent;
    // Not used by any routine.
    double actual_percent2;
    // Junction pressure of two columns in series, found by solve_junction_fraction as the cube-root mixture
    // of the inlet and outlet pressures.
    double pim;
    // Front-column share x found by the junction solve of calc_coupled_columns; back_percent is set to 1 − x
    // at the same time.
    double actual_coupled_percent;
    // Not used by any routine.
    double actual_coupled_length;
    // Post-column share: the retention-parameter solve adds a post-column term multiplied by post_percent and
    // dead_corrections_post only while postcolumn_used is set, which no routine sets.
    double post_percent;
    // Not used by any routine.
    double precolumn_length;
    // Not used by any routine.
    double precolumn_diameter;
    // Not used by any routine.
    double precolumn_df;
    // Not used by any routine.
    double post_length;
    // Not used by any routine.
    double post_diameter;
    // Not used by any routine.
    double post_df;
    // Factor of the post-column term.
    double dead_corrections_post;
    // Not used by any routine.
    double post_length2;
    // Not used by any routine.
    double post_diameter2;
    // Not used by any routine.
    double dead_corrections_post1;
    // Set to 0 at the start.
    double post_percent2;
    // Set to 1.0 at the start.
    double dead_corrections_post2;
    // Not used by any routine.
    double post_len2;
    // Not used by any routine.
    double post_ini_percent;
    // Factor by which simulate_gc_runs multiplies tune_dead of the current slot when no GCxGC set-up is
    // active and either two columns of different inner diameter are coupled in series or two separate columns
    // are used.
    double dead_correction1;
    // Set to 0 at the start and by calc_coupled_columns.
    double act_pre_percent;
    // Not used by any routine.
    double adjusted_tdf;
    // Not used by any routine.
    double adjusted_linear;
    // Not used by any routine.
    double adjusted_tdf2;
    // Not used by any routine.
    double adjusted_linear2;
    // Not used by any routine.
    double column_1_tdf;
    // Not used by any routine.
    double column_2_tdf;
    // Set to false at the start.
    bool fixed_starting_temp;
    // Set when the retention-index solve is started from the window (TForm1.PsolveIndicesClick).
    bool exp_ret_times;
    // Set when a method file is opened (TForm1.OpenBtnClick).
    bool command_line;
    // Translation goal "Translate": set by the technique switch for its translator pages and by the setpoint
    // word "trs" of the tagged text; cleared by the goals "Efficiency", "Speed" and "Custom", by the solve
    // button and by the reader at the start of a text.
    bool translate_only;
    // Cleared by the goal buttons and the technique switch; the only handler that would set it is attached to
    // no control, so it stays false.
    bool correct_length;
    // Cleared by the tagged-text reader.
    bool vandeemter;
    // Not used by any routine.
    bool test_kk;
    // Translation goal "Efficiency" of the slot.
    per_slot<bool> best_eff;
    // Translation goal "Speed" of the slot; as best_eff with the factor 8.0 in place of 5.6.
    per_slot<bool> fast_run;
    // Translation goal "Custom" of the slot: the user's own setpoints stay as the user entered them.
    per_slot<bool> custom;
    // Goal word that follows each setpoint value in the tagged text: 0 none, 1 after the key "fo" or the word
    // "eff", 2 after "spd", 3 after "trs".
    per_slot<int> custom_setpoint;
    // Room temperature, °C, to which the flow model refers column flows; the injector flow is converted from
    // it.
    double room_temp;
    // Injector temperature, °C (−200 to 1000 in the edits; −250 to 1000 in the tagged text of a
    // flow-calculator method).
    per_slot<double> injector_temp;
    // Gas flow through the injector liner, mL/min: the column flow flow_initial converted from room_temp and
    // atmospheric pressure to the injector temperature and the absolute inlet pressure, (injector_temp + 273)
    // × flow ÷ (room_temp + 273) × atm_pres ÷ (gauge_pi + atm_pres); with a vacuum outlet and a positive
    // VACGCIP the divisor is VACGCIP.
    per_slot<double> injector_flow;
    // Liner volume of the injector, mL (0.001 to 1000 in the edits; −250 to 1000 in the tagged text).
    per_slot<double> injector_volume;
    // Splitless time range, min: entry 1 = Trunc(15 × injector_volume ÷ injector_flow + 0.5) ÷ 10 (1.5 liner
    // volumes), entry 2 = Round(20 × injector_volume ÷ injector_flow + 0.5) ÷ 10 (2 liner volumes).
    per_slot<indexed_array<double, 1, 2>> injector_split_time;
    // Optimal column flow range, mL/min: entry 1 = Trunc(5.6 × g × d × 10) ÷ 10, entry 2 = Round(8.0 × g × d
    // × 10) ÷ 10, with d the inner diameter u (mm) and g the factor of the slot's carrier gas gas (1
    // helium 1.0, 2 hydrogen 1.25, 3 nitrogen 0.3125, 4 argon 0.29; the factor table also holds 0.275 and
    // 0.33 for the numbers 5 and 6).
    per_slot<indexed_array<double, 1, 2>> optimal_flow_range;
};

} // namespace engine
