// The road from a changed input to a refreshed window: the LC method to be translated (slot 1) and its
// translation (slot 54) simulated again, the GC flow calculator (slot 5) computed again, a tagged
// method text loaded as the current method, and slot 54 seeded from the current slot.

#include "base/number_format.h"
#include "gc/calc_method.h"
#include "lc/lc_simulation.h"
#include "lc/library_models.h"
#include "lc/method_translation.h"
#include "lc/named_compounds.h"
#include "lc/slot_inputs.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/method_snapshot.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/method_reader.h"
#include "text/method_writer.h"
#include "text/scan_text.h"

#include "files/file_handlers.h"
#include "inputs/translation_goals.h"
#include "main/edited_field.h"
#include "main/phase.h"
#include "main/window_statics.h"
#include "results/result_statics.h"
#include "results/van_deemter_tables.h"
#include "toolkit/dialogs.h"
#include "ui_phase.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;
using namespace window_state;

namespace {

// A translation moves the method to another column and instrument, not to other chemistry: the
// translated method runs at the column temperature of the method to be translated, in the same eluent
// B (whose viscosity, with the temperature, sets the back pressure), with the same program type, flow
// regulation, efficiency and retention model. The page has no field of its own for any of them on the
// translated side.
void keep_original_chemistry() {
    copy_lc_conditions(original_slot, translated_slot);
}

} // namespace

void TForm1::get_mt(QObject* sender) {
    common_stuff& cs = *engine_state;
    if (!results_ready || cs.comp_no[column_slot] == 0)
        return;
    column_slot = original_slot;
    translation_source_slot = original_slot;
    keep_original_chemistry();
    translate_injection_volume();

    solve_settings->required_resolution = target_resolution[original_slot];
    ui_->Chart2->setVisible(false);
    solver_running = false;
    cs.multiple_programs = false;
    optimizer_run = false;
    parse_status->text_valid = true;
    cs.calc_error = 0;
    scan_text_copy = scan_text;
    cs.method_translate = true;
    cs.comp_no[translated_slot] = cs.comp_no[original_slot];

    simulate_lc_chromatogram(); // slot 1
    results::van_deemter::fill_first_column(results::van_deemter_compound_2);
    if (optimizer_mode)
        optimizer_run = true;

    // A method reloaded from the history is already in it.
    if (!vi_translator_mode && optimizer_mode && !undo_replay) {
        column_slot = active_slot;
        build_input_string();
        pushUndoEntry();
    }

    column_slot = translated_slot;
    simulate_lc_chromatogram(); // the translation, on the model of slot 1
    // The compounds the chromatographer has, under both methods (the peak table lists them).
    simulate_named_compounds();

    // While the translation still has the library's conditions, its hold-up time is the library's.
    if (undo_count[active_slot] < 3 && cs.u[translated_slot] == library_diameter &&
        cs.lengths[translated_slot] == library_length &&
        method_table->level_flow[translated_slot][1] == library_flow &&
        cs.dwell_volume[translated_slot] == library_dwell_volume)
        library_dead_time = method_table->level_dead_time[translated_slot][1];

    redraw_chart = true;
    if (!restoring_defaults)
        reset_screen(sender);
    redraw_chart = false;
    inputs::showGoal(*ui_);
    column_slot = original_slot;
}

void TForm1::get_fc(QObject* sender) {
    common_stuff& cs = *engine_state;
    column_slot = flow_calculator_slot;
    parse_status->text_valid = true;
    cs.flow_calculator = true;
    cs.calc_error = 0;
    calc_method();
    reset_screen(sender);
    cs.flow_calculator = false;
}

