// Grading of a translation: accepted range of the peak of interest (min), order-risk peaks, severity,
// reference peaks, solvent usage (mL) and the translated time of the peak of interest (min).
#include "lc/peak_of_interest.h"
#include "lc/translation_indicators.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "lc_test_support.h"
#include "walk_seeds.h"

using namespace engine;
using lc_test::lc_engine_test;

namespace {

class TranslationIndicators : public lc_engine_test {
protected:
    void SetUp() override {
        lc_engine_test::SetUp();
        common_stuff& cs = *engine_state;
        // A 5 → 95 %B gradient over 10 min, held to 15 min, on both slots.
        for (int s : {1, 54}) {
            lc_test::set_gradient(s, {{5, 10}, {95, 12}, {95, 15}});
            method_table->level_flow[s][1] = 1.0;
            method_table->level_dead_time[s][1] = 1.0;
            cs.dwell_volume[s] = 0;
            cs.u[s] = 3.0;
        }
        no_injections = 1;
    }
    // n compounds eluting every `spacing_min` from t0, with elution %B rising 2 points per compound
    // from 6 %; the translation keeps them unless told otherwise.
    static void set_compounds(int n, double spacing_min) {
        common_stuff& cs = *engine_state;
        cs.comp_no[1] = cs.comp_no[54] = n;
        for (int i = 1; i <= n; ++i) {
            cs.ret_comp[1][i] = cs.ret_comp[54][i] = 60 * (1 + spacing_min * i);
            cs.elution_b[1][i] = cs.elution_b[54][i] = 6 + 2 * i;
            cs.resolution[1][i] = cs.resolution[54][i] = 2;
        }
    }
    // Five compounds eluting from 2 to 6 min, each at half its time in the translation, whose hold-up
    // time is halved too (1 → 0.5 min); the compound retention time set to `pick`, or never set.
    static void halve_every_peak(bool set, double pick) {
        method_table->level_dead_time[54][1] = 0.5;
        set_compounds(5, 1);
        for (int i = 1; i <= 5; ++i)
            engine_state->ret_comp[54][i] = engine_state->ret_comp[1][i] / 2;
        if (set)
            set_peak_of_interest(pick);
        else
            clear_peak_of_interest();
    }
};

TEST_F(TranslationIndicators, PeakOfInterestIsClampedToTheGradient) {
    common_stuff& cs = *engine_state;
    lc_test::set_gradient(1, {{5, 10}, {95, 12}});
    method_table->level_dead_time[1][1] = 1.2;
    cs.dwell_volume[1] = 1.0;
    method_table->level_flow[1][1] = 0.5;
    set_compounds(5, 1);
    struct row {
        double pick, expect;
    };
    // The top %B leaves the pump at 10 min and reaches the detector 1.2 + 2 min later.
    const row rows[] = {{20, 10}, {0.5, 1.2}, {5, 5}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pick);
        org_ret_time = r.pick;
        calc_translation_indicators();
        EXPECT_NEAR(display_end_time, 13.2, 1e-12);
        EXPECT_DOUBLE_EQ(org_ret_time, r.expect);
        EXPECT_EQ(top_level, 2);
    }
}

TEST_F(TranslationIndicators, TopLevelIsTheLaterOfEqualHighestLevels) {
    set_compounds(5, 1);
    calc_translation_indicators();
    EXPECT_EQ(top_level, 3);
    EXPECT_DOUBLE_EQ(gradient_low_b, 5);
    EXPECT_DOUBLE_EQ(gradient_high_b, 95);
    EXPECT_DOUBLE_EQ(gradient_b_span, 90);
    // A pick that was never made goes to the moment the top %B leaves the pump.
    EXPECT_DOUBLE_EQ(display_end_time, 13);
    EXPECT_DOUBLE_EQ(org_ret_time, 12);
}

// An isocratic method graded after a gradient tops at its own %B, not at the gradient's top level.
TEST_F(TranslationIndicators, IsocraticMethodAfterAGradientTopsAtItsOwnB) {
    set_compounds(5, 1);
    calc_translation_indicators();
    ASSERT_EQ(top_level, 3);
    lc_test::set_isocratic(1, 40); // level 3 still holds the gradient's 95 %B
    calc_translation_indicators();
    EXPECT_EQ(top_level, 1);
    EXPECT_DOUBLE_EQ(gradient_low_b, 40);
    EXPECT_DOUBLE_EQ(gradient_high_b, 40);
    EXPECT_DOUBLE_EQ(gradient_b_span, 0);
}

