// The restrictor length calculator window: its fields (°C, mm, pressures in the chosen unit, mL/min,
// cm/s, min) are stored at fc_slot and checked by the main window's field check; each change runs the
// restrictor length search and shows the length (m) and the injector's liner flow and splitless time.
#include "restrictor/lengthcalc.h"

#include "base/number_format.h"
#include "gc/calc_method.h"
#include "gc/carrier_gas.h"
#include "state/common_stuff.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "state/typed_constants.h"
#include "text/scan_text.h"

#include "inputs/edit_protocol.h"
#include "main/phase.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/palette.h"
#include "toolkit/radiobutton.h"
#include "ui_lengthcalc.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;

namespace {

// The carrier gases of the list, by gas number 1..3 (the rows of the engine's carrier-gas tables), with
// one blank before and two after each name as the program's lists write them.
constexpr const char* carrier_gas_names[] = {"Helium", "Hydrogen", "Nitrogen"};

// Every field store and the screen refresh go through this accessor, so engine_state must point at
// the engine's state before any handler of the window runs.
common_stuff& cs() {
    return *engine_state;
}

// Formatted numbers are trimmed of their padding before they become field texts or captions.
QString shown(const std::string& text) {
    return QString::fromStdString(trimmed(text));
}

// One numeric field of the window: its key filter, accepted range, where it stores, and the wanted
// quantity that a changed value chooses (0 none).
struct Field {
    // The field's own widget, also the key by which exitEdit finds the field that lost focus.
    toolkit::Edit* edit;
    inputs::KeyFilter filter;
    // A function rather than fixed limits, because the pressure limits depend on the chosen unit
    // and on the slot's current pressures at the moment the field is left.
    std::function<inputs::Range()> range;
    // Takes the value in the unit shown on screen; the pressure fields divide by the unit factor,
    // so the engine always holds kPa.
    std::function<void(double)> store;
    // 1 inlet pressure, 3 linear velocity, 4 hold-up time, the same codes the radio buttons pass
    // to chooseWanted.
    int wanted;
};

// Rebuilt on each call, by wireHandlers and by every exitEdit; the captured unit and slot lambdas
// read pres_select_lc and fc_slot when called, so the ranges and stores follow later changes.
std::vector<Field> fields_of(Ui::Tlengthcalculator& f) {
    const auto unit = [] { return restrictor::pressureFactor(cs().pres_select_lc); };
    const auto slot = [] { return fc_slot; };
    using inputs::KeyFilter;
    return {
        {f.etemp, KeyFilter::Signed,
         [] {
             return inputs::Range{-250, 1000};
         },
         [=](double x) { cs().temp_set[slot()] = x; }, 0},
        {f.ediameter, KeyFilter::Unsigned,
         [] {
             return inputs::Range{0.001, 1000};
         },
         [=](double x) { cs().u[slot()] = x; }, 0},
        {f.eoutlet, KeyFilter::Signed,
         [=] {
             // The upper limit is 333001 kPa in the shown unit, e.g. 3330.01 in bar (×0.01).
             return inputs::Range{0, unit() * 333001};
         },
         [=](double x) { cs().po[slot()] = x / unit(); }, 0},
        {f.eflow, KeyFilter::Unsigned,
         [] {
             return inputs::Range{0.001, 10000};
         },
         [=](double x) { cs().flow_initial[slot()] = x; }, 0},
        // The inlet must stand above the outlet: gauge + atm_pres ≥ po + 0.1 kPa.
        {f.einlet, KeyFilter::Signed,
         [=] {
             const int s = slot();
             // Worked example: atm_pres 101.325 kPa and po 0 (vacuum outlet) give a lowest gauge
             // inlet of 0.1 − 101.325 = −101.225 kPa, shown in bar as −1.01225.
             return inputs::Range{unit() * (0.1 - (cs().atm_pres[s] - cs().po[s])), unit() * 433001};
         },
         [=](double x) { cs().gauge_pi[slot()] = x / unit(); }, 1},
        {f.elinear, KeyFilter::Unsigned,
         [] {
             return inputs::Range{0.001, 10000};
         },
         [=](double x) { cs().linear_initial[slot()] = x; }, 3},
        {f.edead, KeyFilter::Unsigned,
         [] {
             return inputs::Range{0.001, 10000};
         },
         [=](double x) { cs().tdf_initial[slot()] = x; }, 4},
        {f.einjtemp, KeyFilter::Signed,
         [] {
             return inputs::Range{-200, 1000};
         },
         [=](double x) { cs().injector_temp[slot()] = x; }, 0},
        {f.eliner, KeyFilter::Unsigned,
         [] {
             return inputs::Range{0.001, 1000};
         },
         [=](double x) { cs().injector_volume[slot()] = x; }, 0},
    };
}

// The look of a quantity field: white when it is the wanted one, the computed look otherwise.
void showQuantityLook(toolkit::Edit& edit, bool wanted) {
    edit.setColor(wanted ? palette::white : palette::computed_field);
    edit.setFontColor(wanted ? palette::black : palette::computed_text);
}

} // namespace

