// Refresh of the third oven grid (slot 3: °C, holds in min, °C/min), the speed gain and translation
// figures of the method translator (resolution and sensitivity in %, injection volumes in µL, back
// pressure ratio, solvent usage in mL), the flow-calculator figures (slot 5) and the second column's looks.
#include "lc/compound_loop.h"
#include "lc/translation_indicators.h"
#include "state/common_stuff.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/slot_roles.h"

#include "base/number_format.h"
#include "main/phase.h"
#include "main/refresh_forms.h"
#include "main/refresh_stretches.h"
#include "toolkit/label.h"
#include "toolkit/palette.h"
#include "toolkit/panel.h"
#include "ui_phase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

using namespace refresh;

namespace {

// The third grid: texts with a trailing blank, but for its last ramp, temperature and hold. Its
// cells follow the first grid's cells, its ramps also the larger level count of the third column.
void fillThirdGrid(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const auto* mt = engine::method_table;
    constexpr int s = 3;
    const std::array<toolkit::Edit*, 6> temp{f.Temp31, f.temp32, f.temp33, f.temp34, f.temp35, f.temp36};
    const std::array<toolkit::Edit*, 6> hold{f.hold31, f.hold32, f.hold33, f.hold34, f.hold35, f.hold36};
    const std::array<toolkit::Edit*, 5> ramp{f.ramp31, f.ramp32, f.ramp33, f.ramp34, f.ramp35};
    const std::array<toolkit::Edit*, 5> first_temp{f.temp11, f.temp12, f.temp13, f.temp14, f.temp15};
    const std::array<toolkit::Edit*, 5> first_hold{f.hold11, f.hold12, f.hold13, f.hold14, f.hold15};
    const std::array<toolkit::Edit*, 4> first_ramp{f.ramp11, f.ramp12, f.ramp13, f.ramp14};

    if (f.Temp3grid->enabled()) {
        for (auto* e : temp)
            paint(e, palette::white, palette::black);
        for (auto* e : hold)
            paint(e, palette::white, palette::black);
        for (auto* e : ramp)
            paint(e, palette::white, palette::black);
    } else {
        for (auto* e : temp)
            paint(e, palette::computed_field, palette::computed_text);
        for (auto* e : hold)
            paint(e, palette::computed_field, palette::computed_text);
        for (auto* e : ramp)
            paint(e, palette::computed_field, palette::computed_text);
    }

    const bool more = cs.max_level2[s] > cs.max_level2[original_slot];
    setText(temp[0], general(mt->level_temp[s][1]) + " ");
    showFirstHold(hold[0], mt->level_hold[s][1], cs.max_level2[s]);
    for (int k = 1; k <= 4; ++k)
        if (filled(first_ramp[k - 1]) || more)
            setText(ramp[k - 1], general(mt->level_ramp[s][k]) + " ");
    for (int k = 2; k <= 5; ++k) {
        if (filled(first_temp[k - 1]))
            setText(temp[k - 1], general(mt->level_temp[s][k]) + " ");
        setText(hold[k - 1], filled(first_hold[k - 1]) ? general(mt->level_hold[s][k] / 60) + " " : "");
    }
    if (filled(ramp[4]))
        setText(ramp[4], general(mt->level_ramp[s][5]));
    if (filled(temp[5]))
        setText(temp[5], general(mt->level_temp[s][6]));
    if (filled(hold[5]))
        setText(hold[5], general(mt->level_hold[s][6] / 60));
}

// Speed gain: the ratio of the gradient end times (the end of the last ramp; a method of one level
// has none and counts 0), or for an isocratic method the ratio of the run times.
double speedGain(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const auto* mt = engine::method_table;
    if (cs.gradient[original_slot]) {
        const int n = cs.max_pres_level2[original_slot];
        const int m = cs.max_pres_level2[translated_slot];
        return levelValue(mt->level_time, original_slot, n - 1) /
               levelValue(mt->level_time, translated_slot, m - 1);
    }
    // The translated run time is read back from its field; a text that is no number, or a run of no
    // length, gives no speed gain.
    const auto shown = engine::parse_number(textOf(f.pramp20));
    return engine::isocratic_time / shown.value_or(std::nan(""));
}

constexpr const char* sensitivity_marker = "         Sensitivity  ";

// The sensitivity figure of the caption over the result chart (empty before the first one).
std::string shownSensitivity(const Ui::TForm1& f) {
    const std::string caption = f.c2trans->text().toStdString();
    const auto at = caption.rfind(sensitivity_marker);
    if (at == std::string::npos || caption.empty() || caption.back() != '%')
        return {};
    const auto start = at + std::string_view(sensitivity_marker).size();
    return caption.substr(start, caption.size() - 1 - start);
}

void showTranslationFigures(Ui::TForm1& f, const std::string& speed) {
    auto& cs = *engine::engine_state;
    constexpr int s = original_slot;
    const int p = std::clamp(engine::reference_peak, 1, engine::max_compounds);

    // A figure that cannot be computed keeps the text the window shows from the last one that could:
    // the resolution figure in its field, the sensitivity figure in the caption.
    std::string resolution_figure = textOf(f.reschange);
    std::string sensitivity_figure = shownSensitivity(f);
    // A peak held at the elution mark in either method has not eluted: no resolution is taken from a
    // reference pair with such a peak, nor a width from such a reference peak; the mark shows.
    const bool pair_held = engine::pair_held_at_mark(s, p) || engine::pair_held_at_mark(translated_slot, p);
    const bool peak_held = engine::held_at_mark(s, p) || engine::held_at_mark(translated_slot, p);
    // An original pair without resolution (peaks still on the column) has no ratio: the mark shows.
    if (pair_held) {
        resolution_figure = figureText(f.reschange, std::nan(""), fixedForm(6, 2));
    } else if (!(cs.resolution[s][p] < 0)) {
        const double rs = std::fabs(engine::critical_pair_rs_shown * cs.resolution[translated_slot][p] /
                                    cs.resolution[s][p]);
        resolution_figure = figureText(f.reschange, rs, fixedForm(6, 2));
    }
    if (peak_held) {
        sensitivity_figure = figure(std::nan(""), 6, 0);
    } else if (cs.width_comp[translated_slot][p] > 0) {
        // A narrower translated peak is a higher one: a gain in sensitivity.
        const double ratio = cs.width_comp[s][p] / cs.width_comp[translated_slot][p];
        sensitivity_figure = (ratio > 1 ? "+ " : "") + fixed(100 * ratio - 100, 3, 0);
    }
    setText(f.c2trans, "Speed " + speed + "x         Rs  " + resolution_figure + "%" + sensitivity_marker +
                           sensitivity_figure + "%");
    setText(f.reschange, resolution_figure);
    setFigure(f.ecriticalpairrs, engine::critical_pair_rs_shown, fixedForm(6, 2));
    setFigure(f.einjvol1, cs.lc_inj_vol[s], generalForm());

    // Columns of 2 mm and wider are not injected with less than 0.1 µL.
    if (cs.u[translated_slot] >= 2.0 && cs.lc_inj_vol[translated_slot] < 0.1)
        cs.lc_inj_vol[translated_slot] = 0.1;
    // Whole µL from 10 µL on; below, to 0.1 µL (a volume of 1.39 µL read as 1 would be 28 % short),
    // and to 0.01 µL from 0.1 µL down.
    const double x = cs.lc_inj_vol[translated_slot];
    const int decimals = x >= 9.95 ? 0 : (x > 0.1 ? 1 : 2);
    setFigure(f.einjvol2, x, roundedForm(decimals));

    const double pressure_ratio = cs.gauge_pi[translated_slot] / cs.gauge_pi[s];
    setFigure(f.snchange, pressure_ratio, fixedForm(6, 2));
    setFigure(f.ecp2, engine::solvent_usage_original, fixedForm(6, 2));
    setFigure(f.esolventchange, engine::solvent_usage_translated, fixedForm(6, 2));
}

void showFlowCalculator(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    constexpr int s = 5;
    const auto flow = [](double x) { return fixedTrimmed(x, 5, x >= 1 ? 1 : 2); };
    setText(f.flowrange, engine::trimmed(flow(cs.optimal_flow_range[s][1]) + " to " +
                                         flow(cs.optimal_flow_range[s][2]) + " mL/min"));
    const double inlet_temp = cs.injector_temp[s];
    setText(f.injectortemp, fixedTrimmed(inlet_temp, inlet_temp >= 100 ? 3 : 2, 0));
    setText(f.linervolume, fixedTrimmed(cs.injector_volume[s], 6, 2));
    setText(f.InletFLow, fixed(cs.injector_flow[s], 6, 2));
    setText(f.Purgetime, fixedTrimmed(cs.injector_split_time[s][1], 5, 1) + "  to  " +
                             fixedTrimmed(cs.injector_split_time[s][2], 5, 1));
    const double oven = cs.temp_set[s];
    setText(f.tempset5, fixed(oven, oven >= 100 ? 3 : (oven >= 10 ? 2 : (oven >= 0 ? 1 : 4)), 0));
}

void showRegulationPointers(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const int held2 = cs.type_regulation[engine::second_column_slot];
    if (held2 != 2)
        f.pfpointer2->hide();
    if (held2 != 3)
        f.pLpointer2->hide();
    if (held2 != 4)
        f.pdpointeR2->hide();
    if (held2 != 1)
        f.pIpointer2->hide();
    f.Plengthp2->setTop(f.Plength2->top());
    for (toolkit::Edit* e : {f.Flow1, f.Linear1, f.Dead1, f.Inlet1})
        e->setShowHint(false);

    const int held5 = cs.type_regulation[flow_calculator_slot];
    const toolkit::Panel* held_panel =
        held5 == 3 ? f.plinear5 : (held5 == 4 ? f.pdead5 : (held5 == 1 ? f.pinlet5 : f.pflow5));
    f.ppointer5->setTop(held_panel->top() + 1);
}

// The second column's set points are computed unless the goal is Custom or measured runs are used;
// in GCxGC they are always computed.
void showSecondColumnLooks(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const bool computed = (!cs.custom[original_slot] && !cs.exp_active) || cs.gcxgc;
    const std::array<std::pair<toolkit::Panel*, toolkit::Edit*>, 3> fields{
        {{f.PFlow2, f.FLow2}, {f.Plinear2, f.Linear2}, {f.Pdead2, f.Dead2}}};
    if (computed) {
        for (auto [panel, edit] : fields) {
            panel->setEnabled(false);
            flattenEdit(edit);
            paint(edit, palette::computed_field, palette::computed_text);
        }
        f.Pinlet2->setEnabled(false);
        flattenEdit(f.Inlet2);
        paint(f.Inlet2, palette::display_field, palette::computed_text);
        for (toolkit::Edit* e : {f.FPointer2, f.Lpointer2, f.Dpointer2, f.Ipointer2})
            e->setColor(f.FLow2->color());
        f.Pinlet2->setColor(f.Inlet2->color());
    } else {
        for (auto [panel, edit] : fields) {
            panel->setEnabled(true);
            frameEdit(edit);
            paint(edit, palette::white, palette::black);
        }
        for (toolkit::Edit* e : {f.FPointer2, f.Lpointer2, f.Dpointer2})
            e->setColor(f.FLow2->color());
    }
    for (auto [panel, edit] : fields)
        panel->setColor(edit->color());
    if (!(cs.gauge_pi[engine::second_column_slot] >= 0))
        (cs.vacuum_inlet ? f.VacGCIP2 : f.Inlet2)->setFontColor(palette::red);

    // Length, diameter and film of the second column.
    const bool fixed_column = cs.correct_length || (cs.gcxgc && !cs.custom[original_slot]);
    const std::array<std::pair<toolkit::Panel*, toolkit::Edit*>, 3> dims{
        {{f.Plength2, f.Length2}, {f.pdiameter2, f.Diameter2}, {f.pfilm2, f.Film2}}};
    for (auto [panel, edit] : dims) {
        panel->setEnabled(!fixed_column);
        if (fixed_column)
            paint(edit, palette::computed_field, palette::computed_text);
        else
            paint(edit, palette::white, palette::black);
    }
    if (!fixed_column)
        f.Plengthp2->hide();
    for (auto [panel, edit] : dims)
        panel->setColor(edit->color());
}

} // namespace

void refresh_third_oven_grid(TForm1& window) {
    Ui::TForm1& f = *window.form();
    auto& cs = *engine::engine_state;

    // 1. The third grid, only while the content is scrolled from its top.
    if (scrolled(f))
        fillThirdGrid(f);

    // 2-4. Speed gain and translation figures; measured runs without a usable gradient clear them.
    const int n = cs.max_pres_level2[original_slot];
    const bool runs = n > 1 || (n == 1 && !cs.gradient[original_slot]);
    if (runs) {
        const double speed = speedGain(f);
        setFigure(f.Speed2, speed, fixedForm(6, 2));
        if (cs.method_translate)
            showTranslationFigures(f, figure(speed, 6, 2));
    } else if (cs.exp_active) {
        for (toolkit::Edit* e : {f.Runtime1, f.Runtime2, f.Speed2})
            setText(e, "");
        cs.run_time[original_slot] = 0;
        cs.run_time[translated_slot] = 0;
        cs.speed_gain[translated_slot] = 1.0;
    }

    // 5-8. Flow calculator, regulation pointers and the second column.
    showFlowCalculator(f);
    showRegulationPointers(f);
    showSecondColumnLooks(f);
}
