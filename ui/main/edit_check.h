// How the window reads a number typed into a numeric field: leading blanks, a sign, digits with at
// most one '.', an exponent; nothing may follow. The field check of TForm1 (checkreal) uses it.
#pragma once

#include <optional>
#include <string_view>

// The typed value, or nothing when the text is not a number the field check accepts. Missing digits
// read as 0 ("." and "-." give 0 and -0, "e5" gives 0); a magnitude beyond the range of a Double is
// refused, one below its smallest positive value reads as 0.
std::optional<double> read_edit_number(std::string_view text);
