// The built-in LC solvent list and the solvents' values (viscosity in cP for rows 2 to 9).
#include "state/lc_solvents.h"

namespace engine {

indexed_array<std::string, 1, lc_solvent_rows> lc_solvent_names;
indexed_array<indexed_array<double, 1, 30>, 1, lc_solvent_rows> lc_solvent_properties;

namespace {

// One entry of the built-in list: the solvent's name and the value written to column 1 of its
// property row.
struct solvent_row {
    const char* name;
    double value;
};

// Entry i lands in row i + 1, so Acetonitrile (index 1) becomes row 2 with 0.33.
constexpr solvent_row solvents[29] = {
    {"Water", 0},
    {"Acetonitrile", 0.33},
    {"Methanol", 0.6},
    {"Acetone", 0.32},
    {"Dimethyl Formamide", 0.92},
    {"Dimethyl Sulfoxide", 2.0},
    {"Dioxane", 1.54},
    {"Ethanol", 1.2},
    {"Isopropyl alcohol", 2.3},
    {"Tetrahydrofuran", 0.36},
    {"Solvent A", 0},
    {"Benzene", 0.55},
    {"Butanol", 0.97},
    {"Carbon tetrachloride", 0.57},
    {"Chloroform", 1.0},
    {"Cyclohexane", 0.79},
    {"1,2-Dichloroethane", 0.44},
    {"Dichloromethane", 0.45},
    {"Ethyl acetate", 0.32},
    {"Ethyl ether", 0.39},
    {"Heptane", 0},
    {"Hexane", 0.27},
    {"Isooctane", 0.45},
    {"Methyl tert-butyl ether", 0.23},
    {"Methyl ethyl ketone", 0},
    {"Pentane", 0},
    {"Touluene", 0},
    {"Xylene", 0},
    {"Solvent B", 0},
};

} // namespace

void init_lc_solvents() {
    for (int r = 1; r <= 29; ++r) {
        lc_solvent_names[r] = solvents[r - 1].name;
        // Only column 1 is written; columns 2..30 of each row are left untouched.
        lc_solvent_properties[r][1] = solvents[r - 1].value;
    }
}

} // namespace engine
