// The main window's controls of the van Deemter view and of chart scrolling: entering the view, the
// x axis of the van Deemter charts (linear velocity or outlet flow), the compound each van Deemter
// chart shows (by elution position) and the vertical scroll of the result chart.
#include "results/van_deemter_view.h"

#include "results/result_statics.h"
#include "results/van_deemter_chart.h"
#include "results/van_deemter_tables.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "toolkit/palette.h"
#include "ui_phase.h"

#include <algorithm>

namespace results {

using namespace engine;

namespace {

// The compound at elution position p of a slot; 0 outside the slot's elution order.
int compound_at_position(int slot, int position) {
    const common_stuff& cs = *engine_state;
    return position >= 1 && position <= std::clamp(cs.comp_no[slot], 0, max_compounds)
               ? cs.porder[slot][position]
               : 0;
}

} // namespace

void rvandeemClick(TForm1& form) {
    if (vi_translator_mode)
        return;
    common_stuff& cs = *engine_state;
    Ui::TForm1& f = *form.form();
    translation_source_slot = column_slot;
    cs.custom[column_slot] = true;
    cs.best_eff[column_slot] = false;
    cs.fast_run[column_slot] = false;
    f.lcmt->setEnabled(false);
    f.rlcmt->setEnabled(false);
    f.lreschange->setVisible(false);
    f.Lmethodname->setCaption(QStringLiteral("van Deemter"));
    f.lshrink->setVisible(false);
    f.poven->setVisible(false);
    form.reset_column2();
    f.Lelutiontemperatures->setVisible(false);
    f.DisplayChart1->setVisible(false);
    f.llabelpeaks->setVisible(false);
    vi_translator_mode = true;
    f.pcompounds->setEnabled(false);
    f.pcompounds->setColor(palette::tab_face);
    f.pmysurmb->setColor(palette::tab_face);
    f.pmysurmb->setEnabled(false);
    f.SaveBtn->setEnabled(false);
    form.freeze_results(nullptr);
    form.get_mt(nullptr);
    f.ScrollBar2->setPosition(1);
    // The bar picks among the compounds of the method to be translated (the second column's chart,
    // drawn during the recalculation, has left its own slot in translation_source_slot); a method
    // without compounds keeps one position, so that the bar's bound stays valid.
    f.ScrollBar2->setMax(std::max(cs.comp_no[original_slot], 1));
    van_deemter_compound_3 = 1;
    van_deemter_compound_2 = 1;
    van_deemter::fill_first_column(van_deemter_compound_2);
    chrom_chart2(form);
}

void VanDeemterVelocityChange(TForm1& form) {
    Ui::TForm1& f = *form.form();
    const int item = f.VanDeemterVelocity->itemIndex();
    if (item < 0)
        return; // a text that is none of the two axes
    van_deemter_flow_axis = item == 1;
    f.vvelocity->setCaption(f.VanDeemterVelocity->text());
    f.lbotunits->setCaption(f.vvelocity->caption());
    f.lvelocity2->setCaption(f.vvelocity->caption());
    chrom_chart2(form);
    if (engine_state->gcxgc || engine_state->dual_column)
        chrom_chart3(form);
}

void ScrollBar1Change(TForm1& form) {
    Ui::TForm1& f = *form.form();
    toolkit::ScrollBar& bar = *f.ScrollBar1;
    if (f.Chart1->height() < bar.height() + 28)
        return;
    bar.setMax(engine_state->comp_no[original_slot] + 4);
    const int hidden = f.Chart1->height() - chart1_top - bar.height();
    const int steps = std::max(bar.max(), 1);
    f.Chart1->setTop(chart1_top - round_int(double(hidden * (bar.position() - 1)) / steps));
}

void ScrollBar2Change(TForm1& form) {
    Ui::TForm1& f = *form.form();
    const int position = f.ScrollBar2->position();
    const int compound = compound_at_position(column_slot, position);
    if (compound == 0)
        return; // no compound elutes at that position
    van_deemter_compound_2 = compound;
    van_deemter::fill_first_column(compound);
    f.ehplot->setText(QString::fromStdString(format_general(position)));
    chrom_chart2(form);
}

void ScrollBar3Change(TForm1& form) {
    const int compound = compound_at_position(2, form.form()->ScrollBar3->position());
    if (compound == 0)
        return;
    van_deemter_compound_3 = compound;
    chrom_chart3(form);
}

void connect_van_deemter_view(TForm1& form) {
    Ui::TForm1& f = *form.form();
    f.rvandeem->onClick = [&form] { rvandeemClick(form); };
    f.VanDeemterVelocity->onChange = [&form] { VanDeemterVelocityChange(form); };
    f.ScrollBar1->onChange = [&form] { ScrollBar1Change(form); };
    f.ScrollBar2->onChange = [&form] { ScrollBar2Change(form); };
    f.ScrollBar3->onChange = [&form] { ScrollBar3Change(form); };
}

} // namespace results
