// The accepted range of every mobile phase, criteria and result-panel field, read from one prepared
// state: the expected bounds, each bound taken, a value just beyond refused with "ERR" and nothing
// stored.

#include "base/number_format.h"
#include "inputs/criteria_fields.h"
#include "inputs/mobile_phase_fields.h"
#include "inputs/result_fields.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"

#include "input_fixture.h"

#include <cmath>

namespace {

using namespace engine;
using inputs::Outcome;

struct BoundCase {
    const inputs::FieldRow* row;
    double low, high;
};

class PanelFieldBounds : public input_test::InputTest {
protected:
    // A pH library of 3 to 7 in steps of 0.1 whose B runs lie at pH 2.5 to 4.5, temperatures 20 to
    // 60 °C; a design space of 30 to 50 °C, pH 4 to 6, B1 from 80 down to 40 %, gradients from 5 min;
    // 30 % of eluent B left after part 1; twelve compounds; psi; column 2 at 1.2 atm into 1 atm.
    void prepare() {
        library_buffer_low = 3;
        library_buffer_high = 7;
        library_buffer_step = 0.1;
        library_temp_low = 20;
        library_temp_high = 60;
        cs().slv_ba_runs[1] = 3;
        library_condition_values_3[1][1] = 2.5;
        library_condition_values_3[1][3] = 4.5;
        design_temp_low[1] = 30;
        design_temp_high[1] = 50;
        design_ph_low[1] = 4;
        design_ph_high[1] = 6;
        design_ternary_high[1] = 80;
        design_ternary_low[1] = 40;
        gradient_time_fast[1] = 5;
        cs().slv_b_per = 30;
        cs().comp_no[1] = 12;
        cs().pres_select_mt = 1;
        cs().atm_pres[2] = 1;
        cs().po[2] = 1.2;
        column_slot = 1;
    }
    Outcome typed(const inputs::FieldRow& row, double value) {
        prepare();
        waits.clear();
        return typeIntoText(row, QString::fromStdString(format_general(value)));
    }
};

TEST_F(PanelFieldBounds, EveryFieldTakesItsBoundsAndRefusesBeyondThem) {
    namespace m = inputs::mobile_phase;
    namespace c = inputs::criteria;
    namespace r = inputs::results_panel;
    const double psi = 14.5037;
    const BoundCase cases[] = {
        {&m::ewater1, 0, 100},
        {&m::emeoh1, 0, 100},
        {&m::emeoh2, 0, 70},
        {&m::emeoh3, 0, 70},
        {&m::eadda1, 3, 57},
        {&m::eadda12, 0.1, 500},
        {&m::eaddb1, 0.5, 500},
        {&m::eaddb12, 0.1, 500},
        {&m::epha, 2.8, 7.2},
        {&m::ephb, 2.4, 4.6},
        {&m::eslvabno, 1, 4},
        {&c::elowtemp, 5, 45},
        {&c::ehightemp, 35, 80},
        {&c::ephlow, 2.9, 5.9},
        {&c::ephhigh, 4.1, 7.1},
        {&c::eternarylow, 41, 100},
        {&c::eternaryhigh, 0, 79},
        {&c::egradfast, 0.1, 300},
        {&c::egradslow, 5, 300},
        {&c::erstemp, 0, 20},
        {&c::ersph, 0.01, 30},
        {&c::ersb, 0, 100},
        {&c::ersseb, 0, 20},
        {&c::erstg, 0, 30},
        {&c::ersflow, 0, 20},
        {&c::erobusttargetrs, 0.001, 300},
        {&c::resgreaterthan, 0.001, 300},
        {&r::ecriticalpairrs, 0.1, 100},
        {&r::eno_injections, 1, 100000},
        {&r::ehplot, 1, 12},
        {&r::ejunction_pressure, psi * 0.21, psi * 433001},
        {&r::ecycle_time, 0.1, 100},
        {&r::eextralevels, 1, 4},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.row->edit);
        prepare();
        const inputs::Range range = k.row->range(k.row->index);
        EXPECT_NEAR(range.low, k.low, 1e-9);
        EXPECT_NEAR(range.high, k.high, 1e-9 * std::max(1.0, k.high));
        const double beyond_low = std::max(std::fabs(range.low), 1.0) * 1e-6;
        const double beyond_high = std::max(std::fabs(range.high), 1.0) * 1e-6;
        EXPECT_NE(typed(*k.row, range.low), Outcome::Refused) << "low " << range.low;
        EXPECT_NE(typed(*k.row, range.high), Outcome::Refused) << "high " << range.high;
        EXPECT_EQ(typed(*k.row, range.low - beyond_low), Outcome::Refused) << "below " << range.low;
        EXPECT_EQ(waits.size(), 1u);
        EXPECT_EQ(typed(*k.row, range.high + beyond_high), Outcome::Refused) << "above " << range.high;
        EXPECT_EQ(waits.size(), 1u);
    }
}

// A range whose computed ends cross refuses every entry until its other end moves.
TEST_F(PanelFieldBounds, ARangeNarrowerThanItsLeastWidthRefusesEverything) {
    prepare();
    design_temp_high[1] = 22; // the low end may reach 17 at most, the library's floor is 5
    EXPECT_NE(typeIntoText(inputs::criteria::elowtemp, "17"), Outcome::Refused);
    library_temp_low = 40; // floor 25 above the ceiling 17
    for (const char* t : {"17", "20", "25"})
        EXPECT_EQ(typeIntoText(inputs::criteria::elowtemp, t), Outcome::Refused) << t;
}

} // namespace