TEST_F(TranslationIndicators, SeverityFromEarlyPeaksThatMoveInElutionB) {
    common_stuff& cs = *engine_state;
    struct row {
        const char* what;
        double shift; // elution %B change of compounds 1..4 in the translation
        int risk, severity;
    };
    // Moving peaks 1..4: the order holds from peak 5 + 8 + 1 + 3 = 17 on, which elutes at 40 %B,
    // beyond a quarter of the 90 %B span.
    const row rows[] = {
        {"perfect translation", 0, 0, 0},
        {"early peaks move", 1.5, 1, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        set_compounds(40, 0.25);
        for (int i = 1; i <= 4; ++i)
            cs.elution_b[54][i] += r.shift;
        calc_translation_indicators();
        EXPECT_EQ(order_risk_peak, r.risk);
        EXPECT_EQ(translation_quality, r.severity);
    }
}

// The severity turns at a half, a quarter and an eighth of the gradient's 90 %B span (5 to 95 %B),
// measured from the start %B to the elution %B of the first peak whose order is safe (peak 17 here,
// as above): at 5 + 45 = 50 %B the order may change in the first half of the gradient (3), just above
// throughout it (4); at 5 + 22.5 = 27.5 %B for early peaks (2), at 5 + 11.25 = 16.25 %B only for
// very early ones (1).
TEST_F(TranslationIndicators, SeverityTurnsAtAHalfAQuarterAndAnEighthOfTheSpan) {
    common_stuff& cs = *engine_state;
    struct row {
        double safe_peak_b;
        int severity;
    } const rows[] = {{50, 3}, {50.01, 4}, {27.5, 2}, {27.51, 3}, {16.25, 1}, {16.26, 2}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.safe_peak_b);
        set_compounds(40, 0.25);
        for (int i = 1; i <= 4; ++i)
            cs.elution_b[54][i] += 1.5;
        cs.elution_b[1][17] = cs.elution_b[54][17] = r.safe_peak_b;
        calc_translation_indicators();
        ASSERT_EQ(order_ok_peak, 17);
        EXPECT_EQ(order_risk_peak, 1);
        EXPECT_EQ(translation_quality, r.severity);
    }
}

// A moving peak is an order risk only while it elutes before the top %B reaches the detector (13 min,
// as above): at 12.99 min it is one, at 13 min no longer.
TEST_F(TranslationIndicators, OrderRiskEndsWhereTheTopBReachesTheDetector) {
    common_stuff& cs = *engine_state;
    struct row {
        double first_peak_min;
        int risk;
    } const rows[] = {{12.99, 1}, {13, 0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.first_peak_min);
        set_compounds(3, 1); // 2, 3 and 4 min, at 8, 10 and 12 %B
        cs.ret_comp[1][1] = cs.ret_comp[54][1] = 60 * r.first_peak_min;
        cs.elution_b[54][1] += 1.5;
        calc_translation_indicators();
        ASSERT_DOUBLE_EQ(display_end_time, 13);
        EXPECT_EQ(order_risk_peak, r.risk);
    }
}

// Edges of the peak scan, with the last peak at 100 %B so that an order risk must elute above
// 0.02 × 100 + 5 = 7 %B: the first peak moving by 1.5 %B at exactly 7 %B is no risk, at 7.25 %B it
// is. The order holds from the first peak above 5 + 5 = 10 %B that kept its elution %B: the peak at
// exactly 10 %B (peak 2) does not count, so the walk starts at peak 3 and the order-safe peak is
// 3 + 8 + 1 + 3 × 1 = 15.
TEST_F(TranslationIndicators, PeakScanEdgesAtTheStartOfTheSpan) {
    common_stuff& cs = *engine_state;
    struct row {
        double first_peak_b;
        int risk;
    } const rows[] = {{7, 0}, {7.25, 1}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.first_peak_b);
        set_compounds(40, 0.25);
        cs.elution_b[1][40] = cs.elution_b[54][40] = 100;
        cs.elution_b[1][1] = r.first_peak_b;
        cs.elution_b[54][1] = r.first_peak_b + 1.5;
        ASSERT_EQ(cs.elution_b[1][2], 10);
        calc_translation_indicators();
        EXPECT_EQ(order_risk_peak, r.risk);
        EXPECT_EQ(order_ok_peak, 15);
    }
    // The highest elution %B counts wherever it elutes: with the 100 %B peak before the last one
    // (peak 40 at 6 + 2 x 40 = 86 %B), the first peak at 7 %B is still no risk.
    set_compounds(40, 0.25);
    cs.elution_b[1][39] = cs.elution_b[54][39] = 100;
    cs.elution_b[1][1] = 7;
    cs.elution_b[54][1] = 8.5;
    calc_translation_indicators();
    EXPECT_EQ(order_risk_peak, 0);
}

