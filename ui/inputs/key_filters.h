// Which key filter each field and list of the main window uses: the numeric fields pass digits,
// '.' (a typed ',' becomes '.'), '+' and Backspace (temperatures and pressures also '-', oven holds
// and level flows also '-' and blank) and move on with Enter and Tab; the lists drop every other key,
// so only their lists choose, and move on with Tab.
#pragma once

#include "inputs/edit_protocol.h"

#include <array>

namespace inputs {

struct KeyFilterGroup {
    KeyFilter filter;
    const char* controls; // names separated by blanks
};

// In the order of the window's five filters: Length1KeyPress, Inlet1KeyPress, hold11KeyPress,
// cslvaKeyPress, combogas1keypress.
extern const std::array<KeyFilterGroup, 5> key_filter_groups;

} // namespace inputs
