// The LC method developer's requests: "Solve" (a fresh development of the method), "Design Points" (the
// grid of simple gradients and the first point whose critical resolution exceeds the required one),
// the level buttons (complex gradients), "Ruggedness", and the design-point slider that loads a point's
// %B1, column temperature (°C), pH, additive and gradient (%B, min, mL/min) into the slot.

#include "base/number_format.h"
#include "base/numeric.h"
#include "develop/complex_gradients.h"
#include "develop/design_grid.h"
#include "develop/design_store.h"
#include "develop/robust_point.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "main/window_statics.h"
#include "toolkit/palette.h"
#include "ui_phase.h"

#include <algorithm>

using namespace engine;
using namespace window_state;

namespace {

constexpr int highest_design_slot = 10; // the first design points since "Solve" prepare slots up to 10

// The busy panel in front with the name of the calculation, painted now: the window paints nothing
// while the engine runs.
void show_busy(Ui::TForm1& f, const char* calculation) {
    f.pcalculate->bringToFront();
    f.pcalculate->setVisible(true);
    f.lcalculate->setCaption(QString::fromLatin1(calculation));
    f.pcalculate->repaintNow();
}

// The design points of a slot that the store holds: at most 500.
int stored_point_count(int slot) {
    return std::clamp(design_point_count[slot], 0, max_design_points);
}

// Gradient steps of a stored point, kept to the store's 8 (0 for a point nothing has filled).
int stored_steps(int slot, int level, int point) {
    return std::clamp(round_int(point_level_count(slot, level, point)), 0, max_point_levels);
}

// The gradient time of a stored point: the time of its next-to-last step, when the reaching of its
// last %B; 0 for a point of fewer than two steps.
double stored_gradient_time(int slot, int level, int point) {
    const int steps = stored_steps(slot, level, point);
    return steps >= 2 ? point_level_time(slot, level, steps - 1, point) : 0.0;
}

} // namespace

// The resolution range and gradient times of a level's design points, and (for "Design Points") the
// slider's range with the slider on the first point above the required resolution, else on the
// point of highest resolution (the first of equals).
void TForm1::scanDesignLevel(int slot, int level, bool move_slider) {
    const int n = stored_point_count(slot);
    if (n < 1 || !level_values::contains(slot))
        return;
    design_tg_first[slot][level] = stored_gradient_time(slot, level, 1);
    design_tg_last[slot][level] = stored_gradient_time(slot, level, n);
    design_rs_min[slot][level] = 1111110.0;
    double highest = 0.0;
    int best = 1;
    int first_above = 0;
    for (int i = 1; i <= n; ++i) {
        const double v = design_results[slot][level][i];
        if (v > highest) {
            highest = v;
            best = i;
            design_rs_max[slot][level] = v;
        }
        if (v < design_rs_min[slot][level])
            design_rs_min[slot][level] = v;
        if (v > target_resolution[slot] && first_above == 0)
            first_above = i;
    }
    if (!move_slider)
        return;
    trackbar_updating = true;
    ui_->TrackBar1->setMax(n);
    ui_->TrackBar1->setPosition(first_above > 0 ? first_above : best);
    trackbar_updating = false;
}

