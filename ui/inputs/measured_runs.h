// The measured runs of the retention-index fit as the user types them: one compound a line, its
// name, a comma, then its retention times in runs 1 and 2 in the displayed time unit (min or s),
// separated by a comma or a blank. Times are stored in seconds.
#pragma once

#include <string>
#include <vector>

namespace inputs::runs {

// Switches the engine to the measured runs of `lines` (slot 1's compounds become the typed list) and
// returns their number. The times the previous index solve changed are restored first. Empty lines
// are skipped; a missing or unreadable time reads as 0; a name is trimmed and cut to 55 characters;
// lines beyond the 300 compounds a run holds are left out.
int readMeasuredRuns(const std::vector<std::string>& lines);

// After the index solve: slot 1 keeps the measured compounds, and the columns are no longer coupled.
void afterIndexSolve();

} // namespace inputs::runs
