// The connection of a control's event to a handler of the main window, which is given the control:
// written once for the wiring of the fields, the switches and the panels.
#pragma once

#include "main/phase.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"

class QObject;

namespace inputs::wiring {

using Handler = void (TForm1::*)(QObject*);

template <class Control> void onClick(TForm1& w, Control* c, Handler h) {
    c->onClick = [&w, c, h] { (w.*h)(c); };
}
template <class Control> void onDblClick(TForm1& w, Control* c, Handler h) {
    c->onDblClick = [&w, c, h] { (w.*h)(c); };
}
template <class Control> void onHover(TForm1& w, Control* c, Handler enter, Handler leave) {
    c->onMouseEnter = [&w, c, enter] { (w.*enter)(c); };
    c->onMouseLeave = [&w, c, leave] { (w.*leave)(c); };
}
template <class Control> void onMouseDown(TForm1& w, Control* c, Handler h) {
    c->onMouseDown = [&w, c, h](const toolkit::MouseArgs&) { (w.*h)(c); };
}
template <class Control> void onMouseUp(TForm1& w, Control* c, Handler h) {
    c->onMouseUp = [&w, c, h](const toolkit::MouseArgs&) { (w.*h)(c); };
}
inline void onChange(TForm1& w, toolkit::ComboBox* c, Handler h) {
    c->onChange = [&w, c, h] { (w.*h)(c); };
}
inline void onEnter(TForm1& w, toolkit::Edit* e, Handler h) {
    e->onEnter = [&w, e, h] { (w.*h)(e); };
}

// A spin arrow: pressed, hovered, left and released.
struct ArrowHandlers {
    Handler down, enter, leave, up;
};
template <class Control> void onArrow(TForm1& w, Control* arrow, const ArrowHandlers& h) {
    onMouseDown(w, arrow, h.down);
    onHover(w, arrow, h.enter, h.leave);
    onMouseUp(w, arrow, h.up);
}

} // namespace inputs::wiring
