// The mode radios, view toggles, spin arrows and picture buttons on the started main window: the
// isocratic switch (also when checked from code, never while the method loader holds it), the time
// unit, the GCxGC modulation, the design-factor arrows, the tabs, the phase search, the oven grid
// lock, the arrows' looks and recomputation, the translation nudges and the layout toggles.
#include "input_window_fixture.h"

#include "inputs/gradient_grid.h"
#include "inputs/instrument_fields.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/radiobutton.h"
#include "toolkit/scrollbar.h"

namespace {

using namespace engine;
using inputs::gradient::levelTime;
using inputs::gradient::percentB;

class ModeSwitches : public InputWindowTest {
protected:
    // Slot 1 as a gradient of three levels whose last %B is reached at 12 min.
    void threeLevelGradient() {
        engine_state->isocratic[1] = false;
        engine_state->gradient[1] = true;
        engine_state->max_pres_level2[1] = 3;
        percentB(1, 1) = 10;
        levelTime(1, 1) = 5;
        levelTime(1, 2) = 12;
        isocratic_time = 30;
    }
    static toolkit::MouseArgs mouse() { return {}; }
};

// Switching to isocratic keeps the run time the gradient needed to reach its last %B. That run
// time is the level time just before the last level. Three levels read level 2's time (12), two
// levels read level 1's time (9), and one level has no earlier level, so the run time stays (7).
TEST_F(ModeSwitches, AGradientMadeIsocraticRunsUntilItReachedItsLastLevel) {
    start();
    threeLevelGradient();
    f().risocratic->setChecked(true); // from code: the click runs as the user's does
    // The switch writes slot 54 as well as slot 1: both end isocratic with a single level.
    EXPECT_TRUE(engine_state->isocratic[1]);
    EXPECT_FALSE(engine_state->gradient[1]);
    EXPECT_TRUE(engine_state->isocratic[54]);
    EXPECT_EQ(engine_state->max_pres_level2[1], 1);
    EXPECT_EQ(engine_state->max_pres_level2[54], 1);
    // The single level's %B is cleared, and its time takes the new run time of 12 min.
    EXPECT_EQ(percentB(1, 1), 0);
    EXPECT_EQ(isocratic_time, 12);
    EXPECT_EQ(levelTime(1, 1), 12) << "the one level runs for the run time a save writes for it";
    // Leaving the gradient also turns off the elution %B view, so the chart's label falls back to
    // "tRs".
    EXPECT_FALSE(elution_b_view);
    EXPECT_EQ(f().Lelutiontemperatures->caption(), "tRs");

    // A gradient of two levels reached its last %B at its first level's time.
    f().rgradient->setChecked(true);
    // With two levels the last %B is reached at level 1's time, so 9 replaces the run time of 30.
    engine_state->max_pres_level2[1] = 2;
    levelTime(1, 1) = 9;
    isocratic_time = 30;
    f().risocratic->setChecked(true);
    EXPECT_EQ(isocratic_time, 9);

    // A method of one level has no level before its first: the run time stays.
    f().rgradient->setChecked(true); // two levels now: made one again below
    engine_state->max_pres_level2[1] = 1;
    isocratic_time = 7;
    // One level has no level before it, so isocratic_time keeps 7 and level 1's time is set to it.
    f().risocratic->setChecked(true);
    EXPECT_TRUE(engine_state->isocratic[1]);
    EXPECT_EQ(isocratic_time, 7);
    EXPECT_EQ(levelTime(1, 1), 7);
}

// An isocratic method has no level time for the gradient-time arrows to step (a press changed
// nothing): they are not shown beside it, and come back with the gradient.
TEST_F(ModeSwitches, TheGradientTimeArrowsGoWithTheGradient) {
    // The window is shown because isVisible only reports true for widgets in a shown window.
    startShown();
    // Precondition: the arrows show with the default gradient method, so their hiding below is the
    // switch's doing.
    ASSERT_TRUE(f().ptgarrows2->isVisible());
    f().risocratic->setChecked(true);
    // The three gradient-time arrow panels, named through objectName so a failure says which one
    // stayed.
    for (QWidget* arrows : {static_cast<QWidget*>(f().ptgarrows2), static_cast<QWidget*>(f().ptgarrows5),
                            static_cast<QWidget*>(f().ptgarrows6)})
        EXPECT_FALSE(arrows->isVisible()) << arrows->objectName().toStdString();
    f().rgradient->setChecked(true);
    for (QWidget* arrows : {static_cast<QWidget*>(f().ptgarrows2), static_cast<QWidget*>(f().ptgarrows5),
                            static_cast<QWidget*>(f().ptgarrows6)})
        EXPECT_TRUE(arrows->isVisible()) << arrows->objectName().toStdString();
}

TEST_F(ModeSwitches, TheFocusMovesOnceTheMethodIsIsocraticBeforeItsLevelsGo) {
    // The extra-column edit takes the focus while the method is isocratic but still has its three
    // gradient levels; the levels go after.
    startShown();
    threeLevelGradient();
    f().rgradient->setChecked(true);
    // The extra-column edit can only take the focus while it is visible and enabled.
    ASSERT_TRUE(f().eecv2->isVisible() && f().eecv2->isEnabled());
    bool isocratic_then = false;
    int levels_then = 0;
    // The edit's enter handler records the method's state at the moment the focus arrives. This
    // shows the order of steps: isocratic already set, three levels still present.
    f().eecv2->onEnter = [&] {
        isocratic_then = engine_state->isocratic[1];
        levels_then = engine_state->max_pres_level2[1];
    };
    f().risocratic->setChecked(true);
    EXPECT_EQ(focused(), f().eecv2);
    EXPECT_TRUE(isocratic_then);
    EXPECT_EQ(levels_then, 3);
    // Only after the focus moved is the level count cut from 3 to 1.
    EXPECT_EQ(engine_state->max_pres_level2[1], 1);
}

TEST_F(ModeSwitches, WhileTheMethodLoaderHoldsTheRadioNothingChanges) {
    start();
    threeLevelGradient();
    f().rgradient->setChecked(true);
    // A disabled radio stands for the loader's hold. Checking it from code must then leave the
    // gradient and its three levels untouched.
    f().risocratic->setEnabled(false);
    f().risocratic->setChecked(true);
    EXPECT_FALSE(engine_state->isocratic[1]);
    EXPECT_EQ(engine_state->max_pres_level2[1], 3);
}

TEST_F(ModeSwitches, ThePointerOverTheIsocraticRadioIsKnown) {
    start();
    // Entering and leaving the radio set and clear a shared flag that other code can read.
    f().risocratic->onMouseEnter();
    EXPECT_TRUE(inputs::isocratic_hover);
    f().risocratic->onMouseLeave();
    EXPECT_FALSE(inputs::isocratic_hover);
}

TEST_F(ModeSwitches, BothUnitListsWriteTheUnitEachKeepsItsOwnItem) {
    start();
    // Choosing seconds in the result chart's list gives a factor of 1 and labels both places
    // "sec", while the flow panel's list keeps its item 0.
    f().cminsec2->setItemIndex(1);
    f().cminsec2->onChange();
    EXPECT_EQ(time_unit_factor, 1);
    EXPECT_EQ(time_unit_text, "sec");
    EXPECT_EQ(f().lminsec->caption(), "sec");
    EXPECT_EQ(f().lminsec2->caption(), "sec");
    EXPECT_EQ(f().cminsec->itemIndex(), 0);

    f().cminsec->setItemIndex(0);
    f().cminsec->onChange();
    // Minutes give a factor of 60. Only the flow panel's label follows; each list keeps its own
    // item.
    EXPECT_EQ(time_unit_factor, 60);
    EXPECT_EQ(f().lminsec->caption(), "min");
    EXPECT_EQ(f().lminsec2->caption(), "sec") << "the result chart's list leaves the flow panel's label";
    EXPECT_EQ(f().cminsec2->itemIndex(), 1);
}

TEST_F(ModeSwitches, TheModulationSetsUpTheSecondColumn) {
    start();
    common_stuff& cs = *engine_state;
    // The first column's atmospheric pressure, flow and the cycle time are the inputs the
    // modulation copies or shows for the second column.
    cs.atm_pres[1] = 1.0;
    cs.flow_initial[1] = 1.3;
    cs.gcxgc_cycle_time = 6;
    cs.comp_no[1] = 0;                // nothing to recompute: the refresh leaves the GCxGC fields as set here
    f().cmodulation->setItemIndex(1); // " Purged Flow"
    f().cmodulation->onChange();
    // Purged flow gives the second column a length of 3.0 and an outlet pressure of 1.0, the value
    // of atm_pres[1] set above. It also sets regulation 1, gas 1 on both columns, moves the oven
    // panel to 300 and unlocks its grid.
    EXPECT_TRUE(cs.gcxgc_flow);
    EXPECT_FALSE(cs.gcxgc_temperature);
    EXPECT_EQ(cs.lengths[2], 3.0);
    EXPECT_EQ(cs.po[2], 1.0);
    EXPECT_EQ(cs.type_regulation[2], 1);
    EXPECT_EQ(cs.gas[1], 1);
    EXPECT_EQ(cs.gas[2], 1);
    EXPECT_EQ(f().ptemp2->left(), 300);
    EXPECT_TRUE(f().Temp2grid->enabled());
    // The cycle time is printed with two decimals in six characters: 6 becomes "  6.00".
    EXPECT_EQ(f().ecycle_time->text(), "  6.00");
    EXPECT_TRUE(f().ejunction_pressure->enabled());

    f().cmodulation->setItemIndex(0); // " Temperature"
    f().cmodulation->onChange();
    // Temperature modulation gives the second column a length of 1.0, no outlet pressure and
    // regulation 2. It copies the first column's flow of 1.3 and moves the oven panel to 428.
    EXPECT_TRUE(cs.gcxgc_temperature);
    EXPECT_FALSE(cs.gcxgc_flow);
    EXPECT_EQ(cs.lengths[2], 1.0);
    EXPECT_EQ(cs.po[2], 0.0);
    EXPECT_EQ(cs.type_regulation[2], 2);
    EXPECT_EQ(cs.flow_initial[2], 1.3);
    EXPECT_EQ(f().ptemp2->left(), 428);
}

TEST_F(ModeSwitches, EachDesignFactorArrowFlipsItsFactorAndMarksTheDesignPoints) {
    start();
    // Each arrow label is paired with the per-slot factor it flips. Both gradient-time labels
    // share refine_gradient.
    const struct {
        toolkit::Label* arrow;
        per_slot<bool>* factor;
    } arrows[] = {{f().llefta, &refine_ph},
                  {f().lleftb, &refine_eluents},
                  {f().lleftc, &refine_temp},
                  {f().llefttg, &refine_gradient},
                  {f().lrighttg, &refine_gradient}};
    for (const auto& a : arrows) {
        SCOPED_TRACE(a.arrow->objectName().toStdString());
        const bool before = (*a.factor)[1];
        // 0.01 is a marker value, so reading 1.0 afterwards proves the click marked the design
        // points.
        design_space_changed[1] = 0.01;
        // Two clicks flip the factor and flip it back, so each case leaves the factor as it found
        // it for the next one.
        a.arrow->onClick();
        EXPECT_NE((*a.factor)[1], before);
        a.arrow->onClick();
        EXPECT_EQ((*a.factor)[1], before);
        EXPECT_EQ(design_space_changed[1], 1.0);
    }
}

TEST_F(ModeSwitches, TheTabLabelsSelectTheirTabOnce) {
    start();
    // current_tab is set to 3 before each click, so a result of 1 or 4 can only come from the
    // click.
    current_tab = 3;
    f().ltechniques->onClick();
    EXPECT_EQ(current_tab, 1);
    for (toolkit::Label* l : {f().lmySurm, f().lmy, f().lfiles, f().Label132}) {
        current_tab = 3;
        l->onClick();
        EXPECT_EQ(current_tab, 4);
    }
}

TEST_F(ModeSwitches, ThePhaseSearchSwitchesBetweenTheTwoColumns) {
    start();
    common_stuff& cs = *engine_state;
    // With none of the three set-ups there are two phase libraries to switch between.
    cs.single_column = cs.gcxgc = cs.coupled = false;
    second_column_next = true;
    f().cphase3->clear();
    // Three items, so the index 2 stored for column 2 can be selected.
    f().cphase3->addItems({"C18", "C8", "Phenyl"});
    cs.library_pnt[1] = 0;
    cs.library_pnt[2] = 2;
    // second_column_next is true, so the first click goes to column 2: item 2 is selected and the
    // captions offer column 1 next. The second click goes back to item 0.
    f().loptionalsearch->onClick();
    EXPECT_EQ(library_column, 2);
    EXPECT_EQ(f().cphase3->itemIndex(), 2);
    EXPECT_EQ(f().loptionalsearch->caption(), "Column 1 >>");
    EXPECT_EQ(f().lmainsearch->caption(), "Select Phase - Column 2");
    f().loptionalsearch->onClick();
    EXPECT_EQ(library_column, 1);
    EXPECT_EQ(f().cphase3->itemIndex(), 0);
    EXPECT_EQ(f().loptionalsearch->caption(), "Column 2 >>");
    EXPECT_EQ(f().lmainsearch->caption(), "Select Phase - Column 1");

    // A single column, a GCxGC set-up or a coupled one each has one phase library.
    for (bool* one : {&cs.single_column, &cs.gcxgc, &cs.coupled}) {
        cs.single_column = cs.gcxgc = cs.coupled = false;
        *one = true;
        second_column_next = true;
        library_column = 1;
        // The switch is made visible first, so its hiding is shown to come from the click.
        f().loptionalsearch->setVisible(true);
        f().loptionalsearch->onClick();
        EXPECT_EQ(library_column, 1);
        EXPECT_TRUE(second_column_next);
        EXPECT_EQ(f().lmainsearch->caption(), "Phase Library");
        EXPECT_FALSE(f().loptionalsearch->visible());
    }
}

TEST_F(ModeSwitches, ClearingTransRampLocksTheSecondOvenGridCheckingDoesNotUnlockIt) {
    start();
    f().ctransramp->setChecked(true);
    // The grid is unlocked by hand, so its lock can only come from clearing the box. Ticking the
    // box again leaves the grid locked.
    f().Temp2grid->setEnabled(true);
    f().ctransramp->setChecked(false);
    EXPECT_FALSE(f().Temp2grid->enabled());
    f().ctransramp->setChecked(true);
    EXPECT_FALSE(f().Temp2grid->enabled());

    // The oven-dependent box enables and disables the offset field. Clearing it also disables the
    // field's units label.
    f().covendependent->setChecked(true);
    EXPECT_TRUE(f().egcxgc_temp_offset->enabled());
    f().covendependent->setChecked(false);
    EXPECT_FALSE(f().egcxgc_temp_offset->enabled());
    EXPECT_FALSE(f().lgcxgc_temp_offset_units->enabled());
}

// Each picture button takes the look of a hidden holder image.
TEST_F(ModeSwitches, ArrowsAndDroppersTakeTheLookOfTheirHolders) {
    start();
    Ui::TForm1& u = f();
    // sender receives the pointer events and shows is the image whose picture is compared. Image30
    // drives itgup6 and Image2 drives Image18; the others drive themselves.
    const struct {
        toolkit::Image* sender;
        toolkit::Image* shows;
        toolkit::Image *hover, *normal;
        toolkit::Image* after_down; // the look a press leaves; null: not pressed here (droppers open lists)
        // Whether a release is sent: after a release the sender shows its hover look again.
        bool mouse_up;
    } cases[] = {
        {u.itgup2, u.itgup2, u.up_hover, u.up_normal, u.up_pressed, true},
        {u.itgdown8, u.itgdown8, u.down_hover, u.down_normal, u.down_pressed, true},
        {u.Image30, u.itgup6, u.up_hover, u.up_normal, u.up_pressed, true},
        {u.ib1down, u.ib1down, u.down_hover, u.down_normal, u.down_pressed, true},
        {u.iuplcflow, u.iuplcflow, u.up_hover, u.up_normal, u.up_hover, true}, // no pressed look
        {u.Image18, u.Image18, u.pres_hover, u.pres_norm, nullptr, false},
        {u.Image2, u.Image18, u.pres_hover, u.pres_norm, nullptr, false},
        {u.ipeaklabel, u.ipeaklabel, u.pres_hover, u.pres_norm, nullptr, false},
        {u.iminsec, u.iminsec, u.pres_hover, u.pres_norm, u.pres_pressed, false},
    };
    // Two images look alike when their pictures share one cache key, that is, when the sender was
    // given the holder's picture.
    const auto looks = [](toolkit::Image* a, toolkit::Image* b) {
        return a->picture().cacheKey() == b->picture().cacheKey();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender->objectName().toStdString());
        c.sender->onMouseEnter();
        EXPECT_TRUE(looks(c.shows, c.hover));
        if (c.after_down) {
            c.sender->onMouseDown(mouse());
            EXPECT_TRUE(looks(c.shows, c.after_down));
        }
        if (c.mouse_up) {
            c.sender->onMouseUp(mouse());
            EXPECT_TRUE(looks(c.shows, c.hover));
        }
        c.sender->onMouseLeave();
        EXPECT_TRUE(looks(c.shows, c.normal));
    }
    u.iphdown->onMouseEnter();
    // Unlike the other arrows, the pH down arrow takes its pressed look on hover.
    EXPECT_TRUE(looks(u.iphdown, u.down_pressed)) << "the pH down arrow looks pressed under the pointer";
}

