// The retention model a compound takes from the loaded compound library: per library condition the
// linear solvent-strength line (ln k = lcw − lcs·φ), the quadratic ln k model over the eluent-B
// composition (mba, mbb, mbc and ln k at its factor levels, mlnk) and its pH counterpart (mpa, mpb,
// mpc, mplnk). The library holds three factor levels; level 4 of a slot compound takes level 3.
#pragma once

#include <vector>

namespace engine {

// Library compound p becomes the model of compound n of slot s, for the conditions 1..count of the
// library. A position beyond the library's model tables (they hold the first 300 compounds) gives a
// model of zeros. The compound's name and library value are the caller's.
void take_library_model(int s, int n, int p);

// Every compound 1..comp_no[s] of slot s whose name, trimmed of blanks, equals the trimmed name of a
// library compound takes that compound's model; a compound the library does not list keeps its own.
// Where several library compounds carry the name, the last one counts.
void refresh_library_models(int s);

// Moves the model of compound `from` of slot s to position `to` of the same slot, for every condition
// the tables hold and the four factor levels.
void move_compound_model(int s, int to, int from);

// What take_library_model writes at compound n of slot s for the library's conditions, kept aside so
// that the position can lend itself to a library compound and be given back unchanged.
std::vector<double> kept_compound_model(int s, int n);
void put_back_compound_model(int s, int n, const std::vector<double>& kept);

} // namespace engine
