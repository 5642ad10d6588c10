// The steps of the spin arrows: gradient level times by 0.1 min times the gradient step with their
// two-step distance to the neighbours, the translation's dwell nudges, the eluent-B share, the column
// temperature within the library's range, the pH within 0.2 of the library's runs and the translated
// flow to the next tenth.

#include "inputs/gradient_grid.h"
#include "inputs/spin_arrows.h"
#include "lc/method_translation.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"

#include "input_fixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace engine;
namespace a = inputs::arrows;
using inputs::gradient::levelFlow;
using inputs::gradient::levelTime;
using inputs::gradient::percentB;

// Stands for a level time that is not a number.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class SpinArrows : public input_test::InputTest {};

struct TimeCase {
    const char* what;
    int step;                  // gradient step, tenths of a minute
    std::vector<double> times; // level times of slot 1 (levels 1..n-1)
    // levels goes into max_pres_level2[1], so times holds levels − 1 entries; level picks which
    // time's arrow is pressed and direction's sign picks up or down.
    int levels;
    int level;
    int direction;
    std::vector<double> expect; // level times after the press
};

// Each case sets slot 1's times, presses once and lists every time afterwards. For example, with
// step 2 (0.2 min), 1.96 reads as 2.0 and goes up to 2.2. From 2.2, the case records that 2.5 −
// 0.4 leaves no room, so nothing moves.
const TimeCase time_cases[] = {
    {"1.96 counts as 2.0, up by 0.2", 2, {1.96, 2.5}, 3, 1, +1, {2.2, 2.5}},
    {"2.2 is above 2.5 - 0.4: no room", 2, {2.2, 2.5}, 3, 1, +1, {2.2, 2.5}},
    {"the last level's time has no upper limit", 1, {30}, 2, 1, +1, {30.1}},
    {"down from 0.47 by 0.1, not rounded", 1, {0.47, 5}, 3, 1, -1, {0.37, 5}},
    {"0.14 is 0.1 rounded, below two steps", 1, {0.14, 5}, 3, 1, -1, {0.14, 5}},
    {"level 2 compares unrounded times", 1, {1.0, 1.19}, 3, 2, -1, {1.0, 1.19}},
    {"level 2 down with room", 1, {1.0, 1.26}, 3, 2, -1, {1.0, 1.2}},
    {"level 3 down compares rounded times", 1, {1.0, 2.0, 2.14}, 4, 3, -1, {1.0, 2.0, 2.14}},
    {"level 3 down with room", 1, {1.0, 2.0, 2.26}, 4, 3, -1, {1.0, 2.0, 2.2}},
    {"a next time that is no number lets the step happen", 1, {4, nan}, 3, 1, +1, {4.1, nan}},
};

TEST_F(SpinArrows, LevelTimesStepByTheGradientStepKeepingTwoStepsFromTheirNeighbours) {
    for (const auto& c : time_cases) {
        SCOPED_TRACE(c.what);
        gradient_step[1] = c.step;
        cs().max_pres_level2[1] = c.levels;
        // Times fill levels from 1 upward in slot 1.
        for (std::size_t l = 0; l < c.times.size(); ++l)
            levelTime(1, static_cast<int>(l) + 1) = c.times[l];
        if (c.direction > 0)
            a::stepLevelTimeUp(c.level);
        else
            a::stepLevelTimeDown(c.level);
        for (std::size_t l = 0; l < c.expect.size(); ++l) {
            const double got = levelTime(1, static_cast<int>(l) + 1);
            // NaN never equals itself, so an expected NaN is checked with isnan instead of
            // EXPECT_NEAR.
            if (std::isnan(c.expect[l]))
                EXPECT_TRUE(std::isnan(got));
            else
                EXPECT_NEAR(got, c.expect[l], 1e-12) << "level " << l + 1;
        }
    }
}

// The nudges go as far as the room the last translation left, and not below 0.
TEST_F(SpinArrows, TheDwellNudgesStayWithinTheirLimits) {
    // With room 2 from a shift of 0, two up presses reach 2 and a third is refused; a down press
    // from 0 is refused.
    dwell_raise_limit = 2;
    dwell_shift_1 = 0;
    EXPECT_TRUE(a::nudgeStartPercentB(+1));
    EXPECT_TRUE(a::nudgeStartPercentB(+1));
    EXPECT_FALSE(a::nudgeStartPercentB(+1)) << "not beyond the room of the translation";
    EXPECT_EQ(dwell_shift_1, 2);
    EXPECT_TRUE(a::nudgeStartPercentB(-1));
    dwell_shift_1 = 0;
    EXPECT_FALSE(a::nudgeStartPercentB(-1));
    EXPECT_EQ(dwell_shift_1, 0);

    // From 200 with room 201, one up press reaches 201, the next is refused, and down from 0 is
    // refused.
    dwell_cut_limit = 201;
    dwell_shift_2 = 200;
    EXPECT_TRUE(a::nudgeLevelTimes(+1));
    EXPECT_FALSE(a::nudgeLevelTimes(+1));
    EXPECT_EQ(dwell_shift_2, 201);
    dwell_shift_2 = 0;
    EXPECT_FALSE(a::nudgeLevelTimes(-1));

    // Both limits at 0 leave no room either way: each nudge returns false and both shifts stay 0.
    dwell_raise_limit = dwell_cut_limit = 0; // a translation without the longer dwell time
    EXPECT_FALSE(a::nudgeStartPercentB(+1));
    EXPECT_FALSE(a::nudgeLevelTimes(+1));
    EXPECT_EQ(dwell_shift_1, 0);
    EXPECT_EQ(dwell_shift_2, 0);
}

