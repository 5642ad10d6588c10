// Default options of the engine start: first-column LC settings (injection µL, flow mL/min), slot 1's
// ruggedness tolerances, GCxGC modulation (s, °C, cm, mm), coupled-column shares and correction factors.
#include "state/default_options.h"

#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"

namespace engine {

per_slot<double> ruggedness_additive_tol;

void set_default_options() {
    common_stuff& s = *engine_state;
    s.lc_inj_vol[1] = 5.0;

    // Ruggedness tolerances of slot 1: temperature °C, pH, additive level, %B of the first level,
    // start and end %B, gradient time min, flow mL/min.
    ruggedness_temp_tol[1] = 1.0;
    ruggedness_ph_tol[1] = 0.1;
    ruggedness_additive_tol[1] = 2.0;
    ruggedness_b_tol[1] = 1.0;
    ruggedness_seb_tol[1] = 1.0;
    ruggedness_tg_tol[1] = 1.0;
    ruggedness_flow_tol[1] = 0.1;

    // One gradient row in slots 1 and 2; slot 1 isocratic.
    s.max_pres_level2[1] = 1;
    s.max_pres_level2[2] = 1;
    s.isocratic[1] = true;
    s.gradient[1] = false;
    s.lc_plates[1][1] = 5000.0;
    s.lc_plates[2][1] = 5000.0;
    method_table->level_flow[1][1] = 0.5; // mL/min, gradient row 1 of slot 1
    s.max_lc_flow[1] = 1.4;

    s.fixed_starting_temp = false;
    s.mixed = false;
    s.coupled = false;
    s.gcxgc = false;
    s.modulation_time = 4.0;
    s.offset_temp = 10.0;
    s.gcxgc_temp_offset = 0.0;
    s.gcxgc_junction_length_cm = 1.0;
    s.gcxgc_junction_dia_mm = 0.25;
    s.precolumn_used = false;
    s.postcolumn_used = false;

    s.tune_ramp = 1.0;
    s.tune_ramp2 = 1.0;
    s.tune_isothermal = 1.0;
    s.tune_isothermal2 = 1.0;
    s.precolumn_percent = 0.0;
    s.act_pre_percent = 0.0;
    s.front_percent = 1.0;
    s.back_percent = 1.0; // the engine start sets 0.5 afterwards
    s.dead_correct = 1.0;
    s.post_percent = 0.0;
    s.post_percent2 = 0.0;
    s.dead_correction1 = 1.0;
    s.dead_correction2 = 1.0;
    s.dead_corrections_precolumn = 1.0;
    s.dead_corrections_post = 1.0;
    s.dead_corrections_post2 = 1.0;

    // The coupled lengths copy the column lengths as they stand now: the engine start gives the
    // lengths their 30 m only afterwards, so both coupled lengths start at 0.
    s.coupled_lengths[1] = s.lengths[1];
    s.coupled_lengths[2] = s.lengths[2];
    s.version_12 = true;

    for (aux_settings_block* aux : {aux_settings, aux_settings_copy, aux_settings_b}) {
        aux->values[5] = 0.0;
        aux->values[6] = 0.0;
        aux->flags.fill(false);
    }
    solver_record->option_flags.fill(false);
    gc_work_record->option_value = 0;
}

} // namespace engine
