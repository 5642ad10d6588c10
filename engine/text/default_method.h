// The built-in default LC method: a 150 mm × 4.6 mm, 5 µm C18 column at 1 mL/min and 40 °C, water
// and acetonitrile with TFA, a 0 to 100 %B gradient, and 32 library compounds, as one tagged
// method text in the general notation.
#pragma once

#include <string>

namespace engine {

// The default method text that the start-up reads with parse_input_string (2589 characters).
std::string build_default_method_text();

} // namespace engine
