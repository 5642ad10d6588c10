// The three oven temperature programs (column slots 1, 2 and 3) as grids of six levels: the ramp
// into the level (°C/min), the level temperature (°C) and its hold (typed in min, stored in s);
// the number of ramps of all three programs; and the column-efficiency slider (%).
#pragma once

#include "inputs/field_rows.h"

#include <array>
#include <functional>
#include <string>

namespace inputs::oven {

// The field of program p (1..3) at level L (1..6) carries the index 10 p + L in its row; a ramp
// field carries the level it leaves.
constexpr int at(int program, int level) {
    return 10 * program + level;
}

struct OvenField {
    FieldRow row;
    bool trims; // the text is trimmed of blanks and written back before it is checked
};

// hold11..hold16, hold21..hold26, hold31..hold36.
extern const std::array<OvenField, 18> holds;
// temp11..temp16, temp21..temp26, Temp31, temp32..temp36.
extern const std::array<OvenField, 18> temperatures;
// ramp11..ramp15, ramp21..ramp25, ramp31..ramp35.
extern const std::array<OvenField, 15> ramps;

// A hold field: empty, or a single blank, means no hold: the field is emptied, 0 s is stored and
// the method recomputes at once. Otherwise the trimmed text takes the field's protocol. Returns true
// when the row's recompute is due.
bool exitHold(const OvenField& field, toolkit::Edit& edit, const Check& check);
// A temperature or ramp field.
bool exitOvenField(const OvenField& field, toolkit::Edit& edit, const Check& check);

// The number of levels a typed number of ramps gives: the nearest whole number to ramps + 0.1
// (halves to even), plus one.
int levelsForRamps(double ramps);
// A new number of ramps for all three programs. The rows that become new are prepared: their
// fields are handed to `empty` by name and the holds they start with become 0. Fewer ramps empty
// nothing; only the level counts of slots 1 to 3 change.
void setRampCount(double ramps, const std::function<void(const std::string& field)>& empty);

// The slider's position as the current slot's column efficiency: true when it changed, which puts
// the slot's design points out of date.
bool storeColumnEfficiency(int position);

} // namespace inputs::oven