TEST_F(TranslationIndicators, OrderSafePeakWidensByMarginAndCount) {
    common_stuff& cs = *engine_state;
    struct row {
        int compounds, first_kept; // first peak above start + 5 %B that kept its elution %B
        double dwell54_mL;         // extra dwell of the translated system per mm² of section
        int expect;
    };
    const row rows[] = {
        {30, 12, 0, 24},        // 12 + 8, + e (1), + 3e
        {240, 230, 2.187, 235}, // e = 18 → 3: 230 + 3 + round(3 / 1.5)
        {20, 12, 0, 20},        // never beyond the compound count
        {30, 31, 0, 13},        // every peak moved: from peak 1, 1 + 8 + 1 + 3
        // The brackets of the first kept peak, margin 1 (equal dwell volumes): the step, the margin
        // rescaled by the bracket (halves to even), then the margin and the closing widening.
        {250, 210, 0, 210}, // above 200: none, 1 / 6 → 0
        {250, 190, 0, 189}, // above 180: −1, 1 / 5 → 0
        {250, 170, 0, 170}, // above 160: none, 1 / 4 → 0
        {250, 150, 0, 151}, // above 140: +1, 1 / 3 → 0
        {250, 130, 0, 133}, // above 120: +3, 1 / 3 → 0
        {250, 110, 0, 114}, // above 100: +4, 1 / 2 → 0
        {250, 90, 0, 97},   // above 80: +5, + 1, above 75: + 1 / 1.5 → 1
        {250, 70, 0, 78},   // above 60: +6, + 1, above 75: + 1
        {250, 69, 0, 77},   // above 60: +6, + 1 makes 76, above 75: + 1 / 1.5 → 1
        {250, 50, 0, 60},   // above 40: +7, + 1, above 50: + 1.5 → 2
        {250, 41, 0, 52},   // just above 40: +7, + 1, not above 50: + 3
        {250, 42, 0, 53},   // +7, + 1 makes 50, not above 50: + 3
        // A first kept peak on a bracket's edge takes the step of the bracket below it.
        {250, 200, 0, 199}, // above 180: −1, 1 / 5 → 0
        {250, 180, 0, 180}, // above 160: none, 1 / 4 → 0
        {250, 160, 0, 161}, // above 140: +1, 1 / 3 → 0
        {250, 140, 0, 143}, // above 120: +3, 1 / 3 → 0
        {250, 120, 0, 124}, // above 100: +4, 1 / 2 → 0
        {250, 100, 0, 107}, // above 80: +5, + 1, above 75: + 1
        {250, 80, 0, 88},   // above 60: +6, + 1, above 75: + 1
        {250, 60, 0, 70},   // above 40: +7, + 1, above 50: + 2
        {250, 40, 0, 52},   // +8, + 1, not above 50: + 3
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.compounds);
        set_compounds(r.compounds, 0.01);
        for (int i = 1; i <= r.compounds; ++i)
            cs.elution_b[1][i] = i < r.first_kept ? 6 : 50;
        for (int i = 1; i <= r.compounds; ++i)
            cs.elution_b[54][i] = i < r.first_kept ? 9 : 50;
        cs.dwell_volume[54] = r.dwell54_mL;
        calc_translation_indicators();
        EXPECT_EQ(order_ok_peak, r.expect);
    }
}

// An isocratic method none of whose compounds elutes within ten dead times has no early peak beyond
// the first: the first compound stands for them.
TEST_F(TranslationIndicators, IsocraticMethodWithoutEarlyPeaksTakesTheFirst) {
    for (int s : {1, 54})
        lc_test::set_isocratic(s, 40);
    set_compounds(3, 20); // 21, 41 and 61 min; ten dead times are 10 min
    calc_translation_indicators();
    EXPECT_EQ(last_early_peak, 1);
}

