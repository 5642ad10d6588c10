// Handlers of the flow-model fields (hold-up time in min, flow in mL/min, velocity in cm/s, inlet and
// outlet pressure in the display unit) of columns 1 to 3 and the flow calculator, of the flow
// calculator's temperatures (°C) and liner volume, of the restrictor sizes, and the Atm and Vacuum
// toggles of the outlet.

#include "inputs/flow_fields.h"
#include "main/window_statics.h"
#include "state/common_stuff.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "inputs/edit_protocol.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "toolkit/edit.h"
#include "toolkit/palette.h"
#include "toolkit/panel.h"
#include "ui_phase.h"

using inputs::enterField;
using inputs::exitAndRecompute;
namespace flow = inputs::flow;

namespace {

// Column 2 on the vacuum-inlet page: its recompute leaves column 2's set points as typed.
void exitColumn2(TForm1& window, toolkit::Edit& edit, const inputs::FieldRow& row, QObject* sender) {
    // exitRow returns true only for a changed and stored text. A refused or unchanged text ends
    // here, so no recompute runs and the flag below is never raised for it.
    if (!inputs::exitRow(row, edit, inputs::windowCheck(window)))
        return;
    // The flag is raised only around this one recompute and lowered right after it. A later
    // recompute from any other field, or from column 2 off the vacuum-inlet page, runs without it.
    if (engine::vacuum_inlet_view)
        engine::keep_column2_setpoints = true;
    inputs::recompute(window, row.recompute, sender);
    if (engine::vacuum_inlet_view)
        engine::keep_column2_setpoints = false;
}

// A refused entry of a re-showing field puts the stored value back instead of the kept text.
void reshowWhenRefused(inputs::Outcome outcome, toolkit::Edit& edit, const std::string& stored) {
    // exitField has already put back the text kept on Enter. A re-showing field overwrites that
    // with the value the state holds. A changed or unchanged outcome leaves the field as the exit
    // left it.
    if (outcome == inputs::Outcome::Refused)
        edit.setText(QString::fromStdString(stored));
}

void exitOutlet(TForm1& window, toolkit::Edit& edit, int slot, QObject* sender) {
    // flow::exitOutlet answers true only for a changed text whose two-decimal form differs from
    // the kept text. For example, with "  1.00" kept and 1 typed, the text differs, so the value
    // is stored. Its six-character form "  1.00" equals the kept text, so nothing is recomputed.
    // Slot 5 takes the flow calculator's road; columns 1 to 3 take the translation's.
    if (flow::exitOutlet(edit, inputs::windowCheck(window), slot))
        inputs::recompute(window,
                          slot == engine::flow_calculator_slot ? inputs::Recompute::FlowCalculator
                                                               : inputs::Recompute::Translation,
                          sender);
}

// An outlet toggle: the field being typed in is left first (so its value is stored and recomputed),
// then the outlet becomes atmospheric or vacuum and the pair shows the choice.
void setOutlet(TForm1& window, int slot, bool vacuum, toolkit::Panel& chosen, toolkit::Panel& other,
               inputs::Recompute what, QObject* sender) {
    // 13 is Enter as the key filters read it.
    int enter = 13;
    // Leaving first matters: the exit of the field being typed in may store an outlet pressure and
    // recompute. Run after the assignment below, it could overwrite the toggle's value.
    window.Length1KeyPress(&window, enter);
    engine::common_stuff& cs = *engine::engine_state;
    // Vacuum is an outlet of exactly 0, and Atm copies this column's own atmospheric pressure.
    cs.po[slot] = vacuum ? 0.0 : cs.atm_pres[slot];
    // The chosen panel takes the chosen face and the other the plain button face, so the pair
    // shows a single choice.
    chosen.setColor(palette::chosen_toggle_face);
    other.setColor(palette::button_face);
    // The click comes while the pointer is over the chosen panel, and that panel's hoverEnter kept
    // the colour from before the click. Without this line, hoverLeave would put the old colour
    // back and undo the chosen face.
    window_state::hover_colour = chosen.color(); // leaving the panel keeps the choice shown
    // Raised only on the flow calculator's road, before its recompute; the translation's toggles
    // and column 3's leave the flag as it is.
    if (what == inputs::Recompute::FlowCalculator)
        cs.flow_calculator = true;
    inputs::recompute(window, what, sender);
}

} // namespace

