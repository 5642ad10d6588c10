// Plate height against mobile-phase velocity for a packed LC column: the plate number of one metre of
// column at the flow of each velocity (porosity 0.6), from the same plate model as the elution.
#include "lc/van_deemter_curve.h"

#include <cmath>
#include <numbers>

#include "lc/gradient_elution.h"

namespace engine {

namespace {

constexpr double metre_mm = 1000.0;
constexpr double any_diameter_mm = 1.0; // the plates of a velocity do not depend on the diameter
constexpr double mm3_s_to_mL_min = 0.06;

} // namespace

lc_van_deemter_curve lc_van_deemter(double step_mm_s, double particle_um, double temp_C,
                                    double efficiency_pct, double k) {
    lc_van_deemter_curve curve;
    const double radius = any_diameter_mm / 2;
    double best = 0.0;
    for (int j = 1; j <= van_deemter_velocity_steps; ++j) {
        const double velocity = j * step_mm_s / 100;
        const double flow =
            velocity * std::numbers::pi * radius * radius * packed_bed_porosity * mm3_s_to_mL_min;
        const double n =
            packed_column_plates(flow, any_diameter_mm, particle_um, metre_mm, temp_C, efficiency_pct, k);
        if (!(n > 0.0) || !std::isfinite(n))
            continue;
        curve.plates_per_m[j] = n;
        if (n > best) {
            best = n;
            curve.optimum_step = j;
        }
    }
    curve.hmin_m = best > 0.0 ? 1.0 / best : 0.0;
    return curve;
}

} // namespace engine
