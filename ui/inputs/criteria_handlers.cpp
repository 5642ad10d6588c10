// Handlers of the design and robustness criteria: the design ranges, the ruggedness tolerances, the
// robust target and required resolutions, and the "Robustness" button that switches the ruggedness
// study of the slot on screen on and off.
#include "state/developer_statics.h"
#include "state/shared_statics.h"

#include "inputs/criteria_fields.h"
#include "inputs/edit_protocol.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "toolkit/edit.h"
#include "toolkit/palette.h"
#include "toolkit/panel.h"
#include "ui_phase.h"

using inputs::enterField;
using inputs::exitAndRecompute;
namespace criteria = inputs::criteria;

void TForm1::elowtempEnter(QObject*) {
    enterField(*ui_->elowtemp);
}
void TForm1::elowtempExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->elowtemp, criteria::elowtemp, sender);
}
void TForm1::ehightempEnter(QObject*) {
    enterField(*ui_->ehightemp);
}
void TForm1::ehightempExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ehightemp, criteria::ehightemp, sender);
}
void TForm1::ephlowEnter(QObject*) {
    enterField(*ui_->ephlow);
}
void TForm1::ephlowExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ephlow, criteria::ephlow, sender);
}
void TForm1::ephhighEnter(QObject*) {
    enterField(*ui_->ephhigh);
}
void TForm1::ephhighExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ephhigh, criteria::ephhigh, sender);
}
void TForm1::eternarylowEnter(QObject*) {
    enterField(*ui_->eternarylow);
}
void TForm1::eternarylowExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->eternarylow, criteria::eternarylow, sender);
}
void TForm1::eternaryhighEnter(QObject*) {
    enterField(*ui_->eternaryhigh);
}
void TForm1::eternaryhighExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->eternaryhigh, criteria::eternaryhigh, sender);
}
void TForm1::egradfastEnter(QObject*) {
    enterField(*ui_->egradfast);
}
void TForm1::egradfastExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->egradfast, criteria::egradfast, sender);
}
void TForm1::egradslowEnter(QObject*) {
    enterField(*ui_->egradslow);
}
void TForm1::egradslowExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->egradslow, criteria::egradslow, sender);
}
void TForm1::erstempEnter(QObject*) {
    enterField(*ui_->erstemp);
}
void TForm1::erstempExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->erstemp, criteria::erstemp, sender);
}
void TForm1::ersphEnter(QObject*) {
    enterField(*ui_->ersph);
}
void TForm1::ersphExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ersph, criteria::ersph, sender);
}
void TForm1::ersbEnter(QObject*) {
    enterField(*ui_->ersb);
}
void TForm1::ersbExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ersb, criteria::ersb, sender);
}
void TForm1::erssebEnter(QObject*) {
    enterField(*ui_->ersseb);
}
void TForm1::erssebExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ersseb, criteria::ersseb, sender);
}
void TForm1::erstgEnter(QObject*) {
    enterField(*ui_->erstg);
}
void TForm1::erstgExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->erstg, criteria::erstg, sender);
}
void TForm1::ersflowEnter(QObject*) {
    enterField(*ui_->ersflow);
}
void TForm1::ersflowExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ersflow, criteria::ersflow, sender);
}
void TForm1::erobusttargetrsEnter(QObject*) {
    enterField(*ui_->erobusttargetrs);
}
void TForm1::erobusttargetrsExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->erobusttargetrs, criteria::erobusttargetrs, sender);
}
void TForm1::resgreaterthanEnter(QObject*) {
    enterField(*ui_->resgreaterthan);
}
void TForm1::resgreaterthanExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->resgreaterthan, criteria::resgreaterthan, sender);
}
// The start and end %B of the design range are shown, not typed: entering keeps the text only.
void TForm1::estartbEnter(QObject*) {
    enterField(*ui_->estartb);
}
void TForm1::eendbEnter(QObject*) {
    enterField(*ui_->eendb);
}

// "Robustness": the ruggedness study of the slot on screen on or off; the result chart is redrawn at
// this refresh and the next ones until a recalculation.
void TForm1::probustcalcClick(QObject* sender) {
    bool& on = engine::robust_requested[engine::active_slot];
    on = !on;
    engine::redraw_chart = true;
    reset_screen(sender);
}
// Lit under the pointer while the study is off; while it is on the refresh's colour stays.
void TForm1::probustcalcMouseEnter(QObject*) {
    if (!engine::robust_requested[engine::column_slot])
        ui_->probustcalc->setColor(palette::button_hover_face);
}
void TForm1::probustcalcMouseLeave(QObject*) {
    if (!engine::robust_requested[engine::column_slot])
        ui_->probustcalc->setColor(palette::button_face);
}
