// Elution order, adjacent-pair resolution (retention times and widths in s), the critical resolution,
// the count of resolved pairs and the least-resolved pairs of an LC slot.
#include "lc/compound_loop.h"

#include <cmath>
#include <limits>
#include <vector>

#include "lc_test_support.h"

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
// the simulation holds nothing, and a peak at 60000 s is resolved as any other.
TEST_F(CompoundLoop, APeakHeldAtTheElutionMarkIsResolvedFromNothing) {
    common_stuff& cs = *engine_state;
    struct row {
        bool library;
        double rs2, min_res;
        int separations;
    };
    const row rows[] = {{true, 0, 3, 1}, {false, (60000 - 130) / 20.0, 0, 2}};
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
        if (r.library) {
            pick_critical_pairs();
            const critical_pair least = critical_pair_at(1, 1);
            EXPECT_EQ(least.first, 1);
            EXPECT_EQ(least.second, 2);
            EXPECT_DOUBLE_EQ(group_min_resolution[1][1], 3);
        }
    }
}

} // namespace
