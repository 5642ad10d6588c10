// The field handlers' common road on the main window: check, store, recompute; the key filter
// handlers; and the wiring of every input handler to its controls (the named field and the copies
// that share its handlers).

#include "lc/method_translation.h"
#include "state/display_statics.h"
#include "state/shared_statics.h"

#include "inputs/event_wiring.h"
#include "inputs/key_filters.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/radiobutton.h"
#include "ui_phase.h"

#include <QStringList>

#include <utility>

namespace inputs {

// Wraps checkreal as a Check. The returned lambda holds the window by reference, so it must not be
// kept past the window's life.
Check windowCheck(TForm1& window) {
    return [&window](toolkit::Edit& edit, double low, double high) {
        // code starts at 0 and ends as whatever checkreal leaves in it. The lambda returns that
        // value to the caller, such as exitRow.
        int code = 0;
        window.checkreal(edit, code, low, high);
        return code;
    };
}

// Maps a row's recompute kind onto the window's calculations. None does nothing. A value outside
// the listed cases falls out of the switch and also does nothing.
void recompute(TForm1& window, Recompute what, QObject* sender) {
    switch (what) {
    case Recompute::None:
        return;
    case Recompute::Translation:
        window.get_mt(sender);
        return;
    case Recompute::FlowCalculator:
        window.get_fc(sender);
        return;
    case Recompute::Screen:
        window.reset_screen(sender);
        return;
    // KeepFlow and InjectionKeepFlow share one path: keep_translated_flow is true only while
    // get_mt runs, and false again once it returns.
    case Recompute::KeepFlow:
    case Recompute::InjectionKeepFlow:
        engine::keep_translated_flow = true;
        // Only InjectionKeepFlow translates the injection volume. It does so before get_mt runs.
        if (what == Recompute::InjectionKeepFlow)
            engine::translate_injection_volume();
        window.get_mt(sender);
        engine::keep_translated_flow = false;
        return;
    case Recompute::KeepTranslation:
        // solid_core_edit_pending is raised only for this one get_mt call and lowered right after
        // it.
        engine::solid_core_edit_pending = true;
        window.get_mt(sender);
        engine::solid_core_edit_pending = false;
        return;
    }
}

// The outcome is returned even when exitRow returns false. This lets a caller react to a refusal,
// as eextralevelsExit does by showing the stored value again.
Outcome exitAndRecompute(TForm1& window, toolkit::Edit& edit, const FieldRow& row, QObject* sender) {
    Outcome outcome{};
    // The recompute runs only when exitRow returns true. row.recompute chooses which calculation
    // runs.
    if (exitRow(row, edit, windowCheck(window), &outcome))
        recompute(window, row.recompute, sender);
    return outcome;
}

namespace {

using namespace wiring;

// A field that the screen refresh hides or disables while it has the caret loses it to the next
// control: that is no entry of the user's, and it starts no second calculation inside the refresh.
void wire(TForm1& w, toolkit::Edit* edit, Handler enter, Handler exit) {
    // The enter handler goes through onEnter. The exit handler is written straight into
    // edit->onExit so the refresh guard can wrap it. This replaces any exit handler set earlier on
    // the same edit.
    onEnter(w, edit, enter);
    edit->onExit = [&w, edit, exit] {
        if (!w.refreshing())
            (w.*exit)(edit);
    };
}

// Hangs a key-press handler on every control named in key_filter_groups, and one on the window
// itself.
void wireKeyFilters(TForm1& w) {
    using KeyHandler = void (TForm1::*)(QObject*, int&);
    const KeyHandler handlers[] = {&TForm1::Length1KeyPress, &TForm1::Inlet1KeyPress, &TForm1::hold11KeyPress,
                                   &TForm1::cslvaKeyPress, &TForm1::combogas1keypress};
    // Group g gets handlers[g]. key_filter_groups must therefore list its groups in this order and
    // have no more than five.
    for (std::size_t g = 0; g < key_filter_groups.size(); ++g) {
        const KeyHandler h = handlers[g];
        // A list (chosen by the mouse, typing dropped) is no tab stop: Tab walks past it, and from a
        // list clicked into goes on to the next field.
        const bool tab_stop = key_filter_groups[g].filter != KeyFilter::DropAll;
        // The controls of a group are one space-separated string of object names. Repeated spaces
        // give no empty names.
        for (const QString& name : QString(key_filter_groups[g].controls).split(' ', Qt::SkipEmptyParts)) {
            QWidget* control = nullptr;
            // A name is looked up first as an Edit, then as a ComboBox. A name matching neither is
            // passed over with nothing wired.
            if (auto* edit = w.findChild<toolkit::Edit*>(name)) {
                // The control itself is passed as sender, so the filter works on the control that
                // got the key. key is passed by reference, so the handler's change to it holds.
                edit->onKeyPress = [&w, edit, h](int& key) { (w.*h)(edit, key); };
                control = edit;
            } else if (auto* combo = w.findChild<toolkit::ComboBox*>(name)) {
                combo->onKeyPress = [&w, combo, h](int& key) { (w.*h)(combo, key); };
                control = combo;
            }
            // control stays null for a name that was not found, so the focus policy is only
            // changed on controls that were wired.
            if (control && !tab_stop)
                control->setFocusPolicy(Qt::ClickFocus);
        }
    }
    // The window's own key handler: a key while no control has the focus.
    w.onKeyPress = [&w](int& key) { w.Length1KeyPress(&w, key); };
}

// Column fields and their copies share handlers. Only the first field of each dimension gets a
// mouse-down handler.
void wireColumnFields(TForm1& w, Ui::TForm1& f) {
    for (toolkit::Edit* e : {f.Length1, f.Edit3})
        wire(w, e, &TForm1::Length1Enter, &TForm1::Length1Exit);
    // Length2's handlers serve eight edits, Length3, diameter3 and film3 among them.
    for (toolkit::Edit* e :
         {f.Length2, f.Edit14, f.Edit30, f.Edit31, f.Edit34, f.Length3, f.diameter3, f.film3})
        wire(w, e, &TForm1::Length2Enter, &TForm1::Length2Exit);
    wire(w, f.length5, &TForm1::Length5Enter, &TForm1::Length5Exit);
    for (toolkit::Edit* e : {f.Diameter1, f.Edit21})
        wire(w, e, &TForm1::Diameter1Enter, &TForm1::Diameter1Exit);
    for (toolkit::Edit* e : {f.Diameter2, f.Edit22})
        wire(w, e, &TForm1::Diameter2Enter, &TForm1::Diameter2Exit);
    wire(w, f.Diameter5, &TForm1::Diameter5Enter, &TForm1::Diameter5Exit);
    for (toolkit::Edit* e : {f.Film1, f.Edit24})
        wire(w, e, &TForm1::Film1Enter, &TForm1::Film1Exit);
    for (toolkit::Edit* e : {f.Film2, f.Edit25})
        wire(w, e, &TForm1::Film2Enter, &TForm1::Film2Exit);
    wire(w, f.Film5, &TForm1::Film5Enter, &TForm1::Film5Exit);
    wire(w, f.PhaseRatio1, &TForm1::PhaseRatio1Enter, &TForm1::PhaseRatio1Exit);
    onMouseDown(w, f.Length1, &TForm1::Length1MouseDown);
    onMouseDown(w, f.Length2, &TForm1::Length2MouseDown);
    onMouseDown(w, f.Diameter1, &TForm1::Diameter1MouseDown);
    onMouseDown(w, f.Diameter2, &TForm1::Diameter2MouseDown);
    onMouseDown(w, f.Film1, &TForm1::Film1MouseDown);
    onMouseDown(w, f.Film2, &TForm1::Film2MouseDown);

    // The two length arrows of the flow calculator each get press, hover and release handlers.
    onArrow(w, f.fc_len_up,
            {&TForm1::fc_len_upMouseDown, &TForm1::fc_len_upMouseEnter, &TForm1::fc_len_upMouseLeave,
             &TForm1::fc_len_upMouseUp});
    onArrow(w, f.fc_len_down,
            {&TForm1::fc_len_downMouseDown, &TForm1::fc_len_downMouseEnter, &TForm1::fc_len_downMouseLeave,
             &TForm1::fc_len_downMouseUp});
}

void wireGradientGrids(TForm1& w, Ui::TForm1& f) {
    const std::pair<Handler, Handler> left_times[] = {
        {&TForm1::pramp10Enter, &TForm1::pramp10Exit}, {&TForm1::pramp11Enter, &TForm1::pramp11Exit},
        {&TForm1::pramp12Enter, &TForm1::pramp12Exit}, {&TForm1::pramp13Enter, &TForm1::pramp13Exit},
        {&TForm1::pramp14Enter, &TForm1::pramp14Exit}, {&TForm1::pramp15Enter, &TForm1::pramp15Exit},
        {&TForm1::pramp16Enter, &TForm1::pramp16Exit}, {&TForm1::pramp17Enter, &TForm1::pramp17Exit}};
    toolkit::Edit* const left_time_cells[] = {f.pramp10, f.pramp11, f.pramp12, f.pramp13,
                                              f.pramp14, f.pramp15, f.pramp16, f.pramp17};
    // Row 0 (pramp10) has no mouse-down handler. The nullptr marks it, and the loop skips it.
    const Handler left_time_down[] = {nullptr,
                                      &TForm1::pramp11MouseDown,
                                      &TForm1::pramp12MouseDown,
                                      &TForm1::pramp13MouseDown,
                                      &TForm1::pramp14MouseDown,
                                      &TForm1::pramp15MouseDown,
                                      &TForm1::pramp16MouseDown,
                                      &TForm1::pramp17MouseDown};
    const std::pair<Handler, Handler> left_b[] = {
        {&TForm1::pres11Enter, &TForm1::pres11Exit}, {&TForm1::pres12Enter, &TForm1::pres12Exit},
        {&TForm1::pres13Enter, &TForm1::pres13Exit}, {&TForm1::pres14Enter, &TForm1::pres14Exit},
        {&TForm1::pres15Enter, &TForm1::pres15Exit}, {&TForm1::pres16Enter, &TForm1::pres16Exit},
        {&TForm1::pres17Enter, &TForm1::pres17Exit}, {&TForm1::pres18Enter, &TForm1::pres18Exit}};
    toolkit::Edit* const left_b_cells[] = {f.pres11, f.pres12, f.pres13, f.pres14,
                                           f.pres15, f.pres16, f.pres17, f.pres18};
    const Handler left_b_down[] = {&TForm1::pres11MouseDown, &TForm1::pres12MouseDown,
                                   &TForm1::pres13MouseDown, &TForm1::pres14MouseDown,
                                   &TForm1::pres15MouseDown, &TForm1::pres16MouseDown,
                                   &TForm1::pres17MouseDown, &TForm1::pres18MouseDown};
    // The arrays run in step. Index r joins a time cell with its enter/exit pair and mouse-down
    // handler, and with the %B cell of the same row, whose name is one higher (pramp10 with
    // pres11).
    for (int r = 0; r < 8; ++r) {
        wire(w, left_time_cells[r], left_times[r].first, left_times[r].second);
        if (left_time_down[r])
            onMouseDown(w, left_time_cells[r], left_time_down[r]);
        wire(w, left_b_cells[r], left_b[r].first, left_b[r].second);
        onMouseDown(w, left_b_cells[r], left_b_down[r]);
    }

    // The right grid is wired cell by cell. Its last rows share handlers, as the comment below
    // states.
    wire(w, f.pramp20, &TForm1::pramp20Enter, &TForm1::pramp20Exit);
    wire(w, f.pramp21, &TForm1::pramp21Enter, &TForm1::pramp21Exit);
    wire(w, f.pramp22, &TForm1::pramp22Enter, &TForm1::pramp22Exit);
    wire(w, f.pramp23, &TForm1::pramp23Enter, &TForm1::pramp23Exit);
    wire(w, f.pramp24, &TForm1::pramp24Enter, &TForm1::pramp24Exit);
    // Rows 7 to 9 of the right grid share the handlers of row 6.
    for (toolkit::Edit* e : {f.pramp25, f.pramp26, f.pramp27, f.eramp28})
        wire(w, e, &TForm1::pramp25Enter, &TForm1::pramp25Exit);
    wire(w, f.pres21, &TForm1::pres21Enter, &TForm1::pres21Exit);
    wire(w, f.pres22, &TForm1::pres22Enter, &TForm1::pres22Exit);
    wire(w, f.pres23, &TForm1::pres23Enter, &TForm1::pres23Exit);
    wire(w, f.pres24, &TForm1::pres24Enter, &TForm1::pres24Exit);
    wire(w, f.pres25, &TForm1::pres25Enter, &TForm1::pres25Exit);
    for (toolkit::Edit* e : {f.pres26, f.pres27, f.pres28, f.epres29})
        wire(w, e, &TForm1::pres26Enter, &TForm1::pres26Exit);
    // pres24 alone gets hover handlers, set directly with the cell as sender.
    f.pres24->onMouseEnter = [&w, &f] { w.pres24MouseEnter(f.pres24); };
    f.pres24->onMouseLeave = [&w, &f] { w.pres24MouseLeave(f.pres24); };

    wire(w, f.einitialflow, &TForm1::einitialflowEnter, &TForm1::einitialflowExit);
    wire(w, f.ehold11, &TForm1::ehold11Enter, &TForm1::ehold11Exit);
    wire(w, f.ehold12, &TForm1::ehold12Enter, &TForm1::ehold12Exit);
    wire(w, f.ehold13, &TForm1::ehold13Enter, &TForm1::ehold13Exit);
    wire(w, f.ehold14, &TForm1::ehold14Enter, &TForm1::ehold14Exit);
    wire(w, f.ehold15, &TForm1::ehold15Enter, &TForm1::ehold15Exit);
    // ehold17 and ehold18 run ehold16's handlers. In the second column, ehold27, ehold28 and
    // eflow29 run ehold26's.
    for (toolkit::Edit* e : {f.ehold16, f.ehold17, f.ehold18})
        wire(w, e, &TForm1::ehold16Enter, &TForm1::ehold16Exit);
    wire(w, f.einitialflow2, &TForm1::einitialflow2Enter, &TForm1::einitialflow2Exit);
    wire(w, f.ehold21, &TForm1::ehold21Enter, &TForm1::ehold21Exit);
    wire(w, f.ehold22, &TForm1::ehold22Enter, &TForm1::ehold22Exit);
    wire(w, f.ehold23, &TForm1::ehold23Enter, &TForm1::ehold23Exit);
    wire(w, f.ehold24, &TForm1::ehold24Enter, &TForm1::ehold24Exit);
    wire(w, f.ehold25, &TForm1::ehold25Enter, &TForm1::ehold25Exit);
    for (toolkit::Edit* e : {f.ehold26, f.ehold27, f.ehold28, f.eflow29})
        wire(w, e, &TForm1::ehold26Enter, &TForm1::ehold26Exit);
    wire(w, f.elclevels, &TForm1::elclevelsEnter, &TForm1::elclevelsExit);
    // Only the flow and level fields of the grids get a mouse-down handler.
    onMouseDown(w, f.einitialflow, &TForm1::einitialflowMouseDown);
    onMouseDown(w, f.einitialflow2, &TForm1::einitialflow2MouseDown);
    onMouseDown(w, f.elclevels, &TForm1::elclevelsMouseDown);
}

void wireInstrumentFields(TForm1& w, Ui::TForm1& f) {
    wire(w, f.einjvol1, &TForm1::einjvol1Enter, &TForm1::einjvol1Exit);
    wire(w, f.edv1, &TForm1::edv1Enter, &TForm1::edv1Exit);
    wire(w, f.edv2, &TForm1::edv2Enter, &TForm1::edv2Exit);
    wire(w, f.eecv1, &TForm1::eecv1Enter, &TForm1::eecv1Exit);
    wire(w, f.eecv2, &TForm1::eecv2Enter, &TForm1::eecv2Exit);
    wire(w, f.edetectorvolume, &TForm1::edetectorvolumeEnter, &TForm1::edetectorvolumeExit);
    // Edit32 runs edetectorvolume's handlers. einjvol2 runs edetectorvolume2's handlers alongside
    // Edit33.
    wire(w, f.Edit32, &TForm1::edetectorvolumeEnter, &TForm1::edetectorvolumeExit);
    for (toolkit::Edit* e : {f.edetectorvolume2, f.Edit33, f.einjvol2})
        wire(w, e, &TForm1::edetectorvolume2Enter, &TForm1::edetectorvolume2Exit);
    for (toolkit::Edit* e : {f.ecolumnrinses, f.Edit36})
        wire(w, e, &TForm1::ecolumnrinsesEnter, &TForm1::ecolumnrinsesExit);
    wire(w, f.emaxpres, &TForm1::emaxpresEnter, &TForm1::emaxpresExit);
    wire(w, f.eisotemp1, &TForm1::eisotemp1Enter, &TForm1::eisotemp1Exit);
    // edwellvolumea's handlers serve eight edits, emaxpres2 among them.
    for (toolkit::Edit* e :
         {f.edwellvolumea, f.Edit5, f.Edit10, f.Edit13, f.Edit17, f.emaxpres2, f.Edit6, f.Edit23})
        wire(w, e, &TForm1::edwellvolumeaEnter, &TForm1::edwellvolumeaExit);
    // eternarylow2 and eternaryhigh2 get only an enter handler, edwellvolumeaEnter. Leaving them
    // runs nothing wired here.
    for (toolkit::Edit* e : {f.eternarylow2, f.eternaryhigh2})
        e->onEnter = [&w, e] { w.edwellvolumeaEnter(e); };
    wire(w, f.edwellvolumemax, &TForm1::edwellvolumemaxEnter, &TForm1::edwellvolumemaxExit);
    wire(w, f.edwellvolume2, &TForm1::edwellvolume2Enter, &TForm1::edwellvolume2Exit);
    wire(w, f.eextracolumnvolumea, &TForm1::eextracolumnvolumeaEnter, &TForm1::eextracolumnvolumeaExit);
    wire(w, f.eextravolume2, &TForm1::eextravolume2Enter, &TForm1::eextravolume2Exit);
    wire(w, f.ecolumnefficiency, &TForm1::ecolumnefficiencyEnter, &TForm1::ecolumnefficiencyExit);
    wire(w, f.elcplate1, &TForm1::elcplate1Enter, &TForm1::elcplate1Exit);
    wire(w, f.elc_dead_time, &TForm1::elc_dead_timeEnter, &TForm1::elc_dead_timeExit);
    wire(w, f.esolid_dia1, &TForm1::esolid_dia1Enter, &TForm1::esolid_dia1Exit);
    wire(w, f.esolid_dia2, &TForm1::esolid_dia2Enter, &TForm1::esolid_dia2Exit);
    wire(w, f.emaxflow, &TForm1::emaxflowEnter, &TForm1::emaxflowExit);
    // The exit of ebestionization and the change of cphase3 are set directly, outside wire. They
    // have no refresh guard and also run while the screen refreshes.
    f.ebestionization->onExit = [&w, &f] { w.ebestionizationExit(f.ebestionization); };
    f.cphase3->onChange = [&w, &f] { w.cphase3Change(f.cphase3); };
    onMouseDown(w, f.einjvol1, &TForm1::einjvol1MouseDown);
    onMouseDown(w, f.edv1, &TForm1::edv1MouseDown);
    onMouseDown(w, f.edv2, &TForm1::edv2MouseDown);
    onMouseDown(w, f.eecv1, &TForm1::eecv1MouseDown);
    onMouseDown(w, f.eecv2, &TForm1::eecv2MouseDown);
}

} // namespace

// The public form of wire, used by switch_wiring.cpp, so the fields wired there get the same
// refresh guard.
void wireField(TForm1& window, toolkit::Edit* edit, FieldHandler enter, FieldHandler exit) {
    wire(window, edit, enter, exit);
}
// Hangs only the mouse-down handler, with no guard.
void wireFieldMouseDown(TForm1& window, toolkit::Edit* edit, FieldHandler down) {
    onMouseDown(window, edit, down);
}

// Key filters are wired first, then column fields, gradient grids and instrument fields, and last
// the goal radios and their captions.
void wireInputPanels(TForm1& window) {
    Ui::TForm1& f = *window.form();
    wireKeyFilters(window);
    wireColumnFields(window, f);
    wireGradientGrids(window, f);
    wireInstrumentFields(window, f);
    // Speed and Translate get their click handlers here, with the radio as sender. No click
    // handler for Custom is set in this function.
    f.Speed->onClick = [&window, &f] { window.SpeedClick(f.Speed); };
    f.Translate->onClick = [&window, &f] { window.TranslateClick(f.Translate); };
    // The caption beside a goal radio chooses the goal too.
    for (const auto& [caption, radio] :
         {std::pair{f.lspeed, f.Speed}, std::pair{f.ltranslate, f.Translate}, std::pair{f.lcustom, f.Custom}})
        caption->onClick = [radio] { radio->click(); };
}

} // namespace inputs

// Each of these key-press handlers picks one filter kind. The sender is cast with qobject_cast,
// which gives nullptr for a sender that is not a widget. cslvaKeyPress and combogas1keypress both
// use DropAll.
void TForm1::Length1KeyPress(QObject* sender, int& key) {
    inputs::filterKey(inputs::KeyFilter::Unsigned, qobject_cast<QWidget*>(sender), key);
}
void TForm1::Inlet1KeyPress(QObject* sender, int& key) {
    inputs::filterKey(inputs::KeyFilter::Signed, qobject_cast<QWidget*>(sender), key);
}
void TForm1::hold11KeyPress(QObject* sender, int& key) {
    inputs::filterKey(inputs::KeyFilter::SignedBlank, qobject_cast<QWidget*>(sender), key);
}
void TForm1::cslvaKeyPress(QObject* sender, int& key) {
    inputs::filterKey(inputs::KeyFilter::DropAll, qobject_cast<QWidget*>(sender), key);
}
void TForm1::combogas1keypress(QObject* sender, int& key) {
    inputs::filterKey(inputs::KeyFilter::DropAll, qobject_cast<QWidget*>(sender), key);
}