TEST_F(TranslationIndicators, IsocraticMethod) {
    common_stuff& cs = *engine_state;
    for (int s : {1, 54})
        lc_test::set_isocratic(s, 40);
    method_table->level_flow[54][1] = 0.5;
    set_compounds(6, 2); // 3, 5, 7, 9, 11, 13 min; ten dead times are 10 min
    for (int i = 1; i <= 6; ++i)
        cs.ret_comp[54][i] = cs.ret_comp[1][i] / 2;
    no_injections = 100;
    isocratic_time = 10;
    calc_translation_indicators();
    EXPECT_EQ(last_early_peak, 4);
    EXPECT_DOUBLE_EQ(solvent_usage_original, 1000);
    EXPECT_DOUBLE_EQ(solvent_usage_translated, 50 * 0.5 / 10 * 100);
    EXPECT_DOUBLE_EQ(translated_isocratic_time, 5);
    // No peak of interest picked: neither it nor the end of the display is set.
    EXPECT_DOUBLE_EQ(org_ret_time, 1000);
    EXPECT_DOUBLE_EQ(display_end_time, 1000);

    // A translated run shorter than a minute keeps two significant digits (to 0.1 min it read 0, and
    // the speed gain had no end): compound 4 at 9 min → 0.0549 min gives 10 × 0.0549 / 9 = 0.061 min.
    cs.ret_comp[54][4] = 0.0549 * 60;
    calc_translation_indicators();
    EXPECT_DOUBLE_EQ(translated_isocratic_time, 0.061);
    EXPECT_DOUBLE_EQ(solvent_usage_translated, 0.061 * 0.5 * 100);
}

// A compound retention time set to 999 or 1000 min is worked out as it is, as any other; only a time
// never set, held as 1000 min, is worked out at 999 min and shows 1000 again. By hand: every compound
// elutes by 6 min and the translation halves the hold-up time (1 → 0.5 min), so a peak that no
// compound follows moves to 0.5 + (t − 1) × 0.5 = t / 2 min. The gradient's top %B reaches the
// detector at 2000 + 1 = 2001 min; an isocratic run ends at the time picked.
TEST_F(TranslationIndicators, ATimeOf999Or1000MinutesIsWorkedOutAsSet) {
    struct row {
        bool isocratic;
        bool set;
        double pick, expect_time, expect_translated, expect_end;
    };
    const row rows[] = {
        {false, true, 998, 998, 499, 2001},      {false, true, 999, 999, 499.5, 2001},
        {false, true, 1000, 1000, 500, 2001},    {false, true, 1001, 1001, 500.5, 2001},
        {false, false, 1000, 1000, 499.5, 1000}, // never set: worked out at 999 min
        {true, true, 999, 999, 499.5, 999},      {true, true, 1000, 1000, 500, 1000},
        {true, false, 1000, 1000, 499.5, 1000},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message() << (r.isocratic ? "isocratic " : "gradient ")
                                          << (r.set ? "set " : "not set ") << r.pick);
        for (int s : {1, 54}) {
            if (r.isocratic)
                lc_test::set_isocratic(s, 40);
            else
                lc_test::set_gradient(s, {{5, 2000}, {95, 2010}});
        }
        halve_every_peak(r.set, r.pick);
        for (int pass = 1; pass <= 2; ++pass) { // a second grading of the same page changes nothing
            calc_translation_indicators();
            EXPECT_DOUBLE_EQ(org_ret_time, r.expect_time);
            EXPECT_EQ(peak_of_interest_unset(), !r.set);
            EXPECT_NEAR(translated_ret_time, r.expect_translated, 1e-9);
            EXPECT_DOUBLE_EQ(display_end_time, r.expect_end);
        }
    }

    // Any time set within the gradient stays as it was set and moves to half of it: a seeded walk.
    for (const std::uint32_t seed : walk_seeds::or_own({50})) {
        std::mt19937 walk(seed);
        std::uniform_real_distribution<double> minutes(1, 2001);
        for (int step = 0; step < 500; ++step) {
            const double t = step % 2 ? minutes(walk) : std::round(minutes(walk));
            set_peak_of_interest(t);
            calc_translation_indicators();
            ASSERT_EQ(org_ret_time, t) << "seed " << seed << ", step " << step;
            ASSERT_NEAR(translated_ret_time, t / 2, 1e-9)
                << "seed " << seed << ", step " << step << ": " << t;
        }
    }

    // A time never set that the gradient's end clamps is set there: it stays when the gradient grows.
    lc_test::set_gradient(1, {{5, 10}, {95, 12}});
    clear_peak_of_interest();
    calc_translation_indicators();
    EXPECT_DOUBLE_EQ(org_ret_time, 10);
    lc_test::set_gradient(1, {{5, 2000}, {95, 2010}});
    calc_translation_indicators();
    EXPECT_DOUBLE_EQ(org_ret_time, 10);
    EXPECT_FALSE(peak_of_interest_unset());
}

