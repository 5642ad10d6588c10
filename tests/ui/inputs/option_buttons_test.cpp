// The option check boxes and buttons of the started main window, and the handlers of the result-panel
// and mobile phase fields that do more than store: each box's flag (also when ticked from code), the
// confined design range, the LC flow control, the restrictor calculator and glossary buttons that open
// once, the Robustness button, the retention-time field that takes the nearer limit, the injections,
// plot compound, extra levels and cycle time fields and the shared pH.
#include "input_fixture.h"
#include "input_window_fixture.h"

#include "files/glossary.h"
#include "inputs/mobile_phase_fields.h"
#include "inputs/option_switches.h"
#include "inputs/result_fields.h"
#include "main/application_forms.h"
#include "restrictor/lengthcalc.h"
#include "results/result_statics.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/radiobutton.h"
#include "toolkit/scrollbar.h"

#include <functional>

namespace {

using namespace engine;

// leaveWith plays a user's edit. It shows a value, enters so the field records it, types new text
// and leaves, so the exit handler sees both the entered and the typed text.
class OptionButtons : public InputWindowTest {
protected:
    void leaveWith(toolkit::Edit* field, const QString& shown, const QString& typed) {
        field->setText(shown);
        field->onEnter();
        field->setText(typed);
        field->onExit();
    }
};

TEST_F(OptionButtons, EachOptionBoxSetsItsFlagWhenTickedFromCode) {
    start();
    Ui::TForm1& u = f();
    common_stuff& cs = *engine_state;
    const struct {
        toolkit::CheckBox* box;
        // Each box is paired with a predicate that reads true exactly when its flag or flags
        // follow the box.
        std::function<bool()> on; // the flag reads as the box
    } cases[] = {
        {u.cbvi,
         [&] {
             // The vacuum-inlet box sets three flags at once and shows the length calculator
             // button.
             return cs.vacuum_inlet && vi_translator_mode && vacuum_inlet_view && u.bcalclength->visible();
         }},
        {u.cextraLevels, [&] { return cs.max_extra_levels == 4; }},
        {u.crefinegradient, [] { return refine_gradient[1]; }},
        {u.crefinelctemp, [] { return refine_temp[1]; }},
        {u.crefineph, [] { return refine_ph[1]; }},
        {u.crefineeluents, [] { return refine_eluents[1]; }},
        {u.crobustrange, [] { return window_state::design_calc_done[1]; }},
        {u.cdualindependent, [&] { return !cs.dual_dependent; }},
        {u.cmtaddlevel, [] { return inputs::mt_add_level; }},
        {u.cfakepeaks, [] { return fake_peaks_mode; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        // The slot is reset before each tick because the refine flags are read at slot 1.
        column_slot = 1;
        c.box->setChecked(true);
        EXPECT_TRUE(c.on());
        column_slot = 1;
        c.box->setChecked(false);
        EXPECT_FALSE(c.on());
    }
    // The loop ends with every box unticked, so the robust range's centre panel must be hidden.
    EXPECT_FALSE(u.probustrangecenter->visible()) << "an unticked robust range hides its centre";

    // The second gradient box reads the first.
    u.crefinegradient->setChecked(true);
    // The flag is cleared, then CheckBox4 is flipped either way. Either flip copies the ticked
    // gradient box into refine_gradient[1].
    refine_gradient[1] = false;
    u.CheckBox4->setChecked(!u.CheckBox4->isChecked());
    EXPECT_TRUE(refine_gradient[1]);
}

TEST_F(OptionButtons, FakePeaksDropTheMeasuredPeaks) {
    start();
    // Turning fake peaks on drops the 7 measured peaks to 0.
    measured_runs->peak_count = 7;
    markRecompute();
    f().cfakepeaks->setChecked(true);
    EXPECT_TRUE(fake_peaks_mode);
    EXPECT_EQ(measured_runs->peak_count, 0);
    EXPECT_TRUE(recomputed()) << "the method is computed again";
}

TEST_F(OptionButtons, TheConfinedRangeMarksTheDesignPointsAndUnreadiesThemWhenTheLibraryDiffers) {
    start();
    column_slot = 1;
    // The library's gradient times, 5 and 20 min, scaled by the slot's time factor of 2.
    library_time_factor[1] = 2.0;
    library_gradient_time_1 = 5;
    library_gradient_time_2 = 20;
    gradient_time_fast[1] = 10;
    gradient_time_slow[1] = 40;
    // The box is flipped from whatever state the refresh left, so the test works from either
    // start.
    const bool confined = f().cconfined->isChecked();
    ASSERT_EQ(confine_gradient[1], confined) << "the refresh showed the slot's state";

    // 0.01 marks the points; 1.0 afterwards shows the user's click marked them.
    design_space_changed[1] = 0.01;
    window_state::design_points_ready[1] = true;
    f().cconfined->setChecked(!confined);
    EXPECT_EQ(confine_gradient[1], !confined);
    EXPECT_EQ(design_space_changed[1], 1.0);
    // 5 and 20 scaled by 2 are 10 and 40, equal to the fast and slow times, so the points stay
    // ready.
    EXPECT_TRUE(window_state::design_points_ready[1]) << "the library's times equal the range";

    // A slow time of 30 no longer matches the library's 40, so the next click unreadies the
    // points.
    gradient_time_slow[1] = 30;
    f().cconfined->setChecked(confined);
    EXPECT_EQ(confine_gradient[1], confined);
    EXPECT_FALSE(window_state::design_points_ready[1]);

    // The refresh showing another state is no click of the user's: nothing is marked.
    confine_gradient[1] = !confined;
    design_space_changed[1] = 0.01;
    // The refresh ticks the box to match the slot without marking the design points: the marker
    // stays 0.01.
    window->reset_screen(nullptr);
    EXPECT_EQ(f().cconfined->isChecked(), !confined);
    EXPECT_EQ(design_space_changed[1], 0.01);
}

TEST_F(OptionButtons, ProgrammedFlowGoesToBothColumnsAndChoosesTheCustomGoal) {
    start();
    column_slot = 1;
    method_table->regulation_mode[1] = 1;
    engine_state->custom[1] = false;
    // Efficiency is checked first, so the switch to Custom is visibly the handler's doing.
    f().Efficiency->setChecked(true);
    f().ccontrolmethod->setItemIndex(1);
    f().ccontrolmethod->onChange();
    // Item 1 writes mode 2 to both columns.
    EXPECT_EQ(method_table->regulation_mode[1], 2);
    EXPECT_EQ(method_table->regulation_mode[2], 2);
    EXPECT_TRUE(f().Custom->isChecked());

    markRecompute();
    // Column 1 already holds mode 2 from the first change, so this change only recomputes and
    // leaves column 2's 9 alone.
    method_table->regulation_mode[2] = 9;
    f().ccontrolmethod->onChange();
    EXPECT_EQ(method_table->regulation_mode[2], 9) << "the mode stored already only recomputes";
    EXPECT_TRUE(recomputed());
}

TEST_F(OptionButtons, TheRestrictorCalculatorOpensOnceOnItsPreparedSlot) {
    start();
    common_stuff& cs = *engine_state;
    // The calculator is marked closed and the inlet's diameter and length are set before the
    // click.
    cs.length_calculator = false;
    cs.vacgcdia[1] = 0.1;
    cs.vacgclen[1] = 2.5;
    f().bcalclength->onClick();
    EXPECT_TRUE(cs.length_calculator);
    EXPECT_TRUE(restrictor_requested);
    // The click prepares slot 12 with regulation 1, regulation mode 1 and controlled quantity 1.
    EXPECT_EQ(fc_slot, 12);
    EXPECT_EQ(cs.type_regulation[12], 1);
    EXPECT_EQ(method_table->regulation_mode[12], 1);
    EXPECT_EQ(cs.u[12], 0.1);
    // The calculator window opened on the slot: the length and hold-up time are its results.
    EXPECT_GT(cs.lengths[12], 0.0);
    EXPECT_EQ(cs.flow_initial[12], 1.4);
    EXPECT_EQ(cs.gauge_pi[12], 181.23);
    EXPECT_EQ(controlled_quantity[12], 1);
    Tlengthcalculator* calculator = application_forms().last<Tlengthcalculator>();
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->isVisible());

    // A length of 9 shows whether a second click would run the calculator again.
    cs.lengths[12] = 9;
    f().bcalclength->onClick();
    EXPECT_EQ(cs.lengths[12], 9) << "a second click while the calculator is open does nothing";
    EXPECT_EQ(application_forms().last<Tlengthcalculator>(), calculator);
}

TEST_F(OptionButtons, TheGlossaryOpensOnce) {
    start();
    window_state::glossary_open = false;
    window_state::glossary_used = false;
    f().helpbtn->onClick();
    EXPECT_TRUE(window_state::glossary_open);
    EXPECT_TRUE(window_state::glossary_used);
    TForm4* glossary = application_forms().last<TForm4>();
    ASSERT_NE(glossary, nullptr);
    // The used flag is cleared, so a second opening would show by setting it again.
    window_state::glossary_used = false;
    f().helpbtn->onClick();
    EXPECT_FALSE(window_state::glossary_used);
    EXPECT_EQ(application_forms().last<TForm4>(), glossary) << "no second glossary while it is open";
}

TEST_F(OptionButtons, SmallButtonsAndTheAdvancedBox) {
    start();
    Ui::TForm1& u = f();
    // BitBtn1 alternates pback's width between both pages (FCmain's left plus pfcmain's width plus
    // 37) and 1300.
    const int both_pages = u.FCmain->left() + u.pfcmain->width() + 37;
    u.BitBtn1->onClick();
    EXPECT_EQ(u.pback->width(), both_pages);
    u.BitBtn1->onClick();
    EXPECT_EQ(u.pback->width(), 1300);

    u.Chart1->setVisible(false);
    // Flipping the advanced box either way shows the chart and sets adv.
    adv = false;
    u.cadvanced->setChecked(!u.cadvanced->isChecked());
    EXPECT_TRUE(u.Chart1->visible());
    EXPECT_TRUE(adv);

    // The action clears a pending copy and does not ask for a print.
    results::copy_requested = true;
    u.CriticalRsFactorsChart1->trigger();
    EXPECT_FALSE(results::copy_requested);
    EXPECT_FALSE(results::print_requested);
}

TEST_F(OptionButtons, RobustnessTwiceRestoresTheStudyAndLeavesTheChartToBeRedrawn) {
    start();
    current_tab = 1; // no ruggedness study on the result view
    // Two clicks restore the study's request and leave the chart marked for a redraw.
    const bool on = robust_requested[1];
    f().probustcalc->onClick();
    EXPECT_NE(robust_requested[1], on);
    f().probustcalc->onClick();
    EXPECT_EQ(robust_requested[1], on);
    EXPECT_TRUE(redraw_chart);

    // While no study is requested, hovering gives colour 16243082 and leaving gives 14590993.
    robust_requested[1] = false;
    f().probustcalc->onMouseEnter();
    EXPECT_EQ(f().probustcalc->color(), 16243082);
    f().probustcalc->onMouseLeave();
    EXPECT_EQ(f().probustcalc->color(), 14590993);
    // While a study is requested, hovering leaves the panel's colour, here 255.
    robust_requested[1] = true;
    f().probustcalc->setColor(255);
    f().probustcalc->onMouseEnter();
    EXPECT_EQ(f().probustcalc->color(), 255);
    // The request is cleared again so the flag ends off.
    robust_requested[1] = false;
}

TEST_F(OptionButtons, TheInjectionsAreShownTwiceAndTheCaretGoesToTheLength) {
    startShown();
    // The same value typed twice still updates the copy and moves the focus, so an unchanged entry
    // is not skipped.
    for (const char* typed : {"250", "250"}) {
        SCOPED_TRACE(typed);
        typeAndTab(f().eno_injections, typed);
        EXPECT_EQ(no_injections, 250);
        EXPECT_EQ(f().einjections2->text(), "250");
        EXPECT_EQ(focused(), f().Length1);
    }
}

TEST_F(OptionButtons, ThePlotCompoundMovesItsScrollBarAndTheFirstVanDeemterChart) {
    start();
    ASSERT_GE(engine_state->comp_no[1], 4);
    f().ScrollBar2->setMax(300);
    f().ScrollBar2->setPosition(1);
    // Typing 3.4 over 1 puts ScrollBar2 at 4 and picks the slot's fourth compound in porder for
    // the chart.
    leaveWith(f().ehplot, "1", "3.4");
    EXPECT_EQ(f().ScrollBar2->position(), 4);
    EXPECT_EQ(results::van_deemter_compound_2, engine_state->porder[1][4]);
    const int fourth = results::van_deemter_compound_2;
    // 99999 is beyond the compound count: the field shows its entered "2" again and the compound
    // stays.
    leaveWith(f().ehplot, "2", "99999");
    EXPECT_EQ(f().ehplot->text(), "2") << "beyond the compound count";
    EXPECT_EQ(results::van_deemter_compound_2, fourth);
}

// With two columns (GCxGC or a dual-column set-up) a new plot compound also redraws the second
// column's van Deemter chart: in GCxGC it names the peak at the first chart's new elution position, with
// two columns the one its own scroll bar shows. A single column leaves the second chart as it was.
TEST_F(OptionButtons, ThePlotCompoundRedrawsTheSecondVanDeemterChartWithTwoColumns) {
    struct row {
        bool gcxgc, dual;
        const char* named;
    } const rows[] = {{false, false, "before"}, {true, false, "Peak # 4   "}, {false, true, "Peak # 2   "}};
    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "GCxGC " << r.gcxgc << ", dual column " << r.dual);
        // Each row starts a fresh window so the previous set-up leaves nothing behind.
        start();
        ASSERT_GE(engine_state->comp_no[1], 4);
        engine_state->gcxgc = r.gcxgc;
        engine_state->dual_column = r.dual;
        f().ScrollBar2->setMax(300);
        f().ScrollBar2->setPosition(1);
        f().ScrollBar3->setMax(300);
        // ScrollBar3 is placed at 2, so the dual-column row names peak 2 while GCxGC follows the
        // first chart to peak 4.
        f().ScrollBar3->setPosition(2);
        f().lnumbername2->setCaption(QStringLiteral("before"));
        leaveWith(f().ehplot, "1", "3.4");
        EXPECT_EQ(f().ScrollBar2->position(), 4);
        EXPECT_TRUE(f().lnumbername2->caption().startsWith(QString::fromLatin1(r.named)))
            << f().lnumbername2->caption().toStdString();
    }
}

