// The option switches and small buttons of the main window as changes of the engine state: the
// vacuum-inlet set-up of the translator, fake peaks, the confined gradient range of the design space
// (min), the LC flow control and the restrictor calculator's slot 12 (restrictor mm and m, inlet gauge
// pressure, hold-up time min).
#pragma once

namespace inputs {

// The "add level" option of the method translator; nothing reads it.
inline bool mt_add_level;

} // namespace inputs

namespace inputs::options {

// Vacuum inlet of the translated GC method: the engine's vacuum-inlet calculation, the translator's
// vacuum-inlet mode and the box's state, together.
void setVacuumInlet(bool on);

// Fake peaks: on, the measured peaks are dropped and the modeller counts as having run.
void setFakePeaks(bool on);

// The gradient range of the design space confined to the library's gradient times (or not): marks the
// design points out of date and, when the box changed the state and the library's times on this
// column differ from the slot's range, no longer ready.
void confineDesignRange(int slot, bool confined);

// The LC flow control of the list (item 0 constant, 1 programmed flow): a new choice goes to slots 1
// and 2. True when the choice is new and programmed flow (the Custom goal then follows).
bool chooseControlMethod(int item);

// Slot 12 prepared for the restrictor length calculator from the first column's vacuum restrictor;
// false (nothing changed) while the calculator is already open.
bool prepareRestrictorSlot();

} // namespace inputs::options
