// The compute road of the main window: get_mt's guards and what it leaves, a refused method text that
// changes nothing, slot 54 seeded from slot 1, a phase library's model taken by the compounds of its
// names, and the undo and redo history of the modeller.
#include "main_window_fixture.h"

#include "lc/named_compounds.h"
#include "state/engine_blocks.h"
#include "text/method_writer.h"

#include "toolkit/panel.h"

#include <QTest>

using namespace engine;

TEST_F(MainWindowTest, RecalculationWithoutAModelOrCompoundsChangesNothing) {
    start();
    struct row {
        const char* name;
        bool model;
        int compounds;
    } rows[] = {{"no solved model", false, 220}, {"no compounds", true, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        results_ready = r.model;
        column_slot = 3;
        cs().comp_no[3] = r.compounds;
        cs().ret_comp[1][5] = -1;
        cs().calc_error = 7;
        f().epb->setText("unchanged");
        window->get_mt(window.get());
        EXPECT_EQ(column_slot, 3);
        EXPECT_EQ(cs().ret_comp[1][5], -1);
        EXPECT_EQ(cs().calc_error, 7);
        EXPECT_EQ(f().epb->text(), "unchanged");
    }
}

TEST_F(MainWindowTest, RecalculationLeavesSlotOneAndComputesWithoutRefreshWhileRestoringDefaults) {
    start();
    cs().lengths[54] = 50;
    restoring_defaults = true;
    f().epb->setText("unchanged");
    const double before = cs().ret_comp[54][10];
    window->get_mt(window.get());
    EXPECT_NE(cs().ret_comp[54][10], before) << "the shorter translated column was simulated";
    EXPECT_EQ(f().epb->text(), "unchanged") << "no refresh while the defaults are restored";
    restoring_defaults = false;
    window->get_mt(window.get());
    EXPECT_NE(f().epb->text(), "unchanged");
    EXPECT_EQ(column_slot, 1);
    EXPECT_FALSE(redraw_chart);
    EXPECT_TRUE(cs().method_translate);
    EXPECT_EQ(cs().comp_no[54], cs().comp_no[1]);
}

TEST_F(MainWindowTest, ARefusedMethodTextIsShownAndLeavesTheMethodAsItWas) {
    start();
    // A translator text that reads a new column and dwell volume, then breaks off in the gradient.
    const double length = cs().lengths[1];
    const double dwell = cs().dwell_volume[54];
    const int levels = cs().max_pres_level2[1];
    const double end_time = method_table->level_time[1][2];
    cs().lengths[1] = 250;
    cs().dwell_volume[54] = 3.5;
    build_input_string();
    const std::string good = scan_text;
    cs().lengths[1] = length;
    cs().dwell_volume[54] = dwell;
    scan_text = good.substr(0, good.find("<time>") + 6) + "x</time>";
    cs().ret_comp[1][3] = -5; // not recomputed
    const int undo_entries = undo_count[1];

    window->get_surm(window.get());
    ASSERT_EQ(messages.size(), messages_at_start + 1);
    EXPECT_EQ(messages.back().toStdString(), scan_text) << "the unreadable text itself is shown";
    EXPECT_EQ(cs().lengths[1], length);
    EXPECT_EQ(cs().dwell_volume[54], dwell);
    EXPECT_EQ(cs().max_pres_level2[1], levels);
    EXPECT_EQ(method_table->level_time[1][2], end_time);
    EXPECT_EQ(cs().ret_comp[1][3], -5);
    EXPECT_EQ(undo_count[1], undo_entries);
    EXPECT_EQ(column_slot, 1);

    // A text refused for a translated flow below its bound (a flow of 0.000000000004 mL/min, which no
    // column and first flow translate to), read to its end all the same: its detector
    // volume and compounds are not kept either, and the peak table keeps its rows.
    const named_compound_list compounds = named_compounds;
    const int peaks = named_peaks_translated.count;
    ASSERT_GT(peaks, 0);
    const std::string low_flow =
        good.substr(0, good.find("<flow_change>")) + "<flow_change>0.000000000004</flow_change>" +
        "<detector>0.004</detector><ti><pk id=\"phenol\"><ls>9</ls><lw>4</lw></pk></ti>";
    scan_text = low_flow;
    measured_runs->measured_level_b[1][1] = 33;
    measured_runs->measured_level_time[1][2] = 44;
    window->get_surm(window.get());
    EXPECT_EQ(measured_runs->measured_level_b[1][1], 33) << "the measured levels are not rewritten";
    EXPECT_EQ(measured_runs->measured_level_time[1][2], 44);
    ASSERT_EQ(messages.size(), messages_at_start + 2);
    EXPECT_EQ(cs().detector_volume[1], 0);
    EXPECT_EQ(named_compounds.count, compounds.count);
    EXPECT_EQ(named_compounds.name[1], compounds.name[1]);
    EXPECT_EQ(named_peaks_translated.count, peaks);
    messages.pop_back();

    // A text refused for a critical-pair resolution of 0 after its column rinses: the rinses read before
    // the refusal are not kept either.
    ASSERT_EQ(cs().column_rinses[1], 10);
    const std::string kept_end = "<column_rinses>10</column_rinses><critical_pair_rs>2</critical_pair_rs>";
    ASSERT_NE(good.find(kept_end), std::string::npos);
    scan_text = good;
    scan_text.replace(good.find(kept_end), kept_end.size(),
                      "<column_rinses>3</column_rinses><critical_pair_rs>0</critical_pair_rs>");
    window->get_surm(window.get());
    ASSERT_EQ(messages.size(), messages_at_start + 2);
    EXPECT_EQ(cs().column_rinses[1], 10);
    EXPECT_EQ(cs().lengths[1], length);
    messages.pop_back();

    // The same text whole loads.
    scan_text = good;
    window->get_surm(window.get());
    EXPECT_EQ(messages.size(), messages_at_start + 1);
    EXPECT_EQ(cs().lengths[1], 250);
    EXPECT_NE(cs().ret_comp[1][3], -5);
    EXPECT_EQ(current_tab, 3);
    EXPECT_FALSE(window_state::loading_saved_solution);
    EXPECT_FALSE(keep_translated_flow);
}

TEST_F(MainWindowTest, TranslatedSlotIsSeededFromTheCurrentSlotUpToItsLevelCount) {
    start();
    cs().method_translate = false;
    cs().max_pres_level2[1] = 3;
    for (int l = 1; l <= 16; ++l) {
        method_table->level_setpoint[1][l] = 10 * l;
        method_table->level_setpoint[54][l] = -1;
    }
    column_slot = 1;
    window->reset_column2();
    EXPECT_EQ(column_slot, 1);
    EXPECT_EQ(translation_source_slot, 1);
    EXPECT_EQ(cs().max_pres_level2[54], 3);
    for (int l = 1; l <= 3; ++l)
        EXPECT_EQ(method_table->level_setpoint[54][l], 10 * l);
    for (int l = 4; l <= 16; ++l)
        EXPECT_EQ(method_table->level_setpoint[54][l], -1);
}

// The translated column carries the eluent-B parts of the method, so its back pressure is that of the
// same eluent on the new column: never 0, and the start-up's 100 x 3.0 mm, 2.7 µm column at the
// translated flow needs more pressure than 150 x 4.6 mm, 5 µm at 1 mL/min.
TEST_F(MainWindowTest, TranslatedColumnHasTheBackPressureOfTheSameEluent) {
    start();
    EXPECT_EQ(cs().slv_b[54], cs().slv_b[1]);
    for (int k = 1; k <= cs().slv_b[1]; ++k) {
        EXPECT_EQ(cs().slv_b_pnt[54][k], cs().slv_b_pnt[1][k]);
        EXPECT_EQ(cs().pb_Level[54][k], cs().pb_Level[1][k]);
    }
    EXPECT_GT(cs().gauge_pi[1], 0);
    EXPECT_GT(cs().gauge_pi[54], cs().gauge_pi[1]);
}

// The modeller records every recalculated method; Undo and Redo step through the records.
// A phase library's model of a compound goes to every compound of the slot with its name (blanks
// around either name do not count), condition by condition, each table into its own field: ln k
// lines, the B-blend curvature (mba, mbb, mbc) and its ln k levels (mlnk 1, 2, and 3 for parts 3
// and 4), the additive curvature (mpa, mpb, mpc) and its levels (mplnk likewise). Compounds with no
// library name keep their model.
TEST_F(MainWindowTest, LibraryDataGoEachToItsOwnFieldForEveryCompoundOfThatName) {
    start();
    library_record_block& lib = *library_record;
    lib.lib_compound_count = 2;
    lib.lib_condition_count = 2;
    lib.lib_name[1] = " caffeine";
    lib.lib_name[2] = "uracil  ";
    // Table t of library compound i at condition k holds 100 t + 10 k + i.
    struct table {
        condition_table library_record_block::*lib;
        int t;
    } const tables[] = {{&library_record_block::lib_lcw, 1},      {&library_record_block::lib_lcs, 2},
                        {&library_record_block::lib_mba, 3},      {&library_record_block::lib_mbb, 4},
                        {&library_record_block::lib_mbc, 5},      {&library_record_block::lib_mlnk_1, 6},
                        {&library_record_block::lib_mlnk_2, 7},   {&library_record_block::lib_mlnk_3, 8},
                        {&library_record_block::lib_mpa, 9},      {&library_record_block::lib_mpb, 10},
                        {&library_record_block::lib_mpc, 11},     {&library_record_block::lib_mplnk_1, 12},
                        {&library_record_block::lib_mplnk_2, 13}, {&library_record_block::lib_mplnk_3, 14}};
    for (const table& t : tables)
        for (int k = 1; k <= 2; ++k)
            for (int i = 1; i <= 2; ++i)
                (lib.*t.lib)[k][i] = 100 * t.t + 10 * k + i;

    common_stuff& c = cs();
    c.comp_no[1] = 4;
    c.comp_name[1][1] = "uracil";
    c.comp_name[1][2] = "thiourea";
    c.comp_name[1][3] = "caffeine ";
    c.comp_name[1][4] = "uracil";
    for (int k = 1; k <= 2; ++k)
        c.lcw[1][k][2] = -1;
    column_slot = 1;
    window->copy_library_data();

    struct field {
        const char* name;
        double (*at)(int k, int j);
        int table;
    } const fields[] = {
        {"lcw", [](int k, int j) { return cs().lcw[1][k][j]; }, 1},
        {"lcs", [](int k, int j) { return cs().lcs[1][k][j]; }, 2},
        {"mba", [](int k, int j) { return cs().mba[1][k][j]; }, 3},
        {"mbb", [](int k, int j) { return cs().mbb[1][k][j]; }, 4},
        {"mbc", [](int k, int j) { return cs().mbc[1][k][j]; }, 5},
        {"mlnk 1", [](int k, int j) { return cs().mlnk[1][k][1][j]; }, 6},
        {"mlnk 2", [](int k, int j) { return cs().mlnk[1][k][2][j]; }, 7},
        {"mlnk 3", [](int k, int j) { return cs().mlnk[1][k][3][j]; }, 8},
        {"mlnk 4", [](int k, int j) { return cs().mlnk[1][k][4][j]; }, 8},
        {"mpa", [](int k, int j) { return cs().mpa[1][k][j]; }, 9},
        {"mpb", [](int k, int j) { return cs().mpb[1][k][j]; }, 10},
        {"mpc", [](int k, int j) { return cs().mpc[1][k][j]; }, 11},
        {"mplnk 1", [](int k, int j) { return cs().mplnk[1][k][1][j]; }, 12},
        {"mplnk 2", [](int k, int j) { return cs().mplnk[1][k][2][j]; }, 13},
        {"mplnk 3", [](int k, int j) { return cs().mplnk[1][k][3][j]; }, 14},
        {"mplnk 4", [](int k, int j) { return cs().mplnk[1][k][4][j]; }, 14},
    };
    // Slot compound j takes library compound i: uracil (1 and 4) library 2, caffeine (3) library 1.
    const int library_of[] = {0, 2, 0, 1, 2};
    for (const field& fd : fields) {
        for (int k = 1; k <= 2; ++k) {
            for (int j : {1, 3, 4}) {
                SCOPED_TRACE(testing::Message() << fd.name << ", condition " << k << ", compound " << j);
                EXPECT_EQ(fd.at(k, j), 100 * fd.table + 10 * k + library_of[j]);
            }
        }
    }
    EXPECT_EQ(c.lcw[1][1][2], -1) << "thiourea has no library entry";
    EXPECT_EQ(c.lcw[1][2][2], -1);
}

// "Refresh Libraries" on another current slot reaches every compound of that slot, also where the
// method to be translated lists fewer compounds.
TEST_F(MainWindowTest, LibraryRefreshReachesEveryCompoundOfTheCurrentSlot) {
    start();
    library_record_block& lib = *library_record;
    lib.lib_compound_count = 1;
    lib.lib_condition_count = 1;
    lib.lib_name[1] = "toluene";
    lib.lib_lcw[1][1] = 4.5;
    lib.lib_mplnk_3[1][1] = 2.5;
    common_stuff& c = cs();
    c.comp_no[1] = 1;
    c.comp_no[2] = 3;
    c.comp_name[2][1] = "uracil";
    c.comp_name[2][2] = "caffeine";
    c.comp_name[2][3] = "toluene";
    column_slot = 2;
    window->copy_library_data();
    EXPECT_EQ(c.lcw[2][1][3], 4.5);
    EXPECT_EQ(c.mplnk[2][1][4][3], 2.5);
}

class UndoHistoryTest : public MainWindowTest {
protected:
    // A modeller edit of the first column's length, recalculated.
    void edit(double length_mm) {
        optimizer_mode = true;
        cs().lengths[1] = length_mm;
        window->get_mt(window.get());
    }
    void begin() {
        start();
        undo_count[1] = 0;
        undo_position[1] = 0;
        edit(150);
        edit(120);
        edit(90);
        ASSERT_EQ(undo_count[1], 3);
        ASSERT_EQ(undo_position[1], 3);
    }
};

TEST_F(UndoHistoryTest, AnUnchangedMethodIsRecordedOnce) {
    begin();
    edit(90);
    EXPECT_EQ(undo_count[1], 3);
    // A record that differs in its last character only is not the same method.
    undo_history[1][3] += " ";
    edit(90);
    EXPECT_EQ(undo_count[1], 4);
}

// A history of one entry, as a loaded method or library leaves it: a recalculation of the same method
// adds no second entry, so Undo stays greyed and a press of it reloads nothing.
TEST_F(UndoHistoryTest, AnUnchangedMethodIsRecordedOnceInAHistoryOfOne) {
    start();
    undo_count[1] = 0;
    undo_position[1] = 0;
    edit(150);
    ASSERT_EQ(undo_count[1], 1);
    const std::string recorded = undo_history[1][1];
    edit(150);
    EXPECT_EQ(undo_count[1], 1);
    EXPECT_EQ(undo_position[1], 1);
    window->reset_screena(window.get());
    EXPECT_FALSE(f().ppundo->enabled());
    EXPECT_FALSE(f().ppundo2->enabled());
    window->pundoClick(f().pundo);
    EXPECT_EQ(undo_position[1], 1);
    EXPECT_FALSE(undo_replay) << "nothing was reloaded";
    EXPECT_EQ(undo_history[1][1], recorded);
}

TEST_F(UndoHistoryTest, UndoAndRedoStepThroughTheHistoryAndAnEditDropsTheRedoTail) {
    begin();
    window->pundoClick(window.get());
    EXPECT_EQ(undo_position[1], 2);
    EXPECT_EQ(undo_count[1], 3) << "a reload from the history keeps the history";
    EXPECT_EQ(cs().lengths[1], 120);
    window->pundoClick(window.get());
    EXPECT_EQ(cs().lengths[1], 150);
    window->pundoClick(window.get()); // at the oldest entry
    EXPECT_EQ(undo_position[1], 1);
    window->predoClick(window.get());
    window->predoClick(window.get());
    EXPECT_EQ(undo_position[1], 3);
    EXPECT_EQ(cs().lengths[1], 90);
    window->predoClick(window.get()); // at the newest entry
    EXPECT_EQ(undo_position[1], 3);

    window->pundoClick(window.get());
    edit(60);
    EXPECT_EQ(undo_count[1], 3);
    EXPECT_EQ(undo_position[1], 3);
    EXPECT_NE(undo_history[1][3].find("<le>60</le>"), std::string::npos);
}

TEST_F(UndoHistoryTest, NothingIsRecordedOutsideTheModellerOrBeyond2000Entries) {
    begin();
    vi_translator_mode = true;
    edit(80);
    vi_translator_mode = false;
    EXPECT_EQ(undo_count[1], 3);

    undo_count[1] = undo_position[1] = max_undo_entries;
    edit(70);
    EXPECT_EQ(undo_count[1], max_undo_entries);
    undo_history[1][max_undo_entries - 1] = undo_history[1][2];
    window->pundoClick(window.get());
    EXPECT_EQ(undo_position[1], max_undo_entries - 1);
    EXPECT_EQ(cs().lengths[1], 120);
}

// A method loaded from outside the history (a saved translation, the defaults), here the newest entry's
// own method, ends the earlier history: there is nothing to undo or redo after it, and Redo brings no
// earlier method back.
TEST_F(UndoHistoryTest, ALoadedMethodEndsTheEarlierHistory) {
    begin();
    scan_text = undo_history[1][3];
    window->get_surm(window.get());
    ASSERT_EQ(messages.size(), messages_at_start);
    EXPECT_EQ(cs().lengths[1], 90);
    EXPECT_EQ(undo_count[1], 0);
    EXPECT_EQ(undo_position[1], 0);
    EXPECT_FALSE(f().ppundo->enabled());
    EXPECT_FALSE(f().ppredo->enabled());
    EXPECT_EQ(f().predo->color(), 4281453);
    window->predoClick(window.get());
    EXPECT_EQ(cs().lengths[1], 90);
}

TEST_F(UndoHistoryTest, ButtonsGreyAtTheEndsOfTheHistoryAndHoverLeavesAGreyedUndo) {
    begin();
    window->reset_screena(window.get());
    EXPECT_TRUE(f().ppundo->enabled());
    EXPECT_FALSE(f().ppredo->enabled());
    EXPECT_EQ(f().predo->color(), 4281453);
    // At the newest entry the mouse passing over the greyed Redo leaves it grey.
    window->predoMouseEnter(f().predo);
    window->predoMouseLeave(f().predo);
    EXPECT_EQ(f().predo->color(), 4281453);
    window->pundoClick(window.get());
    window->pundoClick(window.get());
    EXPECT_FALSE(f().ppundo->enabled());
    EXPECT_EQ(f().pundo->color(), 4281453);
    EXPECT_TRUE(f().ppredo->enabled());
    EXPECT_EQ(f().predo->color(), 14590993);
    window->pundoMouseEnter(f().pundo);
    EXPECT_EQ(f().pundo->color(), 4281453);
    window->predoMouseEnter(f().predo);
    EXPECT_EQ(f().predo->color(), 16243082);
    EXPECT_EQ(f().predo2->color(), 16243082);
}

// A method read into the page shows its own levels in the first grid and nothing beyond its last one.
TEST_F(MainWindowTest, ALoadedMethodShowsNoLevelBeyondItsLast) {
    start();
    const int levels = cs().max_pres_level2[1];
    ASSERT_GE(levels, 2);
    ASSERT_LE(levels, 7);
    build_input_string();
    window->get_surm(window.get());
    ASSERT_EQ(cs().max_pres_level2[1], levels);
    toolkit::Edit* const b_cells[] = {f().pres11, f().pres12, f().pres13, f().pres14,
                                      f().pres15, f().pres16, f().pres17, f().pres18};
    for (int l = 1; l <= 8; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(b_cells[l - 1]->text().trimmed().isEmpty(), l > levels);
    }
}

// A method read into the page runs with the goal Custom, from its first gradient step.
TEST_F(MainWindowTest, ALoadedMethodRunsWithTheCustomGoalFromItsFirstStep) {
    start();
    build_input_string();
    cs().custom[1] = false;
    cs().best_eff[1] = true;
    cs().fast_run[1] = true;
    gradient_step[1] = 3;
    window->get_surm(window.get());
    EXPECT_TRUE(cs().custom[1]);
    EXPECT_FALSE(cs().best_eff[1]);
    EXPECT_FALSE(cs().fast_run[1]);
    EXPECT_EQ(gradient_step[1], 1);
}

// A refused text leaves the window's modes and the developer's settings as the chromatographer left
// them: the reader clears the modes before it reads, and the loading resets the developer's grid,
// eluent choices and design-space flags; none of that may outlive the refusal.
TEST_F(MainWindowTest, ARefusedMethodTextKeepsTheModesAndTheDevelopersSettings) {
    start();
    build_input_string();
    const std::string good = scan_text;
    time_label_mode = false;
    translate_ramp = true;
    vacuum_inlet_view = true;
    reader_flag_cleared = true;
    optimizer_mode = true;
    restrictor_requested = true;
    slot_multiple_programs[1] = true;
    window_state::traced_peak_count = 7;
    design_space_changed[1] = 0.01;
    window_state::design_points_ready[1] = true;
    window_state::ruggedness_ready[1] = true;
    robust_requested[1] = true;
    window_state::start_hold_end_done[1] = true;
    gradient_step[1] = 4;
    eluent_a_choice = 3;
    eluent_b_choice = 2;
    scan_text = good.substr(0, good.find("<time>") + 6) + "x</time>";

    window->get_surm(window.get());
    ASSERT_EQ(messages.size(), messages_at_start + 1);
    EXPECT_FALSE(time_label_mode);
    EXPECT_TRUE(translate_ramp);
    EXPECT_TRUE(vacuum_inlet_view);
    EXPECT_TRUE(reader_flag_cleared);
    EXPECT_TRUE(optimizer_mode);
    EXPECT_TRUE(restrictor_requested);
    EXPECT_TRUE(slot_multiple_programs[1]);
    EXPECT_EQ(window_state::traced_peak_count, 7);
    EXPECT_EQ(design_space_changed[1], 0.01);
    EXPECT_TRUE(window_state::design_points_ready[1]);
    EXPECT_TRUE(window_state::ruggedness_ready[1]);
    EXPECT_TRUE(robust_requested[1]);
    EXPECT_TRUE(window_state::start_hold_end_done[1]);
    EXPECT_EQ(gradient_step[1], 4);
    EXPECT_EQ(eluent_a_choice, 3);
    EXPECT_EQ(eluent_b_choice, 2);
    EXPECT_EQ(active_slot, 1);
}

// A text that carries no gradient of the method to be translated (the level count and staging on the
// page stay) still loads with the goal Custom, whatever goal was chosen before.
TEST_F(MainWindowTest, AMethodTextWithoutAGradientLoadsWithTheCustomGoal) {
    start();
    window->TranslateClick(window.get());
    ASSERT_TRUE(f().Translate->isChecked());
    ASSERT_FALSE(cs().custom[1]);
    build_input_string();
    const std::string good = scan_text;
    const auto from = good.find("<gradient>");
    const auto to = good.find("</gradient>");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    scan_text = good.substr(0, from) + good.substr(to + std::string("</gradient>").size());

    window->get_surm(window.get());
    EXPECT_EQ(messages.size(), messages_at_start);
    EXPECT_TRUE(cs().custom[1]);
    EXPECT_FALSE(cs().best_eff[1]);
    EXPECT_FALSE(cs().fast_run[1]);
    EXPECT_TRUE(f().Custom->isChecked());
    EXPECT_FALSE(f().Translate->isChecked());
}

// While the translation still runs on the library's column, flow and dwell volume in a young history
// (fewer than 3 entries), its level-1 hold-up time is kept as the library's: 100 × 3.0 mm at
// F mL/min holds π · 1.5² · 100 · 0.6 / 1000 / F = 0.424115 / F min.
TEST_F(MainWindowTest, TheLibrarysHoldUpTimeIsTakenOnlyOnItsConditionsInAYoungHistory) {
    start();
    ASSERT_DOUBLE_EQ(cs().u[54], 3.0);
    ASSERT_DOUBLE_EQ(cs().lengths[54], 100);
    struct row {
        const char* name;
        int entries;
        double diameter; // of the library's column
        bool taken;
    } rows[] = {{"two entries", 2, 3.0, true},
                {"three entries", 3, 3.0, false},
                {"another bore in the library", 2, 4.6, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        window->get_mt(window.get());
        const double flow = method_table->level_flow[54][1];
        ASSERT_GT(flow, 0);
        library_diameter = r.diameter;
        library_length = 100;
        library_flow = flow;
        library_dwell_volume = cs().dwell_volume[54];
        undo_count[1] = r.entries;
        window_state::library_dead_time = -1;
        window->get_mt(window.get());
        ASSERT_EQ(method_table->level_flow[54][1], flow);
        if (r.taken)
            EXPECT_NEAR(window_state::library_dead_time, 0.42411500823 / flow, 1e-9);
        else
            EXPECT_EQ(window_state::library_dead_time, -1);
    }
}

// Both pages' Undo and Redo panels answer a click: Undo on the developer's page, Undo on the oven page,
// Redo on either, each one step through the three recorded lengths (150, 120, 90 mm).
TEST_F(UndoHistoryTest, TheUndoAndRedoPanelsOfBothPagesAnswerAClick) {
    begin();
    struct row {
        toolkit::Panel* panel;
        int position;
        double length;
    } rows[] = {{f().pundo, 2, 120}, {f().pundo2, 1, 150}, {f().predo, 2, 120}, {f().predo2, 3, 90}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.panel->objectName().toStdString());
        QTest::mouseClick(r.panel, Qt::LeftButton, {}, r.panel->rect().center());
        EXPECT_EQ(undo_position[1], r.position);
        EXPECT_EQ(cs().lengths[1], r.length);
    }
}

// Slot 54 starts as the method it translates, oven program included: its level count and levels.
TEST_F(MainWindowTest, TranslatedSlotTakesTheOvenProgramOfTheCurrentSlot) {
    start();
    cs().max_level2[1] = 3;
    cs().max_level2[54] = 7;
    for (int l = 1; l <= 3; ++l) {
        method_table->level_temp[1][l] = 30 + 10 * l;
        method_table->level_temp[54][l] = -1;
    }
    column_slot = 1;
    window->reset_column2();
    EXPECT_EQ(cs().max_level2[54], 3);
    for (int l = 1; l <= 3; ++l)
        EXPECT_EQ(method_table->level_temp[54][l], 30 + 10 * l) << l;
}

// In the middle of the history the mouse over any Undo panel (either page's, or Reset) lights both
// Undo panels, and over either Redo panel both Redo panels; leaving gives them the button face back.
TEST_F(UndoHistoryTest, EveryUndoAndRedoPanelLightsItsPairUnderTheMouse) {
    begin();
    window->pundoClick(window.get());
    ASSERT_EQ(undo_position[1], 2);
    constexpr int face = 14590993, lit = 16243082;
    struct row {
        toolkit::Panel* under_mouse;
        toolkit::Panel* first;
        toolkit::Panel* second;
    } rows[] = {{f().pundo, f().pundo, f().pundo2},
                {f().pundo2, f().pundo, f().pundo2},
                {f().preset, f().pundo, f().pundo2},
                {f().predo, f().predo, f().predo2},
                {f().predo2, f().predo, f().predo2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.under_mouse->objectName().toStdString());
        r.first->setColor(face);
        r.second->setColor(face);
        r.under_mouse->onMouseEnter();
        EXPECT_EQ(r.first->color(), lit);
        EXPECT_EQ(r.second->color(), lit);
        r.under_mouse->onMouseLeave();
        EXPECT_EQ(r.first->color(), face);
        EXPECT_EQ(r.second->color(), face);
    }
}

// The recalculation resolves the critical pair against the chromatographer's target Rs, whatever an
// earlier reading left as the required resolution; the page shows the target it used.
TEST_F(MainWindowTest, RecalculationTakesTheTargetResolution) {
    start();
    target_resolution[1] = 2.25;
    solve_settings->required_resolution = 3;
    window->get_mt(window.get());
    EXPECT_EQ(solve_settings->required_resolution, 2.25);
    EXPECT_EQ(f().resgreaterthan->text(), "2.25");
}
