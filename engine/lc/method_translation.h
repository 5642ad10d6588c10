// Translation of the LC method of the source slot (slot 1) to the column and conditions of slot 54:
// injection volume (µL), flow program (mL/min), gradient times (min), dwell-volume compensation (mL)
// and the rounding of the translated level times.
#pragma once

namespace engine {

// Working values of the translation, recomputed by every run of the chain.
extern double translated_flow_ratio;   // level-1 flow of slot 54 over that of the source
extern double translated_initial_hold; // length of the translated initial isocratic hold, min
// Room for the user's nudges of a translation into a system with the longer dwell time, left by the
// last compensation: whole %B points of start raise and tenths of a minute of cut (0: none).
extern int dwell_raise_limit;
extern int dwell_cut_limit;

// Injection volume of slot 54 from column_slot's, scaled by the column volumes; at least 0.01 µL.
void translate_injection_volume();
// Flow program of slot 54: level 1 scaled by the squared diameter ratio and the root of the
// particle-size ratio, rounded to 0.01 (0.001 below 0.2, 0.0001 below 0.05, two significant digits
// below 0.005); the other levels follow.
// A level-1 flow of the chromatographer's own stays under the Custom goal (`translated_flow_typed`).
void translate_flow();
// The level-1 flow that translate_flow gives slot 54 from the source method, nothing written.
double direct_translated_flow();
// Gradient of slot 54: the source's %B with its level times scaled by the ratio of the dead times.
void translate_gradient_times();
// Shifts the translated gradient for the difference of the dwell times (in column dead times). Where
// the translated system delays the gradient more, applies the nudges dwell_shift_1 (start %B raised by
// whole points, at most up to the %B the first ramp reaches) and dwell_shift_2 (the first segment cut
// by tenths of a minute, leaving it a length); nudges set on another translation, or that the
// translation has no room for, are cleared.
void compensate_dwell_volume();
// The nudges now set belong to the translation that the next compensation computes.
void adopt_dwell_nudges();
// Forgets the translation the nudges belong to, as a new process starts (for the engine's reset).
void forget_dwell_nudge_translation();
// Rounds the translated level times by the steepness of their segments and repairs their order.
void round_translated_gradient();
// Drops an initial hold of slot 54 that rounds to zero length.
void drop_duplicate_level();
// The automatic chain inside the simulation of slot 54 in method-translate mode.
void auto_translate_method();

// Level-1 flow of a translated method: source flow times factor, rounded as translate_flow does.
double rounded_translated_flow(double source_flow_mL_min, double factor);

} // namespace engine
