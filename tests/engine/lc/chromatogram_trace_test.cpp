// The simulated chromatogram of the result chart, without a window: the peak shape on the grid, the
// labelled peaks of a gradient, the translation drawn above the first trace, the elution %B view of
// the translator and the two-dimensional GC points.
#include "lc_test_support.h"

#include "lc/chromatogram_trace.h"

#include <memory>
#include <string>

namespace lc_test {
namespace {

class chromatogram_trace_test : public lc_engine_test {
protected:
    void SetUp() override {
        lc_engine_test::SetUp();
        set = std::make_unique<chrom_trace_set>();
    }
    // Compounds 1..n of slot 1 in elution order, each at retention time t (s), width w (s) and
    // elution %B e; the hold-up peak off the grid.
    static void peaks(std::initializer_list<std::array<double, 3>> list) {
        common_stuff& cs = *engine_state;
        cs.ret_comp[1][0] = -1000;
        cs.width_comp[1][0] = 1;
        int c = 0;
        for (const auto& [t, w, e] : list) {
            ++c;
            cs.ret_comp[1][c] = t;
            cs.width_comp[1][c] = w;
            cs.elution_b[1][c] = e;
            cs.porder[1][c] = c;
        }
        cs.comp_no[1] = c;
    }
    void build(const trace_view& view) { build_chrom_trace(*set, view, heights, max_value, current, labels); }

    std::unique_ptr<chrom_trace_set> set;
    per_compound0<double> heights{};
    double max_value = 0;
    int current = 0;
    per_compound0<std::string> labels;
};

// An isocratic view of 2000 s at 1 s a point. A peak of base width 68 / 0.7 s has a half-width of
// 68 points and a profile sample every 0.7 w / 68 = 1 s, so the flank at K points from the apex is the
// profile's K-th value; the hold-up peak takes the first height of the cycle (200), the peak the
// second (600).
TEST_F(chromatogram_trace_test, APeakFollowsTheProfileOutToItsHalfWidth) {
    common_stuff& cs = *engine_state;
    cs.isocratic[1] = true;
    peaks({{1000, 68 / 0.7, 40}});
    trace_view view;
    view.time_unit_factor = 1;
    view.end = 2000;
    view.last_early_peak = 1;
    build(view);
    EXPECT_EQ(heights[0], 200);
    EXPECT_EQ(heights[1], 600);
    // Apex at Round(1000 / 1 + 0.5) = 1000 (halves to even).
    EXPECT_DOUBLE_EQ(set->trace_y[1000], 600);
    struct row {
        int K;
        double profile;
    };
    constexpr row rows[] = {{1, 0.998}, {10, 0.887}, {34, 0.242}, {67, 0.0006}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.K);
        EXPECT_NEAR(set->trace_y[1000 + r.K], 600 * r.profile, 1e-9);
        EXPECT_NEAR(set->trace_y[1000 - r.K], 600 * r.profile, 1e-9);
    }
    EXPECT_EQ(set->trace_y[1000 + 68], 0) << "nothing beyond the half-width";
    EXPECT_EQ(set->trace_y[1000 - 68], 0);
    EXPECT_EQ(set->trace_x[1], 1);
    EXPECT_EQ(set->trace_x[2000], 2000);
    // The label stands at point 1000, 3 % of the highest signal (600) above the apex; the running
    // maximum ends on it.
    EXPECT_DOUBLE_EQ(set->label_x[1], 1000);
    EXPECT_DOUBLE_EQ(set->label_y[1], 618);
    EXPECT_DOUBLE_EQ(max_value, 618);
    // The hold-up peak's label keeps 5 % of the highest peak above its height: 200 + 30.
    EXPECT_DOUBLE_EQ(set->label_y[0], 230);
    EXPECT_EQ(current, 1);

