// Writing the method to be translated (slot 1) and the translated LC method (slot 54) as one line
// of tagged method text in the translator notation, which parse_input_string reads back.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The values the translator notation holds, each in an element of its own.
enum class method_value {
    none, // no value of the method: a name the text holds no value in
    injection_volume,
    dwell_volume,
    extra_column_volume,
    column_length,
    column_diameter,
    particle_size,
    column_factor,
    injection_count,
    retention_time,
    gradient_b,
    gradient_flow,
    gradient_time,
    translated_flow,
    detector_volume,
    translated_detector_volume,
    column_temperature,
    dwell_nudge_b,
    dwell_nudge_time,
    compound_slope,
    compound_ln_k0,
    column_rinses,
    critical_pair_rs,
};

// The name of the element the writer writes `value` in ("dv" for the dwell volume); empty for none.
std::string_view element_of(method_value value);

// The value the writer writes in the element named `element`; none for any other name.
method_value value_in_element(std::string_view element);

// Replaces scan_text with the text of slots 1 and 54; leaves column_slot at 54 and optimizer_mode
// set. The adv element is written only once the start-up is complete. After the translated flow,
// where readers of the earlier notation stop, come the detector volumes of both methods, the column
// temperature, the dwell nudges, the named compounds with their ln k lines, the column rinses and
// the resolution wanted for the critical pair.
void build_input_string();

// Appends the gradient element of column_slot to scan_text (each level's %B, flow and time; an
// isocratic slot 1 writes isocratic_time as every level's time).
void append_gradient();

// A number as the method text writes it: the general form's digits (up to 15 significant, '.'),
// but never in exponent form, which the reader does not accept: plain decimals at every magnitude
// ("0.000001", "1000000000000000"). A plain text longer than the reader's 80 characters is rounded
// to the decimals that fit below 1 (the tiniest become 0); beyond 10^79 it is left in exponent form.
std::string method_text_number(double x);

} // namespace engine