namespace restrictor {

// Multiplies a kPa value into the chosen unit: index 1 psi, 2 bar, and 0 or any other index atm.
// For example 200 kPa × 0.01 = 2 bar.
double pressureFactor(int unit_index) {
    switch (unit_index) {
    case 1:
        return 1.0 / 6.894757; // psi
    case 2:
        return 0.01; // bar
    default:
        return 1.0 / 101.325; // Atm
    }
}

} // namespace restrictor

// The UI is built before the handlers are wired, since wireHandlers reaches the widgets through
// ui_. Until FormCreate sets main_, exitEdit ignores every field.
Tlengthcalculator::Tlengthcalculator(QWidget* parent)
    : toolkit::Form(parent), ui_(std::make_unique<Ui::Tlengthcalculator>()) {
    ui_->setupUi(this);
    wireHandlers();
}

Tlengthcalculator::~Tlengthcalculator() = default;

// Each numeric field gets enter, exit and key-filter handlers. Both lists drop every key, so they
// change only through a selection, which runs their onChange.
void Tlengthcalculator::wireHandlers() {
    Ui::Tlengthcalculator& f = *ui_;
    onClose = [this] { FormClose(this); };
    for (const Field& field : fields_of(f)) {
        toolkit::Edit* edit = field.edit;
        const inputs::KeyFilter filter = field.filter;
        edit->onEnter = [edit] { inputs::enterField(*edit); };
        edit->onExit = [this, edit] { exitEdit(*edit); };
        edit->onKeyPress = [edit, filter](int& key) { inputs::filterKey(filter, edit, key); };
    }
    for (toolkit::ComboBox* list : {f.ComboGas5, f.combogasfc1})
        list->onKeyPress = [list](int& key) { inputs::filterKey(inputs::KeyFilter::DropAll, list, key); };
    f.ComboGas5->onChange = [this] { ComboGas5Change(ui_->ComboGas5); };
    f.combogasfc1->onChange = [this] { combogasfc1Change(ui_->combogasfc1); };
    f.rinlet->onClick = [this] { rinletClick(ui_->rinlet); };
    f.rlinear->onClick = [this] { rlinearClick(ui_->rlinear); };
    f.rdead->onClick = [this] { rdeadClick(ui_->rdead); };
}

// Takes fc_slot as restrictor_slot, with gas number 3 (third list entry), 22 °C and the original
// slot's atmospheric pressure. It fills the gas and unit lists, then runs the first calculation
// and refresh.
void Tlengthcalculator::FormCreate(TForm1& main_window) {
    main_ = &main_window;
    fc_slot = restrictor_slot;
    common_stuff& s = cs();
    s.gas[fc_slot] = 3;
    s.temp_set[fc_slot] = 22.0;
    s.atm_pres[fc_slot] = s.atm_pres[original_slot];
    // Fed from the method translator: its pressure unit.
    s.pres_select_lc = s.pres_select_mt;
    Ui::Tlengthcalculator& f = *ui_;
    f.ComboGas5->clear();
    for (const char* gas : carrier_gas_names)
        f.ComboGas5->addItem(QStringLiteral(" ") + QString::fromLatin1(gas) + QStringLiteral("  "));
    f.combogasfc1->clear();
    // Unit items 0..2 are in the index order used by pressureFactor and pres_select_lc.
    for (int u = 0; u <= 2; ++u)
        f.combogasfc1->addItem(QString::fromUtf8(pressure_unit_name(u).data(), pressure_unit_name(u).size()));
    reset_fc_screen();
}

// Only the engine's length_calculator flag is cleared; the slot's values stay as they were.
void Tlengthcalculator::FormClose(QObject*) {
    cs().length_calculator = false;
}