// Each Enter keeps the text shown. The matching Exit compares the new text with it and puts it
// back on a refusal; every field below pairs Enter and Exit this way.
void TForm1::Dead1Enter(QObject*) {
    enterField(*ui_->Dead1);
}
void TForm1::Dead1Exit(QObject* sender) {
    // Column 1's hold-up time accepts 0.001 to 10000 in the window's time unit and is stored in
    // min. A changed value makes hold-up time the held quantity, then the translation runs.
    exitAndRecompute(*this, *ui_->Dead1, flow::Dead1, sender);
}
void TForm1::Dead2Enter(QObject*) {
    enterField(*ui_->Dead2);
}
void TForm1::Dead2Exit(QObject* sender) {
    // Column 2's hold-up time, flow, velocity and inlet pressure exit through exitColumn2, so the
    // vacuum-inlet page keeps column 2's set points during their recompute.
    exitColumn2(*this, *ui_->Dead2, flow::Dead2, sender);
}
void TForm1::dead3Enter(QObject*) {
    enterField(*ui_->dead3);
}
void TForm1::dead3Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->dead3, flow::dead3, sender);
}
void TForm1::Dead5Enter(QObject*) {
    enterField(*ui_->Dead5);
}
void TForm1::Dead5Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Dead5, flow::Dead5, sender);
}

void TForm1::Flow1Enter(QObject*) {
    enterField(*ui_->Flow1);
}
void TForm1::Flow1Exit(QObject* sender) {
    // On a refusal the field shows flow_initial[1] right-aligned in six characters with two
    // decimals, for example 1.2 as "  1.20", instead of the text kept on Enter.
    reshowWhenRefused(exitAndRecompute(*this, *ui_->Flow1, flow::Flow1, sender), *ui_->Flow1,
                      flow::storedFlowText(1));
}
void TForm1::FLow2Enter(QObject*) {
    enterField(*ui_->FLow2);
}
void TForm1::FLow2Exit(QObject* sender) {
    exitColumn2(*this, *ui_->FLow2, flow::FLow2, sender);
}
void TForm1::flow3Enter(QObject*) {
    enterField(*ui_->flow3);
}
void TForm1::flow3Exit(QObject* sender) {
    // Column 3's flow re-shows the stored flow the same way; column 2's and the flow calculator's
    // keep the Enter text.
    reshowWhenRefused(exitAndRecompute(*this, *ui_->flow3, flow::flow3, sender), *ui_->flow3,
                      flow::storedFlowText(3));
}
void TForm1::Flow5Enter(QObject*) {
    enterField(*ui_->Flow5);
}
void TForm1::Flow5Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Flow5, flow::Flow5, sender);
}

void TForm1::Linear1Enter(QObject*) {
    enterField(*ui_->Linear1);
}
void TForm1::Linear1Exit(QObject* sender) {
    // Linear1's row has its own 0.1 to 10000 range and marks velocity as column 1's quantity on
    // each changed exit.
    exitAndRecompute(*this, *ui_->Linear1, flow::Linear1, sender);
}
void TForm1::Linear2Enter(QObject*) {
    enterField(*ui_->Linear2);
}
void TForm1::Linear2Exit(QObject* sender) {
    exitColumn2(*this, *ui_->Linear2, flow::Linear2, sender);
}
void TForm1::linear3Enter(QObject*) {
    enterField(*ui_->linear3);
}
void TForm1::linear3Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->linear3, flow::linear3, sender);
}
void TForm1::Linear5Enter(QObject*) {
    enterField(*ui_->Linear5);
}
void TForm1::Linear5Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Linear5, flow::Linear5, sender);
}

