// Handlers of the column fields: length (mm, m for the flow calculator), internal diameter (mm),
// particle size or film (µm) and phase ratio, and the flow calculator's length arrows (±0.1 m).

#include "inputs/column_fields.h"

#include "inputs/edit_protocol.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "ui_phase.h"

using inputs::enterField;
using inputs::exitAndRecompute;
namespace column = inputs::column;

// Each Enter handler only hands its edit to enterField. Each Exit handler passes the same edit and
// the matching column row to exitAndRecompute, so the row decides the bounds, which slot's value
// is written and what is recomputed afterwards.
void TForm1::Length1Enter(QObject*) {
    enterField(*ui_->Length1);
}
void TForm1::Length1Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Length1, column::Length1, sender);
}
void TForm1::Length2Enter(QObject*) {
    enterField(*ui_->Length2);
}
void TForm1::Length2Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Length2, column::Length2, sender);
}
void TForm1::Length5Enter(QObject*) {
    enterField(*ui_->length5);
}
// length5 is in metres with fixed bounds of 0.01 to 10000, and leaving it recomputes the flow
// calculator rather than the translation.
void TForm1::Length5Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->length5, column::Length5, sender);
}
void TForm1::Diameter1Enter(QObject*) {
    enterField(*ui_->Diameter1);
}
void TForm1::Diameter1Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Diameter1, column::Diameter1, sender);
}
void TForm1::Diameter2Enter(QObject*) {
    enterField(*ui_->Diameter2);
}
void TForm1::Diameter2Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Diameter2, column::Diameter2, sender);
}
void TForm1::Diameter5Enter(QObject*) {
    enterField(*ui_->Diameter5);
}
void TForm1::Diameter5Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Diameter5, column::Diameter5, sender);
}
void TForm1::Film1Enter(QObject*) {
    enterField(*ui_->Film1);
}
// Film1's bounds come from particle_size_range of the original slot's current diameter, so they
// are worked out again each time the field is left.
void TForm1::Film1Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Film1, column::Film1, sender);
}
void TForm1::Film2Enter(QObject*) {
    enterField(*ui_->Film2);
}
void TForm1::Film2Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Film2, column::Film2, sender);
}
void TForm1::Film5Enter(QObject*) {
    enterField(*ui_->Film5);
}
// Film5 accepts 0, and its top is 490 times the calculator's diameter: a diameter of 0.25 mm
// allows 0 to 122.5 µm.
void TForm1::Film5Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Film5, column::Film5, sender);
}
void TForm1::PhaseRatio1Enter(QObject*) {
    enterField(*ui_->PhaseRatio1);
}
// The phase ratio exists only for the original slot and is written to lc_plates[original_slot][1],
// within 100 to 200000.
void TForm1::PhaseRatio1Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->PhaseRatio1, column::PhaseRatio1, sender);
}

// A mouse press on these edits only moves focus, and nothing is stored until the field is left.
void TForm1::Length1MouseDown(QObject*) {
    inputs::focusField(*ui_->Length1);
}
void TForm1::Length2MouseDown(QObject*) {
    inputs::focusField(*ui_->Length2);
}
void TForm1::Diameter1MouseDown(QObject*) {
    inputs::focusField(*ui_->Diameter1);
}
void TForm1::Diameter2MouseDown(QObject*) {
    inputs::focusField(*ui_->Diameter2);
}
void TForm1::Film1MouseDown(QObject*) {
    inputs::focusField(*ui_->Film1);
}
void TForm1::Film2MouseDown(QObject*) {
    inputs::focusField(*ui_->Film2);
}

// The arrows step the flow calculator's column length directly; the refresh rewrites its field.
void TForm1::fc_len_upMouseDown(QObject* sender) {
    ui_->fc_len_up->copyPicture(*ui_->up_pressed);
    // The up arrow adds 0.1 m with no ceiling; the step writes the length directly, so Length5's
    // 10000 m bound is not applied here.
    column::stepFlowCalculatorLength(+0.1);
    get_fc(sender);
}
void TForm1::fc_len_upMouseUp(QObject*) {
    // On release the pointer is still over the arrow, so the hover picture is shown.
    ui_->fc_len_up->copyPicture(*ui_->up_hover);
}
void TForm1::fc_len_upMouseEnter(QObject*) {
    ui_->fc_len_up->copyPicture(*ui_->up_hover);
}
void TForm1::fc_len_upMouseLeave(QObject*) {
    ui_->fc_len_up->copyPicture(*ui_->up_normal);
}
void TForm1::fc_len_downMouseDown(QObject* sender) {
    ui_->fc_len_down->copyPicture(*ui_->down_pressed);
    // The step clamps from below, so 0.15 m becomes 0.05 m and is then raised to 0.1 m. Because
    // the test is !(length >= 0.1), a NaN length also becomes 0.1 m.
    column::stepFlowCalculatorLength(-0.1);
    get_fc(sender);
}
void TForm1::fc_len_downMouseUp(QObject*) {
    ui_->fc_len_down->copyPicture(*ui_->down_hover);
}
void TForm1::fc_len_downMouseEnter(QObject*) {
    ui_->fc_len_down->copyPicture(*ui_->down_pressed);
}
void TForm1::fc_len_downMouseLeave(QObject*) {
    ui_->fc_len_down->copyPicture(*ui_->down_normal);
}
