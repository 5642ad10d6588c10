// Handlers of the small layout moves of the main window (pixels): narrowing and widening the result
// chart, the compound grid's name column, the robustness covers, the refine and robustness view
// buttons, the Compounds, Conditions and Library tabs and the title editor's OK button.

#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/shared_statics.h"

#include "main/phase.h"
#include "main/window_statics.h"
#include "toolkit/chart.h"
#include "toolkit/combobox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/palette.h"
#include "toolkit/panel.h"
#include "toolkit/scrollbar.h"
#include "ui_phase.h"

namespace {
constexpr int cover_beside = 444; // a robustness cover beside its factor's range controls
} // namespace

// Narrows the result chart to the space beside the method panels.
void TForm1::ishraClick(QObject* sender) {
    Ui::TForm1& f = *ui_;
    f.pgraph->setLeft(f.pmtmain->left() + 488);
    f.Chart1->setWidth(f.Chart1->width() - 428);
    f.ScrollBar1->setLeft(f.ScrollBar1->left() - 432);
    f.ScrollBar4->setLeft(f.ScrollBar1->left());
    f.pminsec->setLeft(engine::round_int((f.pgraph->width() - 40) / 2.0));
    f.Lelutiontemperatures->setLeft(f.Lelutiontemperatures->left() - 413);
    f.DisplayChart1->setLeft(f.DisplayChart1->left() - 513);
    f.Ichromatogram->setLeft(f.Ichromatogram->left() - 428);
    f.ishra->setVisible(false);
    f.ishrb->setVisible(false);
    f.iex1->setVisible(true);
    f.iex2->setVisible(true);
    chromatogram(sender);
}

// Widens the result panel over the whole window width.
void TForm1::lexpandClick(QObject* sender) {
    if (engine::engine_state->comp_no[engine::column_slot] == 0)
        return;
    Ui::TForm1& f = *ui_;
    f.Chart1->setVisible(false);
    f.Ptopmiddle->setVisible(false);
    f.lshrink->setCaption(QStringLiteral(">>"));
    f.pgraph->setLeft(f.pmtmain->left());
    f.pgraph->setWidth(1160);
    f.Chart1->setWidth(1163);
    f.Chart4->setWidth(1239);
    f.Chart6->setWidth(1259);
    f.probustrschart->setWidth(1135);
    f.lshrink->setLeft(f.Chart1->width() - 51);
    f.C1trans->setWidth(f.Chart1->width());
    f.ScrollBar1->setLeft(f.pgraph->width() - f.ScrollBar1->width());
    f.ScrollBar4->setLeft(f.ScrollBar1->left());
    f.pminsec->setLeft(536 - f.pminsec->width() / 2);
    f.Lelutiontemperatures->setLeft(f.Lelutiontemperatures->left() + 57);
    f.Lelutiontemperatures->setVisible(false);
    f.Ptopmiddle->setWidth(1178);
    f.DisplayChart1->setLeft(988);
    f.llabelpeaks->setLeft(f.DisplayChart1->left() - 66);
    f.Ptopmiddle->setVisible(true);
    chromatogram(sender);
}

// The compound grid's name column: library names or CAS numbers.
void TForm1::lswitchClick(QObject* sender) {
    Ui::TForm1& f = *ui_;
    engine::grid_shows_library = !engine::grid_shows_library;
    if (engine::grid_shows_library) {
        f.lcasno->setCaption(QStringLiteral("Library"));
        f.lswitch->setCaption(QStringLiteral("<< CAS #"));
        f.lcasno->setLeft(145);
    } else {
        f.lcasno->setCaption(QStringLiteral("CAS #"));
        f.lswitch->setCaption(QStringLiteral("<< Library"));
        f.lcasno->setLeft(310);
    }
    resetgrid2(sender);
}

// The robustness ranges of a factor with fewer than two runs in the slot's model are covered.
void TForm1::reset_robust_covers(QObject*) {
    Ui::TForm1& f = *ui_;
    const engine::common_stuff& cs = *engine::engine_state;
    const int s = engine::column_slot;
    f.pcoverrstemp->setLeft(cs.lc_temp_runs[s] >= 2 ? cover_beside : 0);
    f.pcoverrsph->setLeft(cs.slv_aa_runs[s] >= 2 ? cover_beside : 0);
    f.pcoverrsb1->setLeft(cs.slv_b_runs[s] >= 2 ? cover_beside : 0);
    for (toolkit::Panel* cover : {f.pcoverrstemp, f.pcoverrsph, f.pcoverrsb1})
        cover->repaintNow();
    f.pbottomapply->setVisible(false);
    f.prefinebutton->setColor(palette::light_button_face);
    f.probustbutton->setColor(palette::title_bar);
}

void TForm1::lrefinebuttonClick(QObject*) {
    Ui::TForm1& f = *ui_;
    f.pbottomapply->setVisible(true);
    f.probustbutton->setColor(palette::light_button_face);
    f.prefinebutton->setColor(palette::title_bar);
}

void TForm1::lcompoundsClick(QObject* sender) {
    if (engine::current_tab == 2)
        return;
    engine::current_tab = 2;
    engine::library_column = 1;
    resetgrid2(sender);
    reset_tabs(sender);
}

void TForm1::lconditionsClick(QObject* sender) {
    if (engine::current_tab == 3)
        return;
    ui_->pconceptdemo->setVisible(false);
    ui_->Ptopmiddle->setVisible(true);
    engine::current_tab = 3;
    reset_tabs(sender);
}

void TForm1::pnewlibraryClick(QObject* sender) {
    Ui::TForm1& f = *ui_;
    // Once the translator page is laid out, the tab shows the saved translations again and leaves the
    // page as it is: laying it out anew would put the original column into the translation behind
    // the figures on the screen (reset_column2), and check the Efficiency goal over the user's choice.
    const bool translator_page = engine::startup_complete && window_state::technique_mode == 10;
    f.ProgramSelect->setItemIndex(3); // " Libraries"
    engine::engine_state->lib_active = true;
    engine::engine_state->exp_active = false;
    for (toolkit::Panel* tab : {f.Pconditions, f.pcompounds, f.pmysurmb})
        tab->setColor(palette::tab_face);
    f.plibrary->setColor(palette::title_bar);
    if (!translator_page)
        ProgramSelectChange(sender);
    reset_save_screen(sender);
}

void TForm1::pokMouseEnter(QObject*) {
    ui_->pok->setColor(palette::button_hover_face);
}
void TForm1::pokMouseLeave(QObject*) {
    ui_->pok->setColor(palette::button_face);
}