void TForm1::Inlet2Enter(QObject*) {
    enterField(*ui_->Inlet2);
}
void TForm1::Inlet2Exit(QObject* sender) {
    // While two columns run in series outside GCxGC, this value becomes the pair's coupled inlet
    // pressure; otherwise it becomes column 2's gauge pressure.
    exitColumn2(*this, *ui_->Inlet2, flow::Inlet2, sender);
}
void TForm1::inlet3Enter(QObject*) {
    enterField(*ui_->inlet3);
}
void TForm1::inlet3Exit(QObject* sender) {
    // Column 3 also stores gauge plus atmospheric pressure as its absolute inlet pressure.
    exitAndRecompute(*this, *ui_->inlet3, flow::inlet3, sender);
}
void TForm1::Inlet5Enter(QObject*) {
    enterField(*ui_->Inlet5);
}
void TForm1::Inlet5Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->Inlet5, flow::Inlet5, sender);
}

// Double click: the column holds this quantity constant; the method translator's columns only
// refresh, the flow calculator recomputes.
void TForm1::Dead1DblClick(QObject* sender) {
    // A double click writes both type_regulation and controlled_quantity. Flow1's and Linear1's
    // typed changes write only controlled_quantity.
    inputs::selectControlledQuantity(1, flow::hold_up_time);
    reset_screen(sender);
}
void TForm1::Dead2DblClick(QObject* sender) {
    inputs::selectControlledQuantity(2, flow::hold_up_time);
    reset_screen(sender);
}
void TForm1::dead3DblClick(QObject* sender) {
    inputs::selectControlledQuantity(3, flow::hold_up_time);
    reset_screen(sender);
}
void TForm1::Dead5DblClick(QObject* sender) {
    inputs::selectControlledQuantity(5, flow::hold_up_time);
    get_fc(sender);
}
void TForm1::Flow1DblClick(QObject* sender) {
    inputs::selectControlledQuantity(1, flow::flow);
    reset_screen(sender);
}
void TForm1::FLow2DblClick(QObject* sender) {
    inputs::selectControlledQuantity(2, flow::flow);
    reset_screen(sender);
}
void TForm1::flow3DblClick(QObject* sender) {
    inputs::selectControlledQuantity(3, flow::flow);
    reset_screen(sender);
}
void TForm1::Flow5DblClick(QObject* sender) {
    inputs::selectControlledQuantity(5, flow::flow);
    get_fc(sender);
}
void TForm1::Linear1DblClick(QObject* sender) {
    inputs::selectControlledQuantity(1, flow::linear_velocity);
    reset_screen(sender);
}
void TForm1::Linear2DblClick(QObject* sender) {
    inputs::selectControlledQuantity(2, flow::linear_velocity);
    reset_screen(sender);
}
void TForm1::linear3DblClick(QObject* sender) {
    inputs::selectControlledQuantity(3, flow::linear_velocity);
    reset_screen(sender);
}
void TForm1::Linear5DblClick(QObject* sender) {
    inputs::selectControlledQuantity(5, flow::linear_velocity);
    get_fc(sender);
}
// Column 1's inlet pressure is chosen here by a double click only.
void TForm1::Inlet1DblClick(QObject* sender) {
    inputs::selectControlledQuantity(1, flow::inlet_pressure);
    reset_screen(sender);
}
void TForm1::Inlet2DblClick(QObject* sender) {
    inputs::selectControlledQuantity(2, flow::inlet_pressure);
    reset_screen(sender);
}
void TForm1::inlet3DblClick(QObject* sender) {
    inputs::selectControlledQuantity(3, flow::inlet_pressure);
    reset_screen(sender);
}
void TForm1::Inlet5DblClick(QObject* sender) {
    inputs::selectControlledQuantity(5, flow::inlet_pressure);
    get_fc(sender);
}

