// What the result area shows after a calculation (the translation chromatograms or the ruggedness
// charts) and how the peaks of the result chart are labelled: rank, retention time, half-height
// width, elution %B, retention factor, resolution or name.
#include "results/result_view.h"

#include "results/compound_grid.h"
#include "results/result_chart.h"
#include "results/result_statics.h"
#include "results/robustness_charts.h"
#include "results/van_deemter_view.h"

#include "main/phase.h"
#include "toolkit/palette.h"
#include "ui_phase.h"

#include "develop/ruggedness.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include <QAction>

namespace results {

using namespace engine;

int display_choice_of_peak_label(int peak_label_index) {
    // Each caption of the "Peak Label" list shows the quantity it names.
    static constexpr int choices[] = {label_rank,      label_retention_time,   label_half_height_width,
                                      label_elution_b, label_retention_factor, label_resolution,
                                      label_name};
    // The two lists differ only at items 2 and 3. For example, " PW 1/2 Hgt" (index 2) gives
    // label_half_height_width (3), and " Elution %B" (index 3) gives label_elution_b (2). Any
    // index outside 0..6, such as -1 for no selection, gives -1.
    return peak_label_index >= 0 && peak_label_index < 7 ? choices[peak_label_index] : -1;
}

void get_chromatogram(TForm1& form) {
    const common_stuff& cs = *engine_state;
    // Redraws only in one of the three modes, with library data, with redraw_chart set and with
    // compounds in column_slot. contains() is tested before comp_no is indexed, so an invalid
    // column_slot returns here instead of reading out of range.
    if (!((optimizer_mode || cs.method_translate || cs.gcxgc) && cs.lib_active && redraw_chart &&
          per_slot<int>::contains(column_slot) && cs.comp_no[column_slot] > 0))
        return;
    Ui::TForm1& f = *form.form();
    // An active_slot outside the slot range falls back to slot 1.
    const int slot = per_slot<int>::contains(active_slot) ? active_slot : 1;
    // The ruggedness view needs both the study requested for the slot and the Conditions tab
    // (index 3). On any other tab, the plain branch also resets the colours of the study's
    // controls.
    if (robust_requested[slot] && current_tab == 3) {
        // The ruggedness study of the method on screen and its frequency charts.
        f.lshrink->setVisible(false);
        f.pprobustcalc->setEnabled(true);
        f.probustcalc->setColor(palette::robustness_running_face);
        f.probustcalc->setFontColor(palette::red);
        f.prc1->setColor(palette::robustness_on_mark);
        f.prc2->setColor(palette::robustness_on_mark);
        f.probustsuccess->setLeft(460);
        // The study is computed before bar1, because bar1 fills Chart4 and Chart6 from its run
        // counts, resolutions and effects.
        calc_ruggedness(true);
        bar1(form);
        f.Probustcpplot->bringToFront();
        f.Probustcpplot->setVisible(true);
        f.ScrollBar1->setVisible(false);
        f.Chart4->setVisible(true);
        f.Chart6->setVisible(true);
        f.Probustcpplot->repaintNow();
    } else {
        // The shrink label and ScrollBar1 belong to the plain view only outside method
        // translation.
        f.lshrink->setVisible(!cs.method_translate);
        f.probustsuccess->setLeft(246);
        f.Probustcpplot->setVisible(false);
        f.ScrollBar1->setVisible(!cs.method_translate);
        f.ScrollBar4->setVisible(false);
        f.pprobustcalc->setEnabled(true);
        f.probustcalc->setColor(palette::button_face);
        f.probustcalc->setFontColor(palette::white);
        f.prc1->setColor(palette::robustness_off_mark);
        f.prc2->setColor(palette::robustness_off_mark);
    }
    // The chart is drawn for the chosen slot. chromatogram leaves column_slot at 54 when it draws.
    column_slot = slot;
    form.chromatogram(nullptr);
}

void DisplayComboChange(TForm1& form) {
    Ui::TForm1& f = *form.form();
    // While exp_active is set, the label flags stay as they were, but the chart is still redrawn
    // below.
    if (!engine_state->exp_active) {
        f.Lelutiontemperatures->setCaption(f.DisplayCombo->itemIndex() >= 0 ? f.DisplayCombo->text()
                                                                            : QString());
        f.Lelutiontemperatures->setVisible(true);
        // Every flag is cleared first so that at most one label choice is on; the rank choice sets
        // none.
        tRs_label_mode = time_label_mode = width_label_mode = false;
        label_by_k = label_by_rs = label_by_name = label_by_elution_b = false;
        vi_translator_mode = false;
        lnk_plot_requested = false;
        // The item indices follow peak_label_choice. An index of -1 (no item) falls to the rank
        // default.
        switch (f.DisplayCombo->itemIndex()) {
        case label_retention_time:
            tRs_label_mode = true;
            time_label_mode = true; // the tRs choice shows the retention times it names
            break;
        case label_elution_b:
            label_by_elution_b = true;
            break;
        case label_half_height_width:
            width_label_mode = true;
            break;
        case label_retention_factor:
            label_by_k = true;
            break;
        case label_resolution:
            label_by_rs = true;
            break;
        case label_name:
            label_by_name = true;
            break;
        default:
            break; // elution rank
        }
    }
    form.chromatogram(nullptr);
    // Restores column_slot, which chromatogram may have left at 54.
    column_slot = original_slot;
}

void ComboBox3Change(TForm1& form) {
    Ui::TForm1& f = *form.form();
    // Passes through DisplayComboChange, which reads DisplayCombo's index and text. The caption
    // drops the leading blank of the " Peak #"-style items.
    f.DisplayCombo->setItemIndex(display_choice_of_peak_label(f.ComboBox3->itemIndex()));
    f.lpeaklabelb->setCaption(f.ComboBox3->text().trimmed());
    DisplayComboChange(form);
}

void FrequenceyChart1Click(TForm1& form) {
    Ui::TForm1& f = *form.form();
    // Without a print request this copies, even when copy_requested was not set. Both requests are
    // cleared afterwards.
    if (print_requested)
        f.Chart4->print();
    else
        f.Chart4->copyToClipboard();
    copy_requested = false;
    print_requested = false;
}

void connect_result_handlers(TForm1& form) {
    Ui::TForm1& f = *form.form();
    // The handlers keep a reference to form, so the window must outlive them.
    f.DisplayCombo->onChange = [&form] { DisplayComboChange(form); };
    f.ComboBox3->onChange = [&form] { ComboBox3Change(form); };
    QObject::connect(f.FrequenceyChart1, &QAction::triggered, &form,
                     [&form] { FrequenceyChart1Click(form); });
    // The "Indices" button of the measured-runs table lights up under the pointer.
    f.PsolveIndices->onMouseEnter = [&f] { f.PsolveIndices->setColor(palette::button_hover_face); };
    f.PsolveIndices->onMouseLeave = [&f] { f.PsolveIndices->setColor(palette::button_face); };
    connect_van_deemter_view(form);
    connect_compound_grid(form);
}

} // namespace results
