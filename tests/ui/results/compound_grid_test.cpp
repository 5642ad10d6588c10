// The compound selection grid: the library page it shows, the cycle of a click (not in the method,
// selected, targeted, out again) with the counters and colours, "Select All", "Deselect All" and
// "Clear", and the method's limit of 300 compounds.
#include "result_fixture.h"

#include "main/window_statics.h"
#include "results/compound_grid.h"
#include "toolkit/chart.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/scrollbar.h"
#include "toolkit/stringgrid.h"

#include <string>

using namespace engine;

namespace {

class CompoundGridTest : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        library_column = 1;
        targeted_count = 0;
        grid_shows_library = false;
        window_state::wide_layout = false;
        results_ready = true;
        engine_state->comp_no[1] = 0;
        for (int s : {1, 11})
            for (int i = 0; i <= max_compounds; ++i)
                engine_state->select_seperation[s][i] = 0;
        set_library(20);
    }

    // A library of n compounds "compound j" (CAS "CAS-j") on two conditions, lcw j + 0.1 k.
    static void set_library(int n) {
        library_record_block& lib = *library_record;
        lib.lib_compound_count = n;
        lib.lib_condition_count = 2;
        lib.lib_phase = "C18 phase";
        for (int j = 1; j <= n; ++j) {
            lib.lib_name[j] = "compound " + std::to_string(j);
            lib.lib_text[j] = "CAS-" + std::to_string(j);
            compound_library_names[j] = "library A";
            if (j <= max_compounds)
                for (int k = 1; k <= 2; ++k) {
                    lib.lib_lcw[k][j] = j + 0.1 * k;
                    lib.lib_mlnk_3[k][j] = -j;
                }
        }
    }

    // A click on row r of the page the scroll bar shows.
    void click(Ui::TForm1& f, int row) {
        f.namegrid->setCurrentCell(row, 1);
        results::namegridClick(*window);
    }

    // "Solve" ran since the last look: for a method with compounds it names the developer's slots
    // "Untitled".
    static bool solved(Ui::TForm1&) {
        const bool ran = slot_titles[2] == "Untitled";
        slot_titles[2].clear();
        return ran;
    }
};

} // namespace

TEST_F(CompoundGridTest, PageShowsTheLibraryCompoundsOfTheScrollPosition) {
    Ui::TForm1& f = make_window();
    toolkit::StringGrid& grid = *f.namegrid;
    // Whatever layout the grid had: no fixed row, rows 18 pixels high, four columns, the first of
    // them (the row number) out of sight.
    grid.setColCount(2);
    grid.setFixedRows(1);
    grid.setDefaultRowHeight(30);
    grid.setColWidth(0, 50);
    results::resetgrid2(*window);
    EXPECT_EQ(grid.fixedRows(), 0);
    EXPECT_EQ(grid.rowHeight(0), 18);
    EXPECT_EQ(grid.colWidth(0), 0);
    EXPECT_EQ(grid.rowCount(), results::names_per_page);
    EXPECT_EQ(grid.colCount(), 4);
    EXPECT_EQ(grid.cell(1, 0), " compound 1");
    EXPECT_EQ(grid.cell(2, 0), " CAS-1");
    EXPECT_EQ(grid.cell(3, 13), " library A");
    EXPECT_EQ(grid.colWidth(1), 294);
    EXPECT_EQ(grid.colWidth(2), 158);
    EXPECT_EQ(f.ltotalcompounds->caption(), "0 Selected");
    EXPECT_EQ(f.ltargeted->caption(), "Targeted to Resolve");
    EXPECT_EQ(f.ppselectall->caption(), "Select All");
    EXPECT_EQ(engine_state->phase[1], "C18 phase");

    // The second page: compounds 15..20, then empty rows in every column, also where the record
    // still holds a name of a larger library read before.
    library_record->lib_name[21] = "compound of the library before";
    f.snamegrid->setMax(1);
    f.snamegrid->setPosition(1);
    EXPECT_EQ(grid.cell(1, 5), " compound 20");
    EXPECT_EQ(grid.cell(1, 6), "");
    EXPECT_EQ(grid.cell(3, 6), "");

    // An empty library read next: not one row, though the record still holds the names before.
    library_record->lib_compound_count = 0;
    f.snamegrid->setPosition(0);
    results::resetgrid2(*window);
    EXPECT_EQ(grid.cell(1, 0), "");
    EXPECT_EQ(grid.cell(2, 0), "");

    grid_shows_library = true;
    results::resetgrid2(*window);
    EXPECT_EQ(grid.colWidth(1), 119);
    EXPECT_EQ(grid.colWidth(2), 0);
    EXPECT_EQ(grid.colWidth(3), 343);
}

