// Refresh of the second program grid: in the translator the translated gradient of slot 54 (times in
// min, %B, flows in mL/min), read-only and aligned with the rows of the first grid; in the modeller the
// second run (library mode) or the measured second run (experimental mode), editable.
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "main/refresh_forms.h"
#include "main/refresh_state.h"
#include "main/refresh_stretches.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/palette.h"
#include "toolkit/panel.h"
#include "ui_phase.h"

#include <array>

using namespace refresh;

namespace {

// "Above 0" lets a value that is not a number pass.
bool aboveZero(double v) {
    return !(v <= 0);
}

// Writes the text when the condition holds, else empties the cell.
void writeOrEmpty(toolkit::Edit* cell, bool condition, const std::string& text) {
    setText(cell, condition ? text : std::string());
}
// Writes the text when the condition holds, else keeps the cell's text.
void writeOrKeep(toolkit::Edit* cell, bool condition, const std::string& text) {
    if (condition)
        setText(cell, text);
}

void applyReadOnlyLook(Ui::TForm1& f, bool modeller) {
    const std::array<toolkit::Edit*, 5> b_cells{f.pres22, f.pres23, f.pres24, f.pres25, f.pres26};
    const std::array<toolkit::Edit*, 5> time_cells{f.pramp21, f.pramp22, f.pramp23, f.pramp24, f.pramp25};
    if (f.ppres2grid->enabled()) {
        if (modeller)
            for (auto* e : b_cells)
                e->setColor(f.pres21->color());
        return;
    }
    f.pres21->setColor(palette::computed_field);
    for (auto* e : b_cells)
        e->setColor(f.pres21->color());
    for (auto* e : time_cells)
        e->setColor(f.pres21->color());
    f.pres21->setFontColor(palette::computed_text);
    for (auto* e : b_cells)
        e->setFontColor(f.pres21->fontColor());
    f.pramp21->setFontColor(palette::computed_text);
    for (int k = 1; k < 5; ++k)
        time_cells[k]->setFontColor(f.pres21->fontColor());
}

// A translated step time rounded to the decimals given, or to fewer, down to two, where the cell cannot
// show them all (a cut "10.666" would read as another time than 10.6667), then in a smaller font or
// with fewer digits still: a cut "1234.5" would read as 34.5.
std::string timeText(toolkit::Edit* cell, double minutes, int decimals) {
    return figureText(cell, minutes, roundedForm(decimals, 2));
}
// A translated flow (mL/min) as the method holds it, so that the pump is set to the flow the method is
// worked out for: all its figures. A flow the translation works out has the decimals it rounds to
// (0.0454, 0.125); one typed into the translated flow field keeps every decimal typed (0.567, 1.2345,
// not 0.57 and 1.23). A cell too narrow for them takes a smaller font, else the exponent form (9.8E-4).
std::string flowText(toolkit::Edit* cell, double flow) {
    return figureText(cell, flow, asHeld(generalForm()));
}

// The translated gradient. With one level more in the translation (an inserted initial hold) its
// rows follow the first grid's rows one row earlier; with one level fewer, one row later.
void fillTranslatedRows(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const auto* mt = engine::method_table;
    const int k1 = cs.max_pres_level2[original_slot];
    const int k54 = cs.max_pres_level2[translated_slot];
    const bool same = k1 == k54, more = k1<k54, fewer = k1> k54;

    const std::array<toolkit::Edit*, 8> first_times{f.pramp10, f.pramp11, f.pramp12, f.pramp13,
                                                    f.pramp14, f.pramp15, f.pramp16, f.pramp17};
    const auto row_filled = [&](int j) { return j >= 0 && j <= 7 && filled(first_times[j]); };
    const std::array<toolkit::Edit*, 8> times{f.pramp21, f.pramp22, f.pramp23, f.pramp24,
                                              f.pramp25, f.pramp26, f.pramp27, f.eramp28};
    for (int k = 1; k <= 8; ++k) {
        bool write;
        if (k == 8)
            write = row_filled(7);
        else if (k == 7)
            write = (row_filled(7) && same) || (row_filled(6) && more);
        else
            write = (row_filled(k) && same) || (row_filled(k - 1) && more) || (row_filled(k + 1) && fewer);
        writeOrEmpty(times[k - 1], write,
                     timeText(times[k - 1], levelValue(mt->level_time, translated_slot, k), k <= 3 ? 4 : 2));
    }

    const std::array<toolkit::Edit*, 8> first_b{f.pres11, f.pres12, f.pres13, f.pres14,
                                                f.pres15, f.pres16, f.pres17, f.pres18};
    const auto level_filled = [&](int j) { return j >= 1 && j <= 8 && filled(first_b[j - 1]); };
    const std::array<toolkit::Edit*, 9> b_cells{f.pres21, f.pres22, f.pres23, f.pres24, f.pres25,
                                                f.pres26, f.pres27, f.pres28, f.epres29};
    for (int k = 1; k <= 9; ++k) {
        bool write;
        if (k == 1)
            write = true;
        else if (k == 2)
            write = (level_filled(2) && same) || more || (level_filled(3) && fewer);
        else if (k == 9)
            write = level_filled(8);
        else if (k == 8)
            write = (level_filled(8) && same) || (level_filled(7) && more);
        else
            write =
                (level_filled(k) && same) || (level_filled(k - 1) && more) || (level_filled(k + 1) && fewer);
        const double b = levelValue(mt->level_setpoint, translated_slot, k);
        writeOrEmpty(b_cells[k - 1], write, figureText(b_cells[k - 1], b, roundedForm(2)));
    }

    // The first flow in its field and in the first row, the flows of levels 2 to 9 in the rows below,
    // each as the method holds it: one flow reads alike in every row.
    const double flow1 = mt->level_flow[translated_slot][1];
    setText(f.ehold21, flowText(f.ehold21, flow1));
    setText(f.einitialflow2, flowText(f.einitialflow2, flow1));
    const std::array<toolkit::Edit*, 8> flows{f.ehold22, f.ehold23, f.ehold24, f.ehold25,
                                              f.ehold26, f.ehold27, f.ehold28, f.eflow29};
    for (int k = 2; k <= 9; ++k)
        setText(flows[k - 2], flowText(flows[k - 2], levelValue(mt->level_flow, translated_slot, k)));
}

void placeTranslatorGrid(Ui::TForm1& f) {
    f.ppres2grid->setLeft(334);
    f.lramplc2->setLeft(344);
    f.lpresramp2->setLeft(342);
    f.lholdlc2->setLeft(423);
    f.lholdlc22->setLeft(413);
    f.lpresflow2a->setLeft(386);
    f.pplcflow->setLeft(456);
    f.pinitialflow2->setLeft(414); // over the whole first flow cell of the grid
    f.ls2->hide();
}

void placeModellerGrid(Ui::TForm1& f) {
    f.ppres2grid->setLeft(346);
    f.lramplc2->setLeft(362);
    f.lpresramp2->setLeft(354);
    f.lholdlc2->setLeft(437);
    f.lholdlc22->setLeft(427);
    f.lpresflow2a->setLeft(402);
}

// The second library run (slot 2). Its rows 4 and 5 show the flows of levels 11 and 12.
void fillLibraryRun(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const auto* mt = engine::method_table;
    constexpr int s = 2;
    const bool more = cs.max_pres_level2[translated_slot] > cs.max_pres_level2[original_slot];
    const auto& b = mt->level_setpoint[s];
    const auto& t = mt->level_time[s];
    setText(f.pres21, general(b[1]));
    setText(f.ehold21, rounded(mt->level_flow[s][1], 1));
    writeOrEmpty(f.pres22, filled(f.pres12), general(b[2]));
    writeOrEmpty(f.pres23, filled(f.pres13) || (filled(f.pres12) && more), general(b[3]));
    writeOrEmpty(f.pres24, filled(f.pres24), general(b[4]));
    writeOrKeep(f.pramp24, filled(f.pramp24) || aboveZero(t[4]), general(t[4]));
    writeOrKeep(f.pres25, filled(f.pres25), general(b[5]));
    writeOrEmpty(f.ehold25, filled(f.ehold25), rounded(mt->level_flow[s][11], 1));
    writeOrKeep(f.pramp25, filled(f.pramp25) || aboveZero(t[5]), general(t[5]));
    writeOrKeep(f.pres26, filled(f.pres26), general(b[6]));
    writeOrKeep(f.ehold26, filled(f.ehold26), rounded(mt->level_flow[s][12], 2));
}

// The measured second run: holds of the first three levels as stored, of the last three in minutes.
void fillMeasuredRun(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const auto* mt = engine::method_table;
    const int s = clampedSlot(cs.lib_active ? 2 : right_run_slot);
    const int k1 = cs.max_pres_level2[original_slot];
    const bool more = cs.max_pres_level2[translated_slot] > k1;
    const auto& b = mt->level_setpoint[s];
    const auto& t = mt->level_time[s];
    const auto& h = mt->setpoint_hold[s];
    setText(f.pres21, rounded(b[1], 2));
    writeOrEmpty(f.ehold21, aboveZero(h[1]) || filled(f.ehold21), general(h[1]));
    setText(f.einitialflow2, textOf(f.ehold21));
    writeOrEmpty(f.pres22, filled(f.pres12), general(b[2]));
    writeOrEmpty(f.ehold22, filled(f.ehold22), general(h[2]));
    writeOrKeep(f.pramp22, filled(f.pramp22) || aboveZero(t[2]) || k1 == 2, general(t[2]));
    writeOrEmpty(f.pres23, filled(f.pres13) || (filled(f.pres12) && more), general(b[3]));
    writeOrKeep(f.ehold23, filled(f.ehold23), general(h[3]));
    writeOrKeep(f.pramp23, filled(f.pramp23) || aboveZero(t[3]), general(t[3]));
    writeOrKeep(f.pres24, filled(f.temp24), general(b[4]));
    writeOrEmpty(f.ehold24, filled(f.hold24), general(h[4] / 60));
    writeOrKeep(f.pramp24, filled(f.pramp24) || aboveZero(t[4]), general(t[4]));
    writeOrKeep(f.pres25, filled(f.temp25), general(b[5]));
    writeOrKeep(f.ehold25, filled(f.ehold25), general(h[5] / 60));
    writeOrKeep(f.pramp25, filled(f.pramp25) || aboveZero(t[5]), general(t[5]));
    writeOrKeep(f.pres26, filled(f.pres26), general(b[6]));
    writeOrKeep(f.ehold26, filled(f.hold26), general(h[6] / 60));
}

} // namespace

void refresh_second_program_grid(TForm1& window) {
    Ui::TForm1& f = *window.form();
    const auto& cs = *engine::engine_state;
    const bool modeller = !cs.method_translate;

    // The read-only look follows the enabled state left by the previous refresh.
    if (modeller)
        f.ppres2grid->setEnabled(true);
    applyReadOnlyLook(f, modeller);

    if (!modeller) {
        f.ppres2grid->setEnabled(false);
        paint(f.pramp20, palette::computed_field, palette::computed_text);
        fillTranslatedRows(f);
        placeTranslatorGrid(f);
        return;
    }
    placeModellerGrid(f);
    if (cs.lib_active)
        fillLibraryRun(f);
    if (cs.exp_active)
        fillMeasuredRun(f);
}
