// Simulated chromatogram traces: which peaks are labelled and how high, the peak shape on the grid of
// 2000 points, the translator layout's %B axis and last peak, and the label texts of every choice.
#include "result_fixture.h"

#include "results/chrom_trace.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using results::peak_heights;
using results::source_trace;

namespace {

double trace_sum(const results::chrom_trace_set& set) {
    double sum = 0;
    for (int i = 1; i <= results::trace_points; ++i)
        sum += set.trace_y[i];
    return sum;
}

} // namespace

// A gradient labels at most the peaks that stand far enough apart in elution %B; an isocratic method
// every peak of its range. The heights run 200, 600, 300, 700, 400, 800, 500, 1000, then 60.
TEST_F(ResultTest, LabelledPeaksTakeTheHeightCycleInElutionOrder) {
    struct Case {
        const char* name;
        bool gradient;
        std::vector<double> elution_b; // compounds 1..n, eluting in this order
        std::vector<double> heights;   // compounds 0..n
    };
    const Case cases[] = {
        {"gradient 0 to 100 %B: eight peaks, the ninth too close to the end",
         true,
         {5, 12, 21, 32, 45, 60, 77, 95.5, 97},
         {0, 200, 600, 300, 700, 400, 800, 500, 1000, 0}},
        {"gradient: a peak 2 %B after a labelled one is passed over", true, {5, 7, 12}, {0, 200, 0, 600}},
        {"isocratic, compounds 1..10 in range: the hold-up peak first, then the cycle into 60",
         false,
         {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
         {200, 600, 300, 700, 400, 800, 500, 1000, 60, 60, 60, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_levels(c.gradient ? std::initializer_list<double>{0, 100} : std::initializer_list<double>{50});
        common_stuff& cs = *engine_state;
        cs.comp_no[1] = static_cast<int>(c.elution_b.size());
        for (int i = 1; i <= cs.comp_no[1]; ++i) {
            cs.ret_comp[1][i] = 60.0 * i;
            cs.width_comp[1][i] = 3;
            cs.elution_b[1][i] = c.elution_b[static_cast<std::size_t>(i - 1)];
        }
        sort_elution_order(1);
        gradient_low_b = 0;
        gradient_high_b = 100;
        results::display_first_peak = 1;
        last_early_peak = 10;
        results::display_end = 20;
        results::build_chrom_trace(source_trace, 1, 0);
        for (int i = 0; i <= cs.comp_no[1]; ++i)
            EXPECT_EQ(peak_heights[i], c.heights[static_cast<std::size_t>(i)]) << "compound " << i;
    }
}

// The label spacing counts from the gradient's own %B range, and an isocratic method labels only the
// compounds of its display range.
// 20 to 60 %B: W = 40, a peak stands free when L + 0.8 (C - 1) < e - 1.6 and e + 1.6 < 60, L the
// last labelled %B (20 at first). 20 and 21 %B are too close to the start, 58.5 to the end.
// Isocratic, range compounds 2 to 3: the hold-up peak and those two.
TEST_F(ResultTest, LabelledPeaksKeepToTheRangeOfTheDisplay) {
    struct Case {
        const char* name;
        bool gradient;
        double low_b, high_b;
        int first, last;
        std::vector<double> heights; // compounds 0..6
    };
    const Case cases[] = {
        {"gradient 20 to 60 %B", true, 20, 60, 1, 10, {0, 0, 200, 600, 300, 700, 0}},
        {"isocratic, compounds 2 and 3 in range", false, 0, 100, 2, 3, {200, 0, 600, 300, 0, 0, 0}},
    };
    const double elution_b[] = {20, 21, 22, 30, 40, 55, 58.5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_levels(c.gradient ? std::initializer_list<double>{20, 60} : std::initializer_list<double>{50});
        common_stuff& cs = *engine_state;
        cs.comp_no[1] = 6;
        for (int i = 0; i <= 6; ++i) {
            cs.ret_comp[1][i] = 60.0 * i;
            cs.width_comp[1][i] = 3;
            cs.elution_b[1][i] = elution_b[i];
        }
        sort_elution_order(1);
        gradient_low_b = c.low_b;
        gradient_high_b = c.high_b;
        results::display_first_peak = c.first;
        last_early_peak = c.last;
        results::display_end = 20;
        results::build_chrom_trace(source_trace, 1, 0);
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(peak_heights[i], c.heights[static_cast<std::size_t>(i)]) << "compound " << i;
    }
}

// One peak of 600 on a grid of 1 s per point: apex at Round(t / E + 0.5), the flanks from the profile
// table interpolated between samples every 1.4 w / 136 s, nothing beyond the half-width, and an apex
// at the edge of the grid without flanks.
TEST_F(ResultTest, PeakShapeFollowsTheProfileTable) {
    set_levels({50});
    common_stuff& cs = *engine_state;
    time_unit_factor = 1;
    results::display_end = 2000; // seconds: E = 1 s per point
    last_early_peak = 1;
    cs.ret_comp[1][0] = -1000; // the hold-up peak off the grid
    cs.comp_no[1] = 1;
    cs.porder[1][1] = 1;
    cs.width_comp[1][1] = 200; // half-width 140 points
    cs.ret_comp[1][1] = 1000;
    results::build_chrom_trace(source_trace, 1, 0);
    ASSERT_EQ(peak_heights[1], 600);
    const struct {
        int point;
        double value;
    } points[] = {
        {1000, 600},               // apex: Round(1000.5) = 1000
        {1001, 599.4171428571428}, // offset 1: between the apex and the first sample
        {999, 599.4171428571428},
        {1003, 597.9771428571429},  // offset 3: between samples 1 and 2
        {1139, 0.2365714285714281}, // last offset inside the half-width
        {1140, 0},
        {860, 0},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.point);
        EXPECT_NEAR(source_trace.trace_y[p.point], p.value, 1e-9);
    }
    // The label stands above the apex by 3 % of the tallest peak: 600 + 18.
    EXPECT_DOUBLE_EQ(source_trace.label_y[1], 618);

    const struct {
        double ret_s;
        int apex; // 0: off the grid
        bool flanks;
    } apexes[] = {{1001, 1002, true}, {0.6, 1, false}, {2000, 2000, false}, {2001, 0, false}};
    cs.width_comp[1][1] = 10;
    for (const auto& a : apexes) {
        SCOPED_TRACE(a.ret_s);
        cs.ret_comp[1][1] = a.ret_s;
        results::build_chrom_trace(source_trace, 1, 0);
        if (a.apex == 0) {
            EXPECT_EQ(trace_sum(source_trace), 0);
            continue;
        }
        EXPECT_EQ(source_trace.trace_y[a.apex], 600);
        EXPECT_EQ(trace_sum(source_trace) > 600, a.flanks);
    }

    // A trace that starts at 1000 s spreads 1000 to 2000 s over the grid, 0.5 s a point: a peak at
    // 1500 s stands at point Round(1000.5) = 1000.
    cs.ret_comp[1][1] = 1500;
    results::build_chrom_trace(source_trace, 1, 1000);
    EXPECT_EQ(source_trace.trace_y[1000], 600);
    EXPECT_EQ(source_trace.trace_y[1500], 0);
}

// In the translator's %B view the peaks stand at elution %B x 60 with width 3, and the slot keeps its
// retention times; the last peak is not drawn and its label leaves room 1.15 x the tallest peak high.
TEST_F(ResultTest, TranslatorLayoutDrawsAgainstElutionPercentB) {
    translator_view = elution_b_view = true;
    set_levels({0, 100});
    set_compounds(1, {{100, 20, 10}, {200, 20, 30}, {300, 20, 60}, {400, 20, 90}});
    common_stuff& cs = *engine_state;
    cs.elution_b[1][0] = 0; // the hold-up peak at the starting %B
    gradient_low_b = 0;
    gradient_high_b = 100;
    results::display_end = 100; // %B: E = 3 %B-seconds per point
    results::build_chrom_trace(source_trace, 1, 0);

    EXPECT_EQ(peak_heights[1], 200);
    EXPECT_EQ(peak_heights[3], 300);
    EXPECT_EQ(peak_heights[4], 0) << "the last peak is not drawn";
    EXPECT_DOUBLE_EQ(source_trace.label_y[4], 1.15 * 700);
    EXPECT_DOUBLE_EQ(source_trace.trace_y[200], 200) << "10 %B = 600 %B-s at point 200, one point wide";
    EXPECT_DOUBLE_EQ(source_trace.trace_y[1800], 0);
    EXPECT_NEAR(source_trace.label_x[0], 2000 * 0.0001 / 100 / 60, 1e-15) << "0 %B moves to B1 + 0.0001";
    EXPECT_DOUBLE_EQ(cs.ret_comp[1][2], 200);
    EXPECT_DOUBLE_EQ(cs.width_comp[1][2], 20);
}

// The translation's band measured while the original draws no peak (every compound held at the mark,
// 60000 s): the measuring takes the translation's heights and band as values and leaves the original's
// trace as the chart built it. The translation's peaks at 10, 30, 60 and 90 %B, one point wide (3
// %B-seconds a point, width 3): 200, 600, 300, and the last not drawn, its label room 1.15 × 700 = 805
// above the baseline, higher than any peak's label (600 + 0.03 × 700 = 621).
TEST_F(ResultTest, MeasuringTheTranslationLeavesTheOriginalsTrace) {
    translator_view = elution_b_view = true;
    set_levels({0, 100});
    set_compounds(1, {{60000, 20, 10}, {60000, 20, 30}, {60000, 20, 60}, {60000, 20, 90}});
    set_compounds(54, {{100, 20, 10}, {200, 20, 30}, {300, 20, 60}, {400, 20, 90}});
    common_stuff& cs = *engine_state;
    cs.elution_b[1][0] = cs.elution_b[54][0] = 0;
    gradient_low_b = 0;
    gradient_high_b = 100;
    results::display_end = 100;
    results::build_chrom_trace(source_trace, 1, 0);
    const max_comp_reals original = peak_heights;
    const int last_compound = results::current_peak;
    const double running_max = results::chart_max_value;
    results::translated_trace.label_y[1] = -1; // nothing measured lands in the chart's translated trace

    const results::trace_measure m = results::measure_chrom_trace(54, 2, 0);
    const double heights[] = {0, 200, 600, 300, 0};
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(m.heights[i], heights[i]) << "compound " << i;
    EXPECT_DOUBLE_EQ(m.band, 805);

    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(peak_heights[i], 0) << "the original draws no peak: compound " << i;
    EXPECT_EQ(peak_heights, original);
    EXPECT_EQ(results::current_peak, last_compound);
    EXPECT_EQ(results::chart_max_value, running_max);
    EXPECT_EQ(results::translated_trace.label_y[1], -1);
    EXPECT_EQ(column_slot, 1);
    EXPECT_DOUBLE_EQ(cs.ret_comp[54][2], 200) << "the translation keeps its retention times";
}

// In the translator's time view the isocratic original is stretched by the ratio of the two methods'
// last peaks, so that both end together; the translation is drawn on its own time scale. With 1 s per
// point and a ratio of 0.5 a peak at 500 s stands at point 1000 below and at point 500 above.
TEST_F(ResultTest, TranslatorTimeViewStretchesOnlyTheOriginal) {
    translator_view = true;
    set_levels({50});
    time_unit_factor = 1;
    results::display_end = 2000;
    results::iso_time_ratio = 0.5;
    last_early_peak = 2;
    set_both({{500, 1, 50}, {900, 1, 50}}); // the second, last peak is not drawn
    common_stuff& cs = *engine_state;
    for (int s : {1, 54})
        cs.ret_comp[s][0] = -1000;
    results::build_chrom_trace(source_trace, 1, 0);
    EXPECT_EQ(source_trace.trace_y[1000], 600);
    EXPECT_EQ(source_trace.trace_y[500], 0);

    column_slot = 54;
    results::chart_max_value = 0;
    results::build_chrom_trace(results::translated_trace, 2, 0);
    EXPECT_EQ(results::translated_trace.trace_y[500], 600);
    EXPECT_EQ(results::translated_trace.trace_y[1000], 0);
}

// A compound without model data draws no peak; its label position stays at the left edge.
TEST_F(ResultTest, CompoundWithoutModelDataDrawsNoPeak) {
    set_levels({50});
    set_compounds(1, {{600, 30, 0}, {900, 30, 0}});
    common_stuff& cs = *engine_state;
    cs.ret_comp[1][0] = -1000;
    cs.bk[1][2] = -100;
    last_early_peak = 2;
    results::display_end = 2000.0 / 60;
    results::build_chrom_trace(source_trace, 1, 0);
    EXPECT_DOUBLE_EQ(source_trace.label_x[2], 0);
    EXPECT_DOUBLE_EQ(source_trace.trace_y[900], 0);
    EXPECT_GT(source_trace.trace_y[600], 0);
}

TEST_F(ResultTest, LabelTextsOfEveryChoice) {
    common_stuff& cs = *engine_state;
    cs.comp_name[1][1] = "uracil";
    cs.width_comp[1][1] = 6;
    cs.elution_b[1][1] = 41.25;
    cs.final_k_value[1][1] = 2.5;
    cs.resolution[1][1] = 1.25;
    struct Case {
        const char* name;
        bool* flag; // nullptr: no choice
        int time_unit;
        double ret_s;
        const char* text;
    };
    const Case cases[] = {
        {"rank", nullptr, 60, 30, "3"},
        {"resolution, 1 decimal in 4", &results::label_by_rs, 60, 30, " 1.3"},
        {"retention factor, 2 decimals in 5", &results::label_by_k, 60, 30, " 2.50"},
        {"time below 1 min, 2 decimals", &time_label_mode, 60, 30, " 0.50 min"},
        {"time, 1 decimal", &time_label_mode, 60, 754, " 12.6 min"},
        {"time in seconds still says min", &time_label_mode, 1, 30, " 30.0 min"},
        {"half-height width in minutes", &width_label_mode, 60, 30, "0.059"},
        {"half-height width in seconds", &width_label_mode, 1, 30, "3.531"},
        {"elution %B", &results::label_by_elution_b, 60, 30, " 41.3 %B"},
        {"name", &results::label_by_name, 60, 30, "uracil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        time_unit_factor = c.time_unit;
        cs.ret_comp[1][1] = c.ret_s;
        if (c.flag)
            *c.flag = true;
        EXPECT_EQ(results::peak_label_text(1, 1, 3), c.text);
        if (c.flag)
            *c.flag = false;
    }
    time_label_mode = width_label_mode = true;
    EXPECT_EQ(results::peak_label_text(1, 1, 3), "0.059") << "the width, later in the order, wins";
}

// A source peak without height has no label, nor has its translated peak.
TEST_F(ResultTest, TranslatedPeaksAreLabelledWhereTheSourceIs) {
    set_both({{60, 3, 10}, {120, 3, 20}});
    peak_heights[1] = 0.5;
    peak_heights[2] = 200;
    results::build_peak_labels(1);
    results::build_peak_labels(54);
    EXPECT_EQ(results::source_label_texts[0], "  ");
    EXPECT_EQ(results::source_label_texts[1], "  ");
    EXPECT_EQ(results::source_label_texts[2], "2");
    EXPECT_EQ(results::translated_label_texts[1], "  ");
    EXPECT_EQ(results::translated_label_texts[2], "2");
}

// Two-dimensional GC draws points of the two retention times and no signal; a %B view switched on at
// the same time leaves the retention times as they were.
TEST_F(ResultTest, TwoDimensionalRunKeepsItsRetentionTimes) {
    translator_view = elution_b_view = true;
    engine_state->gcxgc = true;
    set_levels({0, 100});
    set_compounds(1, {{100, 3, 10}, {200, 3, 30}});
    set_compounds(2, {{4, 1, 0}, {6, 1, 0}});
    results::display_end = 100;
    results::build_chrom_trace(source_trace, 1, 0);
    EXPECT_DOUBLE_EQ(source_trace.label_y[2], 6) << "second-dimension time";
    EXPECT_EQ(trace_sum(source_trace), 0);
    EXPECT_DOUBLE_EQ(engine_state->ret_comp[1][2], 200);
    EXPECT_DOUBLE_EQ(engine_state->width_comp[1][2], 3);
}
