// One row per numeric field of the main window: the edit it checks, its accepted range (read from
// the state when the field is left), what it writes and what it recomputes.
#pragma once

#include "inputs/edit_protocol.h"

namespace toolkit {
class Edit;
}

namespace inputs {

// What a field recomputes.
enum class Recompute {
    None,
    Translation,       // the LC road: the method to be translated and its translation
    FlowCalculator,    // the GC flow calculator's road
    Screen,            // display only: the screen is refreshed without a calculation
    KeepFlow,          // the LC road with the translated flow kept as it is
    KeepTranslation,   // the LC road with the translated program kept as it is
    InjectionKeepFlow, // the injection volume translated, then the LC road keeping the flow
};

// The column slot of a row: a fixed slot (1, 5, 54) or, for current_slot, column_slot at the exit.
constexpr int current_slot = 0;
int slotOf(int slot_or_current);

struct FieldRow {
    const char* edit;                       // the named edit, whatever control raised the event
    int index;                              // the slot, program level or grid row of the field
    Range (*range)(int index);              // bounds at the moment of the exit
    void (*store)(int index, double value); // writes the value of a changed text into the state
    Recompute recompute;                    // runs when the text changed
    // A rule beyond the range that refuses an in-range value, with "ERR" (three equal %B levels).
    bool (*refuses)(int index, double value) = nullptr;
    // Runs on a changed text, after the store and before the recompute (corrections of later levels).
    void (*on_change)(int index) = nullptr;
};

// The exit of a row's field: the edit protocol with the row's range, store and rules. Returns true
// when the row's recompute is due; `outcome` (when given) receives the protocol's outcome.
bool exitRow(const FieldRow& row, toolkit::Edit& edit, const Check& check, Outcome* outcome = nullptr);

} // namespace inputs
