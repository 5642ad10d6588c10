// The flow-model fields of the GC columns 1 to 3 and of the flow calculator (slot 5): hold-up time
// (min; columns 1 and 2 in the window's time unit), flow (mL/min), average linear velocity (cm/s),
// inlet and outlet pressure (display unit), the flow calculator's oven and injector temperatures
// (°C) and liner volume, and the vacuum-outlet restrictor's diameter (typed in µm) and length (mm).
#pragma once

#include "inputs/field_rows.h"

#include <string>

namespace inputs::flow {

// What a flow-model column holds constant.
enum Quantity : int { inlet_pressure = 1, flow = 2, linear_velocity = 3, hold_up_time = 4 };

extern const FieldRow Dead1; // in the window's time unit, stored in min
extern const FieldRow Dead2;
extern const FieldRow dead3; // min
extern const FieldRow Dead5;
extern const FieldRow Flow1; // holds the flow of column 1 for the calculation, not for the solve
extern const FieldRow FLow2;
extern const FieldRow flow3;
extern const FieldRow Flow5;
extern const FieldRow Linear1; // holds the velocity of column 1 on every valid exit
extern const FieldRow Linear2;
extern const FieldRow linear3;
extern const FieldRow Linear5;
extern const FieldRow Inlet2; // the pair's inlet pressure while two columns run in series
extern const FieldRow inlet3;
extern const FieldRow Inlet5;

extern const FieldRow tempset5;
extern const FieldRow injectortemp;
extern const FieldRow linervolume;
extern const FieldRow vacgclinerdia1;
extern const FieldRow vacgclinerdia2;
extern const FieldRow vacgclinerlen1;
extern const FieldRow vacgclinerlen2;

// A refused flow of column 1 or 3, or a refused oven temperature of the flow calculator, shows the
// stored value right-aligned in six characters (two decimals for a flow, none for a temperature).
std::string storedFlowText(int slot);
std::string storedOvenTemperatureText();

// The pressure display unit of a column: the method translator's for columns 1 to 3, the flow
// calculator's for slot 5.
int pressureUnitOf(int slot);

// Exit of an outlet-pressure field of column `slot`: 0 to 333001 in the display unit, through the edit
// protocol's exit (exitField), so that a text left as it was stores nothing. A typed value is brought to two
// decimals of the display unit; when it then reads as the atmospheric pressure, the outlet is exactly
// atmospheric. Returns true when the recompute is due (the kept text differs from the two-decimal form
// right-aligned in six characters).
bool exitOutlet(toolkit::Edit& edit, const Check& check, int slot);

} // namespace inputs::flow
