// Carrier-gas viscosity lines: per gas row and temperature segment, slope and intercept of
// (128/3000)·viscosity(µPa·s) over T in K, the segment breakpoints in K, and one diffusion coefficient
// (cm²/s) per gas.
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct carrier_gas_lines_fields {
    // Viscosity lines: slope of segment s of gas row g, per K.
    indexed_array<indexed_array<double, 1, 32>, 1, 11> dead_aa;
    // Viscosity lines: intercept of segment s of gas row g.
    indexed_array<indexed_array<double, 1, 32>, 1, 11> dead_bb;
    // Viscosity lines: breakpoint temperature, K, at which segment s of gas row g begins; rising within the
    // filled segments.
    indexed_array<indexed_array<double, 1, 32>, 1, 11> dead_tmpp;
    // Gas-phase diffusion coefficient for each carrier gas, cm²/s: entries 1 to 6 are 0.201, 0.26, 0.061,
    // 0.054, 0.05, 0.05; entries 7 to 11 are 0.
    indexed_array<double, 1, 11> gas_dg;
};

} // namespace engine