struct ValueCase {
    const char* what;
    double before;
    int direction;
    double after;
    // Cases that set this false expect the value unchanged and the press to report no move.
    bool moved = true;
};

TEST_F(SpinArrows, TheEluentBShareStepsByWholePercentAndGivesPartTwoTheRest) {
    const ValueCase cases[] = {
        {"99.6 is 100 already", 99.6, +1, 99.6, false},
        {"99.4 goes to 100", 99.4, +1, 100},
        {"0.4 is 0 already", 0.4, -1, 0.4, false},
        {"50.5 down", 50.5, -1, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cs().pb_Level[1][1] = c.before;
        // Part 2 is seeded with -1: a press that moves must write 100 − after there, and one that
        // does not must leave -1.
        cs().pb_Level[1][2] = -1;
        EXPECT_EQ(a::stepPercentB(c.direction), c.moved);
        EXPECT_DOUBLE_EQ(cs().pb_Level[1][1], c.after);
        EXPECT_DOUBLE_EQ(cs().pb_Level[1][2], c.moved ? 100 - c.after : -1);
    }
}

TEST_F(SpinArrows, TheColumnTemperatureStaysWithinTheLibrarysRange) {
    struct Case {
        double library_low, library_high, before;
        int direction;
        double after;
    } const cases[] = {
        {20, 70, 100, +1, 100}, {20, 70, 99.4, +1, 100}, {20, 50, 90, +1, 90}, {20, 50, 89, +1, 90},
        {20, 50, 0, -1, 0},     {50, 80, 20, -1, 20},    {50, 80, 21, -1, 20}, {-10, 50, -40, -1, -40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.library_low << ".." << c.library_high << " from " << c.before);
        library_temp_low = c.library_low;
        library_temp_high = c.library_high;
        method_table->level_temp[1][1] = c.before;
        // Set before each press; every case expects it cleared, including cases whose temperature
        // stays.
        optimiser_result_shown = true;
        a::stepColumnTemperature(c.direction);
        EXPECT_DOUBLE_EQ(method_table->level_temp[1][1], c.after);
        EXPECT_FALSE(optimiser_result_shown);
    }
}

TEST_F(SpinArrows, ThePhStepsByATenthUpToTwoTenthsBeyondTheLibrarysRuns) {
    // Three runs at pH 3.0 (run 1) and 5.0 (run 3): the arrows stop at 5.2 and 2.8, and 4.96 reads
    // as 5.0 and goes to 5.1.
    cs().slv_aa_runs[1] = 3;
    library_condition_values_1[1][1] = 3.0;
    library_condition_values_1[1][3] = 5.0;
    const ValueCase cases[] = {
        {"5.1 is below 5.2", 5.1, +1, 5.2},   {"5.2 reached", 5.2, +1, 5.2, false},
        {"4.96 reads as 5.0", 4.96, +1, 5.1}, {"2.9 is above 2.8", 2.9, -1, 2.8},
        {"2.8 reached", 2.8, -1, 2.8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cs().ph_level[1][1] = c.before;
        a::stepPh(c.direction);
        EXPECT_NEAR(cs().ph_level[1][1], c.after, 1e-12);
    }
}

// Without a loaded library the slot has no pH runs: the arrows read its first run rather than an
// entry before the table.
TEST_F(SpinArrows, WithoutPhRunsThePhArrowsReadTheFirstRun) {
    // No runs: the arrows use run 1's 7.0 and step up to 7.1.
    cs().slv_aa_runs[1] = 0;
    library_condition_values_1[1][1] = 7.0;
    cs().ph_level[1][1] = 7.0;
    a::stepPh(+1);
    EXPECT_NEAR(cs().ph_level[1][1], 7.1, 1e-12);
}

TEST_F(SpinArrows, TheTranslatedFlowGoesToTheNextTenth) {
    // Slot 54's first flow. For example, 1.06 goes up to 1.1 or down to 1.0; 0.16 goes down to 0.1
    // while 0.15 stays; 99.95 still goes up to 100.
    const ValueCase cases[] = {
        {"1.0 up", 1.0, +1, 1.1},     {"1.0 down", 1.0, -1, 0.9},           {"1.06 up", 1.06, +1, 1.1},
        {"1.06 down", 1.06, -1, 1.0}, {"0.2 down", 0.2, -1, 0.1},           {"0.15 stays", 0.15, -1, 0.15},
        {"0.16 down", 0.16, -1, 0.1}, {"no upper limit", 99.95, +1, 100.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        levelFlow(54, 1) = c.before;
        a::stepTranslatedFlow(c.direction);
        EXPECT_NEAR(levelFlow(54, 1), c.after, 1e-12);
    }
}

} // namespace