TEST_F(OptionButtons, ExtraLevelsAndCycleTimeShowTheStoredValue) {
    start();
    engine_state->max_extra_levels = 4;
    // 7 is refused: the field shows the stored 4 in four characters, and one entry is added to
    // waits. 2.5 is taken as 2.
    leaveWith(f().eextralevels, "4", "7");
    EXPECT_EQ(f().eextralevels->text(), "   4");
    EXPECT_EQ(waits.size(), 1u);
    leaveWith(f().eextralevels, "4", "2.5");
    EXPECT_EQ(engine_state->max_extra_levels, 2);

    engine_state->gcxgc_cycle_time = 6;
    // A cycle time of 3 is refused: 6 stays stored and is shown as "  6.00".
    leaveWith(f().ecycle_time, "6", "3");
    EXPECT_EQ(f().ecycle_time->text(), "  6.00");
    EXPECT_EQ(engine_state->gcxgc_cycle_time, 6);
}

TEST_F(OptionButtons, OnePhShownInTwoFieldsAndTheFirstEluentPartAfterItsOwnEnter) {
    start();
    // 7.2 lies inside the library's buffer range of 3 to 8.
    library_buffer_low = 3;
    library_buffer_high = 8;
    library_buffer_step = 0.1;
    // The pH is stored once, for slot 1 at level 1, and shown in both pH fields.
    leaveWith(f().epha, "6", "7.2");
    EXPECT_EQ(engine_state->ph_level[1][1], 7.2);
    EXPECT_EQ(f().ephb->text(), "7.2");

    const double part = engine_state->pa_level[1][1];
    f().ewater1->setText("70");
    // An exit without its own enter stores nothing: the first eluent part keeps its value.
    f().ewater1->onExit(); // never entered
    EXPECT_EQ(engine_state->pa_level[1][1], part);
}

