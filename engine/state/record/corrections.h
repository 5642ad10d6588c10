// Correction flags and tuning factors (neutral 1.0) and offsets (neutral 0) of the retention models,
// the hold-up-time corrections of the GC runs and the two managed library texts.
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct corrections_fields {
    // Set true by solve_retention_parameters at its start; no routine reads it.
    bool correct_flow;
    // Holds its start value; no routine reads it.
    bool correct_eff;
    // Holds its start value; no routine reads it.
    bool correct_widths;
    // Holds its start value; no routine reads it.
    bool correct_ret;
    // Not used by any routine.
    bool correct_ret_ok;
    // Not used by any routine.
    bool correct_widths_ok;
    // Cleared by solve_retention_parameters at its start; no routine reads it.
    bool corrections_flow_ok;
    // Holds its start value; no routine reads it.
    bool corrections_eff_ok;
    // Holds its start value; no routine reads it.
    bool corrections_widths_ok;
    // Holds its start value; no routine reads it.
    bool corrections_ret_ok;
    // Holds its start value; no routine reads it.
    bool corrections_inten;
    // Cleared by solve_retention_parameters at its start; no routine reads it.
    bool corrections_flow;
    // Holds its start value; no routine reads it.
    bool corrections_eff;
    // Cleared by every read of a tagged text; no routine reads it.
    bool corrections_widths;
    // Retention correction by the tuning ratios: while set, simulate_gc_runs multiplies the run values it
    // takes from the slot's tables by tune_ratio (and in one branch by tune_ratio2), and neither
    // simulate_gc_runs nor simulate_gc_slot resets tune_dead of the slot to 1.0.
    bool corrections_ret;
    // Hold-up-time correction factor of the slot, 1.0 = none.
    per_slot<double> tune_dead;
    // Dwell-volume factor of the LC gradient integration: entry 1 multiplies the slot's dwell_volume in the
    // integration's dwell-time term (volume divided by a level flow that is itself divided by tune_dead[1]).
    per_slot<double> tune_dwell;
    // Temperature offset of the LC retention model, °C: while the model-tuning option is on,
    // calc_retention_factors adds entry 1 to the temperature difference it interpolates over (a temperature
    // minus the slot's first oven level).
    per_slot<double> tune_temp;
    // Gradient factor of the LC gradient integration: while the model-tuning option is on, a level value of
    // the current slot is multiplied by the slot's entry; nothing changes it after the start.
    per_slot<double> tune_grad;
    // %B offsets of the LC retention model per factor level: while the model-tuning option is on,
    // calc_retention_factors reads the entries of a factor level and of the level below it and adds those
    // that are not 0.
    indexed_array<double, 1, 8> tune_b;
    // pH offsets per factor level, read like tune_b.
    indexed_array<double, 1, 8> tune_ph;
    // Additive (buffer, mM) offsets per factor level, read like tune_b.
    indexed_array<double, 1, 8> tune_mm;
    // Not used by any routine.
    per_slot<double> tune_ramp_time;
    // Retention tuning ratio of the GC runs, used only while corrections_ret is set.
    double tune_ratio;
    // Second retention tuning ratio, used only while corrections_ret is set.
    double tune_ratio2;
    // Not used by any routine.
    double tune_u;
    // Set to 1.0 by set_default_options; no routine reads it.
    double dead_correct;
    // Hold-up-time correction of the second run: simulate_gc_runs multiplies tune_dead[2] by it outside the
    // coupled arrangement.
    double dead_correction2;
    // Not used by any routine.
    int cu1;
    // Set to 1.0 by set_initial_values; no routine reads it.
    double flow_dead_correct;
    // Set to 1.0 by the start; no routine reads it.
    double tune_ramp;
    // Set to 1.0 by the start; no routine reads it.
    double tune_ramp2;
    // Not used by any routine.
    str80 testa;
    // Not used by any routine.
    double Min_k_first;
    // Not used by any routine; a managed text that stays empty.
    managed_text merge_lib;
    // Not used by any routine; a managed text that stays empty.
    managed_text design_lib;
};

} // namespace engine
