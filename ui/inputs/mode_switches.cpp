// The single switches of the main window as changes of the engine state: isocratic elution (run time
// in min), the time unit of the results, the GCxGC modulation (column length m, pressures in the
// engine's unit), the design factors and the phase search column.
#include "inputs/mode_switches.h"

#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "inputs/gradient_grid.h"

namespace inputs::modes {

void makeIsocratic() {
    engine::common_stuff& cs = *engine::engine_state;
    cs.isocratic[engine::original_slot] = true;
    cs.gradient[engine::original_slot] = false;
    gradient::percentB(1, 1) = 0;
    // The level count before the switch says where the old gradient reached its last %B.
    engine::isocratic_time = gradient::lastLevelReached(1, engine::isocratic_time);
    // The one level runs for the run time, as the run-time field stores it and a saved method writes
    // and reads it: the first level time of the old gradient does not stay behind in the method.
    gradient::levelTime(1, 1) = engine::isocratic_time;
    cs.max_pres_level2[engine::original_slot] = 1;
    cs.isocratic[engine::translated_slot] = true;
    cs.gradient[engine::translated_slot] = false;
    cs.max_pres_level2[engine::translated_slot] = 1;
    engine::elution_b_view = false;
}

void chooseTimeUnit(int item) {
    const bool minutes = item == 0;
    engine::time_unit_factor = minutes ? 60 : 1;
    engine::time_unit_text = minutes ? "min" : "sec";
}

void chooseModulation(int item) {
    engine::common_stuff& cs = *engine::engine_state;
    if (item == 0) {
        cs.gcxgc_temperature = true;
        cs.gcxgc_flow = false;
        cs.type_regulation[engine::second_column_slot] = 2;
        cs.flow_initial[engine::second_column_slot] = cs.flow_initial[engine::original_slot];
        cs.lengths[engine::second_column_slot] = 1.0;
        cs.po[engine::second_column_slot] = 0;
    } else {
        cs.gcxgc_temperature = false;
        cs.gcxgc_flow = true;
        cs.type_regulation[engine::second_column_slot] = 1;
        cs.lengths[engine::second_column_slot] = 3.0;
        cs.po[engine::second_column_slot] = cs.atm_pres[engine::original_slot];
        cs.gas[engine::original_slot] = 1;
        cs.gas[engine::second_column_slot] = 1;
    }
}

bool toggleDesignFactor(DesignFactor factor, int slot) {
    engine::per_slot<bool>* flags[] = {&engine::refine_ph, &engine::refine_eluents, &engine::refine_temp,
                                       &engine::refine_gradient};
    bool& flag = (*flags[static_cast<int>(factor)])[slot];
    flag = !flag;
    engine::design_space_changed[slot] = 1.0;
    return flag;
}

int switchPhaseSearchColumn() {
    const engine::common_stuff& cs = *engine::engine_state;
    if (cs.single_column || cs.gcxgc || cs.coupled)
        return 0;
    engine::library_column = engine::second_column_next ? 2 : 1;
    engine::second_column_next = !engine::second_column_next;
    return engine::library_column;
}

} // namespace inputs::modes
