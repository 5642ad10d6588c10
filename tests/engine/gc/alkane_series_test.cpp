// The n-alkane reference series (A, B in K of k = A·exp(B/T)) as loaded for the method calculation and
// for the retention fit, the fine series between neighbours, and the placing of compounds on the
// n-alkane scale by retention time (s) with their diffusion coefficients in the carrier gas (cm²/s).
#include "gc/alkane_series.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gc/carrier_gas.h"
#include "gc_scenarios.h"

using namespace engine;

namespace {

class AlkaneSeries : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gc_test::start_engine()); }
    void TearDown() override { shutdown_engine(); }
    static common_stuff& cs() { return *engine_state; }
};

TEST_F(AlkaneSeries, ReferenceEntriesOfBothVersions) {
    EXPECT_EQ(cs().aaa[901], 0.0); // nothing before the first reference step
    load_alkane_series_b();
    struct row {
        int entry, carbon;
        double a, b;
    };
    const row calculation[] = {{901, 1, 2.8856e-07, 2413.541},      {902, 2, 3.01699e-07, 2871.51},
                               {904, 4, 6.16041e-07, 3205.94},      {914, 14, 8.405356e-08, 6564.7},
                               {926, 26, 4.29125134e-09, 10056.72}, {927, 28, 3.64557829e-09, 10424.7},
                               {933, 40, 7.71497358e-10, 13598.97}, {935, 44, 3.1497358e-10, 18598.97}};
    for (const row& r : calculation) {
        SCOPED_TRACE(r.entry);
        EXPECT_EQ(cs().aaa[r.entry], r.a);
        EXPECT_EQ(cs().bbb[r.entry], r.b);
        EXPECT_EQ(reference_alkanes.a[r.entry - 900], r.a);
        EXPECT_EQ(reference_alkanes.b_K[r.entry - 900], r.b);
        EXPECT_EQ(reference_alkanes.carbon[r.entry - 900], r.carbon);
    }
    EXPECT_EQ(cs().aaa[936], 1.1497358e-10);
    EXPECT_EQ(cs().bbb[936], 20000.0);

    // The fit's version differs in six entries and leaves entry 936 alone.
    load_alkane_series_fit();
    const row fit[] = {{902, 2, 3.81699e-07, 3071.51},      {903, 3, 3.21857e-07, 3198.63},
                       {914, 14, 8.405356e-08, 6564.71},    {933, 40, 3.037963228e-10, 11074.6},
                       {934, 42, 5.34022542e-09, 11503.34}, {935, 44, 4.40657556e-09, 12598.97},
                       {904, 4, 6.16041e-07, 3205.94}};
    for (const row& r : fit) {
        SCOPED_TRACE(r.entry);
        EXPECT_EQ(cs().aaa[r.entry], r.a);
        EXPECT_EQ(cs().bbb[r.entry], r.b);
    }
    EXPECT_EQ(cs().bbb[936], 20000.0);
}

TEST_F(AlkaneSeries, FineSeriesInterpolatesRetentionFactorsBetweenNeighbours) {
    load_alkane_series_b();
    build_fine_alkane_series();
    // Each pair starts with a copy of its first n-alkane and ends (25th step) on the second.
    EXPECT_EQ(cs().aaa[1], 2.8856e-07);
    EXPECT_EQ(cs().bbb[1], 2413.541);
    EXPECT_EQ(cs().bbb[27], 2871.51);
    EXPECT_NEAR(cs().bbb[26], 2871.51, 1e-8);
    EXPECT_NEAR(cs().aaa[26], 3.01699e-07, 1e-18);
    EXPECT_NEAR(cs().bbb[884], 18598.97, 1e-6);
    EXPECT_NEAR(cs().aaa[884], 3.1497358e-10, 1e-20);
    // Worked out apart: C1/C2 one step in at 273 K and 323 K; C42/C44 twelve steps in at 520.5 K and
    // 603.5 K.
    EXPECT_NEAR(cs().bbb[2], 2491.5026701577135, 1e-8);
    EXPECT_NEAR(cs().aaa[2], 2.5674817324166693e-07, 1e-18);
    EXPECT_NEAR(cs().bbb[871], 18503.761153363837, 1e-7);
    EXPECT_NEAR(cs().aaa[871], 1.8842700973537966e-10, 1e-20);
    // With the fit's version of C2 the first pair bends to it.
    load_alkane_series_fit();
    build_fine_alkane_series();
    EXPECT_NEAR(cs().bbb[14], 3025.0956142816576, 1e-8);
    EXPECT_NEAR(cs().aaa[14], 2.5001078146791633e-07, 1e-18);
}

