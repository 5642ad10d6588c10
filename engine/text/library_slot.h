// A compound library read from its file, put where the LC model and the page read it: the header's
// reference column (mm, µm), eluents (%), additives (mM, pH), temperatures (°C), dwell and detector
// volumes (mL) and reference gradients (min, %B, mL/min) into a column slot and the library's design
// ranges, and each compound line into the library record.
#pragma once

#include "text/compound_library.h"

#include <string>

namespace engine {

// The header of a library into slot s: its column, condition tables and names, the oven temperature,
// the dwell and detector volumes and the gradient levels of the method to be translated, the two
// reference gradients (slots 1 and 2), and the design ranges and factor switches the library gives.
void store_library_header(const library_header& h, int s);

// Compound line x as compound c of the library record, `source` the library it came from; each of
// the `conditions` conditions takes 2 values, 6 more when eluent B has several runs (`b_runs`) and 6
// more when the eluent-A additive has several (`aa_runs`). Values the line lacks are 0.
void store_library_compound(int c, const library_compound& x, const std::string& source, int conditions,
                            int b_runs, int aa_runs);

} // namespace engine
