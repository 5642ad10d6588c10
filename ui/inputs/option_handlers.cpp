// Handlers of the main window's option check boxes and small buttons: vacuum inlet, extra levels,
// fake peaks, the design factors, the confined design range, the LC flow control, the glossary, the
// restrictor calculator, the chart's double click and the print menu entry.
#include "base/number_format.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/shared_statics.h"

#include "files/glossary.h"
#include "inputs/option_switches.h"
#include "main/phase.h"
#include "main/window_statics.h"
#include "restrictor/restrictor_button.h"
#include "results/result_statics.h"
#include "toolkit/chart.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/radiobutton.h"
#include "ui_phase.h"

#include <QChart>

namespace options = inputs::options;

void TForm1::cbviClick(QObject* sender) {
    const bool on = ui_->cbvi->isChecked();
    options::setVacuumInlet(on);
    ui_->bcalclength->setVisible(on);
    get_mt(sender);
}
void TForm1::cextraLevelsClick(QObject* sender) {
    engine::engine_state->max_extra_levels = ui_->cextraLevels->isChecked() ? 4 : 0;
    get_mt(sender);
}
void TForm1::cfakepeaksClick(QObject* sender) {
    options::setFakePeaks(ui_->cfakepeaks->isChecked());
    get_mt(sender);
}
// Also the handler of CheckBox4; both read crefinegradient.
void TForm1::crefinegradientClick(QObject* sender) {
    engine::refine_gradient[engine::column_slot] = ui_->crefinegradient->isChecked();
    get_mt(sender);
}
void TForm1::crefinelctempClick(QObject* sender) {
    engine::refine_temp[engine::column_slot] = ui_->crefinelctemp->isChecked();
    get_mt(sender);
}
void TForm1::crefinephClick(QObject* sender) {
    engine::refine_ph[engine::column_slot] = ui_->crefineph->isChecked();
    get_mt(sender);
}
void TForm1::crefineeluentsClick(QObject* sender) {
    engine::refine_eluents[engine::column_slot] = ui_->crefineeluents->isChecked();
    get_mt(sender);
}
// Also the handler of CheckBox1; both read crobustrange.
void TForm1::crobustrangeClick(QObject*) {
    const bool on = ui_->crobustrange->isChecked();
    window_state::design_calc_done[engine::column_slot] = on;
    if (!on)
        ui_->probustrangecenter->setVisible(false);
}
void TForm1::cdualindependentClick(QObject*) {
    engine::engine_state->dual_dependent = !ui_->cdualindependent->isChecked();
}
void TForm1::cmtaddlevelClick(QObject*) {
    inputs::mt_add_level = ui_->cmtaddlevel->isChecked();
}
// The solid-core boxes store nothing of their own; the method is recomputed.
void TForm1::cspp1Click(QObject* sender) {
    get_mt(sender);
}
void TForm1::cspp2Click(QObject* sender) {
    get_mt(sender);
}
void TForm1::cadvancedClick(QObject*) {
    ui_->Chart1->setVisible(true);
    engine::adv = true;
}
// The refresh sets the box from the slot's state: that is no choice of the user's and changes nothing.
void TForm1::cconfinedClick(QObject* sender) {
    if (refreshing())
        return;
    options::confineDesignRange(engine::column_slot, ui_->cconfined->isChecked());
    reset_screen(sender);
}
void TForm1::ccontrolmethodChange(QObject* sender) {
    if (options::chooseControlMethod(ui_->ccontrolmethod->itemIndex()))
        ui_->Custom->setChecked(true);
    get_mt(sender);
}

// The chart's zoom is undone (twice, as the window always did).
void TForm1::Chart1DblClick(QObject*) {
    ui_->Chart1->chart()->zoomReset();
    ui_->Chart1->chart()->zoomReset();
}
void TForm1::BitBtn1Click(QObject*) {
    Ui::TForm1& f = *ui_;
    const int both_pages = f.FCmain->left() + f.pfcmain->width() + 37;
    f.pback->setWidth(f.pback->width() == both_pages ? 1300 : both_pages);
}
// "Critical Factors Chart" of the print and copy menu.
void TForm1::CriticalRsFactorsChart1Click(QObject*) {
    if (results::print_requested)
        ui_->Chart6->print();
    else
        ui_->Chart6->copyToClipboard();
    results::copy_requested = false;
    results::print_requested = false;
}

// The glossary opens once; while it is open the button does nothing.
void TForm1::helpbtnClick(QObject*) {
    if (window_state::glossary_open)
        return;
    window_state::glossary_used = true;
    window_state::glossary_open = true;
    files::openGlossary(*this);
}
// The restrictor length calculator opens once; while it is open the button does nothing.
void TForm1::bcalclengthClick(QObject*) {
    if (options::prepareRestrictorSlot())
        restrictor::openCalculator(*this);
}
