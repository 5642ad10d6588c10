// The LC mobile phase fields: the part percentages of eluent A and eluent B (%), the additive
// concentrations of both eluents (mM), the pH and the number of solvents (1 to 4). Every field stores
// only when its text changed, into the slot current when it is left.
#pragma once

#include "inputs/field_rows.h"

namespace inputs {

// The first part of eluent A was entered: its exit runs only after its own Enter.
inline bool water_edit_entered;

} // namespace inputs

namespace inputs::mobile_phase {

extern const FieldRow ewater1;  // eluent-A part 1, %; part 2 the rest; copied into the library's A table
extern const FieldRow emeoh1;   // eluent-B part 1, %; flags a share outside the library's B runs
extern const FieldRow emeoh2;   // eluent-B part 2, % up to 100 minus the share left after part 1
extern const FieldRow emeoh3;   // eluent-B part 3, %
extern const FieldRow eadda1;   // additive 1 of eluent A, mM (or pH units, by the library's factor)
extern const FieldRow eadda12;  // additive 2 of eluent A, mM
extern const FieldRow eaddb1;   // additive 1 of eluent B, mM
extern const FieldRow eaddb12;  // additive 2 of eluent B, mM
extern const FieldRow epha;     // pH, within two library steps of the library's range
extern const FieldRow ephb;     // pH, within 0.1 of the library's B runs
extern const FieldRow eslvabno; // number of solvents, a whole number 1 to 4

} // namespace inputs::mobile_phase