void TForm1::psolveClick(QObject* sender) {
    common_stuff& cs = *engine_state;
    Ui::TForm1& f = *ui_;
    design_points_done = false;
    column_slot = original_slot;
    active_slot = original_slot;
    solve_settings->required_resolution = target_resolution[original_slot];
    if (cs.comp_no[original_slot] < 1) {
        for (toolkit::Panel* tab : {f.Pconditions, f.ptechniques}) {
            tab->setEnabled(false);
            tab->setColor(palette::tab_face);
        }
        f.Chart1->setVisible(false);
        f.psolvecalculate->setVisible(false);
        return;
    }

    region_count = 1;
    cs.translate_only = false;
    for (toolkit::Panel* tab : {f.Pconditions, f.ptechniques}) {
        tab->setEnabled(true);
        tab->setColor(palette::light_button_face);
    }
    f.Ptopmiddle->setVisible(true);
    f.StringGrid1->setVisible(false);
    f.StringGrid3->setVisible(false);
    column_slot = original_slot;
    eluent_a_choice = 1;
    eluent_b_choice = 1;
    optimiser_result_shown = false;
    design_points_ready[1] = false;
    robust_requested[original_slot] = false;
    confine_gradient[original_slot] = false;
    const auto G = [](double x) { return QString::fromStdString(format_general(x)); };
    f.cavailablecolumns->setEditText(G(cs.lengths[original_slot]) + "," + G(cs.u[original_slot]) + "," +
                                     G(cs.df[original_slot]));
    undo_count[1] = 0;
    undo_position[1] = 0;
    results_ready = true;
    for (int s = 2; s <= 10; ++s)
        slot_titles[s] = "Untitled";

    if (loading_saved_solution) {
        get_mt(sender);
    } else {
        reset_screena(sender);
        design_space_changed[original_slot] = 1.0;
        get_mt(sender);
    }
    // The method just computed is the history's only entry. Outside the modeller the recalculation
    // records nothing, and the history stays empty.
    if (undo_count[1] >= 1) {
        undo_history[1][1] = undo_history[1][undo_count[1]];
        undo_position[1] = 1;
        undo_count[1] = 1;
    }
    f.Ptopmiddle->setVisible(true);
    f.pcompounds->setEnabled(true);
    reset_tabs(sender);
    f.psolvecalculate->setVisible(false);
}

void TForm1::prefineClick(QObject* sender) {
    Ui::TForm1& f = *ui_;
    opt_level = 1;
    f.pcalculate->setTop(f.Pprefine->top() - 5);
    show_busy(f, "Calc Single Gradient");
    design_calc_done[column_slot] = false;
    if (!design_points_done && !wide_layout)
        active_slot = original_slot;
    f.lsolverobustrs->setCaption(QStringLiteral("Solving"));

    calc_design_points();
    const int c = column_slot;
    // A design space that yields no design point leaves nothing to browse.
    if (stored_point_count(c) < 1) {
        f.pcalculate->setVisible(false);
        design_calc_done[c] = true;
        return;
    }
    design_space_changed[c] = 0.01;
    // Fresh design points: none of them is refined yet, at any level.
    design_point_adjusted[c] = point_flags{};

    const int last = design_points_done ? c : highest_design_slot;
    for (int s = c; s <= last; ++s) {
        if (last > c && s != original_slot)
            confine_gradient[s] = false;
        design_space_changed[s] = design_space_changed[c];
        design_points_ready[s] = true;
        robust_requested[s] = false;
        complex_gradients_done[s] = false;
        complex_view[s] = false;
        target_resolution[s] = solve_settings->required_resolution;
    }
    opt_level_done[c] = level_flags{};
    f.pcalculate->setVisible(false);
    design_calc_done[c] = true;

    scanDesignLevel(c, 1, true);
    f.TrackBar1->setMin(1);
    for (int s = c; s <= std::min(last, undo_slots); ++s) {
        undo_position[s] = 0;
        undo_count[s] = 0;
    }
    for (toolkit::Panel* p : {f.preset, f.pend, f.pstart, f.pmiddle})
        p->setEnabled(true);

    design_points_done = true;
    design_point_reload = true;
    TrackBar1Change(sender);
    optimiser_result_shown = true;
}

// Buttons "2", "4", "5", "Max Rs" and "Complex Gradient": the complex gradients of the slot, computed
// once until the next "Design Points", and the slider's point at level 2.
void TForm1::pcomplexgradientsClick(QObject* sender) {
    Ui::TForm1& f = *ui_;
    const int slot = column_slot;
    if (!design_points_ready[slot])
        return;
    opt_level = 2;
    if (!opt_level_done[slot][2]) {
        show_busy(f, "End Gradient/s");
        calc_complex_gradients();
        for (int p = 1; p <= max_design_points; ++p)
            design_point_adjusted[slot][2][p] = false;
        complex_gradients_done[slot] = true;
        f.TrackBar1->setMin(1);
        complex_view[slot] = true;
        scanDesignLevel(slot, 2, false);
        opt_level_done[slot][2] = true;
    }
    design_point_reload = true;
    TrackBar1Change(sender);
    optimiser_result_shown = true;
    f.pcalculate->setVisible(false);
}

