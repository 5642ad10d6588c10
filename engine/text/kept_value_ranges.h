// The ranges of the values a saved translation keeps, in one place: the fields and arrows of the page
// check against them, the reader of the method text reads each value within the range of the field
// that sets it, and the reader of a compound library takes each header value only within the range of
// the field it fills, so that every value the page accepts saves and reads back.
#pragma once

namespace engine {

struct value_range {
    double low;
    double high;
};

// The column and instrument of either method: length (mm), internal diameter (mm), particle size
// (µm; at most 490 times the internal diameter), injection volume (µL), dwell volume (mL) and
// extra-column volume (µL).
value_range column_length_range();
value_range column_diameter_range();
value_range particle_size_range(double diameter_mm);
value_range injection_volume_range();
value_range dwell_volume_range();
value_range extra_column_volume_range();

// Detector volume of either method, mL.
value_range detector_volume_range();

// The values of a compound: its ln k at 0 %B and slope as a saved translation keeps them, and every
// value of a library's compound line (the retention model's values at each condition and the leading
// value). The model computes with any value in it.
value_range compound_value_range();

// Column temperature of the method to be translated, °C: from 30 below the library's lowest
// temperature (not below 0 when the library's is above 0) to 40 above its highest (not above 100
// when the library's is below 100); with no library, from −30 to 40.
value_range column_temperature_range();

// The column temperature a saved translation is read with, °C: the range above made from the widest
// temperatures a library may hold, so that a method saved with one library reads with any other or
// none (−60 to 240).
value_range kept_column_temperature_range();

// The temperatures a library's conditions may be measured at, °C: the column temperature range
// above is made from them, so they are bounded by what an LC column is run at.
value_range library_temperature_range();

// Composition of the mobile phase, %: every part of eluent A or B, and the %B of a gradient level.
value_range eluent_percent_range();

// Gradient level times, min: the time of each level but the last (the last level's time ends
// nothing and may be 0).
value_range gradient_time_range();

// Flow of the first level (its own entry) and of the later levels of a program, mL/min.
value_range first_flow_range();
value_range program_flow_range();

// The translated flow, mL/min: the direct translation scales the first flow by the square of the
// diameter ratio and the square root of the particle-size ratio, so it spans the first flow's range
// widened by the largest ratios the column fields allow (and the translated flow field's own range).
value_range translated_flow_range();

// The retention time of the peak of interest in the method to be translated, min. It follows the end
// of the gradient or the isocratic run time and is held at least at the column's dead time, and the
// user may type it up to the moment the highest %B reaches the detector: from 0 to the longest dead
// time and dwell time (the widest, longest column at the lowest first flow) after the latest level
// time a program can reach.
value_range retention_time_range();

// Number of injections of the method to be translated.
value_range injection_count_range();

// The column factor of the method to be translated and of the translation, as their fields take it;
// the translation starts as a copy of its original, so the translated column may hold the original's
// range too. A saved translation's column factors are read within a wider range (below).
value_range original_column_factor_range();
value_range translated_column_factor_range();

// The column factor either column can hold: both fields' ranges together.
value_range column_factor_range();

// Additive concentrations and their second values, mM, and the pH of an eluent, as a library holds
// them.
value_range additive_concentration_range();
value_range ph_range();

// The additive fields of the conditions panel, mM: the second concentration of eluent A and of
// eluent B, and the first of eluent B, up to the most a library holds; they start above the 0 mM of
// an eluent without the additive, which a library may hold.
value_range additive_second_field_range();
value_range additive_b_field_range();

// The conditions panel's own fields of the dwell volume (mL) and the extra-column volume (µL) of the
// modeller: narrower than the volume fields of the translator and the readers above.
value_range conditions_dwell_volume_range();
value_range conditions_translated_dwell_volume_range(); // the translation's second dwell field
value_range conditions_extra_column_volume_range();

// Number of column rinses.
value_range column_rinses_range();

// Resolution wanted for the critical pair.
value_range critical_pair_rs_range();

// The ranges the method reader reads a saved translation within where they are wider than the field
// that sets the value: the ranges the reader has always taken, so that a translation saved with an
// earlier field still reads. Every other value is read within its field's range above (the column
// temperature within kept_column_temperature_range). Injection volume (µL), column length and
// internal diameter (mm), particle size (µm; up to a fixed end, or to the field's own end for the
// diameter read where that is more), column factor of either column, detector volume of either
// method (mL).
value_range saved_injection_volume_range();
value_range saved_column_length_range();
value_range saved_column_diameter_range();
value_range saved_particle_size_range(double diameter_mm);
value_range saved_column_factor_range();
value_range saved_detector_volume_range();

// The levels of a method text's gradient, in the saved translation and the built-in method alike: the
// %B, the flow (mL/min; the hold of the built-in method's notation) and the time (min) of a level.
// Wider than the program's fields, whose ranges are those above: eluent_percent_range,
// first_flow_range and program_flow_range, gradient_time_range.
value_range saved_level_percent_b_range();
value_range saved_level_flow_range();
value_range saved_level_time_range();

// Arrow nudges of the translation's dwell compensation: the start %B raised by whole percent, and
// the level times cut by tenths of a minute.
value_range dwell_nudge_b_range();
value_range dwell_nudge_time_range();

} // namespace engine
