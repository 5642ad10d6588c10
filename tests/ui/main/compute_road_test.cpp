// The compute road of the main window: get_mt's guards and what it leaves, a refused method text that
// changes nothing, slot 54 seeded from slot 1, and the undo and redo history of the modeller.
#include "main_window_fixture.h"

#include "text/method_writer.h"

#include "toolkit/panel.h"

using namespace engine;

namespace {

common_stuff& cs() {
    return *engine_state;
}

} // namespace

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

TEST_F(UndoHistoryTest, ButtonsGreyAtTheEndsOfTheHistoryAndHoverLeavesAGreyedUndo) {
    begin();
    window->reset_screena(window.get());
    EXPECT_TRUE(f().ppundo->enabled());
    EXPECT_FALSE(f().ppredo->enabled());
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
