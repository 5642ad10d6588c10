// Translation goal flags of a slot, written when a goal radio button is chosen.
#include "inputs/translation_goals.h"

#include "state/common_stuff.h"
#include "state/shared_statics.h"

namespace inputs {

void chooseGoal(Goal goal, int slot, bool& goal_sets_flow) {
    engine::common_stuff& cs = *engine::engine_state;
    if (goal != Goal::Custom) {
        cs.lc_ramp_time_on = false;
        cs.lc_per_b_on = false;
    }
    cs.translate_only = false;
    cs.custom[slot] = goal == Goal::Custom;
    cs.fast_run[slot] = goal == Goal::Speed;
    cs.best_eff[slot] = goal == Goal::Efficiency;
    if (goal != Goal::Speed)
        cs.correct_length = false;
    if (engine::optimizer_mode)
        goal_sets_flow = goal != Goal::Custom;
}

} // namespace inputs
