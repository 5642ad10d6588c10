// Lookup tables of the elution integrations: exp(x) on three fixed argument grids (x dimensionless,
// as b/T of the retention factor k = a·exp(b/T)), T^1.75 of gas-phase diffusion for 223..772 K,
// and the step fractions at which the GC elution evaluates k inside each temperature step.
#pragma once

#include "base/indexed_array.h"

namespace engine {

// The tables, indexed from 1; zero until filled at engine start, read-only afterwards.
extern indexed_array<double, 1, 20000> exp_table_small;            // entry j: exp(j/10000)
extern indexed_array<double, 1, 20000> exp_table_negative;         // entry j: exp(-(j - 1)/2000)
extern indexed_array<double, 1, 40000> exp_table_large;            // entry j: exp(2 + 0.0012 j)
extern indexed_array<double, 1, 550> diffusion_temperature_table;  // entry i: (222 + i K)^1.75
extern indexed_array<double, 1, 750> simulation_coefficient_table; // node n: step fraction at x = 5 n

// Fill routines of the engine start; each copies constant values and evaluates nothing.
void fill_exp_tables();                   // exp_table_small and exp_table_negative, start values
void fill_exp_table_large_low();          // exp_table_large entries 1..19999
void fill_simulation_coefficient_table(); // all 750 nodes
void fill_exp_table_high();               // exp_table_large 20000..40000, diffusion_temperature_table

// Entry of exp_table_large that the GC elution reads for exp(x): the nearest grid point,
// round((x - 2) * 2500/3) with halves to even, kept within 1..40000. 0 for x <= 2 (no read).
int gc_exp_table_entry(double x);

// GC retention factor factor * exp(x) from exp_table_large; 1e-14 for x <= 2.
double retention_factor_from_table(double x, double factor);

// Which table and entry the LC exponential lookup reads for exp(x).
enum class exp_table_kind { small, negative, large };
struct exp_table_read {
    exp_table_kind table;
    int entry;
};
// x > 2: exp_table_large one grid step above the nearest entry (entry 40000 from x = 49.99 on);
// 0 < x <= 2: exp_table_small; otherwise exp_table_negative (arguments below -9.9995 take its
// last entry, and an argument that is not a number its first). Every index is kept inside its
// table. Nearest means halves to even. Inline and branch-light, for a reader at every time step; the
// gradient elution integrates each ramp in closed form with exact exponentials and does not read it,
// and no other routine does.
inline exp_table_read lc_exp_table_entry(double x) {
    constexpr double large_grid_factor = 2500.0 / 3.0; // reciprocal of the 0.0012 grid step
    constexpr double lc_large_last_from = 49.99;       // from here on the last entry, exp(50)
    // Nearest integer of 0 <= v < 2^52, halves to even (the default rounding mode does it).
    auto nearest = [](double v) {
        constexpr double two_52 = 4503599627370496.0;
        return static_cast<int>((v + two_52) - two_52);
    };
    if (x > 2.0) {
        if (x >= lc_large_last_from)
            return {exp_table_kind::large, exp_table_large.hi};
        // One grid step above the nearest entry; (x - 2) * factor stays below 39992.
        return {exp_table_kind::large, nearest((x - 2.0) * large_grid_factor) + 1};
    }
    if (x > 0.0) {
        const int j = nearest(10000.0 * x + 0.5); // 0 only when 10000 x vanishes beside 0.5
        return {exp_table_kind::small, j < 1 ? 1 : j};
    }
    const double v = 0.5 - 2000.0 * x;
    if (!(v < exp_table_negative.hi)) // beyond the grid, or not a number
        return {exp_table_kind::negative, v != v ? 1 : exp_table_negative.hi};
    const int j = nearest(v); // 0 for x = 0 exactly
    return {exp_table_kind::negative, j < 1 ? 1 : j};
}

// LC: p_value * exp(x) from the three exponential tables (p_value: the column factor of the slot
// being integrated). exp_table_small and exp_table_negative have no other reader.
inline double lookup_exp_table(double x, double p_value) {
    const exp_table_read read = lc_exp_table_entry(x);
    switch (read.table) {
    case exp_table_kind::large:
        return p_value * exp_table_large[read.entry];
    case exp_table_kind::small:
        return p_value * exp_table_small[read.entry];
    case exp_table_kind::negative:
        break;
    }
    return p_value * exp_table_negative[read.entry];
}

// Step fractions of one rising oven-program segment of one compound. theta is the fraction of a
// temperature step, from its cooler end, at which the retention factor is evaluated.
struct step_fraction_lookup {
    double theta;       // fraction of the last step; 0.5 before the first
    int node;           // lower node of the pair that the next full step reads (1..749)
    double offset;      // position between the pair, in node intervals; not clamped
    double full_step_K; // full temperature step b/4000, K
    bool rising;        // false: every step is evaluated at its midpoint and no node is read
};

// Set-up at the start of a segment: b_K the compound's retention parameter b (at least 0.5 K),
// t_start_K the column temperature at which the stepping begins.
step_fraction_lookup begin_step_fractions(double b_K, double t_start_K, bool rising);

// Fraction of the next step of length step_K (a full step, or the shorter last one).
double next_step_fraction(step_fraction_lookup& lookup, double step_K);

} // namespace engine
