// Undo and redo of the modeller's methods: every recalculation records the method as a tagged method
// text when it differs from the newest entry (at most 2000 per slot), and the Undo and Redo buttons
// reload the entry before or after the one shown.

#include "state/display_statics.h"
#include "state/shared_statics.h"
#include "text/scan_text.h"

#include "main/phase.h"
#include "main/window_statics.h"
#include "toolkit/palette.h"
#include "ui_phase.h"

using namespace engine;

namespace {

bool has_history(int s) {
    return s >= 1 && s <= undo_slots;
}

} // namespace

void TForm1::pushUndoEntry() {
    const int s = active_slot;
    if (!has_history(s))
        return;
    if (undo_count[s] >= 1 && scan_text == undo_history[s][undo_count[s]])
        return; // the method has not changed
    if (undo_count[s] >= max_undo_entries)
        return; // a full history keeps its entries
    // A push after an Undo drops the entries after the one shown.
    undo_count[s] = undo_position[s] + 1;
    undo_position[s] = undo_count[s];
    undo_history[s][undo_count[s]] = scan_text;
}

void TForm1::pundoClick(QObject* sender) {
    column_slot = active_slot;
    const int s = column_slot;
    if (!has_history(s) || undo_position[s] <= 1)
        return;
    --undo_position[s];
    scan_text = undo_history[s][undo_position[s]];
    undo_replay = true;
    get_surm(sender);
}

void TForm1::pundo2Click(QObject* sender) {
    pundoClick(sender);
}

void TForm1::predoClick(QObject* sender) {
    column_slot = active_slot;
    const int s = column_slot;
    if (!has_history(s) || undo_count[s] == undo_position[s] || undo_count[s] == 1)
        return;
    ++undo_position[s];
    scan_text = undo_history[s][undo_position[s]];
    undo_replay = true;
    get_surm(sender);
}

void TForm1::pundoMouseEnter(QObject*) {
    if (!has_history(column_slot) || undo_position[column_slot] == 1)
        return;
    window_state::hover_colour = ui_->pundo->color();
    ui_->pundo->setColor(palette::button_hover_face);
    ui_->pundo2->setColor(ui_->pundo->color());
}

void TForm1::pundoMouseLeave(QObject*) {
    if (!has_history(column_slot) || undo_position[column_slot] == 1)
        return;
    ui_->pundo->setColor(palette::button_face);
    ui_->pundo2->setColor(ui_->pundo->color());
}

void TForm1::predoMouseEnter(QObject*) {
    if (!has_history(column_slot) || undo_position[column_slot] == undo_count[column_slot])
        return;
    window_state::hover_colour = ui_->predo->color();
    ui_->predo->setColor(palette::button_hover_face);
    ui_->predo2->setColor(ui_->predo->color());
}

void TForm1::predoMouseLeave(QObject*) {
    if (!has_history(column_slot) || undo_position[column_slot] == undo_count[column_slot])
        return;
    ui_->predo->setColor(palette::button_face);
    ui_->predo2->setColor(ui_->predo->color());
}

// The Undo and Redo faces by the history of slot 1: greyed and disabled at its ends.
void TForm1::showUndoButtons() {
    if (undo_position[1] <= 1) {
        ui_->pundo2->setColor(palette::unavailable_face);
        ui_->pundo->setColor(palette::unavailable_face);
        ui_->ppundo2->setEnabled(false);
        ui_->ppundo->setEnabled(false);
    } else if (ui_->pundo2->color() == palette::unavailable_face) {
        ui_->pundo2->setColor(palette::button_face);
        ui_->pundo->setColor(palette::button_face);
        ui_->ppundo2->setEnabled(true);
        ui_->ppundo->setEnabled(true);
    }
    if (undo_position[1] == undo_count[1]) {
        ui_->predo2->setColor(palette::unavailable_face);
        ui_->predo->setColor(palette::unavailable_face);
        ui_->ppredo2->setEnabled(false);
        ui_->ppredo->setEnabled(false);
    } else if (!ui_->ppredo->enabled()) {
        ui_->ppredo2->setEnabled(true);
        ui_->ppredo->setEnabled(true);
        ui_->predo2->setColor(palette::button_face);
        ui_->predo->setColor(palette::button_face);
    }
}
