// One press of a step of the method, without a window: level times by the gradient step with their
// two-step distance to the neighbours, the dwell nudges within the translation's room, the eluent-B
// share, the column temperature within the library's range, the pH within 0.2 of the library's runs
// and the translated flow to the next tenth.
#include "lc_test_support.h"
#include "special_values.h"

#include "lc/method_steps.h"
#include "lc/method_translation.h"

#include <cmath>
#include <limits>
#include <vector>

namespace lc_test {
namespace {

using method_steps_test = lc_engine_test;

using special_values::nan;

// Level times of slot 1 (levels 1..n−1) of a program of n levels, one press, the times after it. The
// step is the gradient step in tenths of a minute, at least one tenth.
struct time_row {
    const char* what;
    int step;
    int levels;
    std::vector<double> times;
    int level, direction;
    std::vector<double> expect;
};

const time_row time_rows[] = {
    {"1.0 up by 0.1: 1.0 is not above 1.5 − 0.2", 1, 4, {1.0, 1.5}, 1, +1, {1.1, 1.5}},
    {"1.3 up: on the limit 1.3, still room", 1, 4, {1.3, 1.5}, 1, +1, {1.4, 1.5}},
    {"1.4 up: above 1.3, no room", 1, 4, {1.4, 1.5}, 1, +1, {1.4, 1.5}},
    {"no gradient step chosen moves by 0.1 min", 0, 4, {1.0, 1.5}, 1, +1, {1.1, 1.5}},
    {"a step of 0.5 min needs 1 min to the next level", 5, 4, {2.0, 3.0}, 1, +1, {2.5, 3.0}},
    {"a step of 0.5 min, 0.9 min short of the next level", 5, 4, {2.1, 3.0}, 1, +1, {2.1, 3.0}},
    {"the last level's time has no upper neighbour", 1, 3, {1.0, 9.0}, 2, +1, {1.0, 9.1}},
    {"0.25 down: 0.2 shown is two steps, taken unrounded", 1, 4, {0.25, 5}, 1, -1, {0.15, 5}},
    {"0.14 down: 0.1 shown is below two steps", 1, 4, {0.14, 5}, 1, -1, {0.14, 5}},
    {"level 3 down to the level before plus two steps", 1, 4, {1.0, 2.0, 2.3}, 3, -1, {1.0, 2.0, 2.2}},
    {"level 3 down, 2.16 shown as 2.2 is not below 2.2", 1, 4, {1.0, 2.0, 2.16}, 3, -1, {1.0, 2.0, 2.1}},
    {"a next time that is no number lets the step happen", 1, 4, {4, nan}, 1, +1, {4.1, nan}},
};

TEST_F(method_steps_test, LevelTimesKeepTwoStepsFromTheirNeighbours) {
    for (const time_row& r : time_rows) {
        SCOPED_TRACE(r.what);
        gradient_step[1] = r.step;
        engine_state->max_pres_level2[1] = r.levels;
        for (std::size_t l = 0; l < r.times.size(); ++l)
            method_table->level_time[1][static_cast<int>(l) + 1] = r.times[l];
        if (r.direction > 0)
            step_level_time_up(r.level);
        else
            step_level_time_down(r.level);
        for (std::size_t l = 0; l < r.expect.size(); ++l) {
            const double got = method_table->level_time[1][static_cast<int>(l) + 1];
            if (std::isnan(r.expect[l]))
                EXPECT_TRUE(std::isnan(got)) << "level " << l + 1;
            else
                EXPECT_NEAR(got, r.expect[l], 1e-12) << "level " << l + 1;
        }
    }
}

TEST_F(method_steps_test, DwellNudgesGoAsFarAsTheTranslationLeftRoom) {
    dwell_raise_limit = 1;
    dwell_shift_1 = 0;
    EXPECT_TRUE(nudge_start_percent_b(+1));
    EXPECT_EQ(dwell_shift_1, 1);
    EXPECT_FALSE(nudge_start_percent_b(+1));
    EXPECT_EQ(dwell_shift_1, 1);
    EXPECT_TRUE(nudge_start_percent_b(-1));
    EXPECT_FALSE(nudge_start_percent_b(-1)) << "not below no nudge";
    EXPECT_EQ(dwell_shift_1, 0);

    // A room beyond what a saved text reads back (201 tenths of a minute) stops there.
    dwell_cut_limit = 500;
    dwell_shift_2 = 200;
    EXPECT_TRUE(nudge_level_times(+1));
    EXPECT_FALSE(nudge_level_times(+1));
    EXPECT_EQ(dwell_shift_2, 201);
}

TEST_F(method_steps_test, TheEluentBShareMovesByWholePercentBetween0And100) {
    struct row {
        double b1;
        int direction;
        bool moved;
        double b1_after, b2_after;
    };
    // 99.6 is 100 shown: no room up; down it goes to 98.6 rounded, 99.
    constexpr row rows[] = {{99.6, +1, false, 99.6, 0},
                            {99.6, -1, true, 99, 1},
                            {0.4, -1, false, 0.4, 0},
                            {0.4, +1, true, 1, 99},
                            {42, +1, true, 43, 57}};
    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.b1 << " " << r.direction);
        engine_state->pb_Level[1][1] = r.b1;
        engine_state->pb_Level[1][2] = 0;
        EXPECT_EQ(step_percent_b(r.direction), r.moved);
        EXPECT_DOUBLE_EQ(engine_state->pb_Level[1][1], r.b1_after);
        EXPECT_DOUBLE_EQ(engine_state->pb_Level[1][2], r.b2_after);
    }
}