TEST_F(CompoundGridTest, ClicksCycleSelectedTargetedAndOut) {
    struct Step {
        int row;
        int count, targeted;
        const char* first_name;
        int first_state;
        const char* selected_text;
        const char* targeted_text;
    };
    const Step steps[] = {
        {2, 1, 0, "compound 3", 1, "1 Selected", "Targeted to Resolve"},   // in the method
        {2, 1, 1, "compound 3", 2, "1 Selected", "1 Targeted to Resolve"}, // targeted
        {4, 2, 1, "compound 3", 2, "2 Selected", "1 Targeted to Resolve"}, // a second compound
        {4, 2, 2, "compound 3", 2, "2 Selected", "2 Targeted to Resolve"},
        {2, 1, 1, "compound 5", 2, "1 Selected", "1 Targeted to Resolve"}, // out; compound 5 moves up
    };
    Ui::TForm1& f = make_window();
    results::resetgrid2(*window);
    solved(f);
    const common_stuff& cs = *engine_state;
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "click " << ++n);
        click(f, s.row);
        EXPECT_EQ(cs.comp_no[1], s.count);
        EXPECT_EQ(targeted_count, s.targeted);
        EXPECT_EQ(cs.comp_name[1][1], s.first_name);
        EXPECT_EQ(cs.select_seperation[1][1], s.first_state);
        EXPECT_EQ(f.ltotalcompounds->caption(), s.selected_text);
        EXPECT_EQ(f.ltargeted->caption(), s.targeted_text);
        EXPECT_TRUE(solved(f));
    }
    // Compound 5's model came with it and moved up with it; the library remembers the targeted one.
    EXPECT_DOUBLE_EQ(cs.lcw[1][2][1], 5.2);
    EXPECT_DOUBLE_EQ(cs.mlnk[1][1][4][1], -5);
    EXPECT_EQ(cs.select_seperation[11][3], 0);
    EXPECT_EQ(cs.select_seperation[11][5], 2);

    // Rows of compounds in the method are drawn in the selected or targeted colours.
    click(f, 0); // compound 1 selected
    toolkit::CellLook look;
    f.namegrid->onDrawCell(1, 0, look);
    EXPECT_EQ(look.color, 14590993);
    EXPECT_EQ(look.fontColor, 16777215);
    f.namegrid->onDrawCell(1, 4, look);
    EXPECT_EQ(look.color, 10769152);
    f.namegrid->onDrawCell(1, 7, look);
    EXPECT_EQ(look.color, 16645629);
    EXPECT_EQ(look.fontColor, 0);

    // The last compounds leave: no results, no Conditions tab.
    click(f, 0);
    click(f, 0);
    click(f, 4);
    EXPECT_EQ(cs.comp_no[1], 0);
    EXPECT_FALSE(results_ready);
    EXPECT_FALSE(f.Pconditions->enabled());
    EXPECT_EQ(f.Pconditions->color(), 16101125);

    // An empty row does nothing; the wide layout selects without solving.
    f.snamegrid->setMax(1);
    f.snamegrid->setPosition(1);
    click(f, 10);
    EXPECT_EQ(cs.comp_no[1], 0);
    window_state::wide_layout = true;
    solved(f);
    click(f, 0);
    EXPECT_EQ(cs.comp_no[1], 1);
    EXPECT_EQ(cs.comp_name[1][1], "compound 15");
    EXPECT_FALSE(solved(f));

    // The library's last compound, on row 5 of the second page, is taken like any other.
    click(f, 5);
    EXPECT_EQ(cs.comp_no[1], 2);
    EXPECT_EQ(cs.comp_name[1][2], "compound 20");
}

