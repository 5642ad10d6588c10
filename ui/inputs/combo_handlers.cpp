// Handlers of the main window's lists: a column of standard dimensions (mm, mm, µm) for the method
// to be translated or the translation, the gas or eluent of a slot, the regulation mode of columns
// 1 and 2, and the pressure display unit of the method translator and of the flow calculator.

#include "inputs/combo_choices.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "toolkit/combobox.h"
#include "ui_phase.h"

namespace {

// The chosen item's text; none before anything was chosen.
std::string chosenItem(const toolkit::ComboBox& box) {
    return box.itemIndex() >= 0 ? box.itemText(box.itemIndex()).toStdString() : std::string();
}

} // namespace

// Also the handler of the eluent list ComboBox4, which re-applies the chosen column.
void TForm1::cavailablecolumnsChange(QObject* sender) {
    if (ui_->cavailablecolumns->itemIndex() < 0)
        return; // no column was ever chosen
    if (inputs::combos::readColumnItem(chosenItem(*ui_->cavailablecolumns), 1))
        get_mt(sender); // as the first column's solid-core check box does
}

void TForm1::combophase1Change(QObject* sender) {
    if (ui_->combophase1->itemIndex() < 0 ||
        !inputs::combos::readColumnItem(chosenItem(*ui_->combophase1), engine::translated_slot))
        return;
    get_mt(sender); // as the solid-core check boxes of both columns do, one after the other
    get_mt(sender);
}

// Also the handler of cslvb1 to cslvb3 and ComboBox2: each stores the choice of cslva.
void TForm1::cslvaChange(QObject* sender) {
    engine::engine_state->gas[2] = ui_->cslva->itemIndex() + 1;
    get_mt(sender);
}

void TForm1::ComboGas2Change(QObject* sender) {
    engine::engine_state->gas[engine::second_column_slot] = ui_->ComboGas2->itemIndex() + 1;
    get_mt(sender);
}

void TForm1::ComboGas5Change(QObject* sender) {
    engine::engine_state->flow_calculator = true;
    engine::engine_state->gas[engine::flow_calculator_slot] = ui_->ComboGas5->itemIndex() + 1;
    get_fc(sender);
}

void TForm1::comboregulation1Change(QObject* sender) {
    const int mode = ui_->comboregulation1->itemIndex() + 1;
    engine::method_table->regulation_mode[engine::original_slot] = mode;
    engine::method_table->regulation_mode[engine::second_column_slot] = mode;
    get_mt(sender);
}

// Also the handler of comboregulation3 and ComboBox1: each stores the choice of comboregulation2.
void TForm1::comboregulation2Change(QObject* sender) {
    engine::method_table->regulation_mode[engine::second_column_slot] =
        ui_->comboregulation2->itemIndex() + 1;
    get_mt(sender);
}

// The visible unit lists hand their choice to the hidden ones, whose handlers store it.
void TForm1::combogasfc1Change(QObject* sender) {
    ui_->combogasfc->setItemIndex(ui_->combogasfc1->itemIndex());
    combogasfcChange(sender);
}

void TForm1::combogasfcChange(QObject* sender) {
    engine::engine_state->pres_select_fc = ui_->combogasfc->itemIndex();
    get_fc(sender);
}

void TForm1::Combogasmt1Change(QObject* sender) {
    ui_->Combogasmt->setItemIndex(ui_->Combogasmt1->itemIndex());
    CombogasmtChange(sender);
}

// A new pressure unit of the method translator only redraws: pressures and their bounds follow it.
void TForm1::CombogasmtChange(QObject* sender) {
    engine::engine_state->pres_select_mt = ui_->Combogasmt->itemIndex();
    engine::redraw_chart = true;
    reset_screen(sender);
    engine::redraw_chart = false;
}
