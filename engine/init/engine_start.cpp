// The engine's start and, for tests, its reset.
#include "init/engine_start.h"

#include "gc/alkane_series.h"
#include "init/initial_values.h"
#include "lc/named_compounds.h"
#include "state/common_stuff.h"
#include "state/default_options.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/gas_tables.h"
#include "state/lc_solvents.h"
#include "state/lc_viscosity.h"
#include "state/shared_statics.h"

namespace engine {

int engine_initialised = 0;

bool initialise_engine() {
    if (engine_state)
        return true;
    if (!allocate_engine_state())
        return false;
    if (!allocate_engine_blocks()) {
        release_engine_state();
        return false;
    }

    engine_state->lib_active = true;
    engine_state->exp_active = false;
    engine_initialised = 1;
    translation_source_slot = 1;

    set_initial_values();
    init_lc_solvents();
    return true;
}

void shutdown_engine() {
    release_engine_state();
    release_engine_blocks();
    engine_initialised = 0;
    lc_viscosity_table = {};
    gas_viscosity_table = {};
    viscosity_temperature_grid = {};
    gas_diffusion_table = {};
    reference_alkanes = {};
    for (auto& name : lc_solvent_names)
        name.clear();
    lc_solvent_properties = {};
    clear_named_compounds();
    // The start gives slot 1 its ruggedness tolerances; the optimisers copy them into scratch slots.
    ruggedness_additive_tol = {};
    ruggedness_temp_tol = {};
    ruggedness_ph_tol = {};
    ruggedness_b_tol = {};
    ruggedness_seb_tol = {};
    ruggedness_tg_tol = {};
    ruggedness_flow_tol = {};
}

} // namespace engine
