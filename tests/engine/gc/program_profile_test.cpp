// The oven program of a GC slot as a function of run time (s): held at each level for its hold, ramped
// at its rate to the next level; a hold that is no positive number, or a rate that is none, as a
// damaged method may carry, adds no time.
#include "gc/program_profile.h"

#include <gtest/gtest.h>

#include <limits>

#include "gc_scenarios.h"

using namespace engine;

namespace {

class ProgramProfile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gc_test::start_engine()); }
    void TearDown() override { shutdown_engine(); }
};

// 50 °C held `first_hold_s`, at `rate` °C/min to 150 °C, held 300 s.
TEST_F(ProgramProfile, HoldsAndRampsInRunTime) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct row {
        const char* what;
        double first_hold_s, rate;
        double end_s, at_300_s; // end of the program; oven temperature 300 s into the run
    };
    const row rows[] = {
        {"held 120 s", 120, 10, 120 + 600 + 300, 80},
        {"no hold", 0, 10, 600 + 300, 100},
        {"a negative hold", -60, 10, 600 + 300, 100},
        {"an endless hold", inf, 10, 600 + 300, 100},
        {"a hold of no number", nan, 10, 600 + 300, 100},
        {"no rate: the program stays at 50 °C", 120, 0, 120, 50},
    };
    method_table_block& mt = *method_table;
    engine_state->max_level2[1] = 2;
    mt.level_temp[1][1] = 50;
    mt.level_temp[1][2] = 150;
    mt.level_hold[1][2] = 300;
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        mt.level_hold[1][1] = r.first_hold_s;
        mt.level_ramp[1][1] = r.rate;
        const program_profile p = oven_profile(1);
        EXPECT_DOUBLE_EQ(p.end_time_s(), r.end_s);
        EXPECT_DOUBLE_EQ(p.value_at(300), r.at_300_s);
        EXPECT_DOUBLE_EQ(p.value_at(0), 50);
    }
}

// The time of the oven program, s: holds and ramps of its levels. A ramp of the last level, or a
// temperature after it, left from a longer program, adds nothing; a level without a rate ramps nowhere.
TEST_F(ProgramProfile, ProgramTimeAddsHoldsAndRamps) {
    struct row {
        const char* what;
        double first_rate, last_rate;
        double seconds;
    };
    const row rows[] = {
        {"held 120 s, 10 °C/min to 150 °C, held 300 s", 10, 0, 120 + 600 + 300},
        {"a rate left on the last level", 10, 20, 120 + 600 + 300},
        {"no rate on the first level", 0, 0, 120 + 300},
    };
    method_table_block& mt = *method_table;
    engine_state->max_level2[1] = 2;
    mt.level_temp[1][1] = 50;
    mt.level_temp[1][2] = 150;
    mt.level_temp[1][3] = 250; // a third level of an earlier program
    mt.level_hold[1][1] = 120;
    mt.level_hold[1][2] = 300;
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        mt.level_ramp[1][1] = r.first_rate;
        mt.level_ramp[1][2] = r.last_rate;
        EXPECT_DOUBLE_EQ(sum_program_time(1), r.seconds);
    }
}

} // namespace
