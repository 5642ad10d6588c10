// What the result area shows after a calculation (the translation chromatograms or the ruggedness
// charts) and how the peaks of the result chart are labelled: rank, retention time, half-height
// width, elution %B, retention factor, resolution or name.
#pragma once

class TForm1;

namespace results {

// The peak-label choices, as the items of the result view's label list (DisplayCombo) number them.
enum peak_label_choice : int {
    label_rank = 0,
    label_retention_time = 1,
    label_elution_b = 2,
    label_half_height_width = 3,
    label_retention_factor = 4,
    label_resolution = 5,
    label_name = 6,
};

// The choice of the "Peak Label" list (ComboBox3: " Peak #", " Rts", " PW 1/2 Hgt", " Elution %B",
// " Elution k", " Rs", " Names") that names the same quantity; -1 for no item.
int display_choice_of_peak_label(int peak_label_index);

// After a calculation: the ruggedness view when the study is on for the slot and the Conditions tab
// is shown, else the plain view; then the result chart is rebuilt. Nothing happens without compounds,
// without library data or while redraw_chart is clear.
void get_chromatogram(TForm1& form);

// The label choice of DisplayCombo: one label flag by the chosen item, then the chart is redrawn.
void DisplayComboChange(TForm1& form);
// The "Peak Label" list passes its choice to DisplayCombo.
void ComboBox3Change(TForm1& form);
// "Frequency Chart" of the print and copy menu: prints or copies the frequency chart.
void FrequenceyChart1Click(TForm1& form);

// Hangs the handlers above on the window's label lists and menu item, the hover colours on the
// "Indices" button of the measured-runs table, and the handlers of the van Deemter view and of the
// compound grid.
void connect_result_handlers(TForm1& form);

} // namespace results