// Button "3": browses what the store holds for start %B, hold and end gradient; nothing computes it.
void TForm1::pstartClick(QObject* sender) {
    Ui::TForm1& f = *ui_;
    const int slot = column_slot;
    if (!design_points_ready[slot])
        return;
    opt_level = 3;
    show_busy(f, "Start %B, Hold & End Gradient");
    complex_gradients_done[slot] = true;
    f.pcalculate->setVisible(false);
    f.TrackBar1->setMin(1);
    complex_view[slot] = true;
    scanDesignLevel(slot, 3, false);
    design_point_reload = true;
    TrackBar1Change(sender);
    optimiser_result_shown = true;
}

void TForm1::psingleClick(QObject* sender) {
    opt_level = 1;
    design_point_reload = true;
    TrackBar1Change(sender);
}

// The slider's design point of the browsed level loaded into the slot, refined once per level (robust
// conditions at level 1, shifted step times at level 2), and the method computed.
void TForm1::TrackBar1Change(QObject* sender) {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    if (design_point_busy)
        return;
    const int p = ui_->TrackBar1->position();
    const int level = opt_level;
    if (design_point_selected[column_slot] == p && loaded_opt_level[column_slot] == level &&
        !design_point_reload)
        return;
    column_slot = active_slot;
    if (trackbar_updating)
        return;
    const int slot = column_slot;
    // Only a point the store holds is loaded: none of a level nothing has computed, none beyond the
    // slot's design points.
    if (level < 1 || level > max_opt_levels || p < 1 || p > stored_point_count(slot) ||
        stored_steps(slot, level, p) < 1) {
        design_point_reload = false;
        return;
    }
    design_point_busy = true;
    design_point_selected[slot] = p;
    loaded_opt_level[slot] = level;

    cs.pb_Level[slot][1] = point_blend(slot, level, p);
    cs.pb_Level[slot][2] = 100 - cs.pb_Level[slot][1];
    mt.level_temp[slot][1] = point_temp(slot, level, p);
    cs.ph_level[slot][1] = point_ph(slot, level, p);
    cs.paa_level[slot][1] = point_additive(slot, level, p);
    const int steps = stored_steps(slot, level, p);
    cs.max_pres_level2[slot] = steps;
    for (int k = 1; k <= steps; ++k) {
        mt.level_setpoint[slot][k] = point_level_b(slot, level, k, p);
        mt.level_time[slot][k] = point_level_time(slot, level, k, p);
        mt.level_flow[slot][k] = point_level_flow(slot, level, k, p);
    }

    if (level == 1 && !design_point_adjusted[slot][1][p]) {
        calc_robust_point();
        column_slot = slot;
        point_blend(slot, 1, p) = cs.pb_Level[slot][1];
        cs.pb_Level[slot][2] = 100 - cs.pb_Level[slot][1];
        point_temp(slot, 1, p) = mt.level_temp[slot][1];
        point_ph(slot, 1, p) = cs.ph_level[slot][1];
        point_additive(slot, 1, p) = cs.paa_level[slot][1];
        design_point_adjusted[slot][1][p] = true;
    }
    if (level == 2 && !design_point_adjusted[slot][2][p]) {
        shift_design_point_levels();
        column_slot = slot;
        for (int k = 1; k <= std::min(cs.max_pres_level2[slot], max_point_levels); ++k)
            point_level_time(slot, 2, k, p) = mt.level_time[slot][k];
        design_point_adjusted[slot][2][p] = true;
    }

    complex_view[slot] = false;
    optimiser_result_shown = true;
    get_mt(sender);
    design_point_reload = false;
    design_point_busy = false;
}

// "Ruggedness" and "Refine Gradient Program": the method computed again while a factor of the study
// is switched on.
void TForm1::pfinalrobustClick(QObject* sender) {
    const int s = column_slot;
    if (refine_eluents[s] || refine_temp[s] || refine_ph[s])
        get_mt(sender);
}

