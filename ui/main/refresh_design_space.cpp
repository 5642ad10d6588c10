// Refresh of the method developer's design space (gradient times in min scaled from the design
// library's reference column to slot 1's column, temperature in °C, pH, eluent-B blend in %), the
// design-point labels, the peak table of measured runs and the closing stores of the refresh: the
// compound retention time (min) of the method to be translated follows a changed column or gradient.
#include "lc/peak_of_interest.h"
#include "lc/translation_indicators.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/parse_status.h"

#include "base/numeric.h"
#include "main/phase.h"
#include "main/refresh_forms.h"
#include "main/refresh_state.h"
#include "main/refresh_stretches.h"
#include "toolkit/label.h"
#include "toolkit/palette.h"
#include "toolkit/panel.h"
#include "toolkit/stringgrid.h"
#include "ui_phase.h"

#include <algorithm>
#include <cmath>

using namespace refresh;

namespace {

// Eluent-B blend tables hold nine runs of nine components per slot, run-major.
constexpr int blend_runs = 9;
double firstBlendComponent(int slot, int run) {
    return engine::library_composition_2[slot][(run - 1) * blend_runs + 1];
}

void showDesignSpace(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const auto* mt = engine::method_table;
    constexpr int s = original_slot;

    for (toolkit::Panel* p : {f.plowtemp, f.phightemp, f.pphlow, f.pphhigh, f.pternarylow, f.pternaryhigh,
                              f.pgradfast, f.pgradslow})
        p->setEnabled(true);
    const std::pair<toolkit::Edit*, toolkit::Panel*> inputs[] = {
        {f.elowtemp, f.plowtemp},       {f.ehightemp, f.phightemp},
        {f.ephlow, f.pphlow},           {f.ephhigh, f.pphhigh},
        {f.eternarylow, f.pternarylow}, {f.eternaryhigh, f.pternaryhigh},
        {f.estartb, f.pstartb},         {f.eendb, f.pendb},
        {f.egradslow, f.pgradslow},     {f.egradfast, f.pgradfast}};
    for (auto [edit, panel] : inputs) {
        edit->setColor(palette::white);
        panel->setColor(edit->color());
        edit->setFontColor(palette::black);
    }

    // Gradient times scale with the column volume over the flow, from the library's reference column.
    const double old_scale = engine::library_time_factor[s];
    const double scale = cs.u[s] * cs.u[s] * cs.lengths[s] /
                         (engine::library_diameter * engine::library_diameter * engine::library_length) *
                         engine::library_flow / mt->level_flow[s][1];
    // Without a design library (no reference column) the scale is no number: keep the last one.
    if (std::isfinite(scale))
        engine::library_time_factor[s] = scale;
    // A new scale resets the range to the library's times on this column; an unchanged one keeps the
    // range the user typed. Without a design library (no reference column) the scale is no number
    // and the typed range stays.
    if (!(scale == old_scale) && std::isfinite(scale)) {
        engine::gradient_time_fast[s] =
            engine::round_half_even(engine::library_gradient_time_1 * scale * 10) / 10;
        engine::gradient_time_slow[s] =
            engine::round_half_even(engine::library_gradient_time_2 * scale * 10) / 10;
    }
    setText(f.lgradrange, rounded(scale * engine::library_gradient_time_1, 1) + " - " +
                              rounded(scale * engine::library_gradient_time_2, 1) + " min");
    setText(f.egradfast, general(engine::gradient_time_fast[s]));
    setText(f.egradslow, general(engine::gradient_time_slow[s]));

    // The blend edits cross: the upper bound shows in the "low" edit, as their edit checks store them.
    if (cs.slv_b_runs[s] > 1) {
        const int last_run = std::min(cs.slv_b_runs[s], blend_runs);
        setText(f.eternarylow, general(engine::design_ternary_high[s]));
        setText(f.eternaryhigh, general(engine::design_ternary_low[s]));
        setText(f.eternarylow2, general(100 - firstBlendComponent(s, 1)));
        setText(f.eternaryhigh2, general(100 - firstBlendComponent(s, last_run)));
    }
    setText(f.elowtemp, general(engine::design_temp_low[s]));
    setText(f.ehightemp, general(engine::design_temp_high[s]));
    setText(f.ephlow, general(engine::design_ph_low[s]));
    setText(f.ephhigh, general(engine::design_ph_high[s]));
    setText(f.lstartendrange, "/");
    setText(f.estartb, general(design_range_start_b[s]));
    setText(f.eendb, general(design_range_end_b[s]));
}

// The gradient end time of slot 1: the time of its next-to-last level, where the last %B is reached.
// A one-level (isocratic) method has no ramp: 0.
double gradientEndTime() {
    const int n = engine::engine_state->max_pres_level2[original_slot];
    return levelValue(engine::method_table->level_time, original_slot, n - 1);
}

void closeRefresh(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const int n = cs.max_pres_level2[original_slot];
    const double end_time = gradientEndTime();
    // The end the run has now, compared with the one the previous refresh kept: the same quantity on
    // both sides, so that a refresh of an unchanged method finds nothing changed.
    const double run_end = cs.isocratic[original_slot] ? engine::isocratic_time : end_time;
    if (n >= 1 && !(last_gradient_time == run_end))
        column_changed = true;
    last_gradient_time = run_end;
    // A translated method edited by hand keeps its compound retention time.
    if (engine::keep_translated_flow)
        column_changed = false;
    if (column_changed) {
        if (cs.isocratic[original_slot]) {
            engine::set_peak_of_interest(engine::isocratic_time);
        } else {
            engine::set_peak_of_interest(end_time);
            engine::calc_translation_indicators();
            setFigure(f.epb, engine::translated_ret_time, fixedForm(6, 2));
        }
    }
    setFigure(f.epa, engine::org_ret_time, fixedForm(6, 2));
}

} // namespace

void refresh_design_space(TForm1& window) {
    Ui::TForm1& f = *window.form();
    const auto& cs = *engine::engine_state;

    f.pback->setEnabled(true);
    engine::parse_status->text_valid = true;
    setText(f.lstartendrange, "");
    setText(f.lflowrange, "Efficiency/Speed");
    if (engine::results_ready)
        showDesignSpace(f);

    setText(f.ldesignpointa, "");
    setText(f.ldesignpoint2, "Design Point");
    setText(f.ldesignpointno, "");

    // The peak table: of the measured runs, or on the translator page of the translated method. Its
    // refill may leave another slot current; the refresh goes on with the slot it had.
    if (cs.exp_active || cs.method_translate) {
        if (cs.exp_active)
            f.namegrid->show();
        f.StringGrid1->show();
        const int slot = engine::column_slot;
        window.ResetGrid(nullptr);
        engine::column_slot = slot;
    }

    f.pconceptdemo->setHeight(f.MTmain->height());
    closeRefresh(f);
}
