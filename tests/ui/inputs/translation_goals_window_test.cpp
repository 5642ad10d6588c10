// The goals of a translation on the started window: Efficiency, Speed and Custom set the goal of the
// method and recalculate, only when their radio is checked; "Translate" scales the flow (mL/min),
// the gradient times (min) and the injection volume (µL) to the new column, the gradient times only
// for a gradient.
#include "input_window_fixture.h"

#include "state/engine_blocks.h"
#include "toolkit/checkbox.h"
#include "toolkit/radiobutton.h"

using namespace engine;

namespace {

struct GoalRadioCase {
    const char* goal;
    toolkit::RadioButton* Ui::TForm1::*radio;
    void (TForm1::*click)(QObject*);
    bool best_eff, fast_run, custom;
    bool length_correction_kept; // Speed leaves the column-length correction alone
    bool program_edits_kept;     // Custom leaves the edit marks of the translated program
};

const GoalRadioCase goal_radio_cases[] = {
    {"Efficiency", &Ui::TForm1::Efficiency, &TForm1::EfficiencyClick, true, false, false, false, false},
    {"Speed", &Ui::TForm1::Speed, &TForm1::SpeedClick, false, true, false, true, false},
    {"Custom", &Ui::TForm1::Custom, &TForm1::CustomClick, false, false, true, false, true},
};

TEST_F(InputWindowTest, AGoalRadioSetsItsGoalAndRecalculatesOnlyWhenChecked) {
    start();
    common_stuff& cs = *engine_state;
    optimizer_mode = true;
    for (const GoalRadioCase& g : goal_radio_cases) {
        SCOPED_TRACE(g.goal);
        auto mark = [&cs] {
            cs.best_eff[1] = cs.fast_run[1] = cs.custom[1] = true;
            cs.correct_length = cs.translate_only = cs.lc_ramp_time_on = cs.lc_per_b_on = true;
        };
        toolkit::RadioButton* radio = f().*g.radio;

        mark();
        radio->setChecked(false);
        markRecompute();
        (window.get()->*g.click)(radio);
        EXPECT_FALSE(recomputed()) << "an unchecked goal";
        EXPECT_TRUE(cs.best_eff[1] && cs.fast_run[1] && cs.custom[1] && cs.translate_only);

        mark();
        radio->setChecked(true);
        markRecompute();
        (window.get()->*g.click)(radio);
        EXPECT_TRUE(recomputed());
        EXPECT_EQ(cs.best_eff[1], g.best_eff);
        EXPECT_EQ(cs.fast_run[1], g.fast_run);
        EXPECT_EQ(cs.custom[1], g.custom);
        EXPECT_FALSE(cs.translate_only);
        EXPECT_EQ(cs.correct_length, g.length_correction_kept);
        EXPECT_EQ(cs.lc_ramp_time_on, g.program_edits_kept);
        EXPECT_EQ(cs.lc_per_b_on, g.program_edits_kept);
    }
    optimizer_mode = false;
}

// With the vacuum-inlet set-up the recalculation keeps the translated program as it is, so what the
// translated page shows is what "Translate" wrote. 150 × 4.6 mm, 5 µm at 1 mL/min to 100 × 3.0 mm,
// 2.7 µm: flow 1 × (3 / 4.6)² × √(5 / 2.7) = 0.5788, shown to 0.58 mL/min; gradient times × the
// ratio of the dead times (3² × 100) / (4.6² × 150) × 1 / 0.58 = 0.48889 (10 → 4.8889 min,
// 12 → 5.8667 min); injection 6 µL × the column-volume ratio 0.28355 = 1.7013 µL. An isocratic
// method keeps its translated times.
TEST_F(InputWindowTest, TranslateScalesFlowTimesAndInjectionToTheNewColumn) {
    start();
    f().cbvi->setChecked(true);
    window->cbviClick(f().cbvi);
    ASSERT_TRUE(vi_translator_mode);
    common_stuff& cs = *engine_state;
    const double k = 3.0 * 3.0 * 100 / (4.6 * 4.6 * 150) / 0.58;
    for (const bool gradient : {true, false}) {
        SCOPED_TRACE(gradient ? "gradient" : "isocratic");
        for (int s : {1, 54})
            cs.p_value[s] = 0.63;
        cs.lengths[1] = 150;
        cs.u[1] = 4.6;
        cs.df[1] = 5;
        cs.lengths[54] = 100;
        cs.u[54] = 3.0;
        cs.df[54] = 2.7;
        cs.dwell_volume[1] = cs.dwell_volume[54] = 0;
        method_table->level_flow[1][1] = 1.0;
        cs.lc_inj_vol[1] = 6;
        cs.max_pres_level2[1] = gradient ? 2 : 1;
        cs.isocratic[1] = !gradient;
        cs.gradient[1] = gradient;
        method_table->level_setpoint[1][1] = 5;
        method_table->level_setpoint[1][2] = 95;
        method_table->level_time[1][1] = 10;
        method_table->level_time[1][2] = 12;
        // The translated method as the user left it.
        method_table->level_flow[54][1] = 2.0;
        method_table->level_time[54][1] = method_table->level_time[54][2] = -1;
        cs.type_regulation[54] = 1;
        cs.lc_ramp_time_on = cs.lc_per_b_on = cs.correct_length = true;

        markRecompute();
        f().Translate->setChecked(true);
        window->TranslateClick(f().Translate);
        EXPECT_TRUE(recomputed());
        EXPECT_DOUBLE_EQ(method_table->level_flow[54][1], 0.58);
        EXPECT_NEAR(cs.lc_inj_vol[54], 6 * 3.0 * 3.0 * 100 / (4.6 * 4.6 * 150), 1e-12);
        EXPECT_NEAR(cs.lc_inj_vol[54], 1.7013, 5e-5);
        EXPECT_EQ(cs.type_regulation[54], 2) << "the translation holds its flow";
        EXPECT_EQ(controlled_quantity[54], 2);
        EXPECT_FALSE(cs.lc_ramp_time_on || cs.lc_per_b_on || cs.correct_length);
        if (gradient) {
            EXPECT_NEAR(method_table->level_time[54][1], 10 * k, 1e-12);
            EXPECT_NEAR(method_table->level_time[54][1], 4.8889, 5e-5);
            EXPECT_NEAR(method_table->level_time[54][2], 12 * k, 1e-12);
        } else {
            EXPECT_EQ(method_table->level_time[54][1], -1);
            EXPECT_EQ(method_table->level_time[54][2], -1);
        }
    }
}

} // namespace
