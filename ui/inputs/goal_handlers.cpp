// Handlers of the translation goals: Efficiency, Speed and Custom set the goal of the slot and
// recompute; the simple translation ("Translate") scales flow, gradient times, dwell volume and
// injection volume of the method to be translated to the new column, the flow held constant.

#include "lc/method_translation.h"
#include "state/common_stuff.h"
#include "state/display_statics.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "inputs/translation_goals.h"
#include "main/phase.h"
#include "main/window_statics.h"
#include "toolkit/radiobutton.h"
#include "ui_phase.h"

using namespace engine;

void TForm1::EfficiencyClick(QObject* sender) {
    if (!ui_->Efficiency->isChecked())
        return;
    inputs::chooseGoal(inputs::Goal::Efficiency, column_slot, window_state::goal_sets_flow);
    if (results_ready)
        get_mt(sender);
}

void TForm1::SpeedClick(QObject* sender) {
    if (!ui_->Speed->isChecked())
        return;
    inputs::chooseGoal(inputs::Goal::Speed, column_slot, window_state::goal_sets_flow);
    get_mt(sender);
}

void TForm1::CustomClick(QObject* sender) {
    if (!ui_->Custom->isChecked())
        return;
    inputs::chooseGoal(inputs::Goal::Custom, column_slot, window_state::goal_sets_flow);
    get_mt(sender);
}

void TForm1::TranslateClick(QObject* sender) {
    common_stuff& cs = *engine_state;
    if (sender == ui_->Translate) {
        // The simple translation chosen: the method is translated directly by the column dimensions,
        // over any flow of the chromatographer's own.
        cs.custom[column_slot] = false;
        cs.fast_run[column_slot] = false;
        cs.best_eff[column_slot] = false;
        cs.translate_only = true;
        translated_flow_typed = false;
    }
    translation_source_slot = original_slot;
    cs.lc_ramp_time_on = false;
    cs.lc_per_b_on = false;
    // The translated method holds its flow.
    cs.type_regulation[translated_slot] = 2;
    controlled_quantity[translated_slot] = 2;
    cs.correct_length = false;
    translate_flow();
    if (cs.max_pres_level2[column_slot] > 1) {
        translate_gradient_times();
        compensate_dwell_volume();
    }
    column_slot = active_slot;
    translate_injection_volume();
    get_mt(sender);
}