// A clicked compound takes its whole retention model from the library, condition by condition, each
// table into its own field: ln k lines, B-blend curvature and ln k levels (the third level serves parts
// 3 and 4), additive curvature and levels likewise.
TEST_F(CompoundGridTest, AClickedCompoundTakesEveryModelTableOfItsLibraryEntry) {
    Ui::TForm1& f = make_window();
    library_record_block& lib = *library_record;
    // Table t of compound 7 at condition k holds 100 t + 10 k.
    condition_table library_record_block::*const tables[] = {
        &library_record_block::lib_lcw,     &library_record_block::lib_lcs,
        &library_record_block::lib_mba,     &library_record_block::lib_mbb,
        &library_record_block::lib_mbc,     &library_record_block::lib_mlnk_1,
        &library_record_block::lib_mlnk_2,  &library_record_block::lib_mlnk_3,
        &library_record_block::lib_mpa,     &library_record_block::lib_mpb,
        &library_record_block::lib_mpc,     &library_record_block::lib_mplnk_1,
        &library_record_block::lib_mplnk_2, &library_record_block::lib_mplnk_3};
    for (int t = 1; t <= 14; ++t)
        for (int k = 1; k <= 2; ++k)
            (lib.*tables[t - 1])[k][7] = 100 * t + 10 * k;
    lib.lib_value[7] = 151.2; // the leading value of the library line
    results::resetgrid2(*window);
    click(f, 6);
    const common_stuff& cs = *engine_state;
    ASSERT_EQ(cs.comp_name[1][1], "compound 7");
    EXPECT_DOUBLE_EQ(cs.lcr[1][1], 151.2);
    struct field {
        const char* name;
        double (*at)(int k);
        int table;
    } const fields[] = {
        {"lcw", [](int k) { return engine_state->lcw[1][k][1]; }, 1},
        {"lcs", [](int k) { return engine_state->lcs[1][k][1]; }, 2},
        {"mba", [](int k) { return engine_state->mba[1][k][1]; }, 3},
        {"mbb", [](int k) { return engine_state->mbb[1][k][1]; }, 4},
        {"mbc", [](int k) { return engine_state->mbc[1][k][1]; }, 5},
        {"mlnk 1", [](int k) { return engine_state->mlnk[1][k][1][1]; }, 6},
        {"mlnk 2", [](int k) { return engine_state->mlnk[1][k][2][1]; }, 7},
        {"mlnk 3", [](int k) { return engine_state->mlnk[1][k][3][1]; }, 8},
        {"mlnk 4", [](int k) { return engine_state->mlnk[1][k][4][1]; }, 8},
        {"mpa", [](int k) { return engine_state->mpa[1][k][1]; }, 9},
        {"mpb", [](int k) { return engine_state->mpb[1][k][1]; }, 10},
        {"mpc", [](int k) { return engine_state->mpc[1][k][1]; }, 11},
        {"mplnk 1", [](int k) { return engine_state->mplnk[1][k][1][1]; }, 12},
        {"mplnk 2", [](int k) { return engine_state->mplnk[1][k][2][1]; }, 13},
        {"mplnk 3", [](int k) { return engine_state->mplnk[1][k][3][1]; }, 14},
        {"mplnk 4", [](int k) { return engine_state->mplnk[1][k][4][1]; }, 14},
    };
    for (const field& fd : fields)
        for (int k = 1; k <= 2; ++k) {
            SCOPED_TRACE(testing::Message() << fd.name << ", condition " << k);
            EXPECT_EQ(fd.at(k), 100 * fd.table + 10 * k);
        }
}

TEST_F(CompoundGridTest, UnselectedCompoundOfTheMethodIsNotMatched) {
    Ui::TForm1& f = make_window();
    results::resetgrid2(*window);
    click(f, 1);
    engine_state->select_seperation[1][1] = 0;
    click(f, 1);
    EXPECT_EQ(engine_state->comp_no[1], 2);
    EXPECT_EQ(engine_state->comp_name[1][2], "compound 2");
}