void TForm1::Outlet1Enter(QObject*) {
    enterField(*ui_->Outlet1);
}
void TForm1::Outlet1Exit(QObject* sender) {
    // Outlets take no row: flow::exitOutlet applies a range of 0 to 333001 in the display unit. A
    // value that shows as atmospheric becomes the exact stored atmospheric pressure.
    exitOutlet(*this, *ui_->Outlet1, 1, sender);
}
void TForm1::Outlet2Enter(QObject*) {
    enterField(*ui_->Outlet2);
}
void TForm1::Outlet2Exit(QObject* sender) {
    exitOutlet(*this, *ui_->Outlet2, 2, sender);
}
void TForm1::outlet3Enter(QObject*) {
    enterField(*ui_->outlet3);
}
void TForm1::outlet3Exit(QObject* sender) {
    exitOutlet(*this, *ui_->outlet3, 3, sender);
}
void TForm1::Outlet5Enter(QObject*) {
    enterField(*ui_->Outlet5);
}
void TForm1::Outlet5Exit(QObject* sender) {
    // Slot 5's outlet recomputes the flow calculator; slots 1 to 3 recompute the translation.
    exitOutlet(*this, *ui_->Outlet5, 5, sender);
}

void TForm1::tempset5Enter(QObject*) {
    enterField(*ui_->tempset5);
}
void TForm1::tempset5Exit(QObject* sender) {
    // The oven accepts -250 to 1000 °C. A refusal re-shows the stored set point with no decimals
    // in six characters, for example 250 as "   250".
    reshowWhenRefused(exitAndRecompute(*this, *ui_->tempset5, flow::tempset5, sender), *ui_->tempset5,
                      flow::storedOvenTemperatureText());
}
void TForm1::injectortempEnter(QObject*) {
    enterField(*ui_->injectortemp);
}
void TForm1::injectortempExit(QObject* sender) {
    // The injector accepts -200 to 1000 °C and, unlike the oven, keeps the text from Enter when
    // refused.
    exitAndRecompute(*this, *ui_->injectortemp, flow::injectortemp, sender);
}
void TForm1::linervolumeEnter(QObject*) {
    enterField(*ui_->linervolume);
}
void TForm1::linervolumeExit(QObject* sender) {
    // The liner volume accepts 0.001 to 1000 and recomputes the flow calculator.
    exitAndRecompute(*this, *ui_->linervolume, flow::linervolume, sender);
}
void TForm1::vacgclinerdia1Enter(QObject*) {
    enterField(*ui_->vacgclinerdia1);
}
void TForm1::vacgclinerdia1Exit(QObject* sender) {
    // Typed in µm and stored in mm: 250 becomes 0.25.
    exitAndRecompute(*this, *ui_->vacgclinerdia1, flow::vacgclinerdia1, sender);
}
void TForm1::vacgclinerdia2Enter(QObject*) {
    enterField(*ui_->vacgclinerdia2);
}
void TForm1::vacgclinerdia2Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->vacgclinerdia2, flow::vacgclinerdia2, sender);
}
void TForm1::vacgclinerlen1Enter(QObject*) {
    enterField(*ui_->vacgclinerlen1);
}
void TForm1::vacgclinerlen1Exit(QObject* sender) {
    // Typed in mm and stored in m: 500 becomes 0.5.
    exitAndRecompute(*this, *ui_->vacgclinerlen1, flow::vacgclinerlen1, sender);
}
void TForm1::vacgclinerlen2Enter(QObject*) {
    enterField(*ui_->vacgclinerlen2);
}
void TForm1::vacgclinerlen2Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->vacgclinerlen2, flow::vacgclinerlen2, sender);
}

