// How every numeric field of the main window takes a value (a column length in mm, a flow in mL/min,
// a gradient time in min...): Enter keeps the text shown, Exit checks the new text against the
// field's range, puts the kept text back when it is refused, otherwise stores the value when the
// text changed and tells the caller so, so that the method is recomputed only then. A text left as
// it was stores nothing: the method keeps the value it holds, to all its figures, where the field
// shows it rounded (a %B of 7.456 shown as 7.46), and the page, the method and a save agree.
#pragma once

#include "text/kept_value_ranges.h"
#include "toolkit/palette.h"

#include <functional>

class QWidget;

namespace toolkit {
class Edit;
}

namespace inputs {

// The window's field check (TForm1::checkreal): 0 when the text reads as a number within
// low..high, both inclusive; non-zero otherwise, after showing "ERR" for a non-empty text.
using Check = std::function<int(toolkit::Edit& edit, double low, double high)>;

// Accepted values of a field, both bounds inclusive: the engine's value range, so that a field
// takes the engine's rule for its bounds as it is.
using Range = engine::value_range;

enum class Outcome {
    Refused,   // the kept text is back in the field; nothing was stored
    Unchanged, // valid and equal to the kept text: passed through; nothing stored or recalculated
    Changed,   // valid and different: stored; the caller recomputes
};

// Enter: the field's text becomes saved_edit_text.
void enterField(const toolkit::Edit& edit);

// Exit: checks the field's text against `range`; refused, the text kept on Enter goes back. Else
// the text is read as a number and, when it differs from the text kept on Enter, only then stored
// through `store`, so that a text the check lets pass but that is no number (a lone sign or point)
// is refused like any other bad entry and leaves the state untouched.
// `refuses`, when given, may still refuse an in-range value by a rule of the field, with "ERR".
Outcome exitField(toolkit::Edit& edit, const Check& check, Range range,
                  const std::function<void(double)>& store,
                  const std::function<bool(double)>& refuses = nullptr);

// Shows "ERR" through the check for a value that the field's own rule refuses after the range
// check (three equal %B levels in a row...), then puts the kept text back.
void refuseField(toolkit::Edit& edit, const Check& check);

// The desktop's editing shortcuts as the key filters see them: Ctrl+A (select all, 1), Ctrl+C (copy,
// 3), Ctrl+V (paste, 22), Ctrl+X (cut, 24) and Ctrl+Z (undo, 26). Text pasted into a field still
// meets the field's check when the field is left.
bool isEditingShortcut(int key);

// The window's key filters. Enter (13) and Tab (9) move the focus to the next tab stop after the
// sending control, wrapping after the last; a typed ',' becomes the decimal point '.'; passed
// characters and the editing shortcuts stay, every other key becomes 0.
enum class KeyFilter {
    Unsigned,    // digits, '.', '+', Backspace: lengths, volumes, times, %B
    Signed,      // also '-': temperatures and pressures
    SignedBlank, // also '-' and blank: oven holds and the level flows
    DropAll,     // every key, Enter and shortcuts too: the lists choose, typing does nothing; Tab moves on
};
void filterKey(KeyFilter filter, QWidget* sender, int& key);

// Mouse-down on a field: the field takes the focus (asked twice, as the window always did).
void focusField(QWidget& field);

// Hover colours of clickable panels: entering keeps the panel's colour and shows the hover colour,
// leaving gives the kept colour back.
inline constexpr int hover_face = palette::button_hover_face;
template <class Panel> void hoverEnter(Panel& panel, int& kept_colour) {
    kept_colour = panel.color();
    panel.setColor(hover_face);
}
template <class Panel> void hoverLeave(Panel& panel, int kept_colour) {
    panel.setColor(kept_colour);
}

// The quantity a flow-model column holds constant (1 inlet pressure, 2 flow, 3 average linear
// velocity, 4 hold-up time), chosen by a double click or a changed quantity field.
void selectControlledQuantity(int slot, int quantity);

} // namespace inputs
