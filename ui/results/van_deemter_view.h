// The main window's controls of the van Deemter view and of chart scrolling: entering the view, the
// x axis of the van Deemter charts (linear velocity or outlet flow), the compound each van Deemter
// chart shows (by elution position) and the vertical scroll of the result chart.
#pragma once

class TForm1;

namespace results {

// Enters the van Deemter view of the method to be translated, showing compound 1.
void rvandeemClick(TForm1& form);
// "Linear Velocity (mm/sec)" or "Outlet Flow (ml/min)" on the x axis of both charts.
void VanDeemterVelocityChange(TForm1& form);
// Moves the result chart up as the scroll bar goes down.
void ScrollBar1Change(TForm1& form);
// The compound at the chosen elution position of the first column (ScrollBar2) or of the second
// column (ScrollBar3).
void ScrollBar2Change(TForm1& form);
void ScrollBar3Change(TForm1& form);

// Hangs the handlers above on their controls.
void connect_van_deemter_view(TForm1& form);

} // namespace results