// The retention time of the results: outside the range its nearer limit is used.
class RetentionTimeField : public input_test::InputTest {
protected:
    // Returns whether the exit handler stored a time. Entering first lets it compare the typed
    // text with the shown one.
    bool leave(const QString& shown, const QString& typed) {
        field.setText(shown);
        inputs::enterField(field);
        field.setText(typed);
        return inputs::results_panel::exitRetentionTime(field, check);
    }
};

TEST_F(RetentionTimeField, AnOutOfRangeTimeTakesTheNearerLimit) {
    // The hold-up time of 1.2 is the lower limit and the display end of 25 the upper.
    method_table->lc_dead_time = 1.2;
    display_end_time = 25;
    const struct {
        const char* typed;
        const char* shown;
        bool stored;
        double value;
    } cases[] = {
        {"0.1", "1.2", true, 1.2},
        {"5000", "25", true, 25},
        {"10", "10", true, 10},
        {"abc", " 60.10", false, 0},
        {"", " 60.10", false, 0},
        {" 60.10", "25", true, 25}, // a time kept from a longer chromatogram goes on the new end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        org_ret_time = 0;
        EXPECT_EQ(leave(" 60.10", c.typed), c.stored);
        EXPECT_EQ(field.text(), c.shown);
        EXPECT_EQ(org_ret_time, c.value);
    }
    org_ret_time = 0;
    // An unchanged in-range entry stores nothing; an unchanged " 60.10" is stored only because it
    // lies beyond 25.
    EXPECT_FALSE(leave("10", "10"));
    EXPECT_EQ(org_ret_time, 0);
}

} // namespace
