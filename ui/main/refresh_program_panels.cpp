// Refresh of the program panels: heights of the oven and gradient grids (one row per step), the place
// of the elution block, the page layout below them, the back-pressure warning of the first column and
// the first gradient grid (step times in min, %B and flows in mL/min of the method shown).
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "main/refresh_forms.h"
#include "main/refresh_state.h"
#include "main/refresh_stretches.h"
#include "main/window_statics.h"
#include "toolkit/palette.h"
#include "toolkit/panel.h"
#include "ui_phase.h"

#include <algorithm>
#include <array>

using namespace refresh;

namespace {

// A longer gradient program pushes the results bar down: the page and the window's background grow
// with it, down to the bar's foot, so that the results, the default-settings buttons and "Refresh
// Libraries" stay on the page; the window grows with them as far as its screen reaches, and scrolls
// the rest.
void keepResultsBarInView(Ui::TForm1& f) {
    f.MTmain->setHeight(f.pmtmain->height());
    const int foot = f.pmtmain->top() + f.MTbot->top() + f.MTbot->height();
    f.pback->setHeight(std::max(window_state::page_height, foot));
    auto* window = qobject_cast<toolkit::Form*>(f.pback->window());
    if (!window)
        return;
    const int bottom = f.pback->top() + f.pback->height();
    if (bottom > window->clientHeight())
        window->setClientHeight(bottom);
    window->showPageDownTo(bottom);
}

void layOutPanels(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    setText(f.MaxLevel1, general(cs.max_level2[original_slot] - 1));
    const int row = f.temp11->height() - 1;
    for (toolkit::Panel* grid : {f.temp1grid, f.Temp2grid, f.Temp3grid})
        grid->setHeight(row);
    setText(f.lcircle, "⟳");

    // Row pitch of the gradient grids.
    const int n = cs.max_pres_level2[original_slot];
    const int n54 = cs.max_pres_level2[translated_slot];
    const int pitch = f.pres11->height() - 2;
    f.ppres1grid->setHeight(n * pitch);
    f.pelutionblock->setTop(n <= 4 ? 30 : (n - 4) * pitch + 51);
    if (cs.method_translate) {
        f.pelutionblock->setLeft(464);
        f.ppres2grid->setHeight(pitch * n54);
        if (n < 6 && n54 < 6) {
            f.pflowpressureprogram->setHeight(175);
            f.logopanel->show();
        } else {
            f.logopanel->hide();
            f.pflowpressureprogram->setHeight(70 + std::max(f.ppres1grid->height(), f.ppres2grid->height()));
        }
    } else {
        f.pelutionblock->setLeft(315);
    }
    f.MTbot->setTop(f.pflowpressureprogram->top() + f.pflowpressureprogram->height() - 18);
    f.pmtbot->setTop(engine::adv && n54 > 8 ? 175 : 181);
    f.pmtmain->setHeight(f.MTbot->top() + 257);
    keepResultsBarInView(f);

    setText(f.elclevels, general(n));
    // Back pressure at 90 % of the system's maximum or more is a warning.
    f.Inlet1->setFontColor(
        cs.gauge_pi[original_slot] >= 0.9 * engine::lc_max_pressure ? palette::red : palette::computed_text);
    f.pinlet1->setEnabled(false);
}

// Isocratic elution has one step whose run time is typed in the first time cell; a gradient starts
// at time 0 and shows the step count and the time and flow headers.
void showGridHeader(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    f.ppres11->show();
    f.lpresflow1a->show();
    // An isocratic method has no level time for the gradient-time arrows beside its one row (and the
    // empty row below it) to step: they go with the gradient and come back with it.
    for (QWidget* arrows : {static_cast<QWidget*>(f.ptgarrows2), static_cast<QWidget*>(f.ptgarrows5),
                            static_cast<QWidget*>(f.ptgarrows6)})
        arrows->setVisible(!cs.isocratic[original_slot]);
    if (cs.isocratic[original_slot]) {
        f.lstep2->hide();
        f.lpresramp1->hide();
        paint(f.pramp10, palette::white, palette::black);
        f.pramp10->setEnabled(true);
        f.pgradientonly->setEnabled(true);
        f.phold1->show();
        f.plclevels->hide();
        f.llclevels14->hide();
    } else {
        f.lpresramp1->show();
        // A gradient starts at 0 min: the first time is shown, not typed (nor passed by Tab).
        paint(f.pramp10, palette::computed_field, palette::computed_text);
        setText(f.pramp10, "0");
        f.pramp10->setEnabled(false);
        f.pgradientonly->setEnabled(false);
        f.pgradientonly->show();
        f.ppramp20->show();
        setText(f.pramp20, "0");
        f.plclevels->show();
        f.llclevels14->show();
        for (QWidget* w : std::initializer_list<QWidget*>{f.lramplc1, f.lramplc2, f.lmin1, f.lpresramp2,
                                                          f.lholdlc1, f.lholdlc2, f.lholdlc12, f.lholdlc22})
            w->show();
    }
}

// Step values of the method shown; a cell left empty (a step not in use) stays empty.
void showGridValues(Ui::TForm1& f) {
    const auto* mt = engine::method_table;
    const int g = clampedSlot(engine::engine_state->lib_active ? original_slot : left_run_slot);
    const std::array<toolkit::Edit*, 8> b_cells{f.pres11, f.pres12, f.pres13, f.pres14,
                                                f.pres15, f.pres16, f.pres17, f.pres18};
    const std::array<toolkit::Edit*, 8> flow_cells{f.ehold11, f.ehold12, f.ehold13, f.ehold14,
                                                   f.ehold15, f.ehold16, f.ehold17, f.ehold18};
    const std::array<toolkit::Edit*, 7> time_cells{f.pramp11, f.pramp12, f.pramp13, f.pramp14,
                                                   f.pramp15, f.pramp16, f.pramp17};
    for (int k = 1; k <= 8; ++k) {
        toolkit::Edit* b = b_cells[k - 1];
        const bool write_b = k == 1 ? b->text() != QStringLiteral("  ") : filled(b);
        if (write_b)
            setFigure(b, mt->level_setpoint[g][k], roundedForm(2));
        if (filled(flow_cells[k - 1]))
            setFigure(flow_cells[k - 1], mt->level_flow[g][k], roundedForm(2));
    }
    setFigure(f.einitialflow, mt->level_flow[g][1], roundedForm(2));
    // The time of step k is the start of row k + 1; row 1 starts at 0.
    for (int k = 1; k <= 7; ++k)
        if (filled(time_cells[k - 1]))
            setFigure(time_cells[k - 1], mt->level_time[g][k], roundedForm(2));
}

void showGridLooks(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const int mode = engine::method_table->regulation_mode[original_slot];
    f.ppres1grid->setEnabled(true);
    f.pepsetup->setEnabled(true);
    f.pepsetup->show();

    const std::array<toolkit::Edit*, 6> b_cells{f.pres11, f.pres12, f.pres13, f.pres14, f.pres15, f.pres16};
    const std::array<toolkit::Edit*, 7> time_cells{f.pramp11, f.pramp12, f.pramp13, f.pramp14,
                                                   f.pramp15, f.pramp16, f.pramp17};
    const std::array<toolkit::Edit*, 8> flows1{f.ehold11, f.ehold12, f.ehold13, f.ehold14,
                                               f.ehold15, f.ehold16, f.ehold17, f.ehold18};
    const std::array<toolkit::Edit*, 6> flows2{f.ehold21, f.ehold22, f.ehold23,
                                               f.ehold24, f.ehold25, f.ehold26};
    for (auto* e : b_cells)
        paint(e, palette::white, palette::black);
    for (auto* e : flows1)
        paint(e, palette::white, palette::flow_cell_text);
    for (auto* e : flows2) {
        e->setColor(palette::white);
        if (cs.lib_active)
            e->setFontColor(palette::flow_cell_text);
    }
    for (auto* e : time_cells)
        paint(e, palette::white, palette::black);

    if (mode == 1) {
        // The later flows follow from the first: shown as computed values.
        for (int k = 2; k <= 8; ++k)
            paint(flows1[k - 1], palette::computed_field, palette::computed_text);
        for (auto* e : flows2) {
            e->setColor(palette::computed_field);
            if (cs.lib_active)
                e->setFontColor(palette::computed_text);
        }
    } else if (mode == 2) {
        for (int k = 2; k <= 6; ++k)
            flows1[k - 1]->setFontColor(palette::flow_cell_text);
        for (auto* e : flows2)
            e->setFontColor(palette::flow_cell_text);
    }

    const bool later_flows_editable = mode != 1;
    for (toolkit::Panel* p : {f.pphold2, f.phold3, f.phold4, f.phold5, f.phold6, f.phold7, f.phold8, f.phold2,
                              f.phold22, f.phold23, f.phold24, f.phold25, f.phold26})
        p->setEnabled(later_flows_editable);
    if (later_flows_editable)
        f.phold1->setEnabled(true);
}

} // namespace

void refresh_program_panels(TForm1& window) {
    Ui::TForm1& f = *window.form();
    layOutPanels(f);
    showGridHeader(f);
    showGridValues(f);
    showGridLooks(f);
}
