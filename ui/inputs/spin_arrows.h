// The spin arrows of the main window as steps of the engine state (the rules in lc/method_steps.h):
// the gradient level times (by 0.1 min times the slot's gradient step), the translation's dwell
// offsets, the eluent-B share (1 %), the column temperature (1 °C), the pH (0.1) and the translated
// flow (0.1 mL/min). Each returns whether its press recomputes.
#pragma once

namespace inputs::arrows {

// The time of level L (1..7) of column_slot's gradient, one step up or down. A step keeps two
// steps' distance to the neighbouring level (the last level's time has no upper neighbour); it
// never corrects later levels. Every press recomputes, moved or not.
void stepLevelTimeUp(int level);
void stepLevelTimeDown(int level);

// Translation nudges of the dwell-volume compensation: whole %B points on the translated start %B
// and tenths of a minute off the translated first segment, each within the room the last translation
// left (none where the translated system does not delay the gradient more). True when the offset
// moved and the translation is to run again.
bool nudgeStartPercentB(int direction);
bool nudgeLevelTimes(int direction);

// The eluent-B share of column_slot in whole percent, 0 to 100; part 2 takes the rest. True when it
// moved (only then it recomputes).
bool stepPercentB(int direction);

// The column temperature of column_slot in whole °C within the loaded library's accepted range.
// Every press recomputes.
void stepColumnTemperature(int direction);

// The pH of column_slot by 0.1, up to 0.2 beyond the library's pH runs. Every press recomputes.
void stepPh(int direction);

// The translated flow (slot 54, level 1) to the next tenth of a mL/min above or below, not below
// 0.1. Every press recomputes with the flow kept.
void stepTranslatedFlow(int direction);

} // namespace inputs::arrows
