// Pressure units and their factors, the conversion between units, and the exact texts (blanks
// included) of the names and combo-box items; lookups outside a table take its nearest entry.
#include "base/number_format.h"
#include "state/typed_constants.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

struct unit_row {
    int index;
    const char* name;
    double factor;
};
constexpr unit_row unit_rows[] = {
    {0, "Atm", 1.0}, {1, "psi", 14.5037}, {2, "bar", 1.013},
    {3, "Atm", 1.0}, {-1, "Atm", 1.0}, // an empty combo box reports no item: the first unit
    {4, "Atm", 1.0},
};

TEST(PressureUnits, NamesAndFactors) {
    for (const auto& r : unit_rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(pressure_unit_name(r.index), r.name);
        EXPECT_EQ(pressure_unit_factor(r.index), r.factor);
    }
}

TEST(PressureUnits, ShownValueIsStoredValueTimesFactor) {
    const double stored = pressure_from_display(100.0, 2);                    // 100 typed with "bar" selected
    EXPECT_EQ(format_fixed(pressure_to_display(stored, 1), 0, 2), "1431.76"); // shown in "psi"
    EXPECT_EQ(pressure_to_display(stored, 2), 100.0);
    EXPECT_EQ(pressure_to_display(84.73, 0), 84.73); // "Atm": the stored kPa number as it is
}

struct text_row {
    std::string actual;
    const char* expect;
};

TEST(TypedConstants, ExactTextsWithTheirBlanks) {
    const text_row rows[] = {
        {regulation_combo_item(1), " Constant Pressure"},
        {regulation_combo_item(2), " Constant Flow"},
        {regulation_combo_item(3), " Constsnt Linear Velocity"},
        {regulation_combo_item(4), " Pressure Program"},
        {regulation_combo_item(5), " Flow Program"},
        {control_method_combo_item(1), " Constant Flow"},
        {control_method_combo_item(2), " Programmed Flow"},
        {control_method_combo_item(3), " Constant Pressure"},
        {control_method_combo_item(4), " Pressure Program"},
        {control_method_combo_item(5), " Flow Program"},
        {std::string(solvent_name(6)), "isopropyl alcohol"},
        {std::string(solvent_name(9)), "dimethyl formamide"},
        {std::string(solvent_name(10)), "dimethyl sulfoxide"},
        {std::string(solvent_name(11)), "dioxane"},
        {std::string(ruggedness_factor_label(1)), "start %B"},
        {std::string(ruggedness_factor_label(8)), "tG"},
        {std::string(ruggedness_factor_label(10)), "  "},
        {std::string(regulation_name(0)), "Constant Pressure"}, // a slot with no mode yet
        {std::string(solvent_name(0)), "water"},                // gas 0: no gas chosen
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.expect);
        EXPECT_EQ(r.actual, r.expect);
    }
}

struct gas_row {
    int gas;
    double factor;
};
constexpr gas_row gas_rows[] = {{1, 1.0}, {2, 1.25}, {3, 0.3125}, {4, 0.29}, {5, 0.275}, {6, 0.33},
                                {7, 0.0}, {11, 0.0}, {0, 1.0},    {12, 0.0}, {-3, 1.0}};

TEST(TypedConstants, OptimumFlowFactorPerCarrierGas) {
    for (const auto& r : gas_rows) {
        SCOPED_TRACE(r.gas);
        EXPECT_EQ(gas_optimum_flow_factor(r.gas), r.factor);
    }
}
