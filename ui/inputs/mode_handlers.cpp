// Handlers of the main window's single switches: the isocratic radio, the time unit of the results
// (min or s), the GCxGC modulation and its inputs, the second oven grid's lock, the design-factor
// arrows, the tabs, the phase search column and the panels of the hidden "use translation" question.
#include "state/common_stuff.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/method_writer.h"
#include "text/scan_text.h"

#include "inputs/instrument_fields.h"
#include "inputs/mode_switches.h"
#include "main/phase.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/palette.h"
#include "toolkit/panel.h"
#include "toolkit/radiobutton.h"
#include "ui_phase.h"

using inputs::modes::DesignFactor;

// Isocratic elution. While the method loader sets the radio (disabled) nothing happens.
void TForm1::risocraticClick(QObject* sender) {
    if (!ui_->risocratic->enabled())
        return;
    // The method is isocratic before the focus moves (an edit left now sees it so), but still has its
    // gradient levels.
    engine::engine_state->isocratic[engine::original_slot] = true;
    engine::engine_state->gradient[engine::original_slot] = false;
    if (ui_->eecv2->isVisible() && ui_->eecv2->isEnabled())
        ui_->eecv2->setFocus(Qt::OtherFocusReason);
    inputs::modes::makeIsocratic();
    ui_->Lelutiontemperatures->setCaption(QStringLiteral("tRs"));
    get_mt(sender);
    reset_screen(sender);
}
void TForm1::risocraticMouseEnter(QObject*) {
    inputs::isocratic_hover = true;
}
void TForm1::risocraticMouseLeave(QObject*) {
    inputs::isocratic_hover = false;
}
void TForm1::risocraticMouseUp(QObject*) {
    ui_->risocratic->setFocus(Qt::MouseFocusReason);
}

// The unit of the result times; both lists write the same unit, each keeps showing its own item.
void TForm1::cminsecChange(QObject* sender) {
    inputs::modes::chooseTimeUnit(ui_->cminsec->itemIndex());
    ui_->lminsec->setCaption(QString::fromStdString(engine::time_unit_text));
    reset_screen(sender);
}
void TForm1::cminsec2Change(QObject* sender) {
    inputs::modes::chooseTimeUnit(ui_->cminsec2->itemIndex());
    const QString unit = QString::fromStdString(engine::time_unit_text);
    ui_->lminsec->setCaption(unit);
    ui_->lminsec2->setCaption(unit);
    reset_screen(sender);
}

// GCxGC modulation: thermal or purged flow.
void TForm1::cmodulationChange(QObject* sender) {
    const int item = ui_->cmodulation->itemIndex();
    ui_->ptemp2->setLeft(item == 0 ? 428 : 300);
    ui_->Temp2grid->setEnabled(true);
    inputs::modes::chooseModulation(item);
    reset_gcxgc();
    if (engine::engine_state->comp_no[engine::original_slot] > 0)
        get_mt(sender);
}

// The oven-dependent offset of the GCxGC oven: its inputs follow the box.
void TForm1::covendependentClick(QObject*) {
    const bool on = ui_->covendependent->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->lgcxgcoffset, ui_->lgcxgc_temp_offset_units,
                                                      ui_->egcxgc_temp_offset})
        w->setEnabled(on);
}

// Clearing "Trans Ramp" locks the second oven grid; only the modulation list unlocks it again.
void TForm1::ctransrampClick(QObject* sender) {
    if (!ui_->ctransramp->isChecked())
        ui_->Temp2grid->setEnabled(false);
    reset_screen(sender);
}

// The design-factor arrows: pH (or buffer), eluent blend, temperature, gradient time.
void TForm1::lleftaClick(QObject* sender) {
    inputs::modes::toggleDesignFactor(DesignFactor::Ph, engine::column_slot);
    reset_screen(sender);
}
void TForm1::lleftbClick(QObject* sender) {
    inputs::modes::toggleDesignFactor(DesignFactor::Eluents, engine::column_slot);
    reset_screen(sender);
}
void TForm1::lleftcClick(QObject* sender) {
    inputs::modes::toggleDesignFactor(DesignFactor::Temperature, engine::column_slot);
    reset_screen(sender);
}
// The gradient-time factor also locks or unlocks the left gradient grid.
void TForm1::llefttgClick(QObject* sender) {
    ui_->ppres1grid->setEnabled(
        inputs::modes::toggleDesignFactor(DesignFactor::Gradient, engine::column_slot));
    reset_screen(sender);
}

// The tabs "Design Space" (1) and saved solutions (4).
void TForm1::ltechniquesClick(QObject* sender) {
    if (engine::current_tab == 1)
        return;
    engine::current_tab = 1;
    reset_tabs(sender);
}
void TForm1::lmySurmClick(QObject* sender) {
    if (engine::current_tab == 4)
        return;
    engine::current_tab = 4;
    reset_tabs(sender);
}

// The phase search switches between the two columns of a two-column set-up and loads the library of
// the chosen column's phase.
void TForm1::loptionalsearchClick(QObject*) {
    Ui::TForm1& f = *ui_;
    const int column = inputs::modes::switchPhaseSearchColumn();
    if (column == 0) {
        f.lmainsearch->setCaption(QStringLiteral("Phase Library"));
        f.loptionalsearch->setVisible(false);
        return;
    }
    f.loptionalsearch->setVisible(true);
    f.loptionalsearch->setCaption(column == 2 ? QStringLiteral("Column 1 >>")
                                              : QStringLiteral("Column 2 >>"));
    f.lmainsearch->setCaption(column == 2 ? QStringLiteral("Select Phase - Column 2")
                                          : QStringLiteral("Select Phase - Column 1"));
    f.cphase3->setItemIndex(engine::engine_state->library_pnt[column]);
    cdesignChange(f.cphase3);
}

void TForm1::badfielMouseEnter(QObject*) {
    ui_->Panel117->setColor(palette::button_hover_face);
}
void TForm1::badfielMouseLeave(QObject*) {
    ui_->Panel117->setColor(palette::button_face);
}

// "Use Translated Method": Yes stores the translated method as the current method text (the one a
// save writes) and recomputes; No only closes the question.
void TForm1::Panel244Click(QObject* sender) {
    ui_->pusetranslation->setVisible(false);
    engine::build_input_string();
    engine::scan_text_copy = engine::scan_text;
    engine::column_slot = engine::original_slot;
    get_mt(sender);
}
void TForm1::Panel248Click(QObject*) {
    ui_->pusetranslation->setVisible(false);
}
