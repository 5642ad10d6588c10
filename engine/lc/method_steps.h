// One press of a step of the method: the gradient level times (by 0.1 min times the slot's
// gradient step), the translation's dwell offsets, the eluent-B share (1 %), the column temperature
// (1 °C), the pH (0.1) and the translated flow (0.1 mL/min). The window's spin arrows call these.
#pragma once

namespace engine {

// The time of level L (1..7) of column_slot's gradient, one step up or down. A step keeps two
// steps' distance to the neighbouring level (the last level's time has no upper neighbour); it
// never corrects later levels. A time that is no number lets the step happen.
void step_level_time_up(int level);
void step_level_time_down(int level);

// Translation nudges of the dwell-volume compensation: whole %B points on the translated start %B
// and tenths of a minute off the translated first segment, each within the room the last translation
// left (none where the translated system does not delay the gradient more). True when the offset
// moved and the translation is to run again.
bool nudge_start_percent_b(int direction);
bool nudge_level_times(int direction);

// The eluent-B share of column_slot in whole percent, 0 to 100; part 2 takes the rest. True when it
// moved.
bool step_percent_b(int direction);

// The column temperature of column_slot in whole °C within the loaded library's accepted range; a
// design point loaded since the last "Solve" no longer stands as it was.
void step_column_temperature(int direction);

// The pH of column_slot by 0.1, up to 0.2 beyond the library's pH runs (the first run when the slot
// has none).
void step_ph(int direction);

// The translated flow (slot 54, level 1) to the next tenth of a mL/min above or below, not below
// 0.1.
void step_translated_flow(int direction);

} // namespace engine
