// Shorter texts of a figure (a flow in mL/min, a time in min, a volume) for a field too narrow to
// show it with all its decimals: the leading digits and the magnitude always stay.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Shorter texts of x for a field too narrow to show it with `decimals` decimals, longest first: the
// rounded form with one decimal fewer at a time while it keeps two significant digits (118.147 with
// 2 decimals: "118.1", "118"), then the exponent form with three mantissa decimals down to none
// ("1.181E2" ... "1E2"; 0.000147: "1.47E-4", "1.5E-4", "1E-4"). Each keeps the leading digits and
// the magnitude of x; a repeated text is given once. None for zero or a value that is no number.
std::vector<std::string> shorter_figures(double x, int decimals);

} // namespace engine