void TForm1::get_surm(QObject* sender) {
    // A method read into the page rewrites its fields as a redraw does.
    const window_state::EditedFieldFollowsRedraw edited(*this);
    const QString origin = std::exchange(files::method_text_origin, QString());
    const bool quiet = std::exchange(files::method_text_quiet, false);
    if (!startup_complete)
        return;
    common_stuff& cs = *engine_state;
    // An Undo or Redo step reloads an entry of the history: the history stays as it is.
    const bool replay = undo_replay;

    // The whole method as it stands, put back whole when the text is refused.
    const method_snapshot before;
    column_slot = original_slot;
    active_slot = original_slot;
    parse_status->text_valid = true;
    parse_input_string();
    cs.method_translate = true;

    if (!parse_status->text_valid) {
        // Nothing of a refused text is kept, and nothing is recomputed from it.
        before.restore();
        column_slot = original_slot;
        current_tab = 3;
        undo_replay = false;
        // A text of the window's own history is shown as it is; one from a file is named, with
        // what is wrong in it.
        if (!quiet)
            toolkit::showMessage(origin.isEmpty() ? QString::fromStdString(scan_text)
                                                  : files::method_text_refusal(origin),
                                 this);
        return;
    }

    // A method read anew: the developer's design space, grid and eluent choices of slot 1 start
    // over with it.
    current_tab = 4;
    traced_peak_count = 0;
    design_space_changed[original_slot] = 1.0;
    design_points_ready[1] = false;
    ruggedness_ready[1] = false;
    robust_requested[original_slot] = false;
    start_hold_end_done[1] = false;
    gradient_step[original_slot] = 1;
    eluent_a_choice = 1;
    eluent_b_choice = 1;

    results_ready = true;
    cs.custom[column_slot] = true;
    cs.best_eff[column_slot] = false;
    cs.fast_run[column_slot] = false;
    // A loaded translated flow that the direct translation does not give was set by hand: the loaded
    // goal, Custom, keeps it.
    translation_source_slot = original_slot;
    const double direct_flow = direct_translated_flow();
    translated_flow_typed = std::fabs(method_table->level_flow[translated_slot][1] - direct_flow) >
                            1e-6 * std::max(1.0, direct_flow);
    ui_->risocratic->setEnabled(false);
    ui_->rgradient->setEnabled(false);
    if (cs.isocratic[original_slot])
        ui_->risocratic->setChecked(true);
    else
        ui_->rgradient->setChecked(true);
    ui_->risocratic->setEnabled(true);
    ui_->rgradient->setEnabled(true);
    gradient_step[original_slot] = 1;
    column_slot = original_slot;
    active_slot = original_slot;
    loading_saved_solution = true;
    current_tab = 3;
    if (!replay) {
        // The recalculation below makes the loaded method the history's only entry.
        undo_position[1] = 0;
        undo_count[1] = 0;
    }
    cs.custom[original_slot] = true;
    cs.best_eff[original_slot] = false;
    cs.fast_run[original_slot] = false;

    // Program-level edits of levels 2 to 7 and the %B and flow of the rows after them: a blank where the
    // method has a later level (the refresh shows its values there), else empty.
    const struct {
        toolkit::Edit* ramp;
        toolkit::Edit* pres;
        toolkit::Edit* flow;
    } level_edits[] = {{ui_->pramp12, ui_->pres13, ui_->ehold13}, {ui_->pramp13, ui_->pres14, ui_->ehold14},
                       {ui_->pramp14, ui_->pres15, ui_->ehold15}, {ui_->pramp15, ui_->pres16, ui_->ehold16},
                       {ui_->pramp16, ui_->pres17, ui_->ehold17}, {ui_->pramp17, ui_->pres18, ui_->ehold18}};
    for (int k = 2; k <= 7; ++k) {
        const auto& e = level_edits[k - 2];
        const bool later_level = cs.max_pres_level2[original_slot] > k;
        e.ramp->setText(later_level ? QStringLiteral(" ") : QString());
        e.pres->setText(later_level ? (k == 2 ? QStringLiteral("  ") : QStringLiteral(" ")) : QString());
        e.flow->setText(later_level ? QStringLiteral(" ") : QString());
    }

    saved_title = ui_->ltitle->caption().toStdString();
    current_tab = 3;
    const QString injections = QString::number(no_injections);
    ui_->eno_injections->setText(injections);
    ui_->einjections2->setText(injections);
    keep_translated_flow = true;
    adv = true;
    get_mt(sender);
    keep_translated_flow = false;

    reset_screen(sender);
    loading_saved_solution = false;
    reset_screena(sender);
    reset_screen(sender);
    undo_replay = false;
    column_slot = original_slot;
}

void TForm1::reset_column2() {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    const int s = column_slot;
    translation_source_slot = s;
    // The translation starts as its original: column, instrument, program and every condition the
    // simulation reads (among them the eluent B, whose parts weigh the translated back pressure).
    copy_lc_inputs(s, translated_slot);
    cs.gas[second_column_slot] = cs.gas[original_slot];
    cs.comp_no[translated_slot] = cs.comp_no[s];
    if (cs.method_translate)
        for (int i = 1; i <= std::clamp(cs.comp_no[s], 0, max_compounds); ++i)
            cs.comp_name[translated_slot][i] = cs.comp_name[s][i];

    // The levels of the oven program.
    cs.max_level2[translated_slot] = cs.max_level2[s];
    for (int l = 1; l <= std::clamp(cs.max_level2[s], 0, max_levels); ++l) {
        mt.level_temp[translated_slot][l] = mt.level_temp[s][l];
        mt.level_hold[translated_slot][l] = mt.level_hold[s][l];
        mt.level_ramp[translated_slot][l] = mt.level_ramp[s][l];
    }
    column_slot = translation_source_slot;
}

void TForm1::copy_library_data() {
    refresh_library_models(column_slot);
}
