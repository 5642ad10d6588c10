// The bounds of the column, gradient and instrument fields that follow the state (particle size by
// diameter, gradient levels by their neighbours, column temperature by the library), their exact
// typed edges, and what the instrument fields store beyond the typed value.

#include "inputs/column_fields.h"
#include "inputs/gradient_flow.h"
#include "inputs/gradient_grid.h"
#include "inputs/instrument_fields.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"

#include "main/window_statics.h"

#include "input_fixture.h"

namespace {

using namespace engine;
using inputs::Outcome;
using inputs::gradient::levelTime;
using inputs::gradient::percentB;

class FieldBounds : public input_test::InputTest {};

struct RangeCase {
    const char* what;
    void (*set)(engine::common_stuff& cs);
    const inputs::FieldRow* row;
    double low;
    double high;
};

void level(int l, double b, double t = 0) {
    percentB(1, l) = b;
    levelTime(1, l) = t;
}

const RangeCase range_cases[] = {
    {"particle size of a 2.1 mm column", [](auto& cs) { cs.u[54] = 2.1; }, &inputs::column::Film2, 0.01,
     1029},
    {"particle size of a 4.6 mm column", [](auto& cs) { cs.u[54] = 4.6; }, &inputs::column::Film2, 0.01,
     2254},
    {"film of the flow calculator may be 0", [](auto& cs) { cs.u[5] = 0.25; }, &inputs::column::Film5, 0,
     122.5},
    {"start %B of an isocratic method", [](auto& cs) { cs.max_pres_level2[1] = 1; },
     &inputs::gradient::left_percent_b[0], 0, 100},
    {"start %B below the highest later level",
     [](auto& cs) {
         cs.max_pres_level2[1] = 2;
         level(1, 5);
         level(2, 95);
     },
     &inputs::gradient::left_percent_b[0], 0, 94},
    {"start %B with every later level at 0.5 %B",
     [](auto& cs) {
         cs.max_pres_level2[1] = 3;
         level(2, 0.5);
         level(3, 0.5);
     },
     &inputs::gradient::left_percent_b[0], 0, 0},
    {"second level of a two-level gradient rises",
     [](auto& cs) {
         cs.max_pres_level2[1] = 2;
         level(1, 5);
     },
     &inputs::gradient::left_percent_b[1], 6, 100},
    {"second level of a longer gradient may hold",
     [](auto& cs) {
         cs.max_pres_level2[1] = 3;
         level(1, 5);
     },
     &inputs::gradient::left_percent_b[1], 5, 100},
    {"third level after a hold rises",
     [](auto& cs) {
         cs.max_pres_level2[1] = 3;
         level(1, 10);
         level(2, 10);
     },
     &inputs::gradient::left_percent_b[2], 11, 100},
    {"third level after a rise may hold",
     [](auto& cs) {
         cs.max_pres_level2[1] = 3;
         level(1, 10);
         level(2, 20);
     },
     &inputs::gradient::left_percent_b[2], 10, 100},
    {"time of level 2 at least 0.009 min after level 1", [](auto&) { level(1, 0, 4); },
     &inputs::gradient::left_times[2], 4.009, 4000},
    {"time of level 3 at least 0.01 min after level 2", [](auto&) { level(2, 0, 7); },
     &inputs::gradient::left_times[3], 7.01, 4000},
    {"column temperature, library 20 to 60 °C",
     [](auto&) {
         engine::library_temp_low = 20;
         engine::library_temp_high = 60;
     },
     &inputs::instrument::eisotemp1, 0, 100},
    {"column temperature, library -10 to 80 °C",
     [](auto&) {
         engine::library_temp_low = -10;
         engine::library_temp_high = 80;
     },
     &inputs::instrument::eisotemp1, -40, 100},
    {"column temperature, library 40 to 120 °C",
     [](auto&) {
         engine::library_temp_low = 40;
         engine::library_temp_high = 120;
     },
     &inputs::instrument::eisotemp1, 10, 160},
};

TEST_F(FieldBounds, BoundsFollowTheState) {
    for (const auto& c : range_cases) {
        SCOPED_TRACE(c.what);
        engine::column_slot = 1;
        c.set(cs());
        const inputs::Range r = c.row->range(c.row->index);
        EXPECT_NEAR(r.low, c.low, 1e-9);
        EXPECT_NEAR(r.high, c.high, 1e-9);
    }
}

// The exact typed edges of the state-dependent bounds.
TEST_F(FieldBounds, TypedEdgesOfTheNeighbourRules) {
    cs().u[54] = 2.1;
    EXPECT_NE(typeIntoText(inputs::column::Film2, "1029"), Outcome::Refused);
    EXPECT_EQ(typeIntoText(inputs::column::Film2, "1030"), Outcome::Refused);
    levelTime(1, 1) = 4;
    EXPECT_NE(typeIntoText(inputs::gradient::left_times[2], "4.009"), Outcome::Refused);
    EXPECT_EQ(typeIntoText(inputs::gradient::left_times[2], "4.005"), Outcome::Refused);
    levelTime(1, 2) = 7;
    EXPECT_EQ(typeIntoText(inputs::gradient::left_times[3], "7.009"), Outcome::Refused);
}

// What the instrument fields store beyond the typed value.
TEST_F(FieldBounds, InstrumentFieldsStoreAsTheChromatographerMeansThem) {
    namespace i = inputs::instrument;
    const struct {
        const inputs::FieldRow* row;
        const char* typed;
        double* stored;
        double expect;
    } cases[] = {
        {&i::edwellvolumemax, "5", &extra_column_volume[54], 3},
        {&i::edwellvolumemax, "3", &extra_column_volume[54], 2},
        {&i::edwellvolumemax, "0", &extra_column_volume[54], 0},
        {&i::eisotemp1, "35.456", &method_table->level_temp[1][1], 35.46},
        {&i::emaxpres, "6000", &lc_max_pressure, 6000 / 14.5037},
    };
    cs().pres_select_mt = 1; // psi
    engine::library_temp_low = 20;
    engine::library_temp_high = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row->edit) + " " + c.typed);
        *c.stored = -1;
        EXPECT_NE(typeIntoText(*c.row, c.typed), Outcome::Refused);
        EXPECT_DOUBLE_EQ(*c.stored, c.expect);
    }
    typeIntoText(i::ecolumnrinses, "2.5");
    EXPECT_EQ(cs().column_rinses[1], 2) << "halves to even";

    // A changed extra-column volume of the edited method puts its optimiser results out of date.
    window_state::design_points_ready[1] = window_state::ruggedness_ready[1] = true;
    robust_requested[1] = final_robust_done[1] = true;
    typeIntoText(i::eextracolumnvolumea, "12");
    EXPECT_EQ(extra_column_volume[1], 12);
    EXPECT_FALSE(window_state::design_points_ready[1] || window_state::ruggedness_ready[1] ||
                 robust_requested[1] || final_robust_done[1]);
}

} // namespace
