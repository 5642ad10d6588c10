// Constant tables of the engine: pressure display units and their factors, carrier-gas regulation and
// column control-method names, solvent names, per-gas optimum-flow factors, ruggedness factor labels,
// and the combo-box items built from them with their exact blanks.
#pragma once

#include "base/indexed_array.h"

#include <string>
#include <string_view>

namespace engine {

// Pressure units by combo item index; entry 3 is never offered. A stored pressure (kPa for the GC
// pressures) is shown multiplied by the factor and a typed one stored divided by it.
inline constexpr indexed_array<double, 0, 3> pressure_unit_factors{{1.0, 14.5037, 1.013, 1.0}};
inline constexpr indexed_array<std::string_view, 0, 3> pressure_unit_names{{"Atm", "psi", "bar", "Atm"}};

inline constexpr indexed_array<std::string_view, 1, 10> ruggedness_factor_labels{
    {"start %B", "end %B", "Flow", "Temp", "pH", "mM", "%B", "tG", "Dw", "  "}};

inline constexpr indexed_array<std::string_view, 1, 11> solvent_names{
    {"water", "acetonitrile", "methanol", "ethanol", "propanol", "isopropyl alcohol", "tetrahydrofuran",
     "acetone", "dimethyl formamide", "dimethyl sulfoxide", "dioxane"}};

// By carrier gas number (1 helium, 2 hydrogen, 3 nitrogen, 4 argon).
inline constexpr indexed_array<double, 1, 11> gas_optimum_flow_factors{
    {1.0, 1.25, 0.3125, 0.29, 0.275, 0.33, 0.0, 0.0, 0.0, 0.0, 0.0}};

// Carrier-gas regulation modes 1..5 (the third is spelled so on purpose: it is the program's text).
inline constexpr indexed_array<std::string_view, 1, 5> regulation_names{
    {"Constant Pressure", "Constant Flow", "Constsnt Linear Velocity", "Pressure Program", "Flow Program"}};

inline constexpr indexed_array<std::string_view, 1, 5> control_method_names{
    {"Constant Flow", "Programmed Flow", "Constant Pressure", "Pressure Program", "Flow Program"}};

// Lookups that never leave their table: an index outside it (an empty combo box, gas 0 for "no gas
// chosen", a mode not yet set) takes the nearest entry.
double pressure_unit_factor(int unit_index);
std::string_view pressure_unit_name(int unit_index);
double gas_optimum_flow_factor(int gas);
std::string_view solvent_name(int entry);
std::string_view regulation_name(int mode);
std::string_view control_method_name(int entry);
std::string_view ruggedness_factor_label(int factor);

// A stored pressure as a panel shows it in the chosen unit, and a typed one as it is stored.
double pressure_to_display(double stored, int unit_index);
double pressure_from_display(double shown, int unit_index);

// Combo-box items: a regulation or control-method item has one leading blank.
std::string regulation_combo_item(int mode);
std::string control_method_combo_item(int entry);

} // namespace engine
