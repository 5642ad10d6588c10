// Constant values of the lookup tables of the elution integrations, laid down ahead of time by
// tools/generate_lookup_tables.py (exponentials and T^1.75 to 15 significant digits, step
// fractions of the GC elution) and tools/generate_alkane_series.py (the n-alkane reference series).
// Element 0 of each array is entry 1 of its table.
#pragma once

namespace engine {

extern const double exp_table_small_data[20000];      // exp(j/10000), j = 1..20000
extern const double exp_table_negative_data[20000];   // exp(-(j - 1)/2000), j = 1..20000
extern const double exp_table_large_data[40000];      // exp(2 + 0.0012 j), j = 1..40000
extern const double diffusion_temperature_data[550];  // T^1.75, T = 223..772 K
extern const double simulation_coefficient_data[750]; // step fraction at x = 5 n, n = 1..750

// One entry of the n-alkane reference series: carbon number (0 for the closing entry), A and B (K) of
// k = A · exp(B / T).
struct alkane_entry {
    int carbon;
    double a;
    double b_K;
};
extern const alkane_entry alkane_series_data[36];     // entries 901..936, as the reference step loads them
extern const alkane_entry alkane_series_fit_data[35]; // entries 901..935, the retention fit's version

} // namespace engine
