// Number texts as chromatographers see them on screen and in method texts: the general form,
// the rounded form and the fixed form, always with '.' as the decimal separator.
// Infinities and not-a-number values are written "+Inf", "-Inf" and "Nan" in every form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// G(x): at most 15 significant digits, no trailing zeros, no bare decimal point; exponent form
// ("1E-6", "1.5E20") only when the magnitude is below 0.00001 or it has more than 15 integer digits.
std::string format_general(double x);

// The general form's digits (at most 15 significant) in plain decimals at every magnitude:
// "0.000001", "1000000000000000000000". Infinities and not-a-number as the general form writes them.
std::string format_plain(double x);

// x as the general form writes it, read back: 15 significant digits. Limits built by adding constants
// in floating point (0.2 + 0.01 = 0.21000000000000002) compare through it as the figure a
// chromatographer reads and types (0.21). Not-a-number and infinities come back as they are.
double as_shown(double x);

// Rn(x): x rounded to n decimals (halves to even) and written in the general form.
std::string format_rounded(double x, int n);

// F(x; w, d): d decimals (no point when d is 0), halves of the exact decimal expansion rounded
// away from zero, right-justified with blanks to at least w characters, never cut.
// A value that rounds to zero is written without a minus sign.
std::string format_fixed(double x, int width, int decimals);

// Leading and trailing blanks removed.
std::string trimmed(std::string_view text);

// A line of a data file with the blanks and control characters around it taken off.
std::string trimmed_line(std::string_view text);

// Reads a whole text (after trimming blanks) as a decimal number with '.' as separator, whatever
// the locale. Accepts an optional sign, digits with at most one '.', and an exponent E/e;
// refuses an empty text, a lone sign or point, and anything left over. A number beyond a Double's
// range reads as an infinity of its sign, one below its smallest magnitude as 0, as its figures and
// exponent stand however long the exponent ("1e9223372036854775807" is an infinity).
std::optional<double> parse_number(std::string_view text);

} // namespace engine
