// Hold-up times of gradient levels (min), the extra-column term (µL) and the exponential tables
// recomputed at start-up.
#include "lc/dead_times.h"

#include <cmath>
#include <numbers>

#include "lc_test_support.h"
#include "tables/lookup_tables.h"

using namespace engine;
using lc_test::lc_engine_test;

namespace {

class DeadTimes : public lc_engine_test {};

struct extra_column_row {
    double volume_uL, injection_uL, expect_uL;
};
constexpr extra_column_row extra_column_rows[] = {
    {2, 10, 2},          // up to 2 µL the volume itself, no injection term
    {1.5, 10, 1.5},      //
    {5, 4, 2 + 2.5 * 4}, // above 2 µL at least 2 ...
    {20, 4, 11 + 10},    // ... or V − 9, plus 2.5 × the injection volume
};

TEST_F(DeadTimes, ExtraColumnTermFromVolumeAndInjection) {
    for (const auto& r : extra_column_rows) {
        SCOPED_TRACE(r.volume_uL);
        extra_column_volume[1] = r.volume_uL;
        engine_state->lc_inj_vol[1] = r.injection_uL;
        calc_extra_column_term();
        EXPECT_DOUBLE_EQ(extra_column_term, r.expect_uL);
    }
}

TEST_F(DeadTimes, ConstantFlowGivesEveryLevelTheFirstLevelsFlowAndDeadTime) {
    lc_test::set_column(1, 150, 4.6, 5, 1.0, 20);
    lc_test::set_gradient(1, {{5, 10}, {95, 12}, {95, 15}});
    method_table->level_flow[1][3] = 7; // stale value of a programmed flow
    calc_dead_times();
    for (int L = 1; L <= 4; ++L) {
        SCOPED_TRACE(L);
        EXPECT_EQ(method_table->level_flow[1][L], 1.0);
        EXPECT_NEAR(method_table->level_dead_time[1][L], 1.49571, 5e-6);
    }
}

TEST_F(DeadTimes, ProgrammedFlowExtendsTheLastLevelOnlyBelowSixteenLevels) {
    lc_test::set_column(1, 100, 3.0, 2.7, 0.5, 30);
    method_table->regulation_mode[1] = 2;
    auto& flow = method_table->level_flow[1];
    for (int L = 1; L <= 16; ++L)
        flow[L] = 0.1 * L;
    engine_state->max_pres_level2[1] = 3;
    calc_dead_times();
    EXPECT_DOUBLE_EQ(flow[4], flow[3]);
    EXPECT_DOUBLE_EQ(method_table->level_dead_time[1][4], method_table->level_dead_time[1][3]);
    EXPECT_GT(method_table->level_dead_time[1][1], method_table->level_dead_time[1][3]);

    // Sixteen levels: there is no level after the last one; its dead time reads the 16th.
    engine_state->max_pres_level2[1] = 16;
    calc_dead_times();
    EXPECT_DOUBLE_EQ(flow[16], 1.6);
    EXPECT_DOUBLE_EQ(level_dead_time_at(1, 17), method_table->level_dead_time[1][16]);
}

TEST_F(DeadTimes, RecomputedTablesHoldTheNearestDoubles) {
    build_exp_tables();
    struct row {
        int j;
        double small, negative; // exp(j/10000) and exp(-(j-1)/2000), nearest Doubles
    };
    const row rows[] = {{1, 1.0001000050001667, 1.0},
                        {10000, 2.718281828459045, 0.006741316814968776},
                        {20000, 7.38905609893065, 4.542263540330326e-05}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.j);
        // The nearest Double or one unit in the last place from it.
        EXPECT_NEAR(exp_table_small[r.j], r.small, std::nextafter(r.small, 10.0) - r.small);
        EXPECT_NEAR(exp_table_negative[r.j], r.negative, std::nextafter(r.negative, 10.0) - r.negative);
    }
    EXPECT_EQ(exp_table_negative[1], 1.0);
}

struct lookup_row {
    double x, expect; // p_value × exp(x) as the tables give it
};
const lookup_row lookup_rows[] = {
    {0, 1.0},                     // exp_table_negative entry 1
    {2, 7.38905609893065},        // exp_table_small entry 20000
    {-20, 4.542263540330326e-05}, // below the grid: the last entry, exp(-9.9995)
    {60, 5.184705528587072e+21},  // above the grid: exp(50)
};

TEST_F(DeadTimes, ExponentialLookupTimesTheColumnFactor) {
    build_exp_tables();
    for (const auto& r : lookup_rows) {
        SCOPED_TRACE(r.x);
        EXPECT_NEAR(lookup_exp_table(r.x, 0.74), 0.74 * r.expect, 0.74 * r.expect * 1e-14);
    }
}

} // namespace
