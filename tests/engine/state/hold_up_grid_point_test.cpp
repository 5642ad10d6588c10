// The hold-up-time grid: its first point and the point that equals the oven temperature.
#include "state/hold_up_grid_point.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct grid_row {
    double temp_set_C;
    double first_K;
    int point;
};
constexpr grid_row grid_rows[] = {
    {100.0, 253.0, 7}, // −20 °C up to 600 °C, 100 °C is point 7
    {0.0, 253.0, 2},   // one step brings 273 K to 253 K
    {20.0, 253.0, 3},
    {19.5, 272.5, 2},
    {350.0, 263.0, 19},
    {619.0, 272.0, 32}, // the last point of the grid
    // Mended: below 0 °C the oven temperature is still point 2, not point 1 ...
    {-10.0, 243.0, 2},
    {-40.0, 213.0, 2},
};

TEST(HoldUpGrid, PointOfTheOvenTemperature) {
    for (const auto& r : grid_rows) {
        SCOPED_TRACE(r.temp_set_C);
        EXPECT_DOUBLE_EQ(hold_up_grid_first_point_K(r.temp_set_C), r.first_K);
        const int p = hold_up_grid_point(r.temp_set_C);
        EXPECT_EQ(p, r.point);
        // The point found lies on the oven temperature.
        EXPECT_DOUBLE_EQ(r.first_K + 20.0 * (p - 1), r.temp_set_C + 273.0);
    }
}

TEST(HoldUpGrid, TemperaturesBeyondTheGridStayInside) {
    // ... and from 620 °C on, or for non-finite temperatures, the point stays within 1..32.
    EXPECT_EQ(hold_up_grid_point(620.0), 32);
    EXPECT_EQ(hold_up_grid_point(5000.0), 32);
    EXPECT_EQ(hold_up_grid_point(std::numeric_limits<double>::infinity()), 32);
    EXPECT_EQ(hold_up_grid_point(-std::numeric_limits<double>::infinity()), 2);
    EXPECT_EQ(hold_up_grid_point(std::numeric_limits<double>::quiet_NaN()), 2);
}

} // namespace
} // namespace engine