// Outlet toggles: Atm copies the column's atmospheric pressure, Vacuum sets 0. Column 3's Atm takes
// effect at the next calculation.
void TForm1::Atm1Click(QObject* sender) {
    // Columns 1 and 2 recompute the translation right after their toggle.
    setOutlet(*this, 1, false, *ui_->atm1, *ui_->vac1, inputs::Recompute::Translation, sender);
}
void TForm1::Vac1Click(QObject* sender) {
    setOutlet(*this, 1, true, *ui_->vac1, *ui_->atm1, inputs::Recompute::Translation, sender);
}
void TForm1::Atm2Click(QObject* sender) {
    setOutlet(*this, 2, false, *ui_->atm2a, *ui_->vac2, inputs::Recompute::Translation, sender);
}
void TForm1::Vac2Click(QObject* sender) {
    setOutlet(*this, 2, true, *ui_->vac2, *ui_->atm2a, inputs::Recompute::Translation, sender);
}
void TForm1::atm3Click(QObject* sender) {
    setOutlet(*this, 3, false, *ui_->atm3, *ui_->vac3, inputs::Recompute::None, sender);
}
void TForm1::Atm5Click(QObject* sender) {
    // Both flow calculator toggles raise flow_calculator before recomputing.
    setOutlet(*this, 5, false, *ui_->atm5, *ui_->vac5, inputs::Recompute::FlowCalculator, sender);
}
void TForm1::vac55Click(QObject* sender) {
    setOutlet(*this, 5, true, *ui_->vac5, *ui_->atm5, inputs::Recompute::FlowCalculator, sender);
}

void TForm1::atm1MouseEnter(QObject*) {
    // Every outlet panel shares window_state::hover_colour. Entering overwrites it with the
    // panel's colour and leaving gives it back, which holds while each panel's enter and leave
    // come in pairs.
    inputs::hoverEnter(*ui_->atm1, window_state::hover_colour);
}
void TForm1::atm1MouseLeave(QObject*) {
    inputs::hoverLeave(*ui_->atm1, window_state::hover_colour);
}
void TForm1::vac1MouseEnter(QObject*) {
    inputs::hoverEnter(*ui_->vac1, window_state::hover_colour);
}
void TForm1::vac1MouseLeave(QObject*) {
    inputs::hoverLeave(*ui_->vac1, window_state::hover_colour);
}
void TForm1::atm2aMouseEnter(QObject*) {
    inputs::hoverEnter(*ui_->atm2a, window_state::hover_colour);
}
void TForm1::atm2aMouseLeave(QObject*) {
    inputs::hoverLeave(*ui_->atm2a, window_state::hover_colour);
}
void TForm1::vac2MouseEnter(QObject*) {
    inputs::hoverEnter(*ui_->vac2, window_state::hover_colour);
}
void TForm1::vac2MouseLeave(QObject*) {
    inputs::hoverLeave(*ui_->vac2, window_state::hover_colour);
}
void TForm1::atm3MouseEnter(QObject*) {
    inputs::hoverEnter(*ui_->atm3, window_state::hover_colour);
}
void TForm1::atm3MouseLeave(QObject*) {
    inputs::hoverLeave(*ui_->atm3, window_state::hover_colour);
}
void TForm1::vac3MouseEnter(QObject*) {
    inputs::hoverEnter(*ui_->vac3, window_state::hover_colour);
}
void TForm1::vac3MouseLeave(QObject*) {
    inputs::hoverLeave(*ui_->vac3, window_state::hover_colour);
}
void TForm1::atm5MouseEnter(QObject*) {
    inputs::hoverEnter(*ui_->atm5, window_state::hover_colour);
}
void TForm1::atm5MouseLeave(QObject*) {
    inputs::hoverLeave(*ui_->atm5, window_state::hover_colour);
}
// vac5 is the panel that vac55Click marks as chosen.
void TForm1::vac5MouseEnter(QObject*) {
    inputs::hoverEnter(*ui_->vac5, window_state::hover_colour);
}
void TForm1::vac5MouseLeave(QObject*) {
    inputs::hoverLeave(*ui_->vac5, window_state::hover_colour);
}