// A time not set is worked out at 999 min against the latest time accepted, where the top %B reaches
// the detector (the gradient's first time + 1 min of hold-up time): before 999.5 min it stays not set,
// reads 1000 min and leaves no latest time (1000); before 998.5 min it goes on the gradient's end,
// 997.5 min, and is set there. A set time of 999 or 1000 min is compared as it is. Every compound
// elutes by 6 min and the translation halves the hold-up time, so the peak moves to t / 2 min.
TEST_F(TranslationIndicators, ATimeNotSetIsWorkedOutAt999MinutesAgainstTheLatestTime) {
    struct row {
        bool set;
        double pick, first_time, expect_time;
        bool expect_set;
        double expect_translated, expect_end;
    };
    const row rows[] = {
        {false, 1000, 998.5, 1000, false, 499.5, 1000},
        {false, 1000, 997.5, 997.5, true, 498.75, 998.5},
        {true, 1000, 998.5, 998.5, true, 499.25, 999.5},
        {true, 999, 998.5, 999, true, 499.5, 999.5},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << (r.set ? "set " : "not set ") << r.pick << ", gradient to " << r.first_time);
        for (int s : {1, 54})
            lc_test::set_gradient(s, {{5, r.first_time}, {95, r.first_time + 10}});
        halve_every_peak(r.set, r.pick);
        for (int pass = 1; pass <= 2; ++pass) {
            calc_translation_indicators();
            EXPECT_DOUBLE_EQ(org_ret_time, r.expect_time);
            EXPECT_EQ(peak_of_interest_unset(), !r.expect_set);
            EXPECT_NEAR(translated_ret_time, r.expect_translated, 1e-9);
            EXPECT_DOUBLE_EQ(display_end_time, r.expect_end);
        }
    }
}

// Solvent used by 100 injections of a gradient method, each run to the end of its last ramp: the
// method to be translated at 2 mL/min to 12 min uses 2400 mL, the translation at 0.5 mL/min to 6 min
// uses 300 mL.
TEST_F(TranslationIndicators, SolventUsageOfAGradientRunsToTheEndOfItsLastRamp) {
    lc_test::set_gradient(54, {{5, 5}, {95, 6}, {95, 7.5}});
    method_table->level_flow[1][1] = 2.0;
    method_table->level_flow[54][1] = 0.5;
    set_compounds(5, 1);
    no_injections = 100;
    calc_translation_indicators();
    EXPECT_DOUBLE_EQ(solvent_usage_original, 100 * 2.0 * 12);
    EXPECT_DOUBLE_EQ(solvent_usage_translated, 100 * 0.5 * 6);
}

TEST_F(TranslationIndicators, TranslatedTimeOfThePeakOfInterest) {
    common_stuff& cs = *engine_state;
    set_compounds(5, 1); // 2, 3, 4, 5, 6 min
    method_table->level_dead_time[54][1] = 0.5;
    for (int i = 1; i <= 5; ++i)
        cs.ret_comp[54][i] = cs.ret_comp[1][i] / 2;
    struct row {
        double pick, expect;
    };
    const row rows[] = {
        {3.5, 1.75}, // between compounds 2 and 3
        {1.5, 0.75}, // before compound 1: the retention beyond t0 scaled by compound 1's
        {7.0, 3.5},  // beyond the last compound: compounds 4 and 5 extrapolated
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pick);
        cs.ret_comp[1][6] = cs.ret_comp[54][6] = std::numeric_limits<double>::quiet_NaN(); // not a compound
        org_ret_time = r.pick;
        calc_translation_indicators();
        EXPECT_NEAR(translated_ret_time, r.expect, 1e-12);
    }
}

