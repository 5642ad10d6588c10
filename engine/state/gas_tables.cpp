// Carrier-gas viscosity and diffusion tables and the viscosity lines of the GC flow model.
// Viscosities in µPa·s, temperatures in °C (grid) and K (lines), diffusion coefficients in cm²/s.
#include "state/gas_tables.h"

#include <cmath>

#include "base/numeric.h"
#include "state/common_stuff.h"

namespace engine {

indexed_array<indexed_array<double, 0, 25>, 1, carrier_gases> gas_viscosity_table;
indexed_array<double, 0, 25> viscosity_temperature_grid;
indexed_array<indexed_array<double, 0, 11>, 1, carrier_gases> gas_diffusion_table;

namespace {

constexpr double viscosity_uPa_s[carrier_gases][26] = {
    // −20 .. 460 °C in 20 °C steps, then 470 °C
    {17.67, 18.63, 19.57, 20.49, 21.39, 22.27, 23.13, 23.98, 24.82, 25.63, 26.44, 27.23, 28.01,
     28.78, 29.54, 30.29, 31.03, 31.76, 32.47, 33.18, 33.89, 34.58, 35.26, 35.94, 36.61, 36.94}, // helium
    {7.96,  8.38,  8.8,   9.21,  9.61,  10.01, 10.4,  10.78, 11.16, 11.53, 11.9,  12.27, 12.63,
     12.98, 13.33, 13.68, 14.03, 14.37, 14.71, 15.05, 15.38, 15.71, 16.04, 16.37, 16.69, 16.85}, // hydrogen
    {15.67, 16.62, 17.54, 18.44, 19.33, 20.19, 21.02, 21.84, 22.65, 23.43, 24.19, 24.94, 25.67,
     26.39, 27.09, 27.77, 28.44, 29.09, 29.73, 30.36, 30.97, 31.56, 32.15, 32.72, 33.28, 33.55}, // nitrogen
    {19.76, 21.03, 22.28, 23.5,  24.69, 25.85, 26.99, 28.1,  29.2, 30.26, 31.31, 32.33, 33.33,
     34.31, 35.27, 36.2,  37.12, 38.01, 38.89, 39.75, 40.59, 41.4, 42.21, 42.99, 43.75, 44.13}, // argon
};

// By n-alkane position 0, 5, ..., 55. Helium's last two entries are stored as 0.94 and 0.89.
constexpr double diffusion_cm2_s[carrier_gases][12] = {
    {0.5, 0.336, 0.232, 0.186, 0.158, 0.14, 0.126, 0.115, 0.107, 0.1, 0.94, 0.89},       // helium
    {0.55, 0.406, 0.289, 0.235, 0.202, 0.179, 0.162, 0.149, 0.138, 0.131, 0.124, 0.117}, // hydrogen
    {0.15, 0.1, 0.089, 0.056, 0.048, 0.042, 0.038, 0.035, 0.033, 0.031, 0.029, 0.027},   // nitrogen
    {0.14, 0.092, 0.061, 0.049, 0.042, 0.037, 0.033, 0.031, 0.028, 0.026, 0.024, 0.022}, // argon
};

constexpr double gas_dg_cm2_s[6] = {0.201, 0.26, 0.061, 0.054, 0.05, 0.05};

// Preset lines of rows 5 (argon) and 6 (nitrogen), segments 1..7: viscosity in micropoise over T in K.
struct preset_line {
    double aa[7];
    double bb[7];
    double tmpp_K[7];
};
constexpr preset_line preset_lines[2] = {
    {{0.596, 0.5887, 0.5204, 0.4461, 0.4278, 0.3962, 0.3573},
     {43.68, 45.81, 71.32, 106.44, 116.98, 138.28, 168.04},
     {273, 293, 373, 473, 575, 674, 766}},
    {{0.4444, 0.4485, 0.4108, 0.3698, 0.3292, 0.3021, 0.2442},
     {44.52, 43.38, 54.69, 71.09, 91.41, 106.9, 151.09},
     {251.5, 283.9, 300.4, 400.2, 499.7, 572, 763}},
};

} // namespace

void init_gas_viscosity_tables() {
    common_stuff& s = *engine_state;
    s.room_temp = 22.0;
    for (int g = 1; g <= carrier_gases; ++g)
        for (int c = 0; c <= 11; ++c)
            gas_diffusion_table[g][c] = diffusion_cm2_s[g - 1][c];
    for (int row = 1; row <= 11; ++row)
        for (int seg = 1; seg <= 32; ++seg) {
            s.dead_aa[row][seg] = 0.0;
            s.dead_bb[row][seg] = 0.0;
            s.dead_tmpp[row][seg] = 0.0;
        }
    for (int g = 1; g <= 6; ++g)
        s.gas_dg[g] = gas_dg_cm2_s[g - 1];
    for (int p = 0; p < 2; ++p)
        for (int seg = 1; seg <= 7; ++seg) {
            s.dead_aa[5 + p][seg] = preset_lines[p].aa[seg - 1];
            s.dead_bb[5 + p][seg] = preset_lines[p].bb[seg - 1];
            s.dead_tmpp[5 + p][seg] = preset_lines[p].tmpp_K[seg - 1];
        }
    for (int c = 0; c <= 25; ++c) {
        viscosity_temperature_grid[c] = c < 25 ? -20.0 + 20.0 * c : 470.0;
        for (int g = 1; g <= carrier_gases; ++g)
            gas_viscosity_table[g][c] = viscosity_uPa_s[g - 1][c];
    }
    // Segment s of a gas starts at the kelvin temperature of column s − 1 and climbs to the viscosity
    // term of column s over 20 K; the last segment (460 to 470 °C) keeps the 20 K divisor.
    for (int g = 1; g <= carrier_gases; ++g)
        for (int seg = 1; seg <= 25; ++seg) {
            s.dead_tmpp[g][seg] = 20.0 * seg + 233.0;
            const double lo = 1.28 * gas_viscosity_table[g][seg - 1] / 3.0 / 10.0;
            const double hi = 1.28 * gas_viscosity_table[g][seg] / 3.0 / 10.0;
            s.dead_aa[g][seg] = (hi - lo) / 20.0;
            s.dead_bb[g][seg] = lo - s.dead_aa[g][seg] * s.dead_tmpp[g][seg];
        }
}

int carrier_gas_row(int gas) {
    return gas < 1 ? 1 : gas > carrier_gases ? carrier_gases : gas;
}

double gas_diffusion_coefficient(int gas, double position) {
    const auto& d = gas_diffusion_table[carrier_gas_row(gas)];
    const double p = std::isnan(position) ? 0.0 : std::fmin(std::fmax(position, 0.0), 55.0);
    const int c = trunc_index(p / 5.0, 0, 10);
    return d[c] + (d[c + 1] - d[c]) * (p - 5.0 * c) / 5.0;
}

} // namespace engine
