// The gradient program table of the method editor, without a window: the bounds that keep the
// levels in order, the later levels pushed up or raised to a new start, the third equal %B refused,
// the stores of the continuing table by mode, the pressure program, the flows and the step count.
#include "lc_test_support.h"
#include "program_table.h"
#include "special_values.h"

#include "lc/gradient_table.h"

#include <cmath>
#include <limits>

namespace lc_test {
namespace {

using special_values::nan;

class gradient_table_test : public lc_engine_test {
protected:
    // Slot 1's program: %B per level and the times at which each level is left.
    static void program(std::initializer_list<double> b, std::initializer_list<double> t) {
        program_table::set_program(1, b, t);
    }
    static double& B(int s, int l) { return method_table->level_setpoint[s][l]; }
    static double& T(int s, int l) { return method_table->level_time[s][l]; }
    static double& F(int s, int l) { return method_table->level_flow[s][l]; }
    static void expect_range(value_range r, double low, double high) {
        EXPECT_NEAR(r.low, low, 1e-12);
        EXPECT_NEAR(r.high, high, 1e-12);
    }
};

TEST_F(gradient_table_test, AnEarlierTimePushesLaterOnesToAMinuteApart) {
    program({5, 20, 40, 60, 95}, {2, 2.5, 3, 10});
    store_program_time(2, 4); // level 1 at 4 min
    EXPECT_EQ(T(1, 1), 4);
    EXPECT_EQ(T(1, 2), 5);
    EXPECT_EQ(T(1, 3), 6);
    EXPECT_EQ(T(1, 4), 10);

    program({5, 20, 40}, {2, nan});
    keep_level_times_rising(1);
    EXPECT_EQ(T(1, 2), 3) << "a time that is no number follows a minute later";

    program({40}, {});
    store_program_time(1, 8);
    EXPECT_EQ(isocratic_time, 8);
    EXPECT_EQ(T(1, 1), 8);
}

// One rule for every row of the time column: a time past the later levels pushes them on, a minute
// apart, up to the last level's; the levels before it and a later level still after it stay.
TEST_F(gradient_table_test, EveryRowPushesTheLaterLevelsOn) {
    struct row {
        int row;
        double typed;
        std::initializer_list<double> after; // levels 1 to 7
    };
    const row rows[] = {
        {2, 30, {30, 31, 32, 33, 34, 35, 36}}, {3, 30, {10, 30, 31, 32, 33, 34, 35}},
        {5, 30, {10, 11, 12, 30, 31, 32, 33}}, {6, 30, {10, 11, 12, 13, 30, 31, 32}},
        {7, 50, {10, 11, 12, 13, 14, 50, 51}}, {7, 4000, {10, 11, 12, 13, 14, 4000, 4001}},
        {8, 30, {10, 11, 12, 13, 14, 15, 30}}, {6, 14.5, {10, 11, 12, 13, 14.5, 15, 16}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.typed << " into row " << r.row);
        program({5, 20, 30, 40, 50, 60, 70, 95}, {10, 11, 12, 13, 14, 15, 16, 0});
        store_program_time(r.row, r.typed);
        int l = 1;
        for (double t : r.after)
            EXPECT_EQ(T(1, l++), t) << "level " << l - 1;
        EXPECT_EQ(T(1, 8), 0) << "the run end is left alone";
    }

    // A program of six steps: row 6 holds its last level time, and nothing beyond it moves.
    program({5, 20, 30, 40, 50, 95}, {10, 11, 12, 13, 14, 0, 16});
    store_program_time(5, 20);
    EXPECT_EQ(T(1, 4), 20);
    EXPECT_EQ(T(1, 5), 21);
    EXPECT_EQ(T(1, 6), 0);
    EXPECT_EQ(T(1, 7), 16);

    // A pressure program writes and pushes slot 1 whatever the current slot.
    program({100, 150, 200, 250, 300, 350, 400}, {1, 2, 3, 4, 5, 6});
    method_table->regulation_mode[1] = 4;
    column_slot = 2;
    engine_state->max_pres_level2[2] = 7;
    T(2, 6) = 0.5;
    store_program_time(6, 9);
    column_slot = 1;
    EXPECT_EQ(T(1, 5), 9);
    EXPECT_EQ(T(1, 6), 10);
    EXPECT_EQ(T(2, 6), 0.5);
}

TEST_F(gradient_table_test, TimeBoundsFollowTheLevelBefore) {
    program({5, 20, 40, 60, 95}, {2, 5, 7, 9});
    expect_range(program_time_range(1), 0.01, 4000);
    expect_range(program_time_range(2), 0.01, 4000);
    expect_range(program_time_range(3), 2.009, 4000);
    // Row r sets level r − 1, bounded by level r − 2.
    expect_range(program_time_range(4), 5.01, 4000);
    expect_range(program_time_range(5), 7.01, 4000);
    expect_range(program_time_range(6), 9.01, 4000);
    expect_range(continued_time_range(1), 7.01, 500);
    expect_range(continued_time_range(5), 0, 500);
}

TEST_F(gradient_table_test, PercentBBoundsKeepTheProgramRising) {
    struct row {
        const char* what;
        std::initializer_list<double> b;
        int level;
        double low, high;
    };
    const row rows[] = {
        {"start 1 %B below the highest later level", {10, 40, 80}, 1, 0, 79},
        {"a later level that is no number does not count", {10, nan, 50}, 1, 0, 49},
        {"an isocratic start", {10}, 1, 0, 100},
        {"level 2 of two, 1 %B above the start", {10, 40}, 2, 11, 100},
        {"level 2 of three, from the start", {10, 40, 80}, 2, 10, 100},
        {"level 3 after a flat first step", {10, 10, 80}, 3, 11, 100},
        {"level 3 after a rising first step", {10, 20, 80}, 3, 10, 100},
        {"level 4, from the start", {10, 20, 30, 80}, 4, 10, 100},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        program(r.b, {});
        expect_range(program_b_range(r.level), r.low, r.high);
    }
    expect_range(continued_b_range(4), 0, 100);
    expect_range(continued_b_range(5), -250, 1000);
}

TEST_F(gradient_table_test, ANewStartReachesTheTranslationAndRaisesLowerLevels) {
    program({10, 5, nan, 50}, {});
    B(54, 1) = 10;
    B(54, 2) = 7;
    B(54, 4) = 45;
    store_program_b(1, 20);
    raise_levels_to_start();
    EXPECT_EQ(B(54, 1), 20);
    for (int l : {2, 3}) {
        EXPECT_EQ(B(1, l), 20) << l;
        EXPECT_EQ(B(54, l), 20) << l;
    }
    EXPECT_EQ(B(1, 4), 50);
    EXPECT_EQ(B(54, 4), 45) << "a level above the start is left alone";

    B(54, 1) = 23; // raised by the arrows
    store_program_b(1, 20);
    EXPECT_EQ(B(54, 1), 23) << "the start kept leaves the translation as shown";
}

TEST_F(gradient_table_test, AThirdEqualLevelIsRefusedUnlessItIsAlreadyThere) {
    program({5, 30, 30, 90}, {});
    EXPECT_TRUE(refuses_flat_level(4, 30));
    EXPECT_FALSE(refuses_flat_level(4, 31));
    EXPECT_FALSE(refuses_flat_level(3, 30)) << "two equal levels are a hold";
    program({5, 30, 30, 30}, {});
    EXPECT_FALSE(refuses_flat_level(4, 30));
}

TEST_F(gradient_table_test, TheContinuingTableWritesSlot2WhileTheMethodIsTranslated) {
    struct row {
        bool times;
        int row;
        bool translate;
        double* target;
    };
    const row rows[] = {
        {false, 1, false, &B(1, 5)}, {false, 1, true, &B(2, 1)},  {false, 3, true, &B(2, 3)},
        {false, 4, false, &B(1, 8)}, {false, 5, false, &B(2, 5)}, {true, 1, true, &T(1, 4)},
        {true, 2, false, &T(1, 5)},  {true, 2, true, &T(2, 1)},   {true, 5, false, &T(2, 4)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << (r.times ? "time" : "%B") << " row " << r.row << (r.translate ? " translating" : ""));
        program({0, 10, 20, 30, 40, 50, 60, 70}, {1, 2, 3, 4, 5, 6, 7});
        engine_state->method_translate = r.translate;
        engine_state->lc_per_b_on = engine_state->lc_ramp_time_on = false;
        if (r.times)
            store_continued_time(r.row, 42);
        else
            store_continued_b(r.row, 42);
        EXPECT_EQ(*r.target, 42);
        EXPECT_EQ(engine_state->lc_per_b_on, r.translate && !r.times && r.row == 1);
        EXPECT_EQ(engine_state->lc_ramp_time_on, r.translate && r.times && r.row == 2);
    }
}

TEST_F(gradient_table_test, APressureProgramTakesPressuresInTheTranslatorsUnit) {
    program({100, 150, 200}, {1, 2});
    method_table->regulation_mode[1] = 4;
    engine_state->pres_select_mt = 1; // psi: 14.5037 psi a bar
    EXPECT_TRUE(pressure_program());
    store_program_b(1, 90);
    EXPECT_EQ(B(1, 1), 90);
    EXPECT_EQ(engine_state->gauge_pi[1], 90);
    store_program_b(3, 145.037);
    EXPECT_NEAR(B(1, 3), 10, 1e-12);
    store_program_time(4, 6); // rows 3 to 8 write slot 1 whatever the slot
    EXPECT_EQ(T(1, 3), 6);
}

TEST_F(gradient_table_test, FlowsAndTheTranslatedFlow) {
    method_table->regulation_mode[1] = 1; // constant flow
    store_first_flow(0.8);
    EXPECT_EQ(F(1, 1), 0.8);
    EXPECT_EQ(F(1, 16), 0.8);
    method_table->regulation_mode[1] = 2;
    store_first_flow(0.5);
    EXPECT_EQ(F(1, 1), 0.5);
    EXPECT_EQ(F(1, 2), 0.8);
    store_program_flow(3, 0.6);
    EXPECT_EQ(F(1, 3), 0.6);
    expect_range(first_flow_range(), 0.01, 10000);
    expect_range(program_flow_range(), 0.05, 1000);
    expect_range(continued_flow_range(1), 0.0001, 100);
    expect_range(continued_flow_range(4), 0.0001, 1000);
    expect_range(continued_flow_range(5), 0, 1000);

    engine_state->method_translate = true;
    EXPECT_TRUE(store_continued_flow(1, 0.35));
    EXPECT_EQ(F(54, 1), 0.35);
    EXPECT_FALSE(store_continued_flow(2, 3));
    EXPECT_EQ(method_table->setpoint_hold[2][2], 3);
    engine_state->method_translate = false;
    EXPECT_FALSE(store_continued_flow(1, 0.7));
    EXPECT_EQ(F(1, 5), 0.7);
}

TEST_F(gradient_table_test, TheStepCountExtendsOrShortensTheProgramAtItsHighestB) {
    program({10, 50, 80}, {2, 8});
    level_count_change c = set_level_count(5);
    EXPECT_EQ(c.old_count, 3);
    EXPECT_EQ(c.new_count, 5);
    EXPECT_EQ(T(1, 3), 9);
    EXPECT_EQ(T(1, 4), 10);
    EXPECT_EQ(B(1, 4), 80);
    EXPECT_EQ(B(1, 5), 80);

    program({10, 90, 50}, {2, 8});
    c = set_level_count(1.95); // 2.05 taken to the nearest whole step
    EXPECT_EQ(c.new_count, 2);
    EXPECT_EQ(T(1, 1), 8);
    EXPECT_EQ(B(1, 2), 90);
    EXPECT_EQ(last_level_reached(1, 30), 8);
    program({40}, {});
    EXPECT_EQ(last_level_reached(1, 30), 30);
}

} // namespace
} // namespace lc_test
