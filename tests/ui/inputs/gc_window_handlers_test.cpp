// The flow calculator's and GC columns' handlers, lists, oven count, measured runs and layout moves
// on the started main window: an outlet toggle first stores the value being typed, a list stores only
// the user's choice, a double click chooses the held quantity, and the layout moves keep their
// positions.

#include "input_window_fixture.h"

#include "state/slot_roles.h"

#include "toolkit/combobox.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"

#include <QAbstractItemView>
#include <algorithm>

using namespace engine;

namespace {

class GcWindowTest : public InputWindowTest {
protected:
    // The user's choice of item `index` from the list of `box`.
    static void choose(toolkit::ComboBox* box, int index) {
        box->showPopup();
        QAbstractItemView* view = box->view();
        view->setCurrentIndex(box->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }
};

// The Atm click has to store the 2.5 still being typed in Flow1 before it acts; po[1] is zeroed
// first, so the check on po[1] afterwards can only pass if the click copied atm_pres[1] into it.
TEST_F(GcWindowTest, AnOutletToggleStoresTheValueBeingTypedFirst) {
    startShown();
    f().pflow->show(); // the flow panel of columns 1 to 3, which the window never shows itself
    f().pflow->raise();
    typeInto(f().Flow1, "2.5");
    engine_state->po[1] = 0;
    // Starts a fresh record of calculations, so recomputed() below reports only what the click set
    // off.
    markRecompute();
    // The hover comes before the click and the leave after it, so the colours checked at the end
    // are the ones left once the pointer has gone.
    f().atm1->onMouseEnter();
    QTest::mouseClick(f().atm1, Qt::LeftButton);
    EXPECT_NE(focused(), f().Flow1);
    EXPECT_EQ(engine_state->flow_initial[1], 2.5);
    EXPECT_EQ(engine_state->po[1], engine_state->atm_pres[1]);
    EXPECT_TRUE(recomputed());
    f().atm1->onMouseLeave();
    EXPECT_EQ(f().atm1->color(), 9982989) << "leaving keeps the choice shown";
    EXPECT_EQ(f().vac1->color(), 14590993);

    // Column 3's Vacuum sets column 2's outlet; column 3's Atm waits for the next calculation.
    engine_state->po[2] = 5;
    f().vac3->onClick();
    EXPECT_EQ(engine_state->po[2], 0);
    markRecompute();
    f().atm3->onClick();
    EXPECT_EQ(engine_state->po[3], engine_state->atm_pres[3]);
    // Atm on column 3 stores atm_pres[3] at once but starts no calculation.
    EXPECT_FALSE(recomputed());
}

TEST_F(GcWindowTest, AListStoresTheUsersChoiceNotOneSetByCode) {
    startShown();
    toolkit::ComboBox* columns = f().cavailablecolumns;
    const int item = columns->findText("150, 3, 2.7");
    ASSERT_GE(item, 0);
    const double length = engine_state->lengths[1];
    markRecompute();
    // The eluent list re-applies the chosen column; before any column was chosen it does nothing.
    columns->setItemIndex(-1);
    f().ComboBox4->onChange();
    EXPECT_EQ(engine_state->lengths[1], length);
    EXPECT_FALSE(recomputed());
    // setItemIndex is a change made by code, not by the user, so the length stays and nothing
    // recomputes; only the choose() below stores the item.
    columns->setItemIndex(item);
    EXPECT_EQ(engine_state->lengths[1], length);
    EXPECT_FALSE(recomputed());

    // The item's three numbers land in order in lengths, u and df of slot 1: 150, 3 and 2.7.
    choose(columns, item);
    EXPECT_EQ(engine_state->lengths[1], 150);
    EXPECT_EQ(engine_state->u[1], 3);
    EXPECT_EQ(engine_state->df[1], 2.7);
    EXPECT_TRUE(recomputed());

    // The translation's list; an item that reads as no column stores nothing.
    choose(f().combophase1, f().combophase1->findText(" 50, 2.1, 1.8"));
    EXPECT_EQ(engine_state->lengths[54], 50);
    EXPECT_EQ(engine_state->u[54], 2.1);
    // Appends an item with no numbers in it; choosing it must leave lengths[54] at 50 and start no
    // calculation.
    f().combophase1->addItem("  L  , u  , df");
    markRecompute();
    choose(f().combophase1, f().combophase1->count() - 1);
    EXPECT_EQ(engine_state->lengths[54], 50);
    EXPECT_FALSE(recomputed());
}

// A column list works on its own column whichever slot the last calculation left current (here the
// flow calculator's, which carries no compounds): the chosen column is translated at once.
TEST_F(GcWindowTest, AColumnChoiceRecomputesWhicheverSlotWasCurrent) {
    startShown();
    for (toolkit::ComboBox* list : {f().cavailablecolumns, f().combophase1}) {
        SCOPED_TRACE(list->objectName().toStdString());
        // Each pass points the current slot at the flow calculator's before the pick; the assert
        // checks that this slot has no compounds, so the list must not depend on the current slot.
        column_slot = flow_calculator_slot;
        ASSERT_EQ(engine_state->comp_no[flow_calculator_slot], 0);
        markRecompute();
        choose(list, list->findText("100, 3, 2.7"));
        EXPECT_TRUE(recomputed());
    }
    EXPECT_EQ(engine_state->lengths[1], 100);
    EXPECT_EQ(engine_state->lengths[54], 100);
}

TEST_F(GcWindowTest, IndexListsStoreTheirChoice) {
    startShown();
    f().pflow->show();
    f().pflow->raise();
    // cslvb2's pick is checked against cslva's index plus one, so the eluent lists share one
    // choice.
    choose(f().cslvb2, 3);
    EXPECT_EQ(engine_state->gas[2], f().cslva->itemIndex() + 1) << "the eluent lists store cslva's choice";

    choose(f().comboregulation1, 4); // " Flow Program"
    // Index 4 stores mode 5 for column 1 and column 2 alike.
    EXPECT_EQ(method_table->regulation_mode[1], 5);
    EXPECT_EQ(method_table->regulation_mode[2], 5);

    // The method translator's unit redraws without a calculation.
    markRecompute();
    // The pick is mirrored onto Combogasmt and stored as pres_select_mt; it starts neither a
    // calculation nor a chart redraw.
    choose(f().Combogasmt1, 2);
    EXPECT_EQ(engine_state->pres_select_mt, 2);
    EXPECT_EQ(f().Combogasmt->itemIndex(), 2);
    EXPECT_FALSE(recomputed());
    EXPECT_FALSE(redraw_chart);
}

TEST_F(GcWindowTest, TheFlowCalculatorsListsRecomputeIt) {
    startShown();
    // The flow calculator's panel is shown first; unlike the method translator's list, this pick
    // recomputes.
    f().pfcmain->show();
    f().pfcmain->raise();
    markRecompute();
    choose(f().combogasfc1, 0);
    EXPECT_EQ(engine_state->pres_select_fc, 0);
    EXPECT_EQ(f().combogasfc->itemIndex(), 0);
    EXPECT_TRUE(recomputed());
}

TEST_F(GcWindowTest, ADoubleClickChoosesTheHeldQuantity) {
    // start() leaves the window unshown, so the handlers are called directly rather than through
    // clicks.
    start();
    markRecompute();
    f().VacGCIP5->onDblClick(); // a copy of column 1's flow on the flow calculator's panel
    EXPECT_EQ(engine_state->type_regulation[1], 2);
    EXPECT_EQ(controlled_quantity[1], 2);
    EXPECT_FALSE(recomputed()) << "column 1 only refreshes";
    // Dead5 stores regulation 4 for slot 5, and the flow calculator recalculates, unlike column 1
    // above.
    f().Dead5->onDblClick();
    EXPECT_EQ(engine_state->type_regulation[5], 4);
    EXPECT_TRUE(recomputed()) << "the flow calculator recomputes";
    // Column 2's inlet pressure, double-clicked, is held (regulation 1).
    engine_state->type_regulation[2] = 2;
    f().Inlet2->onDblClick();
    EXPECT_EQ(engine_state->type_regulation[2], 1);
}

TEST_F(GcWindowTest, RefusedFlowsAndOvenTemperaturesShowTheStoredValue) {
    start();
    engine_state->flow_initial[1] = 1.4;
    engine_state->temp_set[5] = 150;
    const struct {
        toolkit::Edit* field;
        const char* typed;
        const char* shown;
    } cases[] = {{f().Flow1, "0", "  1.40"}, {f().tempset5, "-5000", "   150"}};
    for (const auto& c : cases) {
        // Entered with 2 and left with a refused text, the field must show neither: it shows the
        // stored value, six characters wide, the flow to two decimals.
        c.field->setText("2");
        c.field->onEnter();
        c.field->setText(c.typed);
        c.field->onExit();
        EXPECT_EQ(c.field->text(), c.shown);
    }
}

TEST_F(GcWindowTest, MoreRampsEmptyTheNewRowsOfTheOvenGrids) {
    start();
    // One ramp stored for column 1 before the count goes up.
    engine_state->max_level2[1] = 2;
    // Filled so the test can tell which fields the new ramp empties; hold11 belongs to the kept
    // first row and must keep its 9.
    for (toolkit::Edit* e : {f().ramp12, f().temp13, f().hold13, f().hold12, f().ramp35, f().hold11})
        e->setText("9");
    markRecompute();
    // onEnter sees 1 and onExit sees 2, so the handler takes the edit as a rise from one ramp to
    // two.
    f().MaxLevel1->setText("1");
    f().MaxLevel1->onEnter();
    f().MaxLevel1->setText("2");
    f().MaxLevel1->onExit();
    EXPECT_EQ(engine_state->max_level2[3], 3);
    for (toolkit::Edit* e : {f().ramp12, f().temp13, f().hold13, f().hold12, f().ramp35})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_EQ(f().hold11->text(), "9");
    EXPECT_TRUE(recomputed());
}

TEST_F(GcWindowTest, TheIndicesButtonReadsTheMeasuredRuns) {
    start();
    // The blank line between the runs is skipped: two compounds are read, and the second is
    // undecane.
    f().Memo2->setText("decane, 5.2, 7.8\n\nundecane, 6.1, 8.9");
    engine_state->coupled = true;
    f().PsolveIndices->onClick();
    EXPECT_EQ(engine_state->comp_no[1], 2);
    EXPECT_EQ(std::string(engine_state->comp_name[1][2].view()), "undecane");
    EXPECT_FALSE(engine_state->coupled);
    EXPECT_TRUE(engine_state->exp_active);
}

TEST_F(GcWindowTest, NarrowingTheChartTwiceShiftsItsNeighboursTwice) {
    start();
    // Positions taken before narrowing, so each click's shift is measured against them: per click,
    // 428 off the chart width (never below 0), 513 off the display's left, 428 off the picture's
    // and 413 off the label's.
    const int chart_width = f().Chart1->width();
    const int display_left = f().DisplayChart1->left();
    const int picture_left = f().Ichromatogram->left();
    const int label_left = f().Lelutiontemperatures->left();
    for (int n = 1; n <= 2; ++n) {
        // The panel itself always stands 488 right of pmtmain; only its contents move again on
        // each click.
        f().ishra->onClick();
        EXPECT_EQ(f().pgraph->left(), f().pmtmain->left() + 488);
        EXPECT_EQ(f().Chart1->width(), std::max(chart_width - 428 * n, 0));
        EXPECT_EQ(f().DisplayChart1->left(), display_left - 513 * n);
        EXPECT_EQ(f().Ichromatogram->left(), picture_left - 428 * n);
        // The redrawn chart stands its scroll bars at the panel's right edge.
        EXPECT_EQ(f().ScrollBar1->left(), f().pgraph->width() - f().ScrollBar1->width());
        EXPECT_EQ(f().ScrollBar4->left(), f().ScrollBar1->left());
        EXPECT_EQ(f().Lelutiontemperatures->left(), label_left - 413 * n);
    }
    // The minutes/seconds switch is centred over the 762-pixel result panel: (762 − 40) / 2.
    ASSERT_EQ(f().pgraph->width(), 762);
    EXPECT_EQ(f().pminsec->left(), 361);
    EXPECT_TRUE(f().iex1->visible());
    EXPECT_TRUE(f().iex2->visible());
    EXPECT_FALSE(f().ishra->visible());
    EXPECT_FALSE(f().ishrb->visible());
}

TEST_F(GcWindowTest, WideningNeedsCompounds) {
    start();
    // With no compounds in slot 1 the widen click does nothing and the panel stays 762 wide; the
    // count is then put back for the real widening.
    column_slot = 1;
    const int saved = engine_state->comp_no[1];
    engine_state->comp_no[1] = 0;
    f().lexpand->onClick();
    EXPECT_EQ(f().pgraph->width(), 762);
    engine_state->comp_no[1] = saved;
    const int label_left = f().Lelutiontemperatures->left();
    const int minsec_half = f().pminsec->width() / 2;
    f().lexpand->onClick();
    EXPECT_EQ(f().pgraph->left(), f().pmtmain->left());
    EXPECT_EQ(f().pgraph->width(), 1160);
    EXPECT_EQ(f().Chart1->width(), 1163);
    EXPECT_EQ(f().Chart4->width(), 1239);
    EXPECT_EQ(f().Chart6->width(), 1259);
    EXPECT_EQ(f().probustrschart->width(), 1135);
    EXPECT_EQ(f().lshrink->caption(), ">>");
    EXPECT_EQ(f().lshrink->left(), 1163 - 51);
    EXPECT_EQ(f().C1trans->width(), 1163);
    EXPECT_EQ(f().ScrollBar1->left(), 1160 - f().ScrollBar1->width());
    EXPECT_EQ(f().ScrollBar4->left(), f().ScrollBar1->left());
    // 536 minus half the switch's width centres it on x = 536.
    EXPECT_EQ(f().pminsec->left(), 536 - minsec_half);
    EXPECT_EQ(f().Lelutiontemperatures->left(), label_left + 57);
    EXPECT_FALSE(f().Lelutiontemperatures->visible());
    EXPECT_EQ(f().Ptopmiddle->width(), 1178);
    EXPECT_EQ(f().DisplayChart1->left(), 988);
    EXPECT_EQ(f().llabelpeaks->left(), 988 - 66);
    EXPECT_TRUE(f().Ptopmiddle->visible());
}

TEST_F(GcWindowTest, TheNameColumnSwitchesBackAndForth) {
    start();
    // The mode is read first, so the test holds whichever mode the start left; two clicks must
    // come back to it, with the caption and its position matching.
    const bool library = grid_shows_library;
    f().lswitch->onClick();
    EXPECT_EQ(f().lcasno->caption(), library ? "CAS #" : "Library");
    f().lswitch->onClick();
    EXPECT_EQ(grid_shows_library, library);
    EXPECT_EQ(f().lcasno->caption(), library ? "Library" : "CAS #");
    EXPECT_EQ(f().lcasno->left(), library ? 145 : 310);
}

TEST_F(GcWindowTest, RobustnessCoversHideFactorsWithFewerThanTwoRuns) {
    start();
    column_slot = 1;
    // Temperature has one run and the other two factors have two, so only the temperature factor
    // lacks a second run.
    engine_state->lc_temp_runs[1] = 1;
    engine_state->slv_aa_runs[1] = 2;
    engine_state->slv_b_runs[1] = 2;
    f().lrefinebutton->onClick();
    EXPECT_TRUE(f().pbottomapply->visible());
    EXPECT_EQ(f().prefinebutton->color(), 10769152);
    // After the reset, pcoverrstemp stands at 0 while the other two covers stand at 444, the
    // refine panel's apply bar is hidden and the robustness button takes the highlight.
    window->reset_robust_covers(window.get());
    EXPECT_EQ(f().pcoverrstemp->left(), 0);
    EXPECT_EQ(f().pcoverrsph->left(), 444);
    EXPECT_EQ(f().pcoverrsb1->left(), 444);
    EXPECT_FALSE(f().pbottomapply->visible());
    EXPECT_EQ(f().probustbutton->color(), 10769152);
}

TEST_F(GcWindowTest, TabsActOnlyWhenTheyAreNotCurrent) {
    start();
    // Tab 2 is current, so clicking lcompounds does nothing and library_column stays 2; only after
    // moving to tab 3 does coming back reset it to 1.
    current_tab = 2;
    library_column = 2;
    f().lcompounds->onClick();
    EXPECT_EQ(library_column, 2);
    f().lconditions->onClick();
    EXPECT_EQ(current_tab, 3);
    f().lcompounds->onClick();
    EXPECT_EQ(current_tab, 2);
    EXPECT_EQ(library_column, 1);

    // The new-library button selects program item 3, turns the library on and the measured runs
    // off.
    f().pnewlibrary->onClick();
    EXPECT_EQ(f().ProgramSelect->itemIndex(), 3);
    EXPECT_TRUE(engine_state->lib_active);
    EXPECT_FALSE(engine_state->exp_active);
    EXPECT_EQ(f().plibrary->color(), 10769152);
}

} // namespace