void TForm1::psolveMouseEnter(QObject*) {
    hover_colour = ui_->psolve->color();
    ui_->psolve->setColor(palette::bar_button_hover_face);
}

void TForm1::psolveMouseLeave(QObject*) {
    ui_->psolve->setColor(hover_colour);
}

void TForm1::prefineMouseEnter(QObject*) {
    if (!refine_hover_lock)
        ui_->prefine->setColor(palette::button_hover_face);
}

void TForm1::prefineMouseLeave(QObject*) {
    if (!refine_hover_lock)
        ui_->prefine->setColor(palette::button_face);
}

// Shared by the level buttons, "Max Rs" and "Complex Gradient": the "Complex Gradient" button lights
// up while the slot's complex gradients are not computed.
void TForm1::pcomplexgradientsMouseEnter(QObject*) {
    if (!complex_gradients_done[column_slot])
        ui_->pcomplexgradients->setColor(palette::button_hover_face);
}

void TForm1::pcomplexgradientsMouseLeave(QObject*) {
    if (!complex_gradients_done[column_slot])
        ui_->pcomplexgradients->setColor(palette::button_face);
}

void TForm1::pfinalrobustMouseEnter(QObject*) {
    ui_->pfinalrobust->setColor(palette::button_hover_face);
}

void TForm1::pfinalrobustMouseLeave(QObject*) {
    ui_->pfinalrobust->setColor(palette::button_face);
}

void TForm1::wirePageAndOptimiser() {
    Ui::TForm1& f = *ui_;
    f.TopWing->onMouseDown = [this](const toolkit::MouseArgs&) { TopWingMouseDown(ui_->TopWing); };
    f.rms->onClick = [this] { rmsClick(ui_->rms); };
    f.rmsms->onClick = [this] { rmsmsClick(ui_->rmsms); };
    f.rdual->onClick = [this] { rdualClick(ui_->rdual); };
    f.rgradient->onClick = [this] { rgradientClick(ui_->rgradient); };
    f.rgradient->onMouseUp = [this](const toolkit::MouseArgs&) { rgradientMouseUp(ui_->rgradient); };
    f.rlcmtb->onClick = [this] { rlcmtbClick(ui_->rlcmtb); };
    f.rlcmtc->onClick = [this] { rlcmtcClick(ui_->rlcmtc); };
    f.cvo->onClick = [this] { cvoClick(ui_->cvo); };

    f.psolve->onClick = [this] { psolveClick(ui_->psolve); };
    f.psolve->onMouseEnter = [this] { psolveMouseEnter(ui_->psolve); };
    f.psolve->onMouseLeave = [this] { psolveMouseLeave(ui_->psolve); };
    f.prefine->onClick = [this] { prefineClick(ui_->prefine); };
    f.prefine->onMouseEnter = [this] { prefineMouseEnter(ui_->prefine); };
    f.prefine->onMouseLeave = [this] { prefineMouseLeave(ui_->prefine); };
    f.psingle->onClick = [this] { psingleClick(ui_->psingle); };
    f.pstart->onClick = [this] { pstartClick(ui_->pstart); };
    for (toolkit::Panel* p : {f.pend, f.pmiddle, f.pultimate, f.Panel355, f.pcomplexgradients})
        p->onClick = [this, p] { pcomplexgradientsClick(p); };
    for (toolkit::Panel* p :
         {f.psingle, f.pend, f.pstart, f.pmiddle, f.pultimate, f.Panel355, f.pcomplexgradients}) {
        p->onMouseEnter = [this, p] { pcomplexgradientsMouseEnter(p); };
        p->onMouseLeave = [this, p] { pcomplexgradientsMouseLeave(p); };
    }
    for (toolkit::Panel* p : {f.pfinalrobust, f.psolve2a}) {
        p->onClick = [this, p] { pfinalrobustClick(p); };
        p->onMouseEnter = [this, p] { pfinalrobustMouseEnter(p); };
        p->onMouseLeave = [this, p] { pfinalrobustMouseLeave(p); };
    }
    f.TrackBar1->onChange = [this] { TrackBar1Change(ui_->TrackBar1); };
}
