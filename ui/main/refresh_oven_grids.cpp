// Refresh of the oven temperature grids of the first column (slot 1) and of the translation (slot 54):
// level temperatures (°C), holds (stored in s, shown in min) and ramps (°C/min), their looks, the
// enabled rows of the first grid, and the warning shown when the critical pair misses the resolution.
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "main/refresh_forms.h"
#include "main/refresh_stretches.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/palette.h"
#include "toolkit/panel.h"
#include "ui_phase.h"

#include <array>
#include <cmath>

using namespace refresh;

namespace {

// One oven grid: level k's temperature, hold and ramp cells (the sixth level has no ramp).
struct OvenGrid {
    std::array<toolkit::Edit*, 6> temp;
    std::array<toolkit::Edit*, 6> hold;
    std::array<toolkit::Edit*, 5> ramp;

    void paintAll(int background, int text) const {
        for (auto* e : temp)
            paint(e, background, text);
        for (auto* e : hold)
            paint(e, background, text);
        for (auto* e : ramp)
            paint(e, background, text);
    }
};

OvenGrid firstGrid(Ui::TForm1& f) {
    return {{f.temp11, f.temp12, f.temp13, f.temp14, f.temp15, f.temp16},
            {f.hold11, f.hold12, f.hold13, f.hold14, f.hold15, f.hold16},
            {f.ramp11, f.ramp12, f.ramp13, f.ramp14, f.ramp15}};
}

OvenGrid secondGrid(Ui::TForm1& f) {
    return {{f.temp21, f.temp22, f.temp23, f.temp24, f.temp25, f.temp26},
            {f.hold21, f.hold22, f.hold23, f.hold24, f.hold25, f.hold26},
            {f.ramp21, f.ramp22, f.ramp23, f.ramp24, f.ramp25}};
}

// The first grid shows slot 1's program in the cells in use (a blank cell stays blank).
void fillFirstGrid(const OvenGrid& g) {
    const auto* mt = engine::method_table;
    constexpr int s = original_slot;
    for (int k = 1; k <= 6; ++k) {
        if (k == 1 || filled(g.temp[k - 1]))
            setText(g.temp[k - 1], general(mt->level_temp[s][k]));
        if (filled(g.hold[k - 1]))
            setText(g.hold[k - 1], general(mt->level_hold[s][k] / 60));
        if (k <= 5 && filled(g.ramp[k - 1]))
            setText(g.ramp[k - 1], general(mt->level_ramp[s][k]));
    }
}

// The translated program, each text followed by one blank. Levels that the first program lacks are
// shown whenever the translation has more levels.
void fillSecondGrid(const OvenGrid& first, const OvenGrid& second) {
    const auto& cs = *engine::engine_state;
    const auto* mt = engine::method_table;
    constexpr int s = translated_slot;
    const bool more = cs.max_level2[original_slot] < cs.max_level2[s];
    const auto temp = [&](int k) { return general(mt->level_temp[s][k]) + " "; };
    const auto hold = [&](int k) { return general(mt->level_hold[s][k] / 60) + " "; };
    const auto ramp = [&](int k) { return general(mt->level_ramp[s][k]) + " "; };
    const auto keep_unless = [](toolkit::Edit* cell, bool write, const std::string& text) {
        if (write)
            setText(cell, text);
    };
    const auto empty_unless = [](toolkit::Edit* cell, bool write, const std::string& text) {
        setText(cell, write ? text : std::string());
    };

    setText(second.temp[0], temp(1));
    showFirstHold(second.hold[0], mt->level_hold[s][1], cs.max_level2[s]);
    keep_unless(second.ramp[0], filled(first.ramp[0]) || more, ramp(1));
    keep_unless(second.temp[1], filled(first.temp[1]), temp(2));
    empty_unless(second.hold[1], filled(first.hold[1]), hold(2));
    keep_unless(second.ramp[1], filled(first.ramp[1]) || more, ramp(2));
    keep_unless(second.temp[2], filled(first.temp[2]), temp(3));
    empty_unless(second.hold[2], filled(first.hold[2]) || more, hold(3));
    keep_unless(second.ramp[2], filled(first.ramp[2]) || more, ramp(3));
    keep_unless(second.temp[3], filled(first.temp[3]) || more, temp(4));
    empty_unless(second.hold[3], filled(first.hold[3]) || more, hold(4));
    keep_unless(second.ramp[3], filled(first.ramp[3]) || more, ramp(4));
    keep_unless(second.temp[4], filled(first.temp[4]) || more, temp(5));
    empty_unless(second.hold[4], filled(first.hold[4]) || more, hold(5));
    // The last ramp, temperature and hold follow their own cells.
    keep_unless(second.ramp[4], filled(second.ramp[4]) || more, ramp(5));
    keep_unless(second.temp[5], filled(second.temp[5]) || more, temp(6));
    keep_unless(second.hold[5], filled(second.hold[5]) || more, hold(6));
}

// Enables the first grid's cells up to the program's level count: the ramp into level k and the
// temperature and hold of level k need k levels. The last temperature and ramp stay enabled.
void enableFirstGridRows(const OvenGrid& g, int levels) {
    for (auto* e : g.ramp)
        e->setEnabled(true);
    for (int k = 2; k <= 6; ++k)
        g.temp[k - 1]->setEnabled(true);
    for (int k = 2; k <= 5; ++k)
        g.hold[k - 1]->setEnabled(true);
    for (int k = 2; k <= 5; ++k)
        if (levels < k) {
            g.ramp[k - 2]->setEnabled(false);
            g.temp[k - 1]->setEnabled(false);
            g.hold[k - 1]->setEnabled(false);
        }
}

} // namespace

void refresh_oven_grids(TForm1& window) {
    Ui::TForm1& f = *window.form();
    const auto& cs = *engine::engine_state;

    f.presorobust->setVisible(!(cs.method_translate || engine::vi_translator_mode));
    setText(f.lgcxgc_temp_offset_units, "°C");
    f.lgcxgc_temp_offset_units->setVisible(cs.gcxgc);
    f.ptemp2->setHeight(f.temp1grid->height() + 32);

    // The critical pair misses the required resolution (an unknown value counts as missing).
    const double required = engine::solve_settings->required_resolution;
    f.iwarning->setVisible(!(required <= engine::group_min_resolution[original_slot][1]));

    // While the content stands at its top the grids' texts and colours are left alone.
    const bool moved = scrolled(f);
    const OvenGrid first = firstGrid(f);
    if (moved)
        fillFirstGrid(first);
    f.poven1->show();
    f.temp1grid->setEnabled(true);
    if (moved)
        first.paintAll(palette::white, palette::black);
    if (moved && cs.method_translate) {
        const OvenGrid second = secondGrid(f);
        if (f.Temp2grid->enabled())
            second.paintAll(palette::white, palette::black);
        else
            second.paintAll(palette::computed_field, palette::computed_text);
        fillSecondGrid(first, second);
    }
    enableFirstGridRows(first, cs.max_level2[original_slot]);
}