TEST_F(CompoundGridTest, SelectAllDeselectAllAndClear) {
    Ui::TForm1& f = make_window();
    common_stuff& cs = *engine_state;
    cs.select_seperation[11][3] = 2; // targeted before
    cs.select_seperation[11][20] = 2;
    solved(f);
    results::ppselectallClick(*window);
    EXPECT_EQ(cs.comp_no[1], 20);
    EXPECT_EQ(cs.select_seperation[1][3], 2);
    EXPECT_EQ(cs.select_seperation[1][4], 1);
    EXPECT_EQ(cs.select_seperation[1][20], 2) << "the library's last compound, targeted before";
    EXPECT_EQ(cs.comp_name[1][20], "compound 20");
    EXPECT_DOUBLE_EQ(cs.lcw[1][1][7], 7.1);
    EXPECT_EQ(f.ppselectall->caption(), "Deselect All");
    EXPECT_TRUE(solved(f));

    // Every library compound in the method: the button deselects.
    targeted_count = 1;
    results::ppselectallClick(*window);
    EXPECT_EQ(cs.comp_no[1], 0);
    EXPECT_EQ(targeted_count, 0);
    EXPECT_EQ(cs.select_seperation[11][3], 0);
    EXPECT_EQ(cs.select_seperation[11][20], 0) << "the library's last compound too";
    EXPECT_FALSE(results_ready);
    EXPECT_EQ(f.ppselectall->caption(), "Select All");

    // "Clear" empties the method without a recalculation, a targeted compound included.
    results::ppselectallClick(*window);
    click(f, 2);
    ASSERT_EQ(f.ltargeted->caption(), "1 Targeted to Resolve");
    solved(f);
    f.Chart1->setVisible(true);
    cs.select_seperation[11][300] = 2; // the 300th library compound was targeted
    results::pclearClick(*window);
    EXPECT_EQ(cs.select_seperation[11][300], 0);
    EXPECT_EQ(targeted_count, 0);
    EXPECT_EQ(f.ltargeted->caption(), "Targeted to Resolve");
    EXPECT_EQ(cs.comp_no[1], 0);
    EXPECT_EQ(cs.select_seperation[1][4], 0);
    EXPECT_EQ(window_state::traced_peak_count, 0);
    EXPECT_FALSE(f.Chart1->visible());
    EXPECT_EQ(f.pselectall->caption(), "Select All");
    EXPECT_FALSE(solved(f));
}

// Every action of the grid works on its column's slot, which it makes the current one.
TEST_F(CompoundGridTest, EveryActionMakesTheGridsColumnCurrent) {
    make_window();
    const struct {
        const char* name;
        void (*act)(TForm1&);
    } actions[] = {
        {"page", results::resetgrid2},
        {"click",
         [](TForm1& w) {
             w.form()->namegrid->setCurrentCell(1, 1);
             results::namegridClick(w);
         }},
        {"Select All", results::ppselectallClick},
        {"Clear", results::pclearClick},
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.name);
        column_slot = 54;
        a.act(*window);
        EXPECT_EQ(column_slot, 1);
    }
}

TEST_F(CompoundGridTest, MethodHoldsAtMostThreeHundredCompounds) {
    Ui::TForm1& f = make_window();
    common_stuff& cs = *engine_state;
    set_library(501);
    solved(f);
    results::ppselectallClick(*window); // more than 500: left alone
    EXPECT_EQ(cs.comp_no[1], 0);
    EXPECT_FALSE(solved(f));

    set_library(320);
    results::ppselectallClick(*window);
    EXPECT_EQ(cs.comp_no[1], 300);
    EXPECT_EQ(cs.comp_name[1][300], "compound 300");

    // A library compound past 300 has no model in the library tables and no room in the method.
    f.snamegrid->setMax(22);
    f.snamegrid->setPosition(22); // compounds 309..320
    click(f, 1);
    EXPECT_EQ(cs.comp_no[1], 300);
    cs.comp_no[1] = 299;
    click(f, 1);
    EXPECT_EQ(cs.comp_no[1], 300);
    EXPECT_EQ(cs.comp_name[1][300], "compound 310");
    EXPECT_EQ(cs.lcw[1][1][300], 0);
    click(f, 1); // targeted; the library side keeps states of its first 300 compounds only
    EXPECT_EQ(cs.select_seperation[1][300], 2);
    EXPECT_EQ(targeted_count, 1);
}
