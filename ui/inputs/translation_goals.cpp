// Translation goal flags of a slot, written when a goal radio button is chosen.
#include "inputs/translation_goals.h"

#include "state/common_stuff.h"
#include "state/display_statics.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/window_statics.h"
#include "toolkit/radiobutton.h"
#include "ui_phase.h"

#include <QSignalBlocker>

namespace inputs {

// For example, Goal::Speed on slot 2 sets fast_run[2] and clears custom[2] and best_eff[2]. It
// also clears the ramp-time and %B switches and translate_only, and keeps correct_length. Outside
// optimizer_mode, goal_sets_flow is left as it was.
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

// Always slot 1. The goal is chosen before translated_flow_typed is set.
void takeTranslatedFlowAsOwn() {
    chooseGoal(Goal::Custom, 1, window_state::goal_sets_flow);
    engine::translated_flow_typed = true;
}

void showGoal(Ui::TForm1& f) {
    const engine::common_stuff& cs = *engine::engine_state;
    if (!cs.method_translate)
        return;
    // Flags are read in the order custom, speed, efficiency. With none set, Translate is shown.
    toolkit::RadioButton* shown = cs.custom[engine::original_slot]     ? f.Custom
                                  : cs.fast_run[engine::original_slot] ? f.Speed
                                  : cs.best_eff[engine::original_slot] ? f.Efficiency
                                                                       : f.Translate;
    if (shown->isChecked())
        return;
    // The goal is already chosen: showing it chooses nothing again.
    const QSignalBlocker quiet(shown);
    // The blocker stops only the signals of shown, and only until this function returns.
    shown->setChecked(true);
}

} // namespace inputs
