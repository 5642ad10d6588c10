// The LC van Deemter curve: plate height (1 / plates per metre) against velocity on the chart's grid,
// its minimum and where it lies, against a calculation of the plate model done apart.
#include "lc/van_deemter_curve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

TEST(LcVanDeemter, OptimumOfAThreeMillimetreColumn) {
    // 2.7 µm particles at 40 °C, 95 % efficiency, k = 3; grid step 5 / 2.7 mm/s per 100 steps.
    // Worked out apart: H(v) = (A + B/v + C v) / 0.95 with A = 1.63944 µm, B = 3.004736 µm·mm/s,
    // C = 0.29761 µm·s/mm; the optimum 3.1775 mm/s lies nearest to step 172 (3.185 mm/s), where H is
    // 3.717 µm.
    const lc_van_deemter_curve curve = lc_van_deemter(5 / 2.7, 2.7, 40, 95, 3);
    EXPECT_EQ(curve.optimum_step, 172);
    EXPECT_NEAR(172 * 5 / 2.7 / 100, 3.185, 5e-4);
    EXPECT_NEAR(curve.hmin_m * 1e6, 3.717, 5e-4);
    // Plate height at 1 mm/s (step 54) and 10 mm/s (step 540): the B and the C term lead.
    struct row {
        int step;
        double h_um;
    };
    const row rows[] = {{54, (1.63944 + 3.004736 + 0.29761) / 0.95},
                        {540, (1.63944 + 3.004736 / 10 + 0.29761 * 10) / 0.95}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.step);
        EXPECT_NEAR(1e6 / curve.plates_per_m[r.step], r.h_um, 2e-4);
    }
}

TEST(LcVanDeemter, NoPlatesWithoutAGrid) {
    const lc_van_deemter_curve curve = lc_van_deemter(0, 2.7, 40, 95, 3);
    EXPECT_EQ(curve.optimum_step, 0);
    EXPECT_EQ(curve.hmin_m, 0);
    EXPECT_EQ(curve.plates_per_m[1], 0);
    const lc_van_deemter_curve none = lc_van_deemter(std::nan(""), 2.7, 40, 95, 3);
    EXPECT_EQ(none.optimum_step, 0);
}

} // namespace
