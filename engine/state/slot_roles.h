// The column slots with a fixed role. Every per-slot field of the state (1..max_slots) holds one column,
// method or run per slot; the slots below are the ones the program gives a meaning of its own, and the
// global column_slot names the one the engine routines work on at the moment.
#pragma once

namespace engine {

// The method to be translated: the "Original" column of the translator, the first column of a GC
// arrangement and run 1 of the retention-index fit. The window's refresh works on it.
inline constexpr int original_slot = 1;

// The second column of a dual-column or coupled arrangement (its own trace), run 2 of the fit.
inline constexpr int second_column_slot = 2;

// The third column, or the third (verification) run of the retention-index fit.
inline constexpr int third_column_slot = 3;

// The main window's GC flow calculator.
inline constexpr int flow_calculator_slot = 5;

// Scratch: the restrictor liner in front of a column with a vacuum outlet.
inline constexpr int vacuum_liner_slot = 10;

// The restrictor length calculator window.
inline constexpr int restrictor_slot = 12;

// Scratch copies of the LC design-point search: passes 1..9 of the first temperature band in slots
// 32..40, every trial in slot 41, the passes of the second band in 43..51; 32..52 in all.
inline constexpr int first_pass_slot = 32;
inline constexpr int trial_slot = 41;
inline constexpr int last_scratch_slot = 52;

// Scratch: the named compounds are simulated here; nothing else uses it.
inline constexpr int named_peak_slot = 53;

// The translated LC method: the column, instrument and program the method is translated to.
inline constexpr int translated_slot = 54;

} // namespace engine