TEST_F(AlkaneSeries, CompoundsArePlacedByTheNAlkanesAroundThem) {
    // 30 m x 0.25 mm x 0.25 µm, helium at 100 kPa; 40 °C (1 min), 10 °C/min to 300 °C.
    gc_test::set_gc_column(1, 1, 30, 0.25, 0.25, 40, 100);
    gc_test::set_oven_program(1, 40, 60, 10, 300);
    column_slot = 1;
    calc_carrier_gas(1);
    const gc_run run = build_gc_run(1);
    const double phi = phase_ratio_factor(1);
    const auto alkane_time = [&](double a, double b) {
        return elute_compound(run, std::log(a * phi), b).time_s;
    };
    const double t12 = alkane_time(1.488549e-07, 5908.91);
    const double t14 = alkane_time(8.405356e-08, 6564.7);
    const double t15 = alkane_time(5.033196e-08, 6989.74);
    const double t1 = alkane_time(2.8856e-07, 2413.541);
    ASSERT_GT(t15, t14);

    cs().comp_no[1] = 5;
    const double times[] = {t12, t14 + 0.25 * (t15 - t14), 0.5 * t1, 1e6, 0};
    for (int c = 1; c <= 5; ++c)
        cs().ret_comp[1][c] = times[c - 1];
    cs().dg[1][5] = 7.5; // not eluted: kept
    place_on_alkane_scale(1, run);
    struct row {
        double dg, ri, final_dg;
    };
    const row expect[] = {
        {12, 1200, 0.2136},                            // with C12: helium at position 12
        {14.25, 1500, 0.232 + (0.186 - 0.232) * 0.85}, // a quarter of the way from C14 to C15
        {1, 100, 0.5 + (0.336 - 0.5) / 5},             // before C1
        {1, 10, 0.5 + (0.336 - 0.5) / 5},              // after every n-alkane
        {7.5, 0, 0.336 + (0.232 - 0.336) * 0.5},
    };
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(cs().dg[1][c], expect[c - 1].dg, 1e-9);
        EXPECT_NEAR(cs().ri[1][c], expect[c - 1].ri, 1e-9);
        EXPECT_NEAR(cs().final_dg[1][c], expect[c - 1].final_dg, 1e-9);
    }
}

TEST_F(AlkaneSeries, NearestFineEntryCountsOnlyEntriesElutedInBothRuns) {
    // No fine entry eluted yet: none is nearest.
    EXPECT_EQ(nearest_fine_alkane(100, 200), 0);
    // Run times (s) of a few fine entries in runs 1 and 2 (entries 1000 + e); 0 is "not eluted".
    const struct {
        int entry;
        double t1, t2;
    } laid[] = {{3, 100, 200}, {10, 0, 150}, {20, 130, 0}, {40, 160, 260}, {50, 300, 400}, {60, 320, 380}};
    for (const auto& e : laid) {
        cs().aaa[1000 + e.entry] = e.t1;
        cs().bbb[1000 + e.entry] = e.t2;
    }
    const struct {
        double t1, t2;
        int nearest;
    } cases[] = {
        {100, 200, 3},   // met exactly
        {150, 250, 40},  // misses 100 against 20
        {20, 150, 3},    // entry 10 misses by 20 in run 1 only, but did not elute there
        {130, 20, 3},    // entry 20 did not elute in run 2
        {310, 390, 50},  // entries 50 and 60 both miss by 20: the first one counts
        {1000, 390, 60}, // far beyond every entry in run 1: the latest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t1);
        EXPECT_EQ(nearest_fine_alkane(c.t1, c.t2), c.nearest);
    }
}

} // namespace
