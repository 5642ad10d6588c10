// Grading of an LC method translation (slot 1 to slot 54): the translated time of a peak of interest
// (min), its accepted range, the peaks at risk of changing elution order, a severity 0..4, reference
// peaks, solvent usage of both methods (mL) and the translated isocratic run time (min).
#pragma once

namespace engine {

extern int top_level;                    // last gradient level of slot 1 with the highest %B
extern double gradient_low_b;            // %B of level 1 of slot 1
extern double gradient_high_b;           // %B of top_level of slot 1
extern double gradient_b_span;           // gradient_high_b − gradient_low_b
extern int order_risk_peak;              // first early peak whose elution %B moves by 0.9 or more; 0: none
extern int order_ok_peak;                // peak from which the elution order is expected to hold
extern bool order_not_checked;           // no early peak elutes in both methods: the order is not checked
extern bool order_past_eluted;           // the order-safe peak lies past every peak eluted in both methods
extern int last_early_peak;              // last peak before the top of the gradient (isocratic: 10 t0)
extern int reference_peak;               // last well-resolved peak of the first half of the gradient
extern double solvent_usage_original;    // mobile phase of all injections of slot 1's method, mL
extern double solvent_usage_translated;  // the same for the translated method, mL
extern double translated_ret_time;       // translated retention time of the peak of interest, min
extern double translated_isocratic_time; // translated isocratic run time, to 0.1 min (2 digits below 1 min)

// With the state's display_end_time (latest accepted peak of interest: the top %B at the detector,
// min) and translation_quality (severity 0 excellent .. 4 order may change throughout the gradient).
// A peak held at the elution mark in either method takes no part in the order check: a gradient whose
// early peaks are all held cannot be checked (order_not_checked) and grades 4. A held order-safe peak
// gives way to the next peak that elutes in both methods; where none follows, the last one eluted in
// both stands for it (order_past_eluted): the order may change throughout the gradient, which grades 4
// where peaks move.
// Compares the simulations of slots 1 and 54 and fills the values above; clamps org_ret_time into
// its accepted range.
void calc_translation_indicators();

} // namespace engine
