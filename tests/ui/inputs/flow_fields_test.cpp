// The flow-model fields of the GC columns and the flow calculator: the pressure bounds follow the unit
// and the outlet, values are stored in the
// engine's units, a changed quantity field makes its column hold that quantity, and the outlet
// fields settle on the atmospheric pressure when they show it.

#include "base/number_format.h"
#include "inputs/flow_fields.h"
#include "inputs/oven_grid.h"
#include "state/engine_blocks.h"
#include "state/typed_constants.h"

#include "input_fixture.h"

namespace {

using namespace engine;
using inputs::Outcome;
namespace flow = inputs::flow;
namespace oven = inputs::oven;

// Every case calls prepare first, so what a case sets in cs(), method_table or column_slot starts
// from the same baseline and not from what the previous case left.
class FlowFields : public input_test::InputTest {
protected:
    // Outlets atmospheric at 101.3 kPa, pressures shown in psi (method translator) and bar (flow
    // calculator), a rising five-level oven program in each grid.
    void prepare() {
        // Outlet equal to the atmosphere on every slot, the flow calculator's slot 5 included, so
        // each outlet starts atmospheric.
        for (int s = 1; s <= 5; ++s) {
            cs().atm_pres[s] = 101.3;
            cs().po[s] = 101.3;
        }
        cs().pres_select_mt = 1;
        cs().pres_select_fc = 2;
        // Level l of each program sits at 20·l °C (level 4 at 80), so every level starts above the
        // one before it.
        for (int p = 1; p <= 3; ++p)
            for (int l = 1; l <= 6; ++l)
                method_table->level_temp[p][l] = 20.0 * l;
        engine::column_slot = 1;
    }
};

// A case's set runs after prepare; the bounds are those the row's own range function gives for the
// row's index.
struct FlowRangeCase {
    const char* what;
    void (*set)(common_stuff& cs);
    const inputs::FieldRow* row;
    double low;
    double high;
};

const FlowRangeCase flow_range_cases[] = {
    {"inlet of column 2 in Atm, atmospheric outlet",
     [](auto& cs) {
         cs.pres_select_mt = 0;
         cs.atm_pres[2] = cs.po[2] = 1.0;
     },
     &flow::Inlet2, 0.01, 433001},
    {"inlet of column 2 in Atm, vacuum outlet: below atmospheric",
     [](auto& cs) {
         cs.pres_select_mt = 0;
         cs.atm_pres[2] = 1.0;
         // With the outlet at 0 the inlet may go below atmospheric: the table's low is 0.01 − 1.0
         // = −0.99 instead of 0.01.
         cs.po[2] = 0;
     },
     &flow::Inlet2, -0.99, 433001},
    {"inlet of column 3 in psi",
     [](auto& cs) {
         cs.pres_select_mt = 1;
         cs.atm_pres[3] = cs.po[3] = 1.0;
     },
     &flow::inlet3, 14.5037 * 0.01, 14.5037 * 433001},
    {"flow calculator's inlet in bar keeps 0.1 above the outlet",
     [](auto& cs) {
         cs.pres_select_fc = 2;
         cs.atm_pres[5] = cs.po[5] = 1.0;
     },
     &flow::Inlet5, 1.013 * 0.1, 1.013 * 433001},
    {"second oven level while translating: 5 °C above the first",
     [](auto& cs) {
         cs.method_translate = true;
         // The second level's bound starts from the first level's 40 °C: 40 + 5 = 45 while
         // translating, just above 40 otherwise.
         method_table->level_temp[1][1] = 40;
     },
     &oven::temperatures[1].row, 45, 1000},
    {"second oven level otherwise: just above the first",
     [](auto& cs) {
         cs.method_translate = false;
         method_table->level_temp[1][1] = 40;
     },
     &oven::temperatures[1].row, 40.001, 1000},
    {"fifth oven level: always 5 °C above the fourth",
     [](auto& cs) {
         cs.method_translate = false;
         // The fifth level keeps the 5 °C step whatever the mode: 100 → 105; program 2's last
         // level, temperatures[11], does the same from 200 to 205.
         method_table->level_temp[1][4] = 100;
     },
     &oven::temperatures[4].row, 105, 1000},
    {"last level of program 2", [](auto&) { method_table->level_temp[2][5] = 200; },
     &oven::temperatures[11].row, 205, 1000},
};

TEST_F(FlowFields, BoundsFollowTheStateWhenTheFieldIsLeft) {
    for (const FlowRangeCase& c : flow_range_cases) {
        SCOPED_TRACE(c.what);
        prepare();
        // prepare set slot 1; the bounds must still come out right with the slot the flow
        // calculator leaves.
        engine::column_slot = 5; // as the flow calculator leaves it
        c.set(cs());
        const inputs::Range r = c.row->range(c.row->index);
        EXPECT_NEAR(r.low, c.low, 1e-9);
        // The highs reach millions in psi, so their tolerance is looser than the lows'.
        EXPECT_NEAR(r.high, c.high, 1e-6);
    }
}

struct StoreCase {
    const char* what;
    void (*set)(common_stuff& cs);
    const inputs::FieldRow* row;
    const char* typed;
    double (*stored)(const common_stuff& cs);
    double expect;
};

// Column 1 and 2 hold-up times end as 2 either way (2 typed with a factor of 60, 120 typed with a
// factor of 1), while column 3 keeps 120 as typed. 145.037 psi becomes 10, 50 on column 3 becomes
// 50 + 101.3 = 151.3, 250 µm becomes 0.25 and 300 mm becomes 0.3.
const StoreCase store_cases[] = {
    {"hold-up time of column 1 typed in minutes", [](auto&) { time_unit_factor = 60; }, &flow::Dead1, "2",
     [](auto& cs) { return cs.tdf_initial[1]; }, 2.0},
    {"hold-up time of column 2 typed in seconds", [](auto&) { time_unit_factor = 1; }, &flow::Dead2, "120",
     [](auto& cs) { return cs.tdf_initial[2]; }, 2.0},
    {"hold-up time of column 3 stored as typed", [](auto&) { time_unit_factor = 1; }, &flow::dead3, "120",
     [](auto& cs) { return cs.tdf_initial[3]; }, 120},
    {"inlet of column 2 in psi", [](auto& cs) { cs.pres_select_mt = 1; }, &flow::Inlet2, "145.037",
     [](auto& cs) { return cs.gauge_pi[2]; }, 10},
    {"inlet of a coupled pair",
     [](auto& cs) {
         cs.coupled = true;
         // Both inlets start at 0, so the stored expression shows which one took the 50:
         // coupled_pi alone gives 50, gauge_pi alone would give −50000.
         cs.gauge_pi[2] = cs.coupled_pi = 0;
     },
     &flow::Inlet2, "50", [](auto& cs) { return cs.coupled_pi - 1000 * cs.gauge_pi[2]; }, 50},
    {"inlet of column 2 in GCxGC, coupled or not",
     [](auto& cs) {
         cs.coupled = true;
         cs.gcxgc = true;
         // In GCxGC the expression is turned round, so the 50 must land in gauge_pi[2] even though
         // the pair is coupled.
         cs.gauge_pi[2] = cs.coupled_pi = 0;
     },
     &flow::Inlet2, "50", [](auto& cs) { return cs.gauge_pi[2] - 1000 * cs.coupled_pi; }, 50},
    {"inlet of column 3 sets the absolute inlet", [](auto& cs) { cs.atm_pres[3] = 101.3; }, &flow::inlet3,
     "50", [](auto& cs) { return cs.VACGCIP[3]; }, 151.3},
    {"restrictor diameter typed in µm", [](auto&) {}, &flow::vacgclinerdia1, "250",
     [](auto& cs) { return cs.vacgcdia[1]; }, 0.25},
    {"restrictor length typed in mm", [](auto&) {}, &flow::vacgclinerlen2, "300",
     [](auto& cs) { return cs.vacgclen[2]; }, 0.3},
};

TEST_F(FlowFields, ValuesAreStoredInTheEnginesUnits) {
    for (const StoreCase& c : store_cases) {
        SCOPED_TRACE(c.what);
        prepare();
        // Pressures default to Atm before a case's own settings, so only the psi case reads its
        // text as psi.
        cs().pres_select_mt = 0;
        c.set(cs());
        EXPECT_EQ(typeIntoText(*c.row, c.typed), Outcome::Changed);
        EXPECT_NEAR(c.stored(cs()), c.expect, 1e-9);
    }
}

struct QuantityCase {
    const inputs::FieldRow* row;
    bool changed;
    int slot;
    int regulation; // expected type_regulation (0 stays 0)
    int controlled; // expected controlled_quantity
};

// The quantity codes by field: hold-up 4, flow 2, velocity 3, inlet 1; an oven temperature sets
// neither value.
const QuantityCase quantity_cases[] = {
    {&flow::Dead1, true, 1, 4, 4},
    {&flow::Dead1, false, 1, 0, 0},
    {&flow::Dead5, true, 5, 4, 4},
    {&flow::FLow2, true, 2, 2, 2},
    {&flow::Flow5, true, 5, 2, 2},
    {&flow::linear3, true, 3, 3, 3},
    {&flow::Inlet2, true, 2, 1, 1},
    {&flow::Inlet5, true, 5, 1, 1},
    // Column 1's flow and velocity mark the quantity only on a change; neither changes what the
    // calculation holds.
    {&flow::Flow1, true, 1, 0, 2},
    {&flow::Flow1, false, 1, 0, 0},
    {&flow::Linear1, true, 1, 0, 3},
    {&flow::Linear1, false, 1, 0, 0},
    {&flow::tempset5, true, 5, 0, 0},
};

TEST_F(FlowFields, AChangedQuantityFieldMakesItsColumnHoldIt) {
    for (const QuantityCase& c : quantity_cases) {
        SCOPED_TRACE(std::string(c.row->edit) + (c.changed ? " changed" : " unchanged"));
        prepare();
        // Both start at 0, so any value seen afterwards was written by the exit.
        cs().type_regulation[c.slot] = 0;
        controlled_quantity[c.slot] = 0;
        // The field is entered showing 50 and left with 60 or with 50 unchanged; the result is
        // whether a recompute is due.
        const bool due = typeInto(*c.row, "50", c.changed ? "60" : "50");
        EXPECT_EQ(due, c.changed) << "recomputes only on a change";
        EXPECT_EQ(cs().type_regulation[c.slot], c.regulation);
        EXPECT_EQ(controlled_quantity[c.slot], c.controlled);
    }
}

struct OutletCase {
    const char* kept;
    const char* typed;
    double expect_po; // in the display unit
    bool exactly_atmospheric;
    bool recompute;
};

TEST_F(FlowFields, OutletPressuresSettleOnTheAtmosphereTheyShow) {
    // Column 2 in psi: an atmospheric 100 kPa shows as 1450.37.
    const double f = pressure_unit_factor(1);
    // 1450.366 rounds to the kept text, so po becomes exactly the atmosphere with no recompute;
    // 1450.376 rounds to 1450.38 and is stored as that.
    const OutletCase cases[] = {
        {"1450.37", "1450.366", 1450.37, true, false}, // shows as the kept text: no recompute
        {"1450.37", "1450.376", 1450.38, false, true},
        {"1450.36", "1450.37", 1450.37, true, true},
        {"0.00", "0", 0, false, true}, // the refresh's form is not the padded one
        {"  0.00", "0", 0, false, false},
        {"1450.37", "1450.37", 7 * f, false, false}, // left as it was: the 7 kPa it held stay
    };
    for (const OutletCase& c : cases) {
        SCOPED_TRACE(std::string(c.kept) + " -> " + c.typed);
        prepare();
        cs().atm_pres[2] = 100;
        // An outlet of 7 kPa against 100 kPa atmospheric makes any settling on the atmosphere
        // visible.
        cs().po[2] = 7;
        field.setText(c.kept);
        inputs::enterField(field);
        field.setText(c.typed);
        EXPECT_EQ(flow::exitOutlet(field, check, 2), c.recompute);
        if (c.exactly_atmospheric) {
            EXPECT_EQ(cs().po[2], cs().atm_pres[2]);
        } else {
            EXPECT_NEAR(cs().po[2] * f, c.expect_po, 1e-9);
        }
    }
    EXPECT_TRUE(waits.empty());

    // A negative value, a lone point and one above the range: each must be refused, leave po at 7,
    // put the entered text back and add one wait.
    for (const char* bad : {"-1", ".", "400000000"}) {
        SCOPED_TRACE(bad);
        prepare();
        // Cleared for each value, so every refusal must add exactly one wait.
        waits.clear();
        cs().po[2] = 7;
        field.setText("1.00");
        inputs::enterField(field);
        field.setText(bad);
        EXPECT_FALSE(flow::exitOutlet(field, check, 2));
        EXPECT_EQ(cs().po[2], 7);
        EXPECT_EQ(field.text(), "1.00");
        EXPECT_EQ(waits.size(), 1u);
    }
}

} // namespace
