// The column set-up and technique switches of the main window: back to the LC modeller, the detector
// (UV with the column outlet at atmospheric pressure, MS and MS/MS into the vacuum), one column or
// several, gradient elution (0 to 100 %B over 10 min for a method that had one level), the elution %B
// or time axis of the chromatogram, and the GCxGC modulation fields (s, °C, kPa).

#include "base/number_format.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "main/window_statics.h"
#include "results/result_view.h"
#include "toolkit/palette.h"
#include "ui_phase.h"

using namespace engine;
using namespace window_state;

namespace {

void show_widgets(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* w : widgets)
        w->setVisible(visible);
}

// One detector of the detector radios: a UV (or other non-MS) detector leaves the column outlets at
// atmospheric pressure, a mass spectrometer puts them under vacuum.
void choose_detector(TForm1& window, toolkit::RadioButton& own, bool uv, bool msms) {
    common_stuff& cs = *engine_state;
    own.setChecked(true);
    const double outlet = uv ? cs.atm_pres[original_slot] : 0.0;
    cs.po[original_slot] = outlet;
    cs.po[second_column_slot] = outlet;
    detector_flag = uv;
    msms_flag = msms;
    if (results_ready)
        window.chromatogram(&own);
}

// One column or several: the modeller's page without its results, which a new compound selection
// brings back.
void choose_column_setup(TForm1& window, bool multiple, int setup_index, const char* caption) {
    Ui::TForm1& f = *window.form();
    engine_state->multiple_columns = multiple;
    results_ready = false;
    technique_mode = 1;
    f.ProgramSelect->setItemIndex(1);
    f.cselect->setItemIndex(setup_index);
    f.lgcmode->setCaption(QString::fromLatin1(caption));
    window.reset_configuration();
}

} // namespace

void TForm1::rchromClick(QObject* sender) {
    Ui::TForm1& f = *ui_;
    vi_translator_mode = false;
    f.pcompounds->setEnabled(true);
    f.pcompounds->setColor(palette::light_button_face);
    f.pmysurmb->setColor(palette::light_button_face);
    f.pmysurmb->setEnabled(true);
    // The top bar's "Save" has no action of its own ("Save as .." saves the translation): it stays
    // disabled.
    unfreeze_results(sender);
    technique_mode = 1;
    ProgramSelectChange(sender);
    for (QWidget* w : std::initializer_list<QWidget*>{f.lcmt, f.rlcmt, f.lvandeem, f.rvandeem})
        w->setEnabled(true);
    engine_state->method_translate = false;
    if (results_ready) {
        show_widgets({f.Chart2, f.Chart3, f.ScrollBar2, f.ScrollBar3}, false);
        get_mt(sender);
    }
}

void TForm1::rdetectorClick(QObject*) {
    choose_detector(*this, *ui_->rdetector, true, false);
}

void TForm1::rmsClick(QObject*) {
    choose_detector(*this, *ui_->rms, false, false);
}

void TForm1::rmsmsClick(QObject*) {
    choose_detector(*this, *ui_->rmsms, false, true);
}

// Back to the method developer from the translator's results: the modeller's layout again. The
// start-up, its only caller, runs it outside the translator, where it has nothing to change.
void TForm1::rmdClick(QObject* sender) {
    if (engine_state->method_translate)
        rchromClick(sender);
}

// The translator's results layout: the compound tab greyed and closed, no van Deemter view.
void TForm1::rlcmtClick(QObject*) {
    Ui::TForm1& f = *ui_;
    technique_mode = 10;
    f.pcompounds->setEnabled(false);
    f.pcompounds->setColor(palette::tab_face);
    f.rvandeem->setEnabled(false);
}

// "Method Translator": the translator's results layout, peaks labelled by their half-height widths.
void TForm1::rmtClick(QObject* sender) {
    rlcmtClick(sender);
    ui_->DisplayCombo->setItemIndex(3);
    results::DisplayComboChange(*this);
}

