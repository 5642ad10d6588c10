// How the main window's field handlers run their rows: the window's own check, the row's store and
// the recompute the row names; and the hanging of every input handler on its controls.
#pragma once

#include "inputs/field_rows.h"

class QObject;
class QWidget;
class TForm1;

namespace inputs {

// The window's field check, checkreal, as the protocol calls it.
Check windowCheck(TForm1& window);

// The exit of a row on its named edit, then the row's recompute when it is due.
Outcome exitAndRecompute(TForm1& window, toolkit::Edit& edit, const FieldRow& row, QObject* sender);

// One of the window's recomputes.
void recompute(TForm1& window, Recompute what, QObject* sender);

// Hangs the input handlers of the window (fields, copies wired to them, key filters, goal radios).
void wireInputPanels(TForm1& window);

// Hangs a field's Enter and Exit handlers on an edit (the named field or a copy of it). An Exit while
// the refresh runs (it hid or disabled the field) is no entry of the user's and runs nothing.
using FieldHandler = void (TForm1::*)(QObject*);
void wireField(TForm1& window, toolkit::Edit* edit, FieldHandler enter, FieldHandler exit);
// Hangs a field's mouse-down handler, which gives the field the focus.
void wireFieldMouseDown(TForm1& window, toolkit::Edit* edit, FieldHandler down);

} // namespace inputs