// A peak of interest that no compound follows, and any peak of an isocratic method, moves with the
// method: the dead time 1 → 0.5 min, the retention factor by the ratio of the p values. Compounds 1 to 5
// at 2 … 6 min; compound 5 elutes with compound 4 where told.
TEST_F(TranslationIndicators, APeakNoCompoundFollowsMovesWithTheMethod) {
    common_stuff& cs = *engine_state;
    struct row {
        const char* what;
        bool isocratic, last_two_together;
        double p54, pick, expect;
    };
    const row rows[] = {
        {"last two compounds co-elute", false, true, 0.63, 7, 0.5 + 6 * 0.5},
        {"last two compounds move apart", false, false, 0.63, 7, 0.5 + 6 * 0.5},
        {"isocratic, a column of twice the p value", true, false, 1.26, 3.5, 0.5 + 2.5 * 0.5 * 2},
        {"isocratic beyond the compounds", true, false, 0.63, 7, 0.5 + 6 * 0.5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        set_compounds(5, 1);
        method_table->level_dead_time[54][1] = 0.5;
        // The translated compounds move apart at the end (4 → 2.5 min, 5 → 3.5 min): extrapolating
        // them would put the pick at 4.5 min.
        for (int i = 1; i <= 5; ++i)
            cs.ret_comp[54][i] = cs.ret_comp[1][i] / 2 + (i == 5 ? 30 : 0);
        if (r.last_two_together) {
            cs.ret_comp[1][5] = cs.ret_comp[1][4];
            cs.ret_comp[54][5] = cs.ret_comp[54][4];
        }
        for (int s : {1, 54}) {
            if (r.isocratic)
                lc_test::set_isocratic(s, 50);
            else
                lc_test::set_gradient(s, {{5, 10}, {95, 12}, {95, 15}});
        }
        cs.p_value[1] = 0.63;
        cs.p_value[54] = r.p54;
        cs.ret_comp[1][6] = cs.ret_comp[54][6] = std::numeric_limits<double>::quiet_NaN(); // not a compound
        org_ret_time = r.pick;
        calc_translation_indicators();
        EXPECT_NEAR(translated_ret_time, r.expect, 1e-12);
    }
}

// Late compounds around the peak of interest (12.9 min): the one before it, itself and the one after
// it are continued from the two regular compounds before them (0.035 min apart), in both methods, so
// that the peak keeps 12.9 min. Without the continuation the translation's late compound at 15 min
// would carry it to 770/60 + 0.4 x 130/60 = 13.7 min. The continuation serves the peak of interest
// only: every compound keeps its simulated time (the peak table shows those), and a second pass over
// the same simulation, as a refresh or a reopened save makes, reads the same time. (The continued
// times were once written over the compounds' own, and a later pass found another bracket.)
TEST_F(TranslationIndicators, LateCompoundContinuationCarriesThePeakOfInterestAndKeepsEveryCompound) {
    common_stuff& cs = *engine_state;
    set_compounds(300, 0.035);
    for (int s : {1, 54}) {
        cs.ret_comp[s][297] = 770; // 12.83 min, before the peak of interest
        cs.ret_comp[s][298] = 780; // 13 min, the first after it
        cs.ret_comp[s][300] = 900;
    }
    cs.ret_comp[54][298] = 900; // the translation's first compound after it, 15 min
    org_ret_time = 12.9;
    for (int pass : {1, 2}) {
        SCOPED_TRACE(pass);
        calc_translation_indicators();
        EXPECT_NEAR(translated_ret_time, 12.9, 1e-9);
        EXPECT_EQ(cs.ret_comp[1][297], 770);
        EXPECT_EQ(cs.ret_comp[1][298], 780);
        EXPECT_NEAR(cs.ret_comp[1][299], 60 * (1 + 0.035 * 299), 1e-9);
        EXPECT_EQ(cs.ret_comp[54][297], 770);
        EXPECT_EQ(cs.ret_comp[54][298], 900);
        EXPECT_EQ(cs.ret_comp[1][300], 900);
        EXPECT_EQ(cs.ret_comp[54][300], 900);
    }
}

// A late straggler at 12.83 min after a list that ends at 11.5 min: the continuation stays inside the
// compound list, and the peak of interest, which no compound follows, keeps 12.9 min at equal dead
// times and p values; the straggler keeps its time.
TEST_F(TranslationIndicators, LateCompoundContinuationStaysInsideTheCompoundList) {
    common_stuff& cs = *engine_state;
    set_compounds(300, 0.035);                        // up to 11.5 min
    cs.ret_comp[1][300] = cs.ret_comp[54][300] = 770; // a late straggler, 12.83 min
    org_ret_time = 12.9;
    calc_translation_indicators();
    EXPECT_EQ(cs.ret_comp[1][300], 770);
    EXPECT_EQ(cs.ret_comp[54][300], 770);
    EXPECT_TRUE(std::isfinite(translated_ret_time));
    EXPECT_NEAR(translated_ret_time, 12.9, 1e-9);
}

} // namespace

// The reference peak is the last peak resolved in both methods that elutes in the first half of the
// gradient's %B range: 5 to 95 %B puts the middle at 50 %B, which peak 22 (6 + 2 x 22 = 50 %B) still
// reaches and peak 23 (52 %B) passes; a peak without resolution in the translation is passed over.
TEST_F(TranslationIndicators, ReferencePeakIsTheLastResolvedPeakOfTheFirstHalfOfTheGradient) {
    common_stuff& cs = *engine_state;
    set_compounds(25, 0.2);
    calc_translation_indicators();
    EXPECT_EQ(reference_peak, 22);
    cs.resolution[54][22] = 0;
    calc_translation_indicators();
    EXPECT_EQ(reference_peak, 21);
}

