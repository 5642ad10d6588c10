// The main window's single switches that are not numeric fields: isocratic elution of the LC method,
// the unit of the result times (min or s), the GCxGC modulation, the design factors of the method
// developer and the phase search of the first or second column.
#pragma once

namespace inputs::modes {

// Isocratic elution of the method to be translated (slot 1) and of its translation (slot 54): one
// level each, a start of 0 %B, and as run time the moment the old gradient reached its last %B (a
// one-level method keeps the run time it had); the one level's time is that run time.
void makeIsocratic();

// The unit of the result times: item 0 minutes (factor 60, "min"), any other item seconds (1, "sec").
void chooseTimeUnit(int item);

// GCxGC modulation of column 2: item 0 thermal (1 m column into vacuum, flow held, column 1's flow),
// any other item purged flow (3 m column at atmospheric outlet, inlet pressure held, gas 1 for both).
void chooseModulation(int item);

// The four design factors of the method developer; each switch flips the factor of the slot and marks
// the slot's design points as out of date. Returns the factor's new state.
enum class DesignFactor { Ph, Eluents, Temperature, Gradient };
bool toggleDesignFactor(DesignFactor factor, int slot);

// The phase search in a set-up of two independent columns: switches to the other column and returns
// it (1 or 2). Nothing changes in a single-column, GCxGC or coupled set-up: 0.
int switchPhaseSearchColumn();

} // namespace inputs::modes