void Tlengthcalculator::reset_fc_screen() {
    common_stuff& s = cs();
    const int slot = fc_slot;
    // An fc_slot outside 1..max_slots leaves the window untouched and runs no calculation.
    if (slot < 1 || slot > max_slots)
        return;

    // The search runs while the method translator is in charge too: the translator's mode would
    // otherwise make the GC calculation a mere snapshot and the window would never compute. The
    // current slot is put back, so that the translator's next recalculation finds its own slot.
    s.calc_error = 0;
    fc_text_copy = scan_text;
    fc_run_started = true;
    const int current_slot = column_slot;
    const bool translating = s.method_translate;
    s.method_translate = false;
    s.flow_calculator = true;
    column_slot = slot;
    // flow_calculator is set only around this call and method_translate restored right after, so
    // later calculations see the translator's own mode.
    calc_method();
    s.flow_calculator = false;
    s.method_translate = translating;
    column_slot = current_slot;

    // While set, the field exits and radio clicks that the text and check changes below may raise
    // return at once instead of re-entering this refresh.
    refreshing_ = true;
    Ui::Tlengthcalculator& f = *ui_;
    const double unit = restrictor::pressureFactor(s.pres_select_lc);
    const QString unit_name = QString::fromUtf8(pressure_unit_name(s.pres_select_lc).data(),
                                                pressure_unit_name(s.pres_select_lc).size());
    // Gas numbers 1..3 are shown as list items 0..2.
    f.ComboGas5->setItemIndex(s.gas[slot] - 1);
    f.combogasfc1->setItemIndex(s.pres_select_lc);
    f.lunitoutlet->setCaption(unit_name);
    f.lunitinlet->setCaption(unit_name);
    f.etemp->setText(shown(format_general(s.temp_set[slot])));
    f.ediameter->setText(shown(format_general(s.u[slot])));
    // Pressures are held in kPa and shown in the chosen unit, rounded to 3 places.
    f.eoutlet->setText(shown(format_rounded(s.po[slot] * unit, 3)));
    f.eflow->setText(shown(format_rounded(s.flow_initial[slot], 3)));
    f.einlet->setText(shown(format_rounded(s.gauge_pi[slot] * unit, 3)));
    f.elinear->setText(shown(format_rounded(s.linear_initial[slot], 2)));
    f.edead->setText(shown(format_rounded(s.tdf_initial[slot], 4)));
    f.einjtemp->setText(shown(format_general(s.injector_temp[slot])));
    f.eliner->setText(shown(format_general(s.injector_volume[slot])));

    const int wanted = s.type_regulation[slot];
    const bool wants_velocity = wanted == 3;
    const bool wants_hold_up = wanted == 4;
    // Any regulation code other than 3 or 4, zero included, shows the inlet pressure as the wanted
    // quantity.
    const bool wants_inlet = !wants_velocity && !wants_hold_up;
    f.rinlet->setChecked(wants_inlet);
    f.rlinear->setChecked(wants_velocity);
    f.rdead->setChecked(wants_hold_up);
    showQuantityLook(*f.einlet, wants_inlet);
    showQuantityLook(*f.elinear, wants_velocity);
    showQuantityLook(*f.edead, wants_hold_up);

    const double length = s.lengths[slot];
    // A non-finite, zero or negative length counts as no solution: the caption is blanked and the
    // note, worded by the wanted quantity, is shown.
    const bool found = std::isfinite(length) && length > 0.0;
    f.llength->setCaption(found ? shown(format_rounded(length, 4)) : QString());
    f.lnote->setCaption(wants_velocity
                            ? QStringLiteral("No restrictor length gives this velocity at this flow")
                            : QStringLiteral("No restrictor length gives these values"));
    f.lnote->setVisible(!found);
    f.linletflow->setCaption(shown(format_fixed(s.injector_flow[slot], 6, 2)));
    // Entries 1 and 2 of the slot's split times are shown as a range, e.g. "0.5  to  1.0".
    f.lpurge->setCaption(shown(format_fixed(s.injector_split_time[slot][1], 5, 1)) +
                         QStringLiteral("  to  ") +
                         shown(format_fixed(s.injector_split_time[slot][2], 5, 1)));
    refreshing_ = false;
}

// Ignored during a refresh and before FormCreate. The range is evaluated now, the value is checked
// through the main window's checkreal, and only an outcome of Changed stores it and recalculates.
void Tlengthcalculator::exitEdit(toolkit::Edit& edit) {
    if (refreshing_ || !main_)
        return;
    for (const Field& field : fields_of(*ui_)) {
        if (field.edit != &edit)
            continue;
        const inputs::Check check = [this](toolkit::Edit& e, double low, double high) {
            int code = 0;
            main_->checkreal(e, code, low, high);
            return code;
        };
        const inputs::Outcome outcome = inputs::exitField(edit, check, field.range(), field.store);
        if (outcome != inputs::Outcome::Changed)
            return;
        // A changed pressure, velocity or hold-up also makes that field the wanted quantity,
        // recorded both in the engine state and in controlled_quantity.
        if (field.wanted != 0) {
            cs().type_regulation[fc_slot] = field.wanted;
            controlled_quantity[fc_slot] = field.wanted;
        }
        reset_fc_screen();
        return;
    }
}

// The guard keeps the setChecked calls of reset_fc_screen from recording a choice and recursing.
void Tlengthcalculator::chooseWanted(int quantity) {
    if (refreshing_)
        return;
    cs().type_regulation[fc_slot] = quantity;
    controlled_quantity[fc_slot] = quantity;
    reset_fc_screen();
}

void Tlengthcalculator::ComboGas5Change(QObject*) {
    cs().gas[fc_slot] = ui_->ComboGas5->itemIndex() + 1;
    reset_fc_screen();
}

// Only the unit index changes: the stored kPa values stay, and the refresh shows them converted.
void Tlengthcalculator::combogasfc1Change(QObject*) {
    cs().pres_select_lc = ui_->combogasfc1->itemIndex();
    reset_fc_screen();
}

void Tlengthcalculator::rinletClick(QObject*) {
    chooseWanted(1);
}

void Tlengthcalculator::rlinearClick(QObject*) {
    chooseWanted(3);
}

void Tlengthcalculator::rdeadClick(QObject*) {
    chooseWanted(4);
}
