// Hangs the handlers of the main window's switches, spin arrows and picture buttons, of the mobile
// phase, criteria and result-panel fields and of the option boxes and buttons on their controls.
#pragma once

class TForm1;

namespace inputs {

// Called once, when the window is built.
void wireSwitchesAndPanels(TForm1& window);

} // namespace inputs