TEST_F(ModeSwitches, EveryTimeArrowPressRecomputesMovedOrNot) {
    start();
    // Outside a translation the arrow steps a level time rather than the dwell shift.
    engine_state->method_translate = false;
    column_slot = 1;
    // A step of 1 from 4 would pass level 2's 4.1, so level 1 stays at 4. The press must still
    // trigger a recompute.
    gradient_step[1] = 1;
    engine_state->max_pres_level2[1] = 3;
    levelTime(1, 1) = 4;
    levelTime(1, 2) = 4.1;
    markRecompute();
    f().itgup2->onMouseDown(mouse());
    EXPECT_EQ(levelTime(1, 1), 4) << "no room below the next level";
    EXPECT_TRUE(recomputed());
}

// While the method is translated the right grid's first two rows nudge the dwell compensation.
TEST_F(ModeSwitches, InTranslationTheSecondRowArrowsNudgeTheTranslatedLevelTimes) {
    start();
    ASSERT_TRUE(engine_state->method_translate);
    dwell_shift_2 = 0;
    // The translated level 5 time is kept so the nudges can be shown to leave it alone.
    const double level5 = levelTime(1, 5);
    // Both up arrows of the second row raise dwell_shift_2 by 1 (0 to 1 to 2); the down arrow
    // lowers it back to 1.
    f().itgup6->onMouseDown(mouse());
    f().Image30->onMouseDown(mouse());
    EXPECT_EQ(dwell_shift_2, 2);
    f().itgdown6->onMouseDown(mouse());
    EXPECT_EQ(dwell_shift_2, 1);
    EXPECT_EQ(levelTime(1, 5), level5);
}