// Late compounds are continued only past fifteen compounds: when the first compound after the peak of
// interest (12.9 min) is the 15th, the peak is placed between the late compounds as simulated, the
// translation's at 12.83 and 15 min: 770/60 + (774 - 770)/(780 - 770) x (900 - 770)/60 = 13.7 min;
// when it is the 16th, the late compounds are continued from the two regular ones before them in both
// methods, and the peak keeps 12.9 min.
TEST_F(TranslationIndicators, LateCompoundContinuationStartsPastFifteenCompounds) {
    common_stuff& cs = *engine_state;
    for (int first_after : {15, 16}) {
        SCOPED_TRACE(first_after);
        set_compounds(20, 0.035);
        for (int s : {1, 54})
            cs.ret_comp[s][first_after - 1] = 770; // 12.83 min, before the peak of interest
        cs.ret_comp[1][first_after] = 780;         // 13 min
        cs.ret_comp[54][first_after] = 900;        // 15 min
        org_ret_time = 12.9;
        calc_translation_indicators();
        EXPECT_NEAR(translated_ret_time, first_after == 15 ? 13.7 : 12.9, 1e-9);
        EXPECT_EQ(cs.ret_comp[54][first_after], 900);
    }
}

namespace {

// A compound the library simulation holds at 1000 min (60000 s) has not eluted and brackets no peak of
// interest: the peak then moves with the method's own scale, the dead time 1 → 0.5 min at equal p
// values. Compounds 1 to 5 at 2 … 6 min, the translation at half those times.
// - compounds 4 and 5 held in the translation, the pick at 4.5 min between compounds 3 and 4:
//   0.5 + 3.5 × 0.5 = 2.25 min (interpolated to the held time it read 2 + 0.5 × 998 = 501 min);
// - compound 5 held in the original, the pick at 5.5 min: 0.5 + 4.5 × 0.5 = 2.75 min.
TEST_F(TranslationIndicators, ACompoundHeldAtTheElutionMarkBracketsNoPeakOfInterest) {
    common_stuff& cs = *engine_state;
    struct row {
        const char* what;
        int held_slot, first_held;
        double pick, expect;
    };
    const row rows[] = {{"held in the translation", 54, 4, 4.5, 2.25},
                        {"held in the original", 1, 5, 5.5, 2.75}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        cs.lib_active = true;
        set_compounds(5, 1);
        method_table->level_dead_time[54][1] = 0.5;
        cs.p_value[1] = cs.p_value[54] = 0.63;
        for (int i = 1; i <= 5; ++i)
            cs.ret_comp[54][i] = cs.ret_comp[1][i] / 2;
        for (int i = r.first_held; i <= 5; ++i)
            cs.ret_comp[r.held_slot][i] = 60000;
        org_ret_time = r.pick;
        calc_translation_indicators();
        EXPECT_NEAR(translated_ret_time, r.expect, 1e-12);
    }
}

// Twenty compounds, the 17th and 18th late (12.83 and 13 min) around the peak of interest at 12.9 min,
// every one held at the mark in the translation. The late compounds were continued in place: the
// first pass read 1000 min from the held times, the next one, finding the continued times, 6.45 min,
// so the page and the reopened save disagreed. Each pass now reads the method's own scale,
// 0.5 + (12.9 − 1) × 0.5 = 6.45 min, and the times stay as simulated.
TEST_F(TranslationIndicators, EveryPassReadsTheSameTimeWhenTheTranslationHoldsEveryCompound) {
    common_stuff& cs = *engine_state;
    cs.lib_active = true;
    set_compounds(20, 0.035);
    cs.ret_comp[1][17] = 770;
    cs.ret_comp[1][18] = 780;
    for (int i = 1; i <= 20; ++i)
        cs.ret_comp[54][i] = 60000;
    method_table->level_dead_time[54][1] = 0.5;
    cs.p_value[1] = cs.p_value[54] = 0.63;
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        org_ret_time = 12.9;
        calc_translation_indicators();
        EXPECT_NEAR(translated_ret_time, 6.45, 1e-12);
        EXPECT_EQ(cs.ret_comp[1][17], 770);
        EXPECT_EQ(cs.ret_comp[54][17], 60000);
    }
}

