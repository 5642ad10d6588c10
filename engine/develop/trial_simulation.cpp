// Trial simulations of the method developer: every design-point, refinement and ruggedness trial is one
// full LC simulation of column_slot, counted so that the cost of a search can be read off.
#include "develop/trial_simulation.h"

#include "lc/lc_simulation.h"

namespace engine {

trial_simulation_fn developer_simulation = simulate_lc_chromatogram;
long long developer_trial_count = 0;

void run_trial() {
    ++developer_trial_count;
    if (developer_simulation)
        developer_simulation();
}

} // namespace engine