TEST_F(ModeSwitches, TheVanDeemterTimeUnitTogglesMinutesAndSeconds) {
    start();
    ASSERT_EQ(f().lsecmin->caption(), "min");
    // Each press swaps the van Deemter unit between min (factor 60) and sec (factor 1) without
    // asking for a chart redraw.
    f().iminsec->onMouseDown(mouse());
    EXPECT_EQ(f().lsecmin->caption(), "sec");
    EXPECT_EQ(time_unit_factor, 1);
    EXPECT_FALSE(redraw_chart);
    f().iminsec->onMouseDown(mouse());
    EXPECT_EQ(f().lsecmin->caption(), "min");
    EXPECT_EQ(time_unit_factor, 60);
}

TEST_F(ModeSwitches, TheLayoutTogglesRestoreEverythingOnTheSecondClick) {
    start();
    const bool wide = window_state::wide_layout;
    const int program_top = f().pflowpressureprogram->top();
    const int oven_top = f().poven->top();
    // The toggle flips wide_layout. Leaving the wide layout moves the program panel down 21;
    // entering it moves the panel up 21. The robustness panel goes to 54 or 76, and a second click
    // restores every top.
    f().Label135->onClick();
    EXPECT_NE(window_state::wide_layout, wide);
    EXPECT_EQ(f().pflowpressureprogram->top(), program_top + (wide ? 21 : -21));
    EXPECT_EQ(f().presorobust->top(), wide ? 54 : 76);
    f().Label135->onClick();
    EXPECT_EQ(window_state::wide_layout, wide);
    EXPECT_EQ(f().pflowpressureprogram->top(), program_top);
    EXPECT_EQ(f().poven->top(), oven_top);

    // The simple/complex toggle is tested from the wide layout. Complex widens pback to the method
    // panel's width plus 80 and hides pfill; Simple shows pfill again.
    window_state::wide_layout = true;
    const int method_width = f().pmtmain->width();
    f().lsimplecomplex->onClick();
    EXPECT_EQ(f().lsimplecomplex->caption(), "Complex");
    EXPECT_EQ(f().pback->width(), method_width + 80);
    EXPECT_FALSE(f().pfill->visible());
    f().lsimplecomplex->onClick();
    EXPECT_EQ(f().lsimplecomplex->caption(), "Simple");
    EXPECT_TRUE(f().pfill->visible());
}

