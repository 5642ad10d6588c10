// The ranges of the values a saved translation and a compound library keep (mm, µm, µL, mL, mL/min,
// min, %, mM, pH, °C, counts, resolution).
#include "text/kept_value_ranges.h"

#include "base/indexed_array.h"
#include "lc/dead_times.h"
#include "state/developer_statics.h"

#include <algorithm>
#include <cmath>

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

namespace {

// The column temperatures around a library measured from `low_C` to `high_C`.
value_range column_temperatures_around(double low_C, double high_C) {
    double low = low_C - 30;
    if (low < 0 && low_C > 0)
        low = 0;
    double high = high_C + 40;
    if (high > 100 && high_C < 100)
        high = 100;
    return {low, high};
}

} // namespace

value_range column_temperature_range() {
    return column_temperatures_around(library_temp_low, library_temp_high);
}

value_range kept_column_temperature_range() {
    const value_range library = library_temperature_range();
    return {column_temperatures_around(library.low, library.low).low,
            column_temperatures_around(library.high, library.high).high};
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

value_range translated_flow_range() {
    const value_range d = column_diameter_range();
    const value_range first = first_flow_range();
    const double widest_dp = particle_size_range(d.high).high;
    const double ratio =
        (d.high / d.low) * (d.high / d.low) * std::sqrt(widest_dp / particle_size_range(d.low).low);
    // The translated flow is rounded to at most two significant figures below 0.005 mL/min: a tenth
    // of room either side keeps a rounded flow inside.
    return {std::min(0.9 * first.low / ratio, 0.0001), 1.1 * first.high * ratio};
}

value_range retention_time_range() {
    const value_range d = column_diameter_range();
    const value_range length = column_length_range();
    const double slowest_flow = first_flow_range().low;
    const double longest_dead_time = column_dead_time_min(d.high, length.high, slowest_flow);
    const double longest_dwell_time = dwell_volume_range().high / slowest_flow;
    // A time typed past the later levels pushes each of them a minute on.
    const double latest_level = gradient_time_range().high + max_levels;
    return {0, longest_dead_time + longest_dwell_time + latest_level};
}

value_range injection_count_range() {
    return {1, 100000};
}

value_range original_column_factor_range() {
    return {0.01, 0.999};
}

value_range translated_column_factor_range() {
    return {0.1, 3};
}

value_range column_factor_range() {
    const value_range original = original_column_factor_range();
    const value_range translated = translated_column_factor_range();
    return {std::min(original.low, translated.low), std::max(original.high, translated.high)};
}

// The ranges of a saved translation written before its fields took the ranges above.
value_range saved_injection_volume_range() {
    return {0.001, 1000};
}

value_range saved_column_length_range() {
    return {0.001, 100000};
}

// The diameter field took up to 10 000 mm before.
value_range saved_column_diameter_range() {
    return {0.001, 10000};
}

value_range saved_particle_size_range(double diameter_mm) {
    return {0.001, std::max(100000.0, particle_size_range(diameter_mm).high)};
}

value_range saved_column_factor_range() {
    return {0.01, 10};
}

value_range saved_detector_volume_range() {
    return {0, 1000};
}

value_range saved_level_percent_b_range() {
    return {0, 1001};
}

// From a hair below 0, so that a level flow of 0 reads.
value_range saved_level_flow_range() {
    return {-0.0000001, 10000};
}

value_range saved_level_time_range() {
    return {-35, 10000};
}

// 0 mM: an eluent without the additive; 500 mM the most the additive fields take.
value_range additive_concentration_range() {
    return {0, 500};
}

value_range ph_range() {
    return {0, 14};
}

value_range additive_second_field_range() {
    return {0.1, additive_concentration_range().high};
}

value_range additive_b_field_range() {
    return {0.5, additive_concentration_range().high};
}

value_range conditions_dwell_volume_range() {
    return {0, 35};
}

value_range conditions_translated_dwell_volume_range() {
    return {0, 5};
}

value_range conditions_extra_column_volume_range() {
    return {0, 100};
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
