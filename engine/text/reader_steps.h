// Steps of the tagged-method-text reader shared by its two notations. Internal to the reader.
#pragma once

#include "text/reader_cursor.h"

namespace engine::method_text {

// Reads a gradient element whose opening tag has just been read; returns its level count. In the
// general notation the second element of a level is "hold" (staged as the level's flow).
int read_gradient(reader_cursor& cursor, bool general_notation);

// Copies value 1 of each staged level list into slot s (levels 1..max_pres_level2[s]), sets
// isocratic_time, clears the last level's time of a gradient and keeps the measured copies.
void store_staged_levels(int s);

// The general notation, from the input element's type attribute to the end of the text.
void read_general_notation(reader_cursor& cursor);

// The compound lists at the end of a column element of the general notation; `name` is the element
// name read before them.
void read_compound_lists(reader_cursor& cursor, int s, std::string name);

// Capacities of the state that a text may not exceed.
constexpr int max_gradient_levels = 16;
constexpr int max_list_values = 16;
constexpr int max_eluent_parts = 4; // eluent part names hold 8 entries, their levels 4

} // namespace engine::method_text
