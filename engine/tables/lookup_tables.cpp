// Lookup tables of the elution integrations: their storage, the fill routines of the engine start
// (copies of the constant values of table_data.h) and the index rules by which the GC and LC
// elutions and the GC step fractions read them.
#include "tables/lookup_tables.h"

#include "base/numeric.h"
#include "tables/table_data.h"

#include <algorithm>
#include <iterator>

namespace engine {

indexed_array<double, 1, 20000> exp_table_small;
indexed_array<double, 1, 20000> exp_table_negative;
indexed_array<double, 1, 40000> exp_table_large;
indexed_array<double, 1, 550> diffusion_temperature_table;
indexed_array<double, 1, 750> simulation_coefficient_table;

namespace {

// First entry of exp_table_large that fill_exp_table_high writes.
constexpr int large_high_first = 20000;
// Grid step of exp_table_large is 0.0012: its reciprocal.
constexpr double large_grid_factor = 2500.0 / 3.0;
// Retention factor of the GC reader for arguments at or below the grid (x <= 2).
constexpr double gc_factor_below_grid = 1e-14;

// Last node of the starting pair, and the node pair that every full step past it reads.
constexpr int step_last_start_node = 743;
constexpr int step_end_node = 749;
// Fraction of a step shorter than the full step, blended with the previous one.
constexpr double short_step_fraction = 0.499999;

} // namespace

void fill_exp_tables() {
    std::copy(std::begin(exp_table_small_data), std::end(exp_table_small_data), exp_table_small.begin());
    std::copy(std::begin(exp_table_negative_data), std::end(exp_table_negative_data),
              exp_table_negative.begin());
}

void fill_exp_table_large_low() {
    std::copy(exp_table_large_data, exp_table_large_data + (large_high_first - 1), exp_table_large.begin());
}

void fill_simulation_coefficient_table() {
    std::copy(std::begin(simulation_coefficient_data), std::end(simulation_coefficient_data),
              simulation_coefficient_table.begin());
}

void fill_exp_table_high() {
    std::copy(exp_table_large_data + (large_high_first - 1), std::end(exp_table_large_data),
              exp_table_large.begin() + (large_high_first - 1));
    std::copy(std::begin(diffusion_temperature_data), std::end(diffusion_temperature_data),
              diffusion_temperature_table.begin());
}

int gc_exp_table_entry(double x) {
    if (x <= 2.0)
        return 0;
    // Nearest grid point; 2 < x <= 2.0006 rounds to 0 and takes entry 1, the grid's first point.
    return round_index((x - 2.0) * large_grid_factor, 1, exp_table_large.hi);
}

double retention_factor_from_table(double x, double factor) {
    const int j = gc_exp_table_entry(x);
    if (j == 0)
        return gc_factor_below_grid;
    return factor * exp_table_large[j];
}

step_fraction_lookup begin_step_fractions(double b_K, double t_start_K, bool rising) {
    step_fraction_lookup lookup{0.5, 1, 0.0, b_K / 20000.0 * 5.0, rising};
    if (!rising)
        return lookup;
    // Reduced temperature: the temperature in degrees C at which a compound with b = 20000 K
    // would have this compound's b/T. Node n belongs to x = 5 n.
    double x = 20000.0 / b_K * t_start_K - 273.0;
    if (x > 20000.0)
        x = 20000.0;
    lookup.node = round_index(x / 5.0 - 0.5, 1, step_last_start_node);
    lookup.offset = (x - 5.0 * lookup.node) / 5.0;
    return lookup;
}

double next_step_fraction(step_fraction_lookup& lookup, double step_K) {
    if (!lookup.rising)
        return lookup.theta;
    if (step_K < lookup.full_step_K) {
        // A short last step: blend the previous fraction towards the middle of the step.
        const double share = step_K / lookup.full_step_K;
        lookup.theta =
            (lookup.full_step_K - step_K) / lookup.full_step_K * short_step_fraction + share * lookup.theta;
        return lookup.theta;
    }
    const double low = simulation_coefficient_table[lookup.node];
    const double high = simulation_coefficient_table[lookup.node + 1];
    lookup.theta = low + (high - low) * lookup.offset;
    ++lookup.node;
    if (lookup.node > step_last_start_node)
        lookup.node = step_end_node;
    return lookup.theta;
}

} // namespace engine