    // The translation is drawn above the first trace: 1.15 times the maximum it found.
    max_value = 618;
    view.kind = 2;
    build(view);
    EXPECT_NEAR(set->trace_y[1], 1.15 * 618, 1e-12);
    EXPECT_NEAR(set->trace_y[1000], 1.15 * 618 + 600, 1e-12);
}

// A gradient from 0 to 100 %B: a peak is labelled when its elution %B lies more than 4 %B beyond
// the last labelled one plus 2 %B for each label so far, and more than 4 %B before the top.
TEST_F(chromatogram_trace_test, AGradientLabelsPeaksThatStandApartInElutionB) {
    common_stuff& cs = *engine_state;
    cs.gradient[1] = true;
    cs.isocratic[1] = false;
    // Elution at 10 %B: labelled (200); 14: within 10 + 2 + 4; 20: labelled (600); 98: within 4 %B of
    // the top. The hold-up peak (0 %B) lies within 4 %B of the start.
    peaks({{60, 3, 10}, {120, 3, 14}, {180, 3, 20}, {240, 3, 98}});
    trace_view view;
    view.end = 10;
    view.gradient_high_b = 100;
    build(view);
    const double expect[] = {0, 200, 0, 600, 0};
    for (int c = 0; c <= 4; ++c)
        EXPECT_EQ(heights[c], expect[c]) << "compound " << c;
}

// The translator's elution %B view places each peak at its elution %B (x 60 s) with width 3, the last
// peak undrawn, and gives the slot back its times and widths.
TEST_F(chromatogram_trace_test, TheElutionBViewPlacesPeaksAtTheirBAndPutsTheTimesBack) {
    common_stuff& cs = *engine_state;
    cs.gradient[1] = true;
    cs.isocratic[1] = false;
    peaks({{300, 12, 30}, {600, 14, 60}});
    trace_view view;
    view.translator_view = true;
    view.elution_b_view = true;
    view.end = 100; // %B
    view.gradient_high_b = 100;
    build(view);
    // %B 30 of an axis of 100 %B: point 2000 x 30 / 100 = 600.
    EXPECT_DOUBLE_EQ(set->label_x[1], 600);
    EXPECT_DOUBLE_EQ(set->label_x[2], 1200);
    EXPECT_EQ(heights[1], 200);
    EXPECT_EQ(heights[2], 0) << "the last peak of the translator layout is not drawn";
    EXPECT_EQ(cs.ret_comp[1][1], 300);
    EXPECT_EQ(cs.width_comp[1][2], 14);
}

// Two-dimensional GC: each compound is a point of its retention times on the two columns, labelled
// with its number; no signal is drawn.
TEST_F(chromatogram_trace_test, TwoDimensionalGcDrawsPointsOfBothRetentionTimes) {
    common_stuff& cs = *engine_state;
    cs.gcxgc = true;
    peaks({{600, 3, 0}, {900, 3, 0}});
    cs.ret_comp[2][1] = 2.5;
    cs.ret_comp[2][2] = 4;
    trace_view view;
    view.end = 20; // min
    build(view);
    EXPECT_DOUBLE_EQ(set->label_x[1], 1000); // 2000 x 600 s / 20 min / 60 s
    EXPECT_DOUBLE_EQ(set->label_x[2], 1500);
    EXPECT_DOUBLE_EQ(set->label_y[2], 4);
    EXPECT_EQ(labels[1], "  1");
    EXPECT_EQ(labels[2], "  2");
    EXPECT_EQ(max_value, 4);
    EXPECT_EQ(set->trace_y[1000], 0);
}

// Each label choice of compound 1 of slot 1 (retention 90 s, width 10 s, Rs 1.234, k 3.456, 42.26 %B),
// the later choice winning; minutes as the time unit.
TEST_F(chromatogram_trace_test, ALabelSaysWhatTheChoiceAsks) {
    common_stuff& cs = *engine_state;
    cs.ret_comp[1][1] = 90;
    cs.width_comp[1][1] = 10;
    cs.resolution[1][1] = 1.234;
    cs.final_k_value[1][1] = 3.456;
    cs.elution_b[1][1] = 42.26;
    cs.comp_name[1][1] = "phenol";
    struct row {
        const char* what;
        peak_label_choice choice;
        const char* text;
    };
    const row rows[] = {
        {"the elution rank", {}, "2"},
        {"Rs", {.rs = true}, " 1.2"},
        {"k", {.k = true}, " 3.46"},
        {"90 s as 1.5 min", {.time = true}, "  1.5 min"},
        // Half-height width 0.5885 x 10 s = 5.885 s, 0.098 min.
        {"half-height width", {.width = true}, "0.098"},
        {"elution %B", {.elution_b = true}, " 42.3 %B"},
        {"the name wins over Rs", {.rs = true, .name = true}, "phenol"},
        {"seconds keep the word min", {.time = true, .time_unit_factor = 1}, " 90.0 min"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(peak_label_text(1, 1, 2, r.choice), r.text);
    }
    cs.ret_comp[1][1] = 30; // under a minute: two decimals
    EXPECT_EQ(peak_label_text(1, 1, 2, {.time = true}), " 0.50 min");
    EXPECT_EQ(peak_label_text(1, 0, 0, {.name = true}), "0") << "the hold-up peak keeps its rank";
}

// A source peak lower than 1 has no label, nor has the translated peak of a source peak without one.
TEST_F(chromatogram_trace_test, PeaksWithoutHeightGoUnlabelledInBothTraces) {
    common_stuff& cs = *engine_state;
    for (const int s : {1, 54}) {
        cs.comp_no[s] = 2;
        cs.porder[s][1] = 2; // compound 2 elutes first
        cs.porder[s][2] = 1;
    }
    heights[1] = 0.5;
    heights[2] = 600;
    per_compound0<std::string> source;
    per_compound0<std::string> translated;
    build_peak_labels(1, {}, heights, source, translated);
    EXPECT_EQ(source[0], no_label);
    EXPECT_EQ(source[2], "1");
    EXPECT_EQ(source[1], no_label);
    build_peak_labels(54, {}, heights, source, translated);
    EXPECT_EQ(translated[2], "1");
    EXPECT_EQ(translated[1], no_label);
    EXPECT_EQ(source[2], "1") << "the source texts stay";
}

// A library simulation holds a compound that would elute after 1000 min at 60000 s: it has not eluted,
// and the trace neither draws nor labels it. An isocratic view of 70000 s at 35 s a point, a peak at
// 1000 s and one held at 60000 s (its apex would stand at point Round(60000 / 35 + 0.5) = 1715): the
// hold-up peak and the first take the heights 200 and 600 of the cycle, the held one none, where
// outside library mode (no compound held) it takes the next, 300.
TEST_F(chromatogram_trace_test, APeakHeldAtTheElutionMarkIsNeitherDrawnNorLabelled) {
    common_stuff& cs = *engine_state;
    for (const bool library : {true, false}) {
        SCOPED_TRACE(library);
        cs.lib_active = library;
        cs.isocratic[1] = true;
        peaks({{1000, 68 / 0.7, 40}, {60000, 68 / 0.7, 40}});
        trace_view view;
        view.time_unit_factor = 1;
        view.end = 70000;
        view.last_early_peak = 2;
        build(view);
        EXPECT_EQ(heights[1], 600);
        EXPECT_EQ(heights[2], library ? 0 : 300);
        EXPECT_EQ(set->trace_y[1715], library ? 0 : 300);
    }
}

} // namespace
} // namespace lc_test