// An isocratic translation whose last early peak (compound 4, 9 min) is held at the mark: the run
// scales by the method's own scale, 10 min × 0.5 = 5 min, not by 9 min over the 1000 min held
// (10 × 1000 / 9 = 1111.1 min).
TEST_F(TranslationIndicators, AnIsocraticRunDoesNotScaleByAHeldPeak) {
    common_stuff& cs = *engine_state;
    cs.lib_active = true;
    for (int s : {1, 54})
        lc_test::set_isocratic(s, 40);
    set_compounds(6, 2); // 3, 5, 7, 9, 11, 13 min; ten dead times are 10 min
    method_table->level_dead_time[54][1] = 0.5;
    cs.p_value[1] = cs.p_value[54] = 0.63;
    for (int i = 4; i <= 6; ++i)
        cs.ret_comp[54][i] = 60000;
    no_injections = 100;
    isocratic_time = 10;
    calc_translation_indicators();
    EXPECT_EQ(last_early_peak, 4);
    EXPECT_DOUBLE_EQ(translated_isocratic_time, 5);
    EXPECT_DOUBLE_EQ(solvent_usage_translated, 5 * 1.0 * 100);
}

} // namespace

namespace {

// The order check reads only peaks that eluted in both methods. Forty compounds at 1.25 … 11 min and
// 8 … 86 %B; in the rows that move them, compounds 1 to 4 elute 1.5 %B later in the translation.
// As in SeverityFromEarlyPeaksThatMoveInElutionB, the order then holds from peak 5 + 8 + 1 + 3 = 17,
// at 40 %B, beyond a quarter of the 90 %B span: severity 3.
// - compound 17 on held at the mark (60000 s) in the translation or in the original: the order-safe
//   peak lies past every peak that elutes in both, the last of them (16) stands for it, and the order
//   may change throughout the gradient: severity 4, from no held peak's %B. The check read peaks that
//   elute: it is made (it was called impossible);
// - compound 17 alone held in the translation: the order holds from peak 18, at 42 %B, 37 %B above
//   the start, beyond a quarter of the span: severity 3;
// - compound 5 on held in the translation: the widened order-safe peak 1 + 8 + 1 + 3 = 13 is held, the
//   last peak eluted in both is the moving peak 4: the order may change throughout, severity 4;
// - held from compound 18 on: peak 17 eluted in both, severity 3 as before;
// - the four moving compounds held in the translation: they take no part, the rest kept their %B,
//   no risk and severity 0 (before, they were the risk: 1 and 3);
// - every compound held in the translation, none moved: no peak eluted, the order cannot be checked,
//   severity 4 (before, 0 from the held peaks' %B: an excellent translation).
TEST_F(TranslationIndicators, APeakHeldAtTheElutionMarkTakesNoPartInTheOrderCheck) {
    common_stuff& cs = *engine_state;
    struct row {
        const char* what;
        bool moved;
        int held_slot, first_held, last_held;
        int risk, ok;
        bool not_checked, past_eluted;
        int severity;
    };
    const row rows[] = {
        {"nothing held", true, 54, 41, 40, 1, 17, false, false, 3},
        {"order-safe peak on held in the translation", true, 54, 17, 40, 1, 16, false, true, 4},
        {"order-safe peak on held in the original", true, 1, 17, 40, 1, 16, false, true, 4},
        {"order-safe peak alone held in the translation", true, 54, 17, 17, 1, 18, false, false, 3},
        {"only the moving peaks elute in the translation", true, 54, 5, 40, 1, 4, false, true, 4},
        {"held after the order-safe peak", true, 54, 18, 40, 1, 17, false, false, 3},
        {"moving peaks held in the translation", true, 54, 1, 4, 0, 17, false, false, 0},
        {"every peak held in the translation", false, 54, 1, 40, 0, 13, true, false, 4},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        cs.lib_active = true;
        set_compounds(40, 0.25);
        if (r.moved)
            for (int i = 1; i <= 4; ++i)
                cs.elution_b[54][i] += 1.5;
        for (int i = r.first_held; i <= r.last_held; ++i)
            cs.ret_comp[r.held_slot][i] = 60000;
        calc_translation_indicators();
        EXPECT_EQ(order_risk_peak, r.risk);
        EXPECT_EQ(order_ok_peak, r.ok);
        EXPECT_EQ(order_not_checked, r.not_checked);
        EXPECT_EQ(order_past_eluted, r.past_eluted);
        EXPECT_EQ(translation_quality, r.severity);
    }
}

// An isocratic method keeps its order whatever it holds: every compound held in the translation still
// grades 0, and the check is not called impossible.
TEST_F(TranslationIndicators, AnIsocraticMethodHoldingEveryPeakKeepsItsOrder) {
    common_stuff& cs = *engine_state;
    cs.lib_active = true;
    for (int s : {1, 54})
        lc_test::set_isocratic(s, 40);
    set_compounds(6, 2);
    for (int i = 1; i <= 6; ++i)
        cs.ret_comp[54][i] = 60000;
    calc_translation_indicators();
    EXPECT_FALSE(order_not_checked);
    EXPECT_EQ(translation_quality, 0);
}

} // namespace
