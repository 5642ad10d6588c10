// The compound selection grid of the "Compounds" page: one page of the loaded compound library at a
// time (name, CAS number or library file), each compound not in the method, selected, or targeted to
// resolve; a click cycles it through the three states, "Select All" and "Clear" act on every compound.
#pragma once

class TForm1;

namespace results {

// Library compounds on one page of namegrid (rows of 18 pixels and their grid lines in 298 pixels);
// the library loader pages snamegrid by it.
constexpr int names_per_page = 14;

// Redraws the page of namegrid that snamegrid shows and the counters of selected and targeted
// compounds; copies the library's phase names into the grid's column.
void resetgrid2(TForm1& form);

// A click on a row: the library compound there enters the method (selected), becomes targeted, or
// leaves the method, in that cycle; then "Solve" unless the wide layout is on.
void namegridClick(TForm1& form);
// "Select All" puts every library compound into the method (keeping the targeted ones), "Deselect
// All" empties it; libraries of more than 500 compounds are left alone.
void ppselectallClick(TForm1& form);
// "Clear": no compound selected or targeted, none in the method; no recalculation.
void pclearClick(TForm1& form);

// Hangs the grid's click, drawing and paging handlers and the button hovers on their controls.
void connect_compound_grid(TForm1& form);

} // namespace results
