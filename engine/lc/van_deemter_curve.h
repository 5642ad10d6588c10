// The van Deemter curve of a packed LC column from the plate model of the gradient elution: plates per
// metre at each step of the velocity grid (velocity of step j: j × step / 100 mm/s), the step of the
// smallest plate height and that height in metres.
#pragma once

#include "base/indexed_array.h"

namespace engine {

inline constexpr int van_deemter_velocity_steps = 800;

struct lc_van_deemter_curve {
    indexed_array<double, 1, van_deemter_velocity_steps> plates_per_m{};
    int optimum_step = 0; // 0 when no step has a plate number
    double hmin_m = 0;
};

// The curve of a column packed with particle_um particles at temp_C and efficiency_pct for a compound
// of retention factor k; step_mm_s is the velocity per 100 steps. A step whose plate number is not a
// positive number gets 0.
lc_van_deemter_curve lc_van_deemter(double step_mm_s, double particle_um, double temp_C,
                                    double efficiency_pct, double k);

} // namespace engine
