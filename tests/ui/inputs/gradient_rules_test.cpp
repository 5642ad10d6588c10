// The gradient program's neighbour rules: later level times pushed up, later levels raised to a new
// start %B, three equal levels refused, the right grid's stores by mode, the pressure program, the
// level flows, the number of steps, and the translation goals.

#include "decimal_text.h"
#include "inputs/gradient_flow.h"
#include "inputs/gradient_grid.h"
#include "inputs/translation_goals.h"
#include "program_table.h"
#include "state/display_statics.h"
#include "state/typed_constants.h"

#include "input_fixture.h"

#include <cmath>

namespace {

using inputs::Outcome;
using inputs::gradient::levelFlow;
using inputs::gradient::levelTime;
using inputs::gradient::percentB;
namespace g = inputs::gradient;

class GradientRules : public input_test::InputTest {
protected:
    // Slot 1 program: %B and the times at which each level is left.
    void program(std::initializer_list<double> b, std::initializer_list<double> t) {
        program_table::set_program(1, b, t);
    }
};

TEST_F(GradientRules, AnEarlierLevelTimePushesLaterOnesUp) {
    struct Case {
        const char* typed;
        double level2, level3;
    } cases[] = {{"6", 7, 9}, {"12", 13, 14}, {"2", 5, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        program({0, 20, 60, 95}, {1, 5, 9});
        typeInto(g::left_times[1], "1", c.typed);
        EXPECT_EQ(levelTime(1, 1), decimal_text(c.typed));
        EXPECT_EQ(levelTime(1, 2), c.level2);
        EXPECT_EQ(levelTime(1, 3), c.level3);
    }
}

TEST_F(GradientRules, ANewStartRaisesLowerLaterLevelsInBothSlots) {
    program({10, 5, 50}, {0, 5, 10});
    percentB(54, 2) = 5;
    EXPECT_TRUE(typeInto(g::left_percent_b[0], "10", "20"));
    EXPECT_EQ(percentB(1, 2), 20);
    EXPECT_EQ(percentB(54, 2), 20);
    EXPECT_EQ(percentB(1, 3), 50);
    EXPECT_EQ(percentB(54, 1), 20);

    program({10, 15, 50}, {0, 5, 10});
    EXPECT_TRUE(typeInto(g::left_percent_b[0], "10", "5"));
    EXPECT_EQ(percentB(1, 2), 15);
    EXPECT_EQ(percentB(1, 3), 50);
}

TEST_F(GradientRules, ThreeEqualLevelsInARowAreRefused) {
    program({5, 30, 30, 90}, {0, 5, 10});
    Outcome outcome{};
    typeInto(g::left_percent_b[3], "90", "30", &outcome);
    EXPECT_EQ(outcome, Outcome::Refused);
    EXPECT_EQ(field.text(), "90");
    EXPECT_EQ(percentB(1, 4), 90);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0].text, "ERR");

    typeInto(g::left_percent_b[3], "90", "31", &outcome);
    EXPECT_EQ(outcome, Outcome::Changed);
    EXPECT_EQ(percentB(1, 4), 31);
}

// The isocratic run time passed through keeps the time the method holds (8.0004 min shown as 8); a
// changed one is the run time and the one level's time, and recomputes.
TEST_F(GradientRules, TheIsocraticRunTimeIsStoredAndRecomputedWhenChanged) {
    program({40}, {});
    engine::isocratic_time = levelTime(1, 1) = 8.0004;
    EXPECT_FALSE(typeInto(g::left_times[0], "8", "8")) << "passed through";
    EXPECT_EQ(engine::isocratic_time, 8.0004);
    EXPECT_EQ(levelTime(1, 1), 8.0004);
    EXPECT_TRUE(typeInto(g::left_times[0], "8", "9"));
    EXPECT_EQ(engine::isocratic_time, 9);
    EXPECT_EQ(levelTime(1, 1), 9);
}

