// The van Deemter charts of the result area: plate height of one compound against the mobile-phase
// velocity or the outlet flow, with lines at the velocity of minimum plate height and at the current
// operating point. Chart2: the first column, LC units (µm, mm/s, mL/min); Chart3: the second column,
// GC units (mm, cm/s).
#pragma once

class TForm1;

namespace results {

// Redraws Chart2 and its captions for the compound van_deemter_compound_2; leaves
// translation_source_slot at 1 and the gas index of slot 1 at 1.
void chrom_chart2(TForm1& form);

// Redraws Chart3 and its captions for the compound of the second column; leaves column_slot and
// translation_source_slot at 2.
void chrom_chart3(TForm1& form);

// Outlet flow (mL/min) of a linear velocity (mm/s) in a column of internal diameter d (mm), and the
// velocity (mm/s, to 0.01) of a flow; 0 for a diameter that is not positive.
double van_deemter_flow(double velocity_mm_s, double diameter_mm);
double van_deemter_velocity(double flow_mL_min, double diameter_mm);

} // namespace results
