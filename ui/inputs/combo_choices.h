// Choices from the lists of the main window: a column of standard dimensions ("150, 3, 2.7": length
// in mm, internal diameter in mm, particle size in µm), the gas or eluent of a slot, the pressure
// display unit and the regulation mode.
#pragma once

#include <string>

namespace inputs::combos {

// Reads a column item of the standard-dimension lists into the length, diameter and particle size
// of `slot` (column_slot becomes `slot` first). An item that does not read as three numbers (the
// placeholder items of the translation's list) stores nothing and returns false; a number outside
// -30..20000 is stored all the same.
bool readColumnItem(const std::string& item, int slot);

} // namespace inputs::combos
