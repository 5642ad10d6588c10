// Wiring of the flow-model fields, outlet toggles, lists, oven grids, measured runs, print buttons
// and layout handlers: each control event to its handler, copies of a field to the named field's
// handlers (which act on the named field, so typing into a copy stores nothing).
#include "inputs/panel_wiring.h"

#include "inputs/event_wiring.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/trackbar.h"
#include "ui_phase.h"

namespace inputs {
namespace {

using namespace wiring;

// One edit and its Enter and Exit member handlers, in the form that wireField takes.
struct FieldWire {
    toolkit::Edit* edit;
    Handler enter;
    Handler exit;
};

void wireFlowFields(TForm1& w, Ui::TForm1& f) {
    // Fields that have their own Enter and Exit pair. Inlet1 is not in this list and gets only a
    // double-click in this function.
    const FieldWire fields[] = {
        {f.Dead1, &TForm1::Dead1Enter, &TForm1::Dead1Exit},
        {f.Dead2, &TForm1::Dead2Enter, &TForm1::Dead2Exit},
        {f.dead3, &TForm1::dead3Enter, &TForm1::dead3Exit},
        {f.Dead5, &TForm1::Dead5Enter, &TForm1::Dead5Exit},
        {f.FLow2, &TForm1::FLow2Enter, &TForm1::FLow2Exit},
        {f.flow3, &TForm1::flow3Enter, &TForm1::flow3Exit},
        {f.Flow5, &TForm1::Flow5Enter, &TForm1::Flow5Exit},
        {f.Linear2, &TForm1::Linear2Enter, &TForm1::Linear2Exit},
        {f.linear3, &TForm1::linear3Enter, &TForm1::linear3Exit},
        {f.Linear5, &TForm1::Linear5Enter, &TForm1::Linear5Exit},
        {f.Inlet2, &TForm1::Inlet2Enter, &TForm1::Inlet2Exit},
        {f.inlet3, &TForm1::inlet3Enter, &TForm1::inlet3Exit},
        {f.Inlet5, &TForm1::Inlet5Enter, &TForm1::Inlet5Exit},
        {f.Outlet1, &TForm1::Outlet1Enter, &TForm1::Outlet1Exit},
        {f.Outlet2, &TForm1::Outlet2Enter, &TForm1::Outlet2Exit},
        {f.outlet3, &TForm1::outlet3Enter, &TForm1::outlet3Exit},
        {f.Outlet5, &TForm1::Outlet5Enter, &TForm1::Outlet5Exit},
        {f.tempset5, &TForm1::tempset5Enter, &TForm1::tempset5Exit},
        {f.injectortemp, &TForm1::injectortempEnter, &TForm1::injectortempExit},
        {f.linervolume, &TForm1::linervolumeEnter, &TForm1::linervolumeExit},
        {f.vacgclinerdia1, &TForm1::vacgclinerdia1Enter, &TForm1::vacgclinerdia1Exit},
        {f.vacgclinerdia2, &TForm1::vacgclinerdia2Enter, &TForm1::vacgclinerdia2Exit},
        {f.vacgclinerlen1, &TForm1::vacgclinerlen1Enter, &TForm1::vacgclinerlen1Exit},
        {f.vacgclinerlen2, &TForm1::vacgclinerlen2Enter, &TForm1::vacgclinerlen2Exit},
    };
    // Each edit is bound to its own pair of member handlers on w.
    for (const FieldWire& field : fields)
        wireField(w, field.edit, field.enter, field.exit);

    // Column 1's flow field and its copies on the flow calculator's panels; three copies are only
    // entered through it.
    for (toolkit::Edit* e : {f.Flow1, f.VacGCIP5, f.VacGCIP2, f.VAcGCIP1})
        wireField(w, e, &TForm1::Flow1Enter, &TForm1::Flow1Exit);
    // These three get only an Enter handler, run with the copy itself as sender, so leaving them
    // runs no Flow1Exit. The lambda holds a reference to w, so the window must outlive the edit.
    for (toolkit::Edit* e : {f.Edit11, f.Edit15, f.Edit16})
        e->onEnter = [&w, e] { w.Flow1Enter(e); };
    // All seven flow edits, the entered-only copies included, open the same double-click handler.
    for (toolkit::Edit* e : {f.Flow1, f.VacGCIP5, f.VacGCIP2, f.VAcGCIP1, f.Edit11, f.Edit15, f.Edit16})
        onDblClick(w, e, &TForm1::Flow1DblClick);
    // Linear1 and its two copies share one Enter, Exit and double-click set, so typing into any of
    // them runs Linear1's handlers.
    for (toolkit::Edit* e : {f.Linear1, f.Edit20, f.Edit9}) {
        wireField(w, e, &TForm1::Linear1Enter, &TForm1::Linear1Exit);
        onDblClick(w, e, &TForm1::Linear1DblClick);
    }

    // Double-click handlers of the remaining flow fields. The Outlet fields, tempset5,
    // injectortemp, linervolume and the vacgcliner fields get none in this function.
    const std::pair<toolkit::Edit*, Handler> double_clicks[] = {
        {f.Dead1, &TForm1::Dead1DblClick},     {f.Dead2, &TForm1::Dead2DblClick},
        {f.dead3, &TForm1::dead3DblClick},     {f.Dead5, &TForm1::Dead5DblClick},
        {f.FLow2, &TForm1::FLow2DblClick},     {f.flow3, &TForm1::flow3DblClick},
        {f.Flow5, &TForm1::Flow5DblClick},     {f.Linear2, &TForm1::Linear2DblClick},
        {f.linear3, &TForm1::linear3DblClick}, {f.Linear5, &TForm1::Linear5DblClick},
        {f.Inlet1, &TForm1::Inlet1DblClick},   {f.Inlet2, &TForm1::Inlet2DblClick},
        {f.inlet3, &TForm1::inlet3DblClick},   {f.Inlet5, &TForm1::Inlet5DblClick},
    };
    // Each pair binds one edit's double-click to its member handler.
    for (const auto& [edit, handler] : double_clicks)
        onDblClick(w, edit, handler);
}

void wireOutletToggles(TForm1& w, Ui::TForm1& f) {
    // Each column's atm and vac toggle gets a click handler. atm2a runs Atm2Click, vac5 runs
    // vac55Click, and atm3 and atm5 each have their own handler.
    onClick(w, f.atm1, &TForm1::Atm1Click);
    onClick(w, f.vac1, &TForm1::Vac1Click);
    onClick(w, f.atm2a, &TForm1::Atm2Click);
    onClick(w, f.vac2, &TForm1::Vac2Click);
    onClick(w, f.vac3, &TForm1::Vac2Click); // column 3's Vacuum sets column 2's outlet
    onClick(w, f.atm3, &TForm1::atm3Click);
    onClick(w, f.atm5, &TForm1::Atm5Click);
    onClick(w, f.vac5, &TForm1::vac55Click);
    // Every toggle also gets its own enter and leave pair. vac3 is included here even though its
    // click is shared with vac2.
    onHover(w, f.atm1, &TForm1::atm1MouseEnter, &TForm1::atm1MouseLeave);
    onHover(w, f.vac1, &TForm1::vac1MouseEnter, &TForm1::vac1MouseLeave);
    onHover(w, f.atm2a, &TForm1::atm2aMouseEnter, &TForm1::atm2aMouseLeave);
    onHover(w, f.vac2, &TForm1::vac2MouseEnter, &TForm1::vac2MouseLeave);
    onHover(w, f.atm3, &TForm1::atm3MouseEnter, &TForm1::atm3MouseLeave);
    onHover(w, f.vac3, &TForm1::vac3MouseEnter, &TForm1::vac3MouseLeave);
    onHover(w, f.atm5, &TForm1::atm5MouseEnter, &TForm1::atm5MouseLeave);
    onHover(w, f.vac5, &TForm1::vac5MouseEnter, &TForm1::vac5MouseLeave);
}

void wireLists(TForm1& w, Ui::TForm1& f) {
    // cavailablecolumns and ComboBox4 share one change handler. So do cslva, cslvb1 to cslvb3 and
    // ComboBox2, and so do comboregulation2, comboregulation3 and ComboBox1. A change in any
    // member of a group runs the same code.
    for (toolkit::ComboBox* c : {f.cavailablecolumns, f.ComboBox4})
        onChange(w, c, &TForm1::cavailablecolumnsChange);
    onChange(w, f.combophase1, &TForm1::combophase1Change);
    for (toolkit::ComboBox* c : {f.cslva, f.cslvb1, f.cslvb2, f.cslvb3, f.ComboBox2})
        onChange(w, c, &TForm1::cslvaChange);
    // The remaining lists each keep a handler of their own.
    onChange(w, f.ComboGas2, &TForm1::ComboGas2Change);
    onChange(w, f.ComboGas5, &TForm1::ComboGas5Change);
    onChange(w, f.comboregulation1, &TForm1::comboregulation1Change);
    for (toolkit::ComboBox* c : {f.comboregulation2, f.comboregulation3, f.ComboBox1})
        onChange(w, c, &TForm1::comboregulation2Change);
    onChange(w, f.combogasfc1, &TForm1::combogasfc1Change);
    onChange(w, f.combogasfc, &TForm1::combogasfcChange);
    onChange(w, f.Combogasmt1, &TForm1::Combogasmt1Change);
    onChange(w, f.Combogasmt, &TForm1::CombogasmtChange);
}

void wireOvenGrids(TForm1& w, Ui::TForm1& f) {
    // Every oven grid edit is paired with the handlers that OVEN_FIELD defines in
    // oven_handlers.cpp. A member name that does not match those definitions fails to compile
    // here.
    const FieldWire fields[] = {
        {f.hold11, &TForm1::hold11Enter, &TForm1::hold11Exit},
        {f.hold12, &TForm1::Hold12Enter, &TForm1::Hold12Exit},
        {f.hold13, &TForm1::Hold13Enter, &TForm1::Hold13Exit},
        {f.hold14, &TForm1::hold14Enter, &TForm1::hold14Exit},
        {f.hold15, &TForm1::hold15Enter, &TForm1::hold15Exit},
        {f.hold16, &TForm1::hold16Enter, &TForm1::hold16Exit},
        {f.hold21, &TForm1::hold21Enter, &TForm1::hold21Exit},
        {f.hold22, &TForm1::hold22Enter, &TForm1::hold22Exit},
        {f.hold23, &TForm1::hold23Enter, &TForm1::hold23Exit},
        {f.hold24, &TForm1::hold24Enter, &TForm1::hold24Exit},
        {f.hold25, &TForm1::hold25Enter, &TForm1::hold25Exit},
        {f.hold26, &TForm1::hold26Enter, &TForm1::hold26Exit},
        {f.hold31, &TForm1::hold31Enter, &TForm1::hold31Exit},
        {f.hold32, &TForm1::hold32Enter, &TForm1::hold32Exit},
        {f.hold33, &TForm1::hold33Enter, &TForm1::hold33Exit},
        {f.hold34, &TForm1::hold34Enter, &TForm1::hold34Exit},
        {f.hold35, &TForm1::hold35Enter, &TForm1::hold35Exit},
        {f.hold36, &TForm1::hold36Enter, &TForm1::hold36Exit},
        {f.temp11, &TForm1::temp11Enter, &TForm1::temp11Exit},
        {f.temp12, &TForm1::Temp12Enter, &TForm1::Temp12Exit},
        {f.temp13, &TForm1::TEmp13Enter, &TForm1::TEmp13it},
        {f.temp14, &TForm1::temp14Enter, &TForm1::temp14Exit},
        {f.temp15, &TForm1::t, &TForm1::temp15Exit},
        {f.temp16, &TForm1::temp16Enter, &TForm1::temp16Exit},
        {f.temp21, &TForm1::temp21Enter, &TForm1::temp21Exit},
        {f.temp22, &TForm1::temp22Enter, &TForm1::temp22Exit},
        {f.temp23, &TForm1::temp23Enter, &TForm1::temp23Exit},
        {f.temp24, &TForm1::temp24Enter, &TForm1::temp24Exit},
        {f.temp25, &TForm1::temp25Enter, &TForm1::temp25Exit},
        {f.temp26, &TForm1::temp26Enter, &TForm1::temp26Exit},
        {f.Temp31, &TForm1::Temp31Enter, &TForm1::Temp31Exit},
        {f.temp32, &TForm1::temp32Enter, &TForm1::temp32Exit},
        {f.temp33, &TForm1::temp33Enter, &TForm1::temp33Exit},
        {f.temp34, &TForm1::temp34Enter, &TForm1::temp34Exit},
        {f.temp35, &TForm1::temp35Enter, &TForm1::temp35Exit},
        {f.temp36, &TForm1::temp36Enter, &TForm1::temp36Exit},
        {f.ramp11, &TForm1::ramp11Enter, &TForm1::ramp11Exit},
        {f.ramp12, &TForm1::ramp12Enter, &TForm1::ramp12Exit},
        {f.ramp13, &TForm1::ramp13Enter, &TForm1::ramp13Exit},
        {f.ramp14, &TForm1::ramp14Enter, &TForm1::ramp14Exit},
        {f.ramp15, &TForm1::ramp15Enter, &TForm1::ramp15Exit},
        {f.ramp21, &TForm1::ramp21Enter, &TForm1::ramp21Exit},
        {f.ramp22, &TForm1::ramp22Enter, &TForm1::ramp22Exit},
        {f.ramp23, &TForm1::ramp23Enter, &TForm1::ramp23Exit},
        {f.ramp24, &TForm1::ramp24Enter, &TForm1::ramp24Exit},
        {f.ramp25, &TForm1::ramp25Enter, &TForm1::ramp25Exit},
        {f.ramp31, &TForm1::ramp31Enter, &TForm1::ramp31Exit},
        {f.ramp32, &TForm1::ramp32Enter, &TForm1::ramp32Exit},
        {f.ramp33, &TForm1::ramp33Enter, &TForm1::ramp33Exit},
        {f.ramp34, &TForm1::ramp34Enter, &TForm1::ramp34Exit},
        {f.ramp35, &TForm1::ramp35Enter, &TForm1::ramp35Exit},
    };
    // Each of the 51 grid edits is bound the same way as the flow fields.
    for (const FieldWire& field : fields)
        wireField(w, field.edit, field.enter, field.exit);
    // The ramp-count field uses the ordinary field wiring. Its Exit empties, by object name, the
    // grid rows that become new.
    wireField(w, f.MaxLevel1, &TForm1::MaxLevel1Enter, &TForm1::MaxLevel1Exit);
    // The slider has no wiring helper here. Its change callback calls tcolumneffChange with the
    // slider itself as sender. w and f are captured by reference, so the window and its form must
    // outlive the callback.
    f.tcolumneff->onChange = [&w, &f] { w.tcolumneffChange(f.tcolumneff); };
}

void wireRunsPrintAndLayout(TForm1& w, Ui::TForm1& f) {
    // PsolveIndices and Panel149 run the same click handler.
    onClick(w, f.PsolveIndices, &TForm1::PsolveIndicesClick);
    onClick(w, f.Panel149, &TForm1::PsolveIndicesClick);
    onClick(w, f.PrtBtn, &TForm1::prtbtnClick);
    onClick(w, f.CopyBtn, &TForm1::CopyBtnClick);
    // ishra and ishrb share ishraClick.
    onClick(w, f.ishra, &TForm1::ishraClick);
    onClick(w, f.ishrb, &TForm1::ishraClick);
    onClick(w, f.lexpand, &TForm1::lexpandClick);
    onClick(w, f.lswitch, &TForm1::lswitchClick);
    onClick(w, f.lrefinebutton, &TForm1::lrefinebuttonClick);
    onClick(w, f.lcompounds, &TForm1::lcompoundsClick);
    onClick(w, f.lconditions, &TForm1::lconditionsClick);
    onClick(w, f.pnewlibrary, &TForm1::pnewlibraryClick);
    // pok gets only hover handlers in this function, with no click.
    onHover(w, f.pok, &TForm1::pokMouseEnter, &TForm1::pokMouseLeave);
}

} // namespace

// The window's generated form must already hold the created controls, because pointers taken from
// it are stored in the handlers. Each group wires its own controls, so the groups do not overlap.
void wireFlowOvenAndLayoutPanels(TForm1& window) {
    Ui::TForm1& f = *window.form();
    wireFlowFields(window, f);
    wireOutletToggles(window, f);
    wireLists(window, f);
    wireOvenGrids(window, f);
    wireRunsPrintAndLayout(window, f);
}

} // namespace inputs