TEST_F(method_steps_test, TheColumnTemperatureStaysWithinTheLibrarysRange) {
    // A library measured at 25 and 45 °C: from 0 (25 − 30 is below 0) to 85 °C.
    library_temp_low = 25;
    library_temp_high = 45;
    struct row {
        double temp;
        int direction;
        double after;
    };
    constexpr row rows[] = {{84.6, +1, 84.6}, {84.6, -1, 84}, {0.4, -1, 0.4}, {0.4, +1, 1}, {50.5, +1, 51}};
    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.temp << " " << r.direction);
        method_table->level_temp[1][1] = r.temp;
        optimiser_result_shown = true;
        step_column_temperature(r.direction);
        EXPECT_DOUBLE_EQ(method_table->level_temp[1][1], r.after);
        EXPECT_FALSE(optimiser_result_shown);
    }
}

TEST_F(method_steps_test, ThePhGoesUpToTwoTenthsBeyondTheLibrarysRuns) {
    library_condition_values_1[1][1] = 3.0;
    library_condition_values_1[1][2] = 5.0;
    struct row {
        int runs;
        double ph;
        int direction;
        double after;
    };
    constexpr row rows[] = {
        {2, 5.1, +1, 5.2}, {2, 5.2, +1, 5.2},  {2, 2.9, -1, 2.8},
        {2, 2.8, -1, 2.8}, {2, 4.04, +1, 4.1}, // taken from the tenth shown
        {0, 3.1, +1, 3.2},                     // no pH runs: the first run is the last
        {0, 3.2, +1, 3.2},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.runs << " runs, pH " << r.ph << " " << r.direction);
        engine_state->slv_aa_runs[1] = r.runs;
        engine_state->ph_level[1][1] = r.ph;
        step_ph(r.direction);
        EXPECT_NEAR(engine_state->ph_level[1][1], r.after, 1e-12);
    }
}

TEST_F(method_steps_test, TheTranslatedFlowGoesToTheNextTenthNotBelow01) {
    struct row {
        double flow;
        int direction;
        double after;
    };
    constexpr row rows[] = {{0.43, +1, 0.5}, {0.5, +1, 0.6},  {0.5, -1, 0.4},  {0.25, -1, 0.2},
                            {0.2, -1, 0.1},  {0.16, -1, 0.1}, {0.15, -1, 0.15}};
    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.flow << " " << r.direction);
        method_table->level_flow[54][1] = r.flow;
        step_translated_flow(r.direction);
        EXPECT_NEAR(method_table->level_flow[54][1], r.after, 1e-12);
    }
}

} // namespace
} // namespace lc_test
