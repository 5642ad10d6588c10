// The refresh of the design space and the closing stores: gradient times scaled to the column (and
// kept when typed or when no design library is loaded), the crossed blend edits, the peak table of
// measured runs with the current slot kept, and the compound retention time that follows a changed
// gradient, each refresh run twice.
#include "refresh_fixture.h"

#include "lc/translation_indicators.h"
#include "toolkit/panel.h"
#include "toolkit/stringgrid.h"

#include <cmath>

namespace {

class DesignSpaceTest : public RefreshTest {
protected:
    void SetUp() override {
        RefreshTest::SetUp();
        // A 150 × 4.6 mm column at 1 mL/min; the design library's reference: 100 × 4.6 mm at 1 mL/min.
        cs().lengths[1] = 150;
        cs().u[1] = 4.6;
        mt().level_flow[1][1] = 1;
        engine::library_length = 100;
        engine::library_diameter = 4.6;
        engine::library_flow = 1;
        engine::library_gradient_time_1 = 2;
        engine::library_gradient_time_2 = 6;
        engine::library_time_factor[1] = 1;
        engine::gradient_time_fast[1] = 2;
        engine::gradient_time_slow[1] = 6;
        // A three-level gradient ending at 10 min, as the previous refresh saw it.
        cs().max_pres_level2[1] = 3;
        cs().isocratic[1] = false;
        cs().gradient[1] = true;
        mt().level_time[1][2] = 10;
        refresh::last_gradient_time = 10;
        engine::org_ret_time = 7;
    }
};

TEST_F(DesignSpaceTest, GradientRangeScaledToTheColumnKeepsATypedRange) {
    twice(refresh_design_space);
    EXPECT_DOUBLE_EQ(engine::library_time_factor[1], 1.5);
    EXPECT_EQ(text(f().lgradrange), "3 - 9 min");
    EXPECT_EQ(text(f().egradfast), "3");
    EXPECT_EQ(text(f().egradslow), "9");

    // A range typed in between stays while the column stays; the label keeps the library's range.
    engine::gradient_time_fast[1] = 4;
    engine::gradient_time_slow[1] = 20;
    twice(refresh_design_space);
    EXPECT_EQ(text(f().egradfast), "4");
    EXPECT_EQ(text(f().egradslow), "20");
    EXPECT_EQ(text(f().lgradrange), "3 - 9 min");

    // A longer column scales the range anew.
    cs().lengths[1] = 250;
    twice(refresh_design_space);
    EXPECT_EQ(text(f().egradfast), "5");
    EXPECT_EQ(text(f().egradslow), "15");
}

TEST_F(DesignSpaceTest, NoDesignLibraryKeepsTheTypedGradientRange) {
    engine::library_length = 0;
    engine::library_diameter = 0;
    engine::library_flow = 0;
    engine::gradient_time_fast[1] = 4;
    engine::gradient_time_slow[1] = 20;
    twice(refresh_design_space);
    EXPECT_EQ(engine::gradient_time_fast[1], 4);
    EXPECT_EQ(engine::gradient_time_slow[1], 20);
    EXPECT_EQ(text(f().egradfast), "4");
    EXPECT_EQ(text(f().egradslow), "20");
    // A level-1 flow of 0 makes the scale infinite: the range stays too.
    engine::library_length = 100;
    engine::library_diameter = 4.6;
    engine::library_flow = 1;
    mt().level_flow[1][1] = 0;
    twice(refresh_design_space);
    EXPECT_EQ(engine::gradient_time_fast[1], 4);
    EXPECT_EQ(engine::gradient_time_slow[1], 20);
}

TEST_F(DesignSpaceTest, DesignRangesAndTheirLooks) {
    refresh::design_range_start_b[1] = 0; // no design library loaded
    refresh::design_range_end_b[1] = 0;
    engine::design_temp_low[1] = 30;
    engine::design_temp_high[1] = 50;
    engine::design_ph_low[1] = 2.5;
    engine::design_ph_high[1] = 4.5;
    engine::design_ternary_low[1] = 10;
    engine::design_ternary_high[1] = 90;
    f().elowtemp->setColor(look::computed);
    f().plowtemp->setEnabled(false);
    // One blend run: the four blend edits keep their texts.
    cs().slv_b_runs[1] = 1;
    for (toolkit::Edit* e : {f().eternarylow, f().eternaryhigh, f().eternarylow2, f().eternaryhigh2})
        put(e, "kept");
    twice(refresh_design_space);
    EXPECT_EQ(text(f().eternarylow), "kept");
    EXPECT_EQ(text(f().eternaryhigh2), "kept");
    EXPECT_EQ(text(f().elowtemp), "30");
    EXPECT_EQ(text(f().ephhigh), "4.5");
    EXPECT_EQ(text(f().estartb), "0");
    EXPECT_EQ(text(f().eendb), "0");
    EXPECT_EQ(text(f().lstartendrange), "/");
    EXPECT_EQ(f().elowtemp->color(), look::white);
    EXPECT_EQ(f().plowtemp->color(), look::white);
    EXPECT_TRUE(f().plowtemp->enabled());

    // Two blend runs: the upper bound shows in the "low" edit.
    cs().slv_b_runs[1] = 2;
    engine::library_composition_2[1][1] = 100; // run 1, first component
    engine::library_composition_2[1][10] = 30; // run 2
    twice(refresh_design_space);
    EXPECT_EQ(text(f().eternarylow), "90");
    EXPECT_EQ(text(f().eternaryhigh), "10");
    EXPECT_EQ(text(f().eternarylow2), "0");
    EXPECT_EQ(text(f().eternaryhigh2), "70");
}

TEST_F(DesignSpaceTest, WithoutAModelTheDesignFieldsStayAsTheyWere) {
    engine::results_ready = false;
    put(f().egradfast, "kept");
    f().elowtemp->setColor(look::computed);
    engine::parse_status->text_valid = false;
    twice(refresh_design_space);
    EXPECT_EQ(text(f().egradfast), "kept");
    EXPECT_EQ(f().elowtemp->color(), look::computed);
    EXPECT_EQ(text(f().lstartendrange), "");
    EXPECT_EQ(text(f().lflowrange), "Efficiency/Speed");
    EXPECT_EQ(text(f().ldesignpoint2), "Design Point");
    EXPECT_TRUE(engine::parse_status->text_valid);
    EXPECT_TRUE(f().pback->enabled());
}

// The translation of the closing stores: hold-up times of 1 and 0.5 min, no compounds, so that the
// compound's translated time is 0.5 + (t − 1) × 0.5 min.
class ClosingStoresTest : public DesignSpaceTest {
protected:
    void SetUp() override {
        DesignSpaceTest::SetUp();
        cs().comp_no[1] = 0;
        mt().level_dead_time[1][1] = 1;
        mt().level_dead_time[54][1] = 0.5;
        mt().level_setpoint[1][1] = 5;
        mt().level_setpoint[1][2] = 95;
        mt().level_setpoint[1][3] = 95;
        cs().dwell_volume[1] = 0.5;
        put(f().epb, "kept");
    }
    // One refresh run: the column check of the run starts lowered, as the refresh's frame leaves it.
    void runOnce() {
        refresh::column_changed = false;
        refresh_design_space(*window);
    }
    void runTwice() {
        runOnce();
        runOnce();
    }
};

TEST_F(ClosingStoresTest, AChangedGradientResetsTheCompoundRetentionTime) {
    mt().level_time[1][2] = 12;
    runOnce();
    EXPECT_EQ(engine::org_ret_time, 12);
    EXPECT_EQ(text(f().epa), " 12.00");
    EXPECT_EQ(text(f().epb), "  6.00");
    EXPECT_EQ(refresh::last_gradient_time, 12);

    // The next refresh finds the same gradient and keeps a retention time entered in between.
    engine::org_ret_time = 9;
    put(f().epb, "kept");
    runTwice();
    EXPECT_EQ(text(f().epa), "  9.00");
    EXPECT_EQ(text(f().epb), "kept");
}

TEST_F(ClosingStoresTest, AHandEditedTranslationKeepsTheCompoundRetentionTime) {
    mt().level_time[1][2] = 12;
    engine::keep_translated_flow = true;
    refresh::column_changed = true; // a changed column too
    refresh_design_space(*window);
    EXPECT_EQ(text(f().epa), "  7.00");
    EXPECT_EQ(refresh::last_gradient_time, 12);
    engine::keep_translated_flow = false;
    runTwice();
    EXPECT_EQ(text(f().epa), "  7.00");
    EXPECT_EQ(text(f().epb), "kept");
}

TEST_F(ClosingStoresTest, AChangedColumnResetsTheCompoundRetentionTime) {
    refresh::column_changed = true; // raised by the column fields of this run
    refresh_design_space(*window);
    EXPECT_EQ(text(f().epa), " 10.00");
    EXPECT_EQ(text(f().epb), "  5.00");
}

// A translated dead time beyond any number (not a number, or infinite) leaves no compound retention
// time to translate: the field says "out of range", as the refresh after a calculation writes it,
// never "Nan" or "+Inf"; the original's time, a number, is written as before.
TEST_F(ClosingStoresTest, ARetentionTimeBeyondAnyNumberReadsOutOfRange) {
    for (const double t0 : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(t0);
        mt().level_dead_time[54][1] = t0;
        put(f().epb, "kept");
        refresh::column_changed = true;
        refresh_design_space(*window);
        EXPECT_EQ(text(f().epb), "out of range");
        EXPECT_EQ(text(f().epa), " 10.00");
    }
}

TEST_F(ClosingStoresTest, IsocraticRunTimeBecomesTheCompoundRetentionTime) {
    cs().max_pres_level2[1] = 1;
    cs().isocratic[1] = true;
    cs().gradient[1] = false;
    engine::isocratic_time = 8;
    mt().level_time[1][1] = 8;
    runTwice();
    EXPECT_EQ(engine::org_ret_time, 8);
    EXPECT_EQ(text(f().epa), "  8.00");
    EXPECT_EQ(text(f().epb), "kept");
    EXPECT_EQ(refresh::last_gradient_time, 8);

    // The same run time at the next refreshes: a retention time entered in between is kept.
    engine::org_ret_time = 9;
    runTwice();
    EXPECT_EQ(engine::org_ret_time, 9);
    EXPECT_EQ(text(f().epa), "  9.00");
}

TEST_F(ClosingStoresTest, AOneLevelGradientHasNoEndTimeBeforeItsFirstLevel) {
    // Flagged as a gradient but with one level: the end of the last ramp counts 0.
    cs().max_pres_level2[1] = 1;
    mt().level_time[1][1] = 5;
    runOnce();
    EXPECT_EQ(refresh::last_gradient_time, 0);
    EXPECT_TRUE(engine::org_ret_time >= 0);
}

// The peak table's refill leaves slot 2 current in the translator; the refresh goes on with its own.
class PeakTableWindow : public TForm1 {
public:
    int refills = 0;
    void ResetGrid(QObject*) override {
        ++refills;
        engine::column_slot = 2;
    }
};

TEST_F(DesignSpaceTest, PeakTableOfMeasuredRunsKeepsTheCurrentSlot) {
    auto table_window = std::make_unique<PeakTableWindow>();
    cs().exp_active = true;
    cs().lib_active = false;
    Ui::TForm1& tf = *table_window->form();
    tf.namegrid->hide();
    refresh_design_space(*table_window);
    refresh_design_space(*table_window);
    EXPECT_EQ(table_window->refills, 2);
    EXPECT_EQ(engine::column_slot, 1);
    EXPECT_FALSE(tf.namegrid->isHidden());
    EXPECT_FALSE(tf.StringGrid1->isHidden());

    cs().exp_active = false;
    cs().method_translate = false;
    refresh_design_space(*table_window);
    EXPECT_EQ(table_window->refills, 2);

    // On the translator page the table of the translated method is refilled too.
    cs().method_translate = true;
    tf.namegrid->hide();
    refresh_design_space(*table_window);
    EXPECT_EQ(table_window->refills, 3);
    EXPECT_TRUE(tf.namegrid->isHidden());
}

} // namespace
