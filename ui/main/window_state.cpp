// Small routines of the main window: locking and unlocking the column set-up and detector controls
// while a van Deemter plot or the translator is shown, the "keep %B" design option, and blanking the
// oven-program rows above the program's last level (°C, min, °C/min fields).

#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "ui_phase.h"

void TForm1::freeze_results(QObject*) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_->pdetector, ui_->padditionalparameters, ui_->rsingle,
                                         ui_->rcoupled, ui_->rdual, ui_->rgcxgc, ui_->pgcxgc})
        w->setEnabled(false);
}

void TForm1::unfreeze_results(QObject*) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_->pdetector, ui_->padditionalparameters, ui_->rsingle,
                                         ui_->rcoupled, ui_->rdual, ui_->rgcxgc, ui_->pgcxgc})
        w->setEnabled(true);
}

void TForm1::crefinepercentbClick(QObject*) {
    engine::refine_percent_b[engine::column_slot] = ui_->crefinepercentb->isChecked();
}

void TForm1::blank_temp_program_rows() {
    // Row i - 1 of the first oven program: its temperature, hold and ramp, and the next row's temperature.
    toolkit::Edit* const temps[] = {ui_->temp11, ui_->temp12, ui_->temp13,
                                    ui_->temp14, ui_->temp15, ui_->temp16};
    toolkit::Edit* const holds[] = {ui_->hold11, ui_->hold12, ui_->hold13, ui_->hold14, ui_->hold15};
    toolkit::Edit* const ramps[] = {ui_->ramp11, ui_->ramp12, ui_->ramp13, ui_->ramp14, ui_->ramp15};
    const int n = engine::engine_state->max_level2[engine::original_slot];
    for (int i = 2; i <= n && i <= 6; ++i) {
        temps[i - 2]->setText(QStringLiteral(" "));
        holds[i - 2]->setText(QStringLiteral(" "));
        ramps[i - 2]->setText(QStringLiteral(" "));
        temps[i - 1]->setText(QStringLiteral(" "));
    }
}

void TForm1::reset_tabs(QObject*) {}

void TForm1::show_robust() {}