TEST_F(GradientRules, TheRightGridWritesSlot2WhileTheMethodIsTranslated) {
    struct Case {
        const inputs::FieldRow* row;
        bool translate;
        double* target;
    } cases[] = {
        {&g::right_percent_b[0], false, &percentB(1, 5)}, {&g::right_percent_b[0], true, &percentB(2, 1)},
        {&g::right_percent_b[2], true, &percentB(2, 3)},  {&g::right_percent_b[3], false, &percentB(1, 8)},
        {&g::right_percent_b[4], false, &percentB(2, 5)}, {&g::right_times[1], false, &levelTime(1, 5)},
        {&g::right_times[1], true, &levelTime(2, 1)},     {&g::right_times[4], false, &levelTime(2, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row->edit) + (c.translate ? " translating" : ""));
        program({0, 10, 20, 30, 40, 50, 60, 70}, {1, 2, 3, 4, 5, 6, 7});
        cs().method_translate = c.translate;
        cs().lc_per_b_on = cs().lc_ramp_time_on = false;
        EXPECT_TRUE(typeInto(*c.row, "", "42"));
        EXPECT_EQ(*c.target, 42);
        EXPECT_EQ(cs().lc_per_b_on, c.translate && c.row == &g::right_percent_b[0]);
        EXPECT_EQ(cs().lc_ramp_time_on, c.translate && c.row == &g::right_times[1]);
        // Passed through, a cell recalculates nothing, and the start leaves the translation unedited.
        cs().lc_per_b_on = false;
        EXPECT_FALSE(typeInto(*c.row, "42", "42"));
        EXPECT_FALSE(cs().lc_per_b_on);
    }
}

TEST_F(GradientRules, APressureProgramTakesPressuresInTheTranslatorsUnit) {
    program({100, 150, 200}, {1, 2});
    engine::method_table->regulation_mode[1] = 4;
    cs().pres_select_mt = 1; // psi
    engine::column_slot = 1;
    typeInto(g::left_percent_b[0], "100", "90");
    EXPECT_EQ(percentB(1, 1), 90);
    EXPECT_EQ(cs().gauge_pi[1], 90);
    typeInto(g::left_percent_b[2], "200", "94.27405");
    EXPECT_NEAR(percentB(1, 3), 94.27405 / 14.5037, 1e-12);
}

// An LC gradient's later levels are %B as typed, whatever pressure unit the translator shows.
TEST_F(GradientRules, AnLcGradientKeepsItsPercentBWhateverThePressureUnit) {
    program({10, 40, 90}, {5, 10});
    engine::method_table->regulation_mode[1] = 2;
    cs().pres_select_mt = 1; // psi
    engine::column_slot = 1;
    typeInto(g::left_percent_b[2], "90", "80");
    EXPECT_EQ(percentB(1, 3), 80);
}

TEST_F(GradientRules, AtConstantFlowTheFirstFlowHoldsForEveryLevel) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        engine::method_table->regulation_mode[1] = mode;
        for (int l = 1; l <= 16; ++l)
            levelFlow(1, l) = 1;
        typeInto(g::left_flows[0], "1", "0.3");
        for (int l = 1; l <= 16; ++l)
            EXPECT_EQ(levelFlow(1, l), l == 1 || mode == 1 ? 0.3 : 1) << l;
    }
}

// The translated flow 0.4312 mL/min shows as 0.43: passed through, it stays 0.4312 and the goal
// stays; typed, 0.43 is the chromatographer's own flow under the Custom goal, kept by the recalculation.
TEST_F(GradientRules, OnlyAChangedTranslatedFirstFlowIsTheUsersOwn) {
    cs().method_translate = true;
    cs().custom[1] = false;
    levelFlow(54, 1) = 0.4312;
    EXPECT_FALSE(typeInto(g::einitialflow2, "0.43", "0.43"));
    EXPECT_EQ(levelFlow(54, 1), 0.4312);
    EXPECT_FALSE(cs().custom[1]);
    EXPECT_TRUE(typeInto(g::einitialflow2, "0.4312", "0.43"));
    EXPECT_EQ(levelFlow(54, 1), 0.43);
    EXPECT_TRUE(cs().custom[1]);
    EXPECT_EQ(g::einitialflow2.recompute, inputs::Recompute::KeepFlow);
}

