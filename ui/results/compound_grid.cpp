// The compound selection grid of the "Compounds" page: one page of the loaded compound library at a
// time (name, CAS number or library file), each compound not in the method, selected, or targeted to
// resolve; a click cycles it through the three states, "Select All" and "Clear" act on every compound.
#include "results/compound_grid.h"

#include "results/result_statics.h"

#include "base/number_format.h"
#include "lc/library_models.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "main/window_statics.h"
#include "toolkit/palette.h"
#include "ui_phase.h"

#include <algorithm>

namespace results {

using namespace engine;

namespace {

constexpr int selected_state = 1;
constexpr int targeted_state = 2;
constexpr int largest_select_all = 500; // "Select All" leaves larger libraries alone

// The column (1 or 2) whose library the grid shows; the first column until one is chosen.
int grid_slot() {
    return library_column == 2 ? 2 : 1;
}

int library_count() {
    return std::clamp(library_record->lib_compound_count, 0, max_library_names);
}

int method_count(int slot) {
    return std::clamp(engine_state->comp_no[slot], 0, max_compounds);
}

// The library compound on row r of the page the scroll bar shows.
int library_compound(const Ui::TForm1& f, int row) {
    return f.snamegrid->position() * names_per_page + row + 1;
}

// Library-side state of a compound; the state table holds the first 300 library compounds.
void set_library_state(int slot, int compound, int state) {
    if (per_compound0<int>::contains(compound))
        engine_state->select_seperation[slot + 10][compound] = state;
}
int library_state(int slot, int compound) {
    return per_compound0<int>::contains(compound) ? engine_state->select_seperation[slot + 10][compound] : 0;
}

// Copies one compound's retention model between positions of a slot.
void move_model(int slot, int to, int from) {
    common_stuff& cs = *engine_state;
    cs.comp_name[slot][to] = cs.comp_name[slot][from];
    cs.select_seperation[slot][to] = cs.select_seperation[slot][from];
    cs.lcr[slot][to] = cs.lcr[slot][from];
    move_compound_model(slot, to, from);
}

// Library compound p into position n of the slot: its name and, for the conditions of the library,
// its retention model (the model tables hold the first 300 library compounds; a later one has none).
void take_library_compound(int slot, int n, int p) {
    common_stuff& cs = *engine_state;
    const library_record_block& lib = *library_record;
    cs.comp_name[slot][n] = lib.lib_name[p];
    cs.lcr[slot][n] = per_compound<double>::contains(p) ? lib.lib_value[p] : 0.0;
    take_library_model(slot, n, p);
}

// No compound left in the method: no results, and the "Conditions" tab is out of reach.
void no_results(Ui::TForm1& f) {
    results_ready = false;
    f.Pconditions->setEnabled(false);
    f.Pconditions->setColor(palette::tab_face);
}

void after_selection(TForm1& form) {
    resetgrid2(form);
    if (!window_state::wide_layout)
        form.psolveClick(nullptr);
}

} // namespace

void resetgrid2(TForm1& form) {
    common_stuff& cs = *engine_state;
    const library_record_block& lib = *library_record;
    Ui::TForm1& f = *form.form();
    refine_hover_lock = false;
    const int slot = grid_slot();
    column_slot = slot;
    cs.phase[slot] = lib.lib_phase;
    if (cs.coupled)
        cs.phase[second_column_slot] = lib.lib_phase2;
    f.ppselectall->setCaption(cs.comp_no[slot] == lib.lib_compound_count ? QStringLiteral("Deselect All")
                                                                         : QStringLiteral("Select All"));
    f.ltotalcompounds->setCaption(QString::fromStdString(format_general(cs.comp_no[slot]) + " Selected"));
    f.ltargeted->setCaption(QString::fromStdString(targeted_count == 0 ? std::string("Targeted to Resolve")
                                                                       : format_general(targeted_count) +
                                                                             " Targeted to Resolve"));

    toolkit::StringGrid& grid = *f.namegrid;
    grid.setFixedRows(0);
    grid.setDefaultRowHeight(18);
    grid.setColCount(4);
    grid.setRowCount(names_per_page);
    grid.setColWidth(0, 0);
    grid.setColWidth(1, 294);
    grid.setColWidth(2, 158);
    if (grid_shows_library) {
        grid.setColWidth(1, 119);
        grid.setColWidth(2, 0);
        grid.setColWidth(3, 343);
    }
    for (int r = 0; r < names_per_page; ++r) {
        for (int col = 1; col <= 3; ++col)
            grid.setCell(col, r, QString()); // a row past the library's end shows nothing
        const int j = library_compound(f, r);
        if (j < 1 || j > library_count() || lib.lib_name[j].empty())
            continue;
        grid.setCell(1, r, " " + QString::fromStdString(lib.lib_name[j].str()));
        grid.setCell(2, r, " " + QString::fromStdString(lib.lib_text[j].str()));
        grid.setCell(3, r, " " + QString::fromStdString(compound_library_names[j].str()));
    }
    form.solve_update(nullptr);
}

void namegridClick(TForm1& form) {
    common_stuff& cs = *engine_state;
    Ui::TForm1& f = *form.form();
    const int row = f.namegrid->row();
    if (f.namegrid->cell(1, row).isEmpty())
        return;
    const int slot = grid_slot();
    column_slot = slot;
    const int p = library_compound(f, row);
    if (p < 1 || p > library_count())
        return;
    const str55& name = library_record->lib_name[p];
    int match = 0;
    for (int i = 1; i <= method_count(slot) && match == 0; ++i)
        if (cs.select_seperation[slot][i] >= selected_state && cs.comp_name[slot][i] == name)
            match = i;
    if (match > 0) {
        int& state = cs.select_seperation[slot][match];
        if (state == selected_state) {
            state = targeted_state;
            set_library_state(slot, p, targeted_state);
            ++targeted_count;
        } else if (state == targeted_state) {
            // The compound leaves the method; the later ones move up one place.
            set_library_state(slot, p, 0);
            state = 0;
            --targeted_count;
            const int n = method_count(slot) - 1;
            cs.comp_no[slot] = n;
            if (n == 0)
                no_results(f);
            for (int i = match; i <= n; ++i)
                move_model(slot, i, i + 1);
            cs.select_seperation[slot][n + 1] = 0;
            cs.comp_name[slot][n + 1].clear();
        }
    } else if (method_count(slot) < max_compounds) {
        // The method holds at most 300 compounds.
        const int n = method_count(slot) + 1;
        cs.comp_no[slot] = n;
        take_library_compound(slot, n, p);
        cs.select_seperation[slot][n] = selected_state;
    }
    after_selection(form);
}

void ppselectallClick(TForm1& form) {
    common_stuff& cs = *engine_state;
    Ui::TForm1& f = *form.form();
    const int count = library_record->lib_compound_count;
    if (count > largest_select_all)
        return;
    const int slot = grid_slot();
    column_slot = slot;
    if (count > cs.comp_no[slot]) {
        cs.comp_no[slot] = 0;
        // Every library compound in library order, as far as the method holds compounds.
        for (int j = 1; j <= std::min(count, max_compounds); ++j) {
            cs.comp_no[slot] = j;
            take_library_compound(slot, j, j);
            if (!cs.single_column && !cs.dual_column) {
                cs.comp_name[second_column_slot][j] = library_record->lib_name[j];
                cs.comp_no[second_column_slot] = cs.comp_no[original_slot];
            }
            cs.select_seperation[slot][j] = library_state(slot, j) > 1 ? targeted_state : selected_state;
            f.ppselectall->setCaption(QStringLiteral("Deselect All"));
        }
    } else {
        cs.comp_no[slot] = 0;
        for (int j = 1; j <= std::min(std::max(count, 0), max_compounds); ++j)
            set_library_state(slot, j, 0);
        targeted_count = 0;
        f.ppselectall->setCaption(QStringLiteral("Select All"));
        no_results(f);
    }
    after_selection(form);
}

void pclearClick(TForm1& form) {
    common_stuff& cs = *engine_state;
    Ui::TForm1& f = *form.form();
    const int slot = grid_slot();
    column_slot = slot;
    for (int i = 0; i <= max_compounds; ++i) {
        cs.select_seperation[slot][i] = 0;
        cs.select_seperation[slot + 10][i] = 0;
    }
    targeted_count = 0;
    cs.comp_no[slot] = 0;
    window_state::traced_peak_count = 0;
    f.Chart1->setVisible(false);
    resetgrid2(form);
    f.pselectall->setCaption(QStringLiteral("Select All"));
}

void connect_compound_grid(TForm1& form) {
    Ui::TForm1& f = *form.form();
    f.namegrid->onClick = [&form] { namegridClick(form); };
    f.snamegrid->onChange = [&form] { resetgrid2(form); };
    f.ppselectall->onClick = [&form] { ppselectallClick(form); };
    f.pclear->onClick = [&form] { pclearClick(form); };
    // Rows of compounds in the method stand out: selected ones in the button colour, targeted ones
    // darker, both in white. Drawing reads the grid's column without making it the current slot.
    f.namegrid->onDrawCell = [&f](int, int row, toolkit::CellLook& look) {
        look.color = palette::compound_cell;
        look.fontColor = 0;
        const std::string name = trimmed(f.namegrid->cell(1, row).toStdString());
        if (name.empty())
            return;
        const common_stuff& cs = *engine_state;
        const int slot = grid_slot();
        for (int i = 1; i <= method_count(slot); ++i) {
            if (trimmed(cs.comp_name[slot][i].view()) != name)
                continue;
            look.color =
                cs.select_seperation[slot][i] > 1 ? palette::targeted_compound : palette::selected_compound;
            look.fontColor = palette::white;
            return;
        }
    };
    for (toolkit::Panel* button : {f.pclear, f.ppselectall}) {
        button->onMouseEnter = [button] { button->setFontStyle(toolkit::Bold | toolkit::Underline); };
        button->onMouseLeave = [button] { button->setFontStyle(toolkit::Bold); };
    }
}

} // namespace results
