// What the mobile phase, criteria and result-panel fields store: the eluent parts and their remainders,
// the library's eluent tables, the B share outside the library's runs, the solvent count, the design
// ranges' out-of-date mark, the required resolution, the junction pressure and the plot compound.

#include "inputs/criteria_fields.h"
#include "inputs/mobile_phase_fields.h"
#include "inputs/result_fields.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/typed_constants.h"

#include "main/window_statics.h"
#include "results/result_statics.h"

#include "input_fixture.h"

namespace {

using namespace engine;
using inputs::Outcome;
namespace m = inputs::mobile_phase;
namespace c = inputs::criteria;
namespace r = inputs::results_panel;

class PanelFieldStores : public input_test::InputTest {
protected:
    // The library's eluent tables live beside the engine record: left empty for the next test.
    void TearDown() override {
        library_composition_1[1] = {};
        library_composition_2[1] = {};
        InputTest::TearDown();
    }
};

TEST_F(PanelFieldStores, EluentAPartOneGivesPartTwoTheRestAndFillsTheLibrarysChosenRow) {
    eluent_a_position = 2;
    ASSERT_EQ(typeIntoText(m::ewater1, "70"), Outcome::Changed);
    EXPECT_EQ(cs().pa_level[1][1], 70);
    EXPECT_EQ(cs().pa_level[1][2], 30);
    EXPECT_EQ(cs().pa_level[1][3], 0);
    EXPECT_EQ(library_composition_1[1][10], 70);
    EXPECT_EQ(library_composition_1[1][11], 30);
    EXPECT_EQ(library_composition_1[1][12], 0);
}

// Without a library the chosen row lies outside the table: the parts are stored, the table is left.
TEST_F(PanelFieldStores, EluentAPartOneOutsideTheLibrarysTableFillsNoRow) {
    library_composition_1[1] = {};
    for (int row : {0, 10}) {
        SCOPED_TRACE(row);
        eluent_a_position = row;
        ASSERT_EQ(typeIntoText(m::ewater1, "60"), Outcome::Changed);
        EXPECT_EQ(cs().pa_level[1][2], 40);
        for (int i = 1; i <= 81; ++i)
            EXPECT_EQ(library_composition_1[1][i], 0);
    }
}

TEST_F(PanelFieldStores, EluentBPartOneLeavesTheRestToTheOtherParts) {
    cs().slv_b[1] = 3;
    cs().pb_Level[1][3] = 5;
    ASSERT_EQ(typeIntoText(m::emeoh1, "80"), Outcome::Changed);
    EXPECT_EQ(cs().pb_Level[1][1], 80);
    EXPECT_EQ(cs().pb_Level[1][2], 20);
    EXPECT_EQ(cs().pb_Level[1][3], 0);
    EXPECT_EQ(cs().slv_b_per, 20);
    EXPECT_EQ(m::emeoh2.range(m::emeoh2.index).high, 80);
    EXPECT_EQ(m::emeoh3.range(m::emeoh3.index).high, 80);

    // One part: only the share is kept.
    cs().slv_b[1] = 1;
    cs().pb_Level[1][2] = 7;
    ASSERT_EQ(typeIntoText(m::emeoh1, "60"), Outcome::Changed);
    EXPECT_EQ(cs().pb_Level[1][2], 7);
    EXPECT_EQ(cs().slv_b_per, 40);
}

// The library's B runs span part-1 shares from the last run's to the first run's; both ends inside.
TEST_F(PanelFieldStores, AnEluentBShareOutsideTheLibrarysRunsIsFlagged) {
    cs().slv_b_runs[1] = 3;
    library_composition_2[1][1] = 90;  // run 1
    library_composition_2[1][19] = 50; // run 3
    const struct {
        const char* typed;
        bool outside;
    } cases[] = {{"90", false}, {"50", false}, {"91", true}, {"49", true}, {"70", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        window_state::eluent_out_of_range = !k.outside;
        ASSERT_EQ(typeIntoText(m::emeoh1, k.typed), Outcome::Changed);
        EXPECT_EQ(window_state::eluent_out_of_range, k.outside);
    }
    // A slot without B runs compares with its first run, not with an entry before the table.
    cs().slv_b_runs[1] = 0;
    ASSERT_EQ(typeIntoText(m::emeoh1, "89"), Outcome::Changed);
    EXPECT_TRUE(window_state::eluent_out_of_range);
}

TEST_F(PanelFieldStores, EluentBPartsTwoAndThreeTakeTheirShareAndTheRemainder) {
    cs().slv_b_per = 20;
    cs().pb_Level[1][1] = 80;
    cs().pba_level[1][2] = cs().pba_level[1][3] = 9;
    cs().slv_b[1] = 2;
    ASSERT_EQ(typeIntoText(m::emeoh2, "15"), Outcome::Changed);
    EXPECT_EQ(cs().pb_Level[1][2], 15);
    EXPECT_EQ(cs().pba_level[1][1], 65);
    EXPECT_EQ(cs().pba_level[1][2], 0);
    EXPECT_EQ(cs().pba_level[1][3], 0);
    cs().slv_b[1] = 3;
    ASSERT_EQ(typeIntoText(m::emeoh2, "12"), Outcome::Changed);
    EXPECT_EQ(cs().pba_level[1][1], 0);
    cs().pba_level[1][1] = 9;
    ASSERT_EQ(typeIntoText(m::emeoh3, "5"), Outcome::Changed);
    EXPECT_EQ(cs().pb_Level[1][3], 5);
    EXPECT_EQ(cs().pba_level[1][1], 0) << "100 - 80 - 20";
}

// Without a library's B runs the B pH field reads its first run, not an entry before the table.
TEST_F(PanelFieldStores, WithoutBRunsTheBPhFieldKeepsToTheFirstRun) {
    cs().slv_ba_runs[1] = 0;
    library_condition_values_3[1][1] = 6.0;
    const inputs::Range range = m::ephb.range(m::ephb.index);
    EXPECT_DOUBLE_EQ(range.low, 5.9);
    EXPECT_DOUBLE_EQ(range.high, 6.1);
    library_condition_values_3[1] = {};
}

TEST_F(PanelFieldStores, TheSolventCountRoundsHalvesToEven) {
    const struct {
        const char* typed;
        int count;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"1", 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        ASSERT_EQ(typeIntoText(m::eslvabno, k.typed), Outcome::Changed);
        EXPECT_EQ(cs().slv_no, k.count);
        EXPECT_EQ(measured_runs->slv_no_copy, k.count);
    }
}

// The mobile phase stores only on a change; a different text for the same number is a change.
TEST_F(PanelFieldStores, AnUnchangedMobilePhaseTextStoresNothing) {
    cs().ph_level[1][1] = 6.5;
    library_buffer_low = 3;
    library_buffer_high = 8;
    library_buffer_step = 0.1;
    EXPECT_FALSE(typeInto(m::epha, "7", "7"));
    EXPECT_EQ(cs().ph_level[1][1], 6.5);
    EXPECT_TRUE(typeInto(m::epha, "7", "7.0"));
    EXPECT_EQ(cs().ph_level[1][1], 7);
}

// A design range passed through keeps the end it holds (30.004 °C shown as 30) and leaves the design
// points as they are; only a changed text stores and marks them out of date.
TEST_F(PanelFieldStores, OnlyAChangedDesignRangeMarksTheDesignPointsOutOfDate) {
    library_temp_low = 20;
    design_temp_high[1] = 60;
    design_temp_low[1] = 30.004;
    design_space_changed[1] = 0.01;
    EXPECT_FALSE(typeInto(c::elowtemp, "30", "30"));
    EXPECT_EQ(design_temp_low[1], 30.004);
    EXPECT_EQ(design_space_changed[1], 0.01);
    EXPECT_TRUE(typeInto(c::elowtemp, "30", "35"));
    EXPECT_EQ(design_temp_low[1], 35);
    EXPECT_EQ(design_space_changed[1], 1.0);
}

TEST_F(PanelFieldStores, TolerancesAndTargetsStoreOnlyAChange) {
    ruggedness_temp_tol[1] = 2.25;
    EXPECT_FALSE(typeInto(c::erstemp, "2", "2"));
    EXPECT_EQ(ruggedness_temp_tol[1], 2.25);
    EXPECT_TRUE(typeInto(c::erstemp, "2", "3"));
    EXPECT_EQ(ruggedness_temp_tol[1], 3);
    robust_target_resolution[1] = 1.5;
    EXPECT_FALSE(typeInto(c::erobusttargetrs, "2", "2"));
    EXPECT_EQ(robust_target_resolution[1], 1.5);
    EXPECT_TRUE(typeInto(c::resgreaterthan, "1.5", "2.2"));
    EXPECT_EQ(solve_settings->required_resolution, 2.2);
    EXPECT_EQ(target_resolution[1], 2.2);
}

// The junction of two columns in series: typed in psi, stored as the first column's outlet and the
// second column's inlet; a change holds the second column's inlet pressure.
TEST_F(PanelFieldStores, TheJunctionPressureIsTheFirstOutletAndTheSecondInlet) {
    cs().pres_select_mt = 1;
    cs().atm_pres[1] = 1;
    cs().atm_pres[2] = 1;
    cs().po[2] = 1;
    cs().type_regulation[2] = 2;
    ASSERT_EQ(typeIntoText(r::ejunction_pressure, "20"), Outcome::Changed);
    const double gauge = 20 / pressure_unit_factors[1];
    EXPECT_NEAR(cs().gauge_pi[2], gauge, 1e-12);
    EXPECT_NEAR(cs().po[1], gauge + 1, 1e-12);
    EXPECT_NEAR(cs().pi[2], gauge + 1, 1e-12);
    EXPECT_NEAR(cs().gcxgc_junction_Pressure, gauge, 1e-12);
    EXPECT_EQ(cs().type_regulation[2], 1);
    EXPECT_EQ(controlled_quantity[2], 1);
}

TEST_F(PanelFieldStores, ThePlotFieldNamesTheNthCompoundToElute) {
    cs().comp_no[1] = 5;
    cs().gas[1] = 2;
    for (int n = 1; n <= 5; ++n)
        cs().porder[1][n] = 10 + n;
    ASSERT_EQ(typeIntoText(r::ehplot, "3.4"), Outcome::Changed);
    EXPECT_EQ(plot_compound[2], 14) << "3.4 + 0.1 rounds to the fourth";
    EXPECT_EQ(results::van_deemter_compound_2, 14);
    EXPECT_EQ(typeIntoText(r::ehplot, "5.1"), Outcome::Refused);
    // A slot without a carrier gas keeps no plot compound and reads nothing beyond the table.
    cs().gas[1] = 0;
    EXPECT_EQ(typeIntoText(r::ehplot, "2"), Outcome::Changed);
}

TEST_F(PanelFieldStores, InjectionsAreAWholeNumber) {
    no_injections = 100;
    EXPECT_FALSE(typeInto(r::eno_injections, "100", "100")) << "passed through: nothing recalculated";
    EXPECT_EQ(no_injections, 100);
    EXPECT_TRUE(typeInto(r::eno_injections, "100", "3186.0"));
    EXPECT_EQ(no_injections, 3186);
    EXPECT_EQ(typeIntoText(r::eno_injections, "2.5"), Outcome::Refused);
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_EQ(no_injections, 3186);
}

} // namespace
