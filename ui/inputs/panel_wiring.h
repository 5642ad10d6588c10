// The hanging of the GC flow calculator's and columns' flow fields, outlet toggles, lists, oven
// grids, measured runs, print buttons and layout handlers of the main window on their controls.
#pragma once

class TForm1;

namespace inputs {

// Called once when the window is built.
void wireFlowOvenAndLayoutPanels(TForm1& window);

} // namespace inputs
