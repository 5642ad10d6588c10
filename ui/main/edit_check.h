// How the window reads a number typed into a numeric field: leading blanks, a sign, digits with at
// most one '.', an exponent; nothing may follow. The field check of TForm1 (checkreal) uses it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The typed value, or nothing when the text is not a number the field check accepts. Missing digits
// read as 0 ("." and "-." give 0 and -0, "e5" gives 0); a magnitude beyond the range of a Double is
// refused, one below its smallest positive value reads as 0.
std::optional<double> read_edit_number(std::string_view text);

// A text as the field's key filter would have let it be typed: the blanks around it dropped and a
// decimal comma read as the point, so that a pasted " 2.1 " or "2,1" is the 2.1 the same keys give.
// Blanks and letters inside the text stay, and the field check refuses them ("2.1 mm"); so does a comma
// between a digit and exactly three digits, the thousands of "1,000" or "12,500.5", which read as the
// point would make a thousand one.
std::string typed_form(std::string_view text);
