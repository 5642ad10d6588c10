// Lookups in the engine's constant tables, kept inside each table, and the combo-box items.
#include "state/typed_constants.h"

#include <algorithm>

namespace engine {

namespace {

// Clamps the index into the table's own bounds before reading, so an index of -1 for pressure
// units reads entry 0 and an index of 7 reads entry 3.
template <typename Table> const auto& entry_of(const Table& table, int index) {
    return table[std::clamp(index, Table::lo, Table::hi)];
}

} // namespace

double pressure_unit_factor(int unit_index) {
    return entry_of(pressure_unit_factors, unit_index);
}
std::string_view pressure_unit_name(int unit_index) {
    return entry_of(pressure_unit_names, unit_index);
}
double gas_optimum_flow_factor(int gas) {
    return entry_of(gas_optimum_flow_factors, gas);
}
std::string_view solvent_name(int entry) {
    return entry_of(solvent_names, entry);
}
std::string_view regulation_name(int mode) {
    return entry_of(regulation_names, mode);
}
std::string_view control_method_name(int entry) {
    return entry_of(control_method_names, entry);
}
std::string_view ruggedness_factor_label(int factor) {
    return entry_of(ruggedness_factor_labels, factor);
}

// The factor multiplies, so 100 stored with unit 1 shows as 1450.37.
double pressure_to_display(double stored, int unit_index) {
    return stored * pressure_unit_factor(unit_index);
}
// Divides by the same clamped factor; every pressure factor is nonzero, so the division is always
// defined.
double pressure_from_display(double shown, int unit_index) {
    return shown / pressure_unit_factor(unit_index);
}

// Mode 2 gives " Constant Flow"; an out-of-range mode takes the nearest name.
std::string regulation_combo_item(int mode) {
    return " " + std::string(regulation_name(mode));
}
std::string control_method_combo_item(int entry) {
    return " " + std::string(control_method_name(entry));
}

} // namespace engine
