// Handlers of the LC column and instrument fields: injection volume (µL), dwell, detector and
// extra-column volumes, rinses, pressure limit, column temperature (°C), efficiency, plates, dead
// time (min), p values, maximum flow (mL/min) and the phase of the compound library.

#include "base/number_format.h"
#include "inputs/instrument_fields.h"
#include "state/common_stuff.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "files/library_state.h"
#include "inputs/edit_protocol.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "ui_phase.h"

using inputs::enterField;
using inputs::exitAndRecompute;
namespace instrument = inputs::instrument;

void TForm1::einjvol1Enter(QObject*) {
    enterField(*ui_->einjvol1);
}
void TForm1::einjvol1Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->einjvol1, instrument::einjvol1, sender);
}
// The dwell volume of the method to be translated: its exit runs only after its own Enter.
void TForm1::edv1Enter(QObject*) {
    inputs::dwell_edit_entered = true;
    enterField(*ui_->edv1);
}
void TForm1::edv1Exit(QObject* sender) {
    engine::column_slot = engine::original_slot;
    if (!inputs::dwell_edit_entered)
        return;
    inputs::dwell_edit_entered = false;
    exitAndRecompute(*this, *ui_->edv1, instrument::edv1, sender);
}
void TForm1::edv2Enter(QObject*) {
    enterField(*ui_->edv2);
}
void TForm1::edv2Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->edv2, instrument::edv2, sender);
}
void TForm1::eecv1Enter(QObject*) {
    enterField(*ui_->eecv1);
}
void TForm1::eecv1Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->eecv1, instrument::eecv1, sender);
}
void TForm1::eecv2Enter(QObject*) {
    enterField(*ui_->eecv2);
}
// Left for the Isocratic button, the translated extra-column volume stores nothing and shows again
// the volume the method holds, so that the field never shows a volume the method does not use. The
// caret goes where the user sends it: the next field for Tab, the field clicked.
void TForm1::eecv2Exit(QObject* sender) {
    if (inputs::isocratic_hover)
        ui_->eecv2->setText(QString::fromStdString(engine::saved_edit_text));
    else
        exitAndRecompute(*this, *ui_->eecv2, instrument::eecv2, sender);
}
void TForm1::edetectorvolumeEnter(QObject*) {
    enterField(*ui_->edetectorvolume);
}
void TForm1::edetectorvolumeExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->edetectorvolume, instrument::edetectorvolume, sender);
}
void TForm1::edetectorvolume2Enter(QObject*) {
    enterField(*ui_->edetectorvolume2);
}
void TForm1::edetectorvolume2Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->edetectorvolume2, instrument::edetectorvolume2, sender);
}
void TForm1::ecolumnrinsesEnter(QObject*) {
    enterField(*ui_->ecolumnrinses);
}
void TForm1::ecolumnrinsesExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ecolumnrinses, instrument::ecolumnrinses, sender);
}
void TForm1::emaxpresEnter(QObject*) {
    enterField(*ui_->emaxpres);
}
void TForm1::emaxpresExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->emaxpres, instrument::emaxpres, sender);
}
void TForm1::eisotemp1Enter(QObject*) {
    enterField(*ui_->eisotemp1);
}
void TForm1::eisotemp1Exit(QObject* sender) {
    toolkit::Edit& field = *ui_->eisotemp1;
    field.setText(QString::fromStdString(engine::trimmed(field.text().toStdString())));
    exitAndRecompute(*this, field, instrument::eisotemp1, sender);
}
void TForm1::edwellvolumeaEnter(QObject*) {
    inputs::dwell_edit_entered = true;
    enterField(*ui_->edwellvolumea);
}
void TForm1::edwellvolumeaExit(QObject* sender) {
    if (!inputs::dwell_edit_entered)
        return;
    inputs::dwell_edit_entered = false;
    exitAndRecompute(*this, *ui_->edwellvolumea, instrument::edwellvolumea, sender);
}
void TForm1::edwellvolumemaxEnter(QObject*) {
    enterField(*ui_->edwellvolumemax);
}
void TForm1::edwellvolumemaxExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->edwellvolumemax, instrument::edwellvolumemax, sender);
}
void TForm1::edwellvolume2Enter(QObject*) {
    enterField(*ui_->edwellvolume2);
}
void TForm1::edwellvolume2Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->edwellvolume2, instrument::edwellvolume2, sender);
}
void TForm1::eextracolumnvolumeaEnter(QObject*) {
    enterField(*ui_->eextracolumnvolumea);
}
void TForm1::eextracolumnvolumeaExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->eextracolumnvolumea, instrument::eextracolumnvolumea, sender);
}
void TForm1::eextravolume2Enter(QObject*) {
    enterField(*ui_->eextravolume2);
}
void TForm1::eextravolume2Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->eextravolume2, instrument::eextravolume2, sender);
}
void TForm1::ecolumnefficiencyEnter(QObject*) {
    enterField(*ui_->ecolumnefficiency);
}
void TForm1::ecolumnefficiencyExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ecolumnefficiency, instrument::ecolumnefficiency, sender);
}
void TForm1::elcplate1Enter(QObject*) {
    enterField(*ui_->elcplate1);
}
void TForm1::elcplate1Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->elcplate1, instrument::elcplate1, sender);
}
void TForm1::elc_dead_timeEnter(QObject*) {
    enterField(*ui_->elc_dead_time);
}
void TForm1::elc_dead_timeExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->elc_dead_time, instrument::elc_dead_time, sender);
}
void TForm1::esolid_dia1Enter(QObject*) {
    enterField(*ui_->esolid_dia1);
}
void TForm1::esolid_dia1Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->esolid_dia1, instrument::esolid_dia1, sender);
}
void TForm1::esolid_dia2Enter(QObject*) {
    enterField(*ui_->esolid_dia2);
}
void TForm1::esolid_dia2Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->esolid_dia2, instrument::esolid_dia2, sender);
}
void TForm1::emaxflowEnter(QObject*) {
    enterField(*ui_->emaxflow);
}
void TForm1::emaxflowExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->emaxflow, instrument::emaxflow, sender);
}

// The ionisation field keeps a number that no calculation reads; a text that is no number is kept
// out of it.
void TForm1::ebestionizationExit(QObject*) {
    if (const auto value = engine::parse_number(ui_->ebestionization->text().toStdString()))
        engine::best_ionization = *value;
}

// The stationary phase chosen for the compound library (its name kept to 55 bytes); its libraries are
// listed and the first is loaded. When that library is refused the method keeps the phase of the
// library in use.
void TForm1::cphase3Change(QObject* sender) {
    toolkit::ComboBox& box = *ui_->cphase3;
    auto& phase = engine::engine_state->phase[engine::column_slot];
    const auto phase_before = phase;
    phase = files::stored_phase(box.itemText(box.itemIndex()).toStdString());
    files::library_refused = false;
    get_lclibraries(sender);
    if (files::library_refused)
        phase = phase_before;
}

void TForm1::einjvol1MouseDown(QObject*) {
    inputs::focusField(*ui_->einjvol1);
}
void TForm1::edv1MouseDown(QObject*) {
    inputs::focusField(*ui_->edv1);
}
void TForm1::edv2MouseDown(QObject*) {
    inputs::focusField(*ui_->edv2);
}
void TForm1::eecv1MouseDown(QObject*) {
    inputs::focusField(*ui_->eecv1);
}
void TForm1::eecv2MouseDown(QObject*) {
    inputs::focusField(*ui_->eecv2);
}
