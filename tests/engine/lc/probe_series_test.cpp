// The probe series of the translation check: evenly spread ln k lines in slot 1, counted in slots 1
// and 54, nothing else written.
#include "lc_test_support.h"

#include "lc/probe_series.h"

namespace lc_test {
namespace {

using probe_series_test = lc_engine_test;

TEST_F(probe_series_test, LinesRiseByATenthInLnK0AndFallBy007InS) {
    common_stuff& cs = *engine_state;
    cs.lcw[1][2][5] = 7;   // another condition
    cs.lcw[1][1][221] = 3; // a compound beyond the series
    load_probe_series();
    EXPECT_EQ(cs.comp_no[1], 220);
    EXPECT_EQ(cs.comp_no[54], 220);
    struct row {
        int i;
        double ln_k0, s;
    };
    // ln k0 = 0.01 + 0.1 (i − 1), S = 26 − 0.07 i.
    constexpr row rows[] = {{1, 0.01, 25.93}, {2, 0.11, 25.86}, {100, 9.91, 19.0}, {220, 21.91, 10.6}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.i);
        EXPECT_NEAR(cs.lcw[1][1][r.i], r.ln_k0, 1e-12);
        EXPECT_NEAR(cs.lcs[1][1][r.i], r.s, 1e-12);
    }
    EXPECT_EQ(cs.lcw[1][2][5], 7);
    EXPECT_EQ(cs.lcw[1][1][221], 3);
    EXPECT_EQ(cs.lcw[54][1][1], 0) << "the translation takes its lines from the slot copy";
}

} // namespace
} // namespace lc_test
