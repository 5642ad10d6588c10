// Handlers of the LC mobile phase fields: eluent A and B parts (%), additives (mM), pH and the
// number of solvents. Entering an eluent part marks it as the part the solvent labels name.
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/shared_statics.h"

#include "inputs/edit_protocol.h"
#include "inputs/mobile_phase_fields.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "toolkit/edit.h"
#include "ui_phase.h"

using inputs::enterField;
using inputs::exitAndRecompute;
namespace mobile_phase = inputs::mobile_phase;

namespace {

// One pH shown in two fields: the accepted text goes to the other field before the recomputation.
void exitPh(TForm1& w, toolkit::Edit& field, toolkit::Edit& other, const inputs::FieldRow& row,
            QObject* sender) {
    inputs::Outcome outcome{};
    const bool due = inputs::exitRow(row, field, inputs::windowCheck(w), &outcome);
    if (outcome == inputs::Outcome::Changed)
        other.setText(field.text());
    if (due)
        inputs::recompute(w, row.recompute, sender);
}

void chooseEluentBPart(int part) {
    engine::eluent_b_choice = part;
}

} // namespace

void TForm1::ewater1Enter(QObject*) {
    inputs::water_edit_entered = true;
    engine::eluent_a_choice = 1;
    enterField(*ui_->ewater1);
}
// Left without its own Enter (the caret moved by the program), the field stores nothing.
void TForm1::ewater1Exit(QObject* sender) {
    if (!inputs::water_edit_entered)
        return;
    inputs::water_edit_entered = false;
    exitAndRecompute(*this, *ui_->ewater1, mobile_phase::ewater1, sender);
}
void TForm1::emeoh1Enter(QObject*) {
    chooseEluentBPart(1);
    enterField(*ui_->emeoh1);
}
void TForm1::emeoh1Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->emeoh1, mobile_phase::emeoh1, sender);
}
void TForm1::emeoh2Enter(QObject*) {
    chooseEluentBPart(2);
    enterField(*ui_->emeoh2);
}
void TForm1::emeoh2Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->emeoh2, mobile_phase::emeoh2, sender);
}
void TForm1::emeoh3Enter(QObject*) {
    chooseEluentBPart(3);
    enterField(*ui_->emeoh3);
}
void TForm1::emeoh3Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->emeoh3, mobile_phase::emeoh3, sender);
}
// The additive-part fields of eluent B name the parts after the slot's B parts; what is typed there
// is not stored.
void TForm1::emeoh1aEnter(QObject*) {
    chooseEluentBPart(engine::engine_state->slv_b[engine::column_slot] + 1);
    enterField(*ui_->emeoh1a);
}
void TForm1::emeoh2aEnter(QObject*) {
    chooseEluentBPart(engine::engine_state->slv_b[engine::column_slot] + 2);
    enterField(*ui_->emeoh2a);
}
void TForm1::emeoh3aEnter(QObject*) {
    chooseEluentBPart(engine::engine_state->slv_b[engine::column_slot] + 3);
    enterField(*ui_->emeoh3a);
}
void TForm1::eadda1Enter(QObject*) {
    enterField(*ui_->eadda1);
}
void TForm1::eadda1Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->eadda1, mobile_phase::eadda1, sender);
}
void TForm1::eadda12Enter(QObject*) {
    enterField(*ui_->eadda12);
}
void TForm1::eadda12Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->eadda12, mobile_phase::eadda12, sender);
}
void TForm1::eaddb1Enter(QObject*) {
    enterField(*ui_->eaddb1);
}
void TForm1::eaddb1Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->eaddb1, mobile_phase::eaddb1, sender);
}
void TForm1::eaddb12Enter(QObject*) {
    enterField(*ui_->eaddb12);
}
void TForm1::eaddb12Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->eaddb12, mobile_phase::eaddb12, sender);
}
void TForm1::ephaEnter(QObject*) {
    enterField(*ui_->epha);
}
void TForm1::ephaExit(QObject* sender) {
    exitPh(*this, *ui_->epha, *ui_->ephb, mobile_phase::epha, sender);
}
void TForm1::ephbEnter(QObject*) {
    enterField(*ui_->ephb);
}
void TForm1::ephbExit(QObject* sender) {
    exitPh(*this, *ui_->ephb, *ui_->epha, mobile_phase::ephb, sender);
}
void TForm1::eslvabnoEnter(QObject*) {
    enterField(*ui_->eslvabno);
}
void TForm1::eslvabnoExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->eslvabno, mobile_phase::eslvabno, sender);
}