TEST_F(ModeSwitches, TheExpandButtonWidensTheChartWhenThereAreCompounds) {
    start();
    // Precondition: the default method has compounds; expanding depends on that.
    ASSERT_GT(engine_state->comp_no[1], 0);
    const int width = f().Chart1->width();
    const int label_left = f().Lelutiontemperatures->left();
    const int picture_left = f().Ichromatogram->left();
    const int display_left = f().DisplayChart1->left();
    // Expanding widens the chart by 470 and moves its label and picture by 470 and the display by
    // 370. It aligns ScrollBar4 with ScrollBar1, then swaps the expand buttons for the shrink
    // ones.
    f().iex1->onClick();
    EXPECT_EQ(f().Chart1->width(), width + 470);
    EXPECT_EQ(f().ScrollBar4->left(), f().ScrollBar1->left());
    EXPECT_EQ(f().Lelutiontemperatures->left(), label_left + 470);
    EXPECT_EQ(f().Ichromatogram->left(), picture_left + 470);
    EXPECT_EQ(f().DisplayChart1->left(), display_left + 370);
    EXPECT_EQ(f().pminsec->left(), 235);
    EXPECT_TRUE(f().ishra->visible());
    EXPECT_TRUE(f().ishrb->visible());
    EXPECT_FALSE(f().iex1->visible());
    EXPECT_FALSE(f().iex2->visible());

    // With no compounds the second expand button leaves the width where the first click put it.
    engine_state->comp_no[1] = 0;
    f().iex2->onClick();
    EXPECT_EQ(f().Chart1->width(), width + 470);
}

TEST_F(ModeSwitches, BackToTheModellerByItsLabel) {
    start();
    // The window starts in technique mode 10; the label returns it to mode 1 with the
    // chromatography radio checked.
    ASSERT_EQ(window_state::technique_mode, 10);
    f().Label125->onClick();
    EXPECT_EQ(window_state::technique_mode, 1);
    EXPECT_TRUE(f().rchrom->isChecked());
}

} // namespace
