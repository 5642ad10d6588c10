// The ranges of the values a saved translation and a compound library keep (mm, µm, µL, mL, mL/min,
// min, %, mM, pH, °C, counts, resolution).
#include "text/kept_value_ranges.h"

#include "state/developer_statics.h"

namespace engine {

// An LC column: from a 1 mm cartridge to 2 m of coupled columns, and from a 0.1 mm capillary to a
// 100 mm preparative bore. Beyond these the translated flows and times leave the range any pump or
// run has.
value_range column_length_range() {
    return {1, 2000};
}

value_range column_diameter_range() {
    return {0.1, 100};
}

value_range particle_size_range(double diameter_mm) {
    return {0.01, 490 * diameter_mm};
}

value_range injection_volume_range() {
    return {0.01, 200};
}

value_range dwell_volume_range() {
    return {0, 1000};
}

value_range extra_column_volume_range() {
    return {0, 2000};
}

value_range detector_volume_range() {
    return {0, 5};
}

// The range a saved translation has always read a compound's ln k line within; a real compound lies
// far inside it (ln k of -5 to 50, slopes of 0 to a few hundred).
value_range compound_value_range() {
    return {-1e6, 1e6};
}

value_range column_temperature_range() {
    double low = library_temp_low - 30;
    if (low < 0 && library_temp_low > 0)
        low = 0;
    double high = library_temp_high + 40;
    if (high > 100 && library_temp_high < 100)
        high = 100;
    return {low, high};
}

// From a chilled column to high-temperature LC on a hybrid or polymer phase; the saved method text
// has always been read up to 200 °C.
value_range library_temperature_range() {
    return {-30, 200};
}

value_range eluent_percent_range() {
    return {0, 100};
}

value_range gradient_time_range() {
    return {0.01, 4000};
}

value_range first_flow_range() {
    return {0.01, 10000};
}

value_range program_flow_range() {
    return {0.05, 1000};
}

// 0 mM: an eluent without the additive; 500 mM the most the additive fields take.
value_range additive_concentration_range() {
    return {0, 500};
}

value_range ph_range() {
    return {0, 14};
}

value_range column_rinses_range() {
    return {0, 25};
}

value_range critical_pair_rs_range() {
    return {0.1, 100};
}

value_range dwell_nudge_b_range() {
    return {0, 100};
}

value_range dwell_nudge_time_range() {
    return {0, 201};
}

} // namespace engine
