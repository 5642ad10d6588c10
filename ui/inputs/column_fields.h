// The column fields: length (mm for the LC columns of the method to be translated and of the
// translation, m for the GC flow calculator), internal diameter (mm), particle size or film
// thickness (µm) and the phase ratio, with the flow calculator's length arrows (±0.1 m).
#pragma once

#include "inputs/field_rows.h"

namespace inputs::column {

extern const FieldRow Length1;   // slot 1, mm
extern const FieldRow Length2;   // slot 54, mm
extern const FieldRow Length5;   // flow calculator, m
extern const FieldRow Diameter1; // mm
extern const FieldRow Diameter2;
extern const FieldRow Diameter5;
extern const FieldRow Film1; // particle size, µm, at most 490 times the diameter in mm
extern const FieldRow Film2;
extern const FieldRow Film5; // film thickness, µm; 0 accepted
extern const FieldRow PhaseRatio1;

// The flow calculator's length arrows: one step of ±0.1 m; the length never falls below 0.1 m.
void stepFlowCalculatorLength(double step_m);

} // namespace inputs::column
