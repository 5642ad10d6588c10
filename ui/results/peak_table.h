// The peak table under the result chart: number, name, retention time, resolution to the next peak
// and peak width of every compound (times in minutes or seconds); in the measured-runs mode the
// measured and calculated retention times of the two runs, the indices and the fit errors.
#pragma once

#include <string>

class TForm1;

namespace results {

// Cell texts of the translation layout.
std::string peak_number_cell(int i);       // right-aligned under the header "Pk #"
std::string retention_time_cell(double t); // time in the display unit, 3 decimals
std::string resolution_cell(double rs);    // 2 decimals up to 10, then 1
std::string peak_width_cell(double w);     // width in the display unit, 4 decimals
std::string measured_number_cell(int i);   // row number of the measured-runs layout

// Rebuilds the peak table (StringGrid3 the header row, StringGrid1 the compounds) from the engine
// state. In the translator it reads the values of column_slot 2 and leaves column_slot there.
void ResetGrid(TForm1& form);

} // namespace results
