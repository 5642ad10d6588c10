// The one tokenizer of the system: numbers, words and quoted words taken from scan_text one field
// at a time, with bounds, a sticky valid flag and the position and token of the last error.
// Numbers are decimal with '.' whatever the locale; no exponent form.
#pragma once

#include "base/short_string.h"

#include <string_view>

namespace engine {

// Each reader starts behind `position` (1-based; 0 is before the first character), always takes the
// character after it, and leaves `position` on the delimiter that ended the field. They never set
// text_valid; the caller sets it before a reading starts. They never read past the end of scan_text:
// a field that the end of the text cuts off is an error recorded just behind the text's end, and
// text_ended is set so that the caller stops. Tokens keep their first 80 characters.

// A real number field: blanks in front, '-', digits and '.'. It ends before the delimiter, the
// alternative delimiter or a blank, or before the last character of the text. A character outside
// that set, a field that is no number ("-", "1-2", "1.2.3", "."), or a value outside low..high
// (which is still stored) records an error. `last` is the character that ended the field.
void read_real_field(double& value, int& position, char delimiter, char alt_delimiter, char& last, double low,
                     double high);

// An unsigned integer field: blanks in front and digits; it ends only at the delimiter, the
// alternative delimiter or a blank. The value is rounded to the nearest integer (halves to even).
// A value outside low..high is stored and `position` becomes -1 (text_valid is left alone): the
// caller must not read on from there.
void read_integer_field(int& value, int& position, char delimiter, char alt_delimiter, char& last, int low,
                        int high);

// A word up to the delimiter or the alternative delimiter; single and double quotes are dropped
// wherever they stand. The first character is taken even when it is a delimiter.
void read_text_field(str80& token, int& position, char delimiter, char alt_delimiter);

// As read_text_field, but a delimiter between a quote and its partner belongs to the word:
// with ',' as delimiter, "a, b" stays one field.
void read_quoted_field(str80& token, int& position, char delimiter, char alt_delimiter);

// Records an error: text_valid cleared, error_pos and error_token (first 80 characters) stored.
void set_parse_error(int position, std::string_view token);

} // namespace engine
