// Elution order, adjacent-pair resolution (retention times and widths in s), the critical resolution,
// the count of resolved pairs and the least-resolved pairs of an LC slot.
#include "lc/compound_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "lc_test_support.h"
#include "walk_seeds.h"

using namespace engine;
using lc_test::lc_engine_test;

namespace {

class CompoundLoop : public lc_engine_test {
protected:
    // Peaks of slot 1: retention time and width (s), selection state.
    struct peak {
        double ret_s, width_s;
        int state = 1;
    };
    static void set_peaks(const std::vector<peak>& peaks) {
        common_stuff& cs = *engine_state;
        cs.comp_no[1] = static_cast<int>(peaks.size());
        for (int i = 1; i <= cs.comp_no[1]; ++i) {
            cs.ret_comp[1][i] = peaks[i - 1].ret_s;
            cs.width_comp[1][i] = peaks[i - 1].width_s;
            cs.select_seperation[1][i] = peaks[i - 1].state;
        }
        solve_settings->required_resolution = 1.5;
    }
    static std::vector<int> order(int m) {
        std::vector<int> o;
        for (int p = 1; p <= m; ++p)
            o.push_back(engine_state->porder[1][p]);
        return o;
    }
};

TEST_F(CompoundLoop, ElutionOrderByRetentionTimeTiesInIndexOrder) {
    set_peaks({{30, 1}, {10, 1}, {20, 1}, {10, 1}});
    sort_elution_order(1);
    EXPECT_EQ(order(4), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(engine_state->porder[1][5], 1);
    EXPECT_EQ(engine_state->porder[1][300], 1);
}

// Retention times that are not numbers or beyond 1e10 s once left their positions to compound 1,
// which then appeared twice; they now come last, in index order.
TEST_F(CompoundLoop, UnplaceableRetentionTimesComeLastInIndexOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    set_peaks({{nan, 1}, {40, 1}, {2e10, 1}, {5, 1}, {std::numeric_limits<double>::infinity(), 1}});
    sort_elution_order(1);
    EXPECT_EQ(order(5), (std::vector<int>{4, 2, 1, 3, 5}));
}

TEST_F(CompoundLoop, ResolutionUsesTheLaterPeaksWidth) {
    set_peaks({{100, 4}, {110, 5}, {110, 2}, {140, 0}});
    sort_elution_order(1);
    calc_resolutions();
    const common_stuff& cs = *engine_state;
    EXPECT_DOUBLE_EQ(cs.resolution[1][1], 10.0 / 5); // 1 → 2
    EXPECT_DOUBLE_EQ(cs.resolution[1][2], 0);        // equal times: 0
    EXPECT_DOUBLE_EQ(cs.resolution[1][3], 0);        // the later peak has no width
    EXPECT_DOUBLE_EQ(cs.resolution[1][4], 0);        // last peak
    EXPECT_DOUBLE_EQ(cs.min_res1, 0);
    EXPECT_EQ(cs.seperations[1], 1); // one resolved pair
    EXPECT_DOUBLE_EQ(cs.final_time[1], 140);
    EXPECT_DOUBLE_EQ(cs.run_time1, 140);
}

TEST_F(CompoundLoop, CountingPairsFollowSelectionAndTargets) {
    const common_stuff& cs = *engine_state;
    struct row {
        const char* what;
        std::vector<int> states;
        int targeted;
        double min_res;
        int separations;
    };
    // Peaks 10 s apart, widths 4, 8, 2, 5, 10 s: pair resolutions 1.25, 5, 2, 1 (required 1.5).
    // With targets only the targeted first peaks count, and the count is one less.
    const row rows[] = {
        {"all selected", {1, 1, 1, 1, 1}, 0, 1.0, 2},
        {"none selected", {0, 0, 0, 0, 0}, 0, 1000000, -1},
        {"compound 2 targeted", {1, 2, 1, 1, 1}, 1, 5, 0},
        {"compounds 1 and 3 targeted", {2, 1, 2, 1, 1}, 2, 1.25, 0},
        {"compounds 2 and 3 targeted", {0, 2, 2, 0, 0}, 2, 2, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const double widths[] = {4, 4, 8, 2, 5, 10};
        std::vector<peak> peaks;
        for (int i = 0; i < 5; ++i)
            peaks.push_back({10.0 * (i + 1), widths[i + 1], r.states[i]});
        set_peaks(peaks);
        targeted_count = r.targeted;
        sort_elution_order(1);
        calc_resolutions();
        EXPECT_DOUBLE_EQ(cs.min_res1, r.min_res);
        EXPECT_EQ(cs.seperations[1], r.separations);
    }
}

TEST_F(CompoundLoop, OneCompoundHasNoPair) {
    set_peaks({{77, 3}});
    sort_elution_order(1);
    calc_resolutions();
    const common_stuff& cs = *engine_state;
    EXPECT_EQ(cs.porder[1][1], 1);
    EXPECT_DOUBLE_EQ(cs.min_res1, 1000000);
    EXPECT_EQ(cs.seperations[1], -1);
    EXPECT_DOUBLE_EQ(cs.final_time[1], 77);
    EXPECT_DOUBLE_EQ(cs.run_time1, 77);
}

TEST_F(CompoundLoop, MassSelectiveDetectorLeavesPairsUnrated) {
    set_peaks({{10, 1}, {20, 1}, {30, 1}});
    detector_flag = false;
    sort_elution_order(1);
    calc_resolutions();
    const common_stuff& cs = *engine_state;
    EXPECT_DOUBLE_EQ(cs.min_res1, 1000000);
    EXPECT_EQ(cs.seperations[1], 0);
    for (int i = 1; i <= 300; ++i)
        ASSERT_EQ(cs.resolution[1][i], -1);
    EXPECT_DOUBLE_EQ(cs.final_time[1], 30); // the pass still names the last peak
    EXPECT_DOUBLE_EQ(cs.run_time1, 30);
}

TEST_F(CompoundLoop, CriticalPairsLeastResolvedFirst) {
    // Six peaks: pair resolutions 3, 1, 2, 1, 4 (positions 1..5).
    set_peaks({{0, 1}, {30, 10}, {40, 10}, {60, 10}, {70, 10}, {110, 10}});
    sort_elution_order(1);
    calc_resolutions();
    pick_critical_pairs();
    ASSERT_EQ(critical_pair_count, 5);
    struct row {
        int position;
        double rs;
    };
    // Equal resolutions: the later position first.
    const row expect[] = {{4, 1}, {2, 1}, {3, 2}, {1, 3}, {5, 4}};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const critical_pair p = critical_pair_at(1, k);
        EXPECT_EQ(p.position, expect[k - 1].position);
        EXPECT_EQ(p.first, p.position);
        EXPECT_EQ(p.second, p.position + 1);
        EXPECT_DOUBLE_EQ(group_min_resolution[1][k], expect[k - 1].rs);
    }
}

// A library simulation holds a compound that would elute after 1000 min at 60000 s: it has not
// eluted. Peaks at 100 and 130 s (width 10 s) and two held at 60000 s (width 20 s): the one pair of
// eluted peaks has Rs (130 − 100) / 10 = 3; no resolution is taken from a held peak, so the critical
// resolution is 3 (not the 0 of the two held peaks) and one pair is resolved (not the 2993.5 of
// (60000 − 130) / 20 as a second); the least-resolved pair is the eluted one. Outside library mode
// the simulation holds nothing, and a peak at 60000 s is resolved as any other: the two peaks at equal
// times, Rs 0, are the least-resolved pair.
TEST_F(CompoundLoop, APeakHeldAtTheElutionMarkIsResolvedFromNothing) {
    common_stuff& cs = *engine_state;
    struct row {
        bool library;
        double rs2, min_res;
        int separations;
        critical_pair least;
        double least_rs;
    };
    const row rows[] = {{true, 0, 3, 1, {1, 1, 2}, 3}, {false, (60000 - 130) / 20.0, 0, 2, {3, 3, 4}, 0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.library);
        cs.lib_active = r.library;
        set_peaks({{100, 10}, {130, 10}, {60000, 20}, {60000, 20}});
        sort_elution_order(1);
        calc_resolutions();
        EXPECT_EQ(held_at_mark(1, 3), r.library);
        EXPECT_EQ(pair_held_at_mark(1, 2), r.library);
        EXPECT_FALSE(pair_held_at_mark(1, 1));
        EXPECT_DOUBLE_EQ(cs.resolution[1][1], 3);
        EXPECT_DOUBLE_EQ(cs.resolution[1][2], r.rs2);
        EXPECT_DOUBLE_EQ(cs.resolution[1][3], 0);
        EXPECT_DOUBLE_EQ(cs.min_res1, r.min_res);
        EXPECT_EQ(cs.seperations[1], r.separations);
        pick_critical_pairs();
        const critical_pair least = critical_pair_at(1, 1);
        EXPECT_EQ(least.position, r.least.position);
        EXPECT_EQ(least.first, r.least.first);
        EXPECT_EQ(least.second, r.least.second);
        EXPECT_DOUBLE_EQ(group_min_resolution[1][1], r.least_rs);
    }
}

// For method development a peak that does not elute is a failure: the critical resolution the searches
// maximise is 0 while a compound that counts is held at the mark (60000 s), separated from nothing,
// while min_res1 keeps taking nothing from it. Widths 10, 10, 15 s: Rs 30 / 10 = 3 and 30 / 15 = 2. A
// held compound left out of the count changes nothing, also behind a selected one, whose pair counts.
TEST_F(CompoundLoop, DevelopmentCountsAHeldCompoundAsUnresolved) {
    common_stuff& cs = *engine_state;
    struct row {
        const char* what;
        bool library, ms_detector;
        std::vector<peak> peaks;
        int targeted;
        double min_res, developed;
    };
    const double held = 60000;
    const row rows[] = {
        {"every peak elutes", true, false, {{100, 10}, {130, 10}, {160, 15}}, 0, 2, 2},
        {"compound 3 held", true, false, {{100, 10}, {130, 10}, {held, 15}}, 0, 3, 0},
        {"every peak held", true, false, {{held, 10}, {held, 10}, {held, 15}}, 0, 1000000, 0},
        {"one compound, held", true, false, {{held, 10}}, 0, 1000000, 0},
        {"held compound 3 left out", true, false, {{100, 10}, {130, 10}, {held, 15, 0}}, 0, 3, 3},
        // Compound 3 counts, though no pair it closes does.
        {"held compound 3 selected after two left out",
         true,
         false,
         {{100, 10, 0}, {130, 10, 0}, {held, 15}},
         0,
         1000000,
         0},
        {"only compound 1 targeted", true, false, {{100, 10, 2}, {130, 10, 1}, {held, 15, 1}}, 1, 3, 3},
        {"held compound 3 targeted", true, false, {{100, 10, 2}, {130, 10, 1}, {held, 15, 2}}, 2, 3, 0},
        {"nothing selected", true, false, {{100, 10, 0}, {130, 10, 0}, {held, 15, 0}}, 0, 1000000, 1000000},
        {"mass-selective detector", true, true, {{100, 10}, {130, 10}, {held, 15}}, 0, 1000000, 0},
        // Outside library mode nothing is held: Rs (60000 − 130) / 15 = 3992 for the second pair.
        {"no library", false, false, {{100, 10}, {130, 10}, {held, 15}}, 0, 3, 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        cs.lib_active = r.library;
        detector_flag = !r.ms_detector;
        set_peaks(r.peaks);
        targeted_count = r.targeted;
        sort_elution_order(1);
        calc_resolutions();
        EXPECT_DOUBLE_EQ(cs.min_res1, r.min_res);
        EXPECT_DOUBLE_EQ(development_resolution(1), r.developed);
    }
}

// Where no counting pair elutes both its peaks the critical pairs are the counting pairs with a held
// peak, unresolved (0), the later first as for any equal resolutions; the list repeats the last when
// they run out. The critical resolution was 0 only because the pass leaves such a pair at 0, and came
// from the pair at the first position whatever it was: here the eluted pair of compounds 1 and 2, Rs
// (130 − 100) / 10 = 3, which does not count (compound 1 is not selected). With nothing selected the
// list still starts from the first position, with its resolution.
TEST_F(CompoundLoop, CriticalPairsWhereEveryCountingPairIsHeld) {
    engine_state->lib_active = true;
    struct row {
        const char* what;
        std::vector<peak> peaks;
        std::vector<critical_pair> pairs;
        std::vector<double> rs;
    };
    const double held = 60000;
    const row rows[] = {
        {"every peak held", {{held, 10}, {held, 10}, {held, 10}}, {{2, 2, 3}, {1, 1, 2}}, {0, 0}},
        {"the only eluted pair does not count",
         {{100, 10, 0}, {130, 10}, {held, 20}, {held, 20}},
         {{3, 3, 4}, {2, 2, 3}, {2, 2, 3}},
         {0, 0, 0}},
        {"nothing selected", {{100, 10, 0}, {130, 10, 0}, {held, 20, 0}}, {{1, 1, 2}, {1, 1, 2}}, {3, 3}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        set_peaks(r.peaks);
        sort_elution_order(1);
        calc_resolutions();
        pick_critical_pairs();
        ASSERT_EQ(critical_pair_count, static_cast<int>(r.pairs.size()));
        for (int k = 1; k <= critical_pair_count; ++k) {
            SCOPED_TRACE(k);
            const critical_pair p = critical_pair_at(1, k);
            const critical_pair& e = r.pairs[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(p.position, e.position);
            EXPECT_EQ(p.first, e.first);
            EXPECT_EQ(p.second, e.second);
            EXPECT_DOUBLE_EQ(group_min_resolution[1][k], r.rs[static_cast<std::size_t>(k - 1)]);
        }
    }
}

// A seeded walk over peak lists of a library simulation, some held at the mark (60000 s), some at equal
// times, some without width, with any selection and targets. Worked out from the list itself: Rs of a
// pair is the time difference over the later peak's width (0 without width); a compound counts when it
// is targeted or, with no targets, selected, and a pair when its first peak counts. min_res1 and the
// least-resolved pair take only counting pairs whose peaks both elute, as before; the development figure
// is 0 while a counting compound is held and min_res1 otherwise; the least-resolved pair is 0 where every
// counting pair has a held peak.
TEST_F(CompoundLoop, HeldPeaksAreUnresolvedOnlyForDevelopment) {
    common_stuff& cs = *engine_state;
    cs.lib_active = true;
    for (const std::uint32_t seed : walk_seeds::or_own({50})) {
        std::mt19937 walk(seed);
        const auto below = [&walk](int n) { return static_cast<int>(walk() % static_cast<unsigned>(n)); };
        for (int step = 1; step <= 400; ++step) {
            const int m = 1 + below(10);
            std::vector<peak> peaks;
            int targeted = 0;
            for (int i = 0; i < m; ++i) {
                const int when = below(10);
                const double ret = when < 3 ? 60000 : when < 4 ? 600 : 60 + below(3000);
                const double width = below(8) == 0 ? 0 : 1 + below(60);
                const int state = below(4) == 0 ? 0 : below(6) == 0 ? 2 : 1;
                targeted += state == 2 ? 1 : 0;
                peaks.push_back({ret, width, state});
            }
            set_peaks(peaks);
            targeted_count = targeted;
            sort_elution_order(1);
            calc_resolutions();
            pick_critical_pairs();

            const auto counting = [targeted](const peak& p) {
                return p.state == 2 || (p.state == 1 && targeted == 0);
            };
            std::vector<peak> order = peaks;
            std::stable_sort(order.begin(), order.end(),
                             [](const peak& a, const peak& b) { return a.ret_s < b.ret_s; });
            double least = 1000000;
            bool pair_held = false, pair_eluted = false, compound_held = false;
            for (std::size_t p = 0; p < order.size(); ++p) {
                const peak& a = order[p];
                compound_held = compound_held || (counting(a) && a.ret_s >= 60000);
                if (p + 1 == order.size() || !counting(a))
                    continue;
                const peak& b = order[p + 1];
                if (a.ret_s >= 60000 || b.ret_s >= 60000) {
                    pair_held = true;
                    continue;
                }
                pair_eluted = true;
                least = std::min(least, b.width_s > 0 ? (b.ret_s - a.ret_s) / b.width_s : 0);
            }
            SCOPED_TRACE(::testing::Message()
                         << "seed " << seed << ", step " << step << ", " << m << " peaks");
            ASSERT_DOUBLE_EQ(cs.min_res1, least);
            ASSERT_DOUBLE_EQ(development_resolution(1), compound_held ? 0 : least);
            if (pair_eluted || pair_held) {
                ASSERT_DOUBLE_EQ(group_min_resolution[1][1], pair_eluted ? least : 0);
            }
        }
    }
}

} // namespace