struct StepCase {
    const char* what;
    std::initializer_list<double> b, t;
    double typed;
    int expect_count;
    std::initializer_list<double> expect_b, expect_t;
};

const StepCase step_cases[] = {
    {"three to five steps", {10, 40, 90}, {5, 10}, 5, 5, {10, 40, 90, 90, 90}, {5, 10, 11, 12}},
    {"five to three steps", {10, 40, 90, 60, 70}, {5, 10, 12, 15}, 3, 3, {10, 40, 90}, {5, 15}},
    {"2.4 gives two", {10, 40, 90}, {5, 10}, 2.4, 2, {10, 90}, {10}},
    {"3.4 gives four", {10, 40, 90}, {5, 10}, 3.4, 4, {10, 40, 90, 90}, {5, 10, 11}},
    // An isocratic method has no last level time: the new levels are left to the user.
    {"isocratic to three steps", {35}, {6}, 3, 3, {35, 0, 0}, {6, 0}},
};

TEST_F(GradientRules, TheNumberOfStepsExtendsOrShortensTheProgram) {
    for (const auto& c : step_cases) {
        SCOPED_TRACE(c.what);
        for (int l = 1; l <= 16; ++l)
            percentB(1, l) = levelTime(1, l) = 0;
        program(c.b, c.t);
        const auto change = g::setLevelCount(c.typed);
        EXPECT_EQ(change.old_count, static_cast<int>(c.b.size()));
        EXPECT_EQ(change.new_count, c.expect_count);
        EXPECT_EQ(cs().max_pres_level2[1], c.expect_count);
        int l = 1;
        for (double v : c.expect_b)
            EXPECT_EQ(percentB(1, l++), v) << "%B level " << l - 1;
        l = 1;
        for (double v : c.expect_t)
            EXPECT_EQ(levelTime(1, l++), v) << "time level " << l - 1;
    }
}

// Made isocratic, a gradient runs until it reached its last level; an isocratic method keeps its
// run time (there is no level before its first).
TEST_F(GradientRules, AnIsocraticSwitchKeepsTheTimeTheLastLevelWasReached) {
    program({10, 40, 90}, {5, 12});
    EXPECT_EQ(g::lastLevelReached(1, 30), 12);
    program({35}, {6});
    EXPECT_EQ(g::lastLevelReached(1, 30), 30);
}

struct GoalCase {
    inputs::Goal goal;
    bool optimizer;
    bool best, fast, custom, correct_length, ramp_flags, goal_sets_flow;
};

const GoalCase goal_cases[] = {
    {inputs::Goal::Efficiency, false, true, false, false, false, false, false},
    {inputs::Goal::Speed, false, false, true, false, true, false, false},
    {inputs::Goal::Custom, false, false, false, true, false, true, false},
    {inputs::Goal::Efficiency, true, true, false, false, false, false, true},
    {inputs::Goal::Speed, true, false, true, false, true, false, true},
    {inputs::Goal::Custom, true, false, false, true, false, true, false},
};

TEST_F(GradientRules, AGoalSetsExactlyOneGoalFlag) {
    for (const auto& c : goal_cases) {
        SCOPED_TRACE(static_cast<int>(c.goal) * 2 + c.optimizer);
        cs().best_eff[1] = cs().fast_run[1] = cs().custom[1] = true;
        cs().correct_length = cs().translate_only = cs().lc_ramp_time_on = cs().lc_per_b_on = true;
        engine::optimizer_mode = c.optimizer;
        bool goal_sets_flow = false;
        inputs::chooseGoal(c.goal, 1, goal_sets_flow);
        EXPECT_EQ(cs().best_eff[1], c.best);
        EXPECT_EQ(cs().fast_run[1], c.fast);
        EXPECT_EQ(cs().custom[1], c.custom);
        EXPECT_EQ(cs().correct_length, c.correct_length);
        EXPECT_FALSE(cs().translate_only);
        EXPECT_EQ(cs().lc_ramp_time_on, c.ramp_flags);
        EXPECT_EQ(cs().lc_per_b_on, c.ramp_flags);
        EXPECT_EQ(goal_sets_flow, c.goal_sets_flow);
    }
    engine::optimizer_mode = false;
}

} // namespace