void TForm1::rsingleClick(QObject*) {
    if (technique_mode == 1)
        return;
    engine_state->dual_column = false;
    choose_column_setup(*this, false, 0, "Single Column");
}

void TForm1::rdualClick(QObject*) {
    choose_column_setup(*this, true, 2, "Multiple Columns");
}

void TForm1::reset_configuration() {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    if (cs.method_translate) {
        get_mt(this);
        return;
    }
    cs.library_pnt[s] = 0;
    cs.library_pnt[translated_slot] = 0;
    resetgrid2(this);
    cs.comp_no[s] = 0;
    cs.comp_no[translated_slot] = 0;
    traced_peak_count = 0;
    eluent_a_choice = 1;
    eluent_b_choice = 1;
}

// Gradient elution chosen: the chromatogram on the elution %B scale, and a method that had one level
// becomes a 0 to 100 %B gradient over 10 min.
void TForm1::rgradientClick(QObject* sender) {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    Ui::TForm1& f = *ui_;
    if (cs.gradient[original_slot])
        return;
    f.pramp10->setText(QStringLiteral("0"));
    f.pramp20->setText(QStringLiteral("0"));
    if (!f.rgradient->isChecked())
        return;
    mt.level_setpoint[original_slot][1] = 0;
    cs.isocratic[original_slot] = false;
    cs.gradient[original_slot] = true;
    cs.max_pres_level2[translated_slot] = 2;
    cs.gradient[translated_slot] = true;
    cs.isocratic[translated_slot] = false;
    library_percent_b_low = 0;
    library_percent_b_high = 100;
    elution_b_view = true;
    time_label_mode = true;
    f.Lelutiontemperatures->setCaption(QStringLiteral("Elution %B"));
    if (cs.max_pres_level2[original_slot] == 1) {
        cs.max_pres_level2[original_slot] = 2;
        mt.level_time[original_slot][2] = 10.0;
        mt.level_setpoint[original_slot][1] = library_percent_b_low;
        mt.level_setpoint[original_slot][2] = library_percent_b_high;
    }
    get_mt(sender);
    // As if the step count had been entered: its Enter runs here, so the focus change runs none.
    elclevelsEnter(sender);
    f.elclevels->setFocus(Qt::PopupFocusReason);
}

void TForm1::rgradientMouseUp(QObject*) {
    ui_->rgradient->setFocus();
}

// The elution-%B plot or the chromatogram of the slot on screen.
void TForm1::rlcmtbClick(QObject* sender) {
    elution_b_view = true;
    column_slot = active_slot;
    chromatogram(sender);
}

void TForm1::rlcmtcClick(QObject* sender) {
    elution_b_view = false;
    column_slot = active_slot;
    chromatogram(sender);
}

void TForm1::cvoClick(QObject*) {
    engine_state->vacuum_inlet = ui_->cvo->isChecked();
}

// The GCxGC modulation fields enabled, with the cycle time (s), the second oven's offset (°C) and the
// junction pressure (gauge).
void TForm1::reset_gcxgc() {
    const common_stuff& cs = *engine_state;
    Ui::TForm1& f = *ui_;
    for (QWidget* w : std::initializer_list<QWidget*>{f.lgcxgccycle, f.lgcxgcmodulation, f.lgcxgcoffset,
                                                      f.ecycle_time, f.lsec_cycle_time, f.cmodulation,
                                                      f.egcxgc_temp_offset, f.ejunction_pressure})
        w->setEnabled(true);
    const auto shown = [](double x) { return QString::fromStdString(format_fixed(x, 6, 2)); };
    f.ecycle_time->setText(shown(cs.gcxgc_cycle_time));
    f.egcxgc_temp_offset->setText(shown(cs.gcxgc_temp_offset));
    f.ejunction_pressure->setText(shown(cs.gcxgc_junction_Pressure));
}
