// Start state of the engine: the values every field holds right after the engine start, before any
// method text is read, and the reset that lets each test start afresh.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "base/numeric.h"
#include "develop/trial_simulation.h"
#include "init/engine_start.h"
#include "lc/lc_simulation.h"
#include "lc/translation_indicators.h"
#include "state/common_stuff.h"
#include "state/default_options.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/lc_solvents.h"
#include "state/shared_statics.h"
#include "tables/lookup_tables.h"

namespace engine {
namespace {

class StartValues : public ::testing::Test {
protected:
    // Each test gets a fresh engine: SetUp shuts down before it starts, because ResetStartsAfresh
    // shows that initialise_engine on a running engine keeps the existing state. Without the
    // shutdown, a test would see fields edited by the test before it. ASSERT_TRUE stops the test
    // if the start fails, so s() is never read from a null engine_state.
    void SetUp() override {
        shutdown_engine();
        ASSERT_TRUE(initialise_engine());
    }
    // Shutting down here means a later plain test or fixture never inherits a running engine or
    // its edited statics.
    void TearDown() override { shutdown_engine(); }
    // s() dereferences engine_state, which ResetStartsAfresh shows is nullptr after
    // shutdown_engine. Call it only between a successful initialise_engine and the next shutdown.
    common_stuff& s() { return *engine_state; }
};

// Pairs a printable name with a pointer to a double member of common_stuff, so one loop can check
// many fields. The name feeds SCOPED_TRACE, so a failure reports which field was wrong.
struct scalar_row {
    const char* name;
    double common_stuff::*field;
    double expect;
};
// Every check uses EXPECT_EQ, which is exact double equality, so each expect must be the very
// literal the start stores. A value reached by arithmetic that lands one bit away would fail.
constexpr scalar_row scalar_rows[] = {
    {"back_percent", &common_stuff::back_percent, 0.5}, // not the 1.0 of the default options
    {"front_percent", &common_stuff::front_percent, 1.0},
    {"modulation_time", &common_stuff::modulation_time, 4.0},
    {"offset_temp", &common_stuff::offset_temp, 10.0},
    {"gcxgc_cycle_time", &common_stuff::gcxgc_cycle_time, 3.0},
    {"gcxgc_flush_time", &common_stuff::gcxgc_flush_time, 0.15},
    {"gcxgc_junction_Pressure", &common_stuff::gcxgc_junction_Pressure, 80.0},
    {"gcxgc_junction_length_cm", &common_stuff::gcxgc_junction_length_cm, 1.0},
    {"gcxgc_junction_dia_mm", &common_stuff::gcxgc_junction_dia_mm, 0.25},
    {"gcxgc_temp_offset", &common_stuff::gcxgc_temp_offset, 0.0},
    {"tune_ratio", &common_stuff::tune_ratio, 1.0},
    {"tune_ratio2", &common_stuff::tune_ratio2, 1.0},
    {"tune_ramp", &common_stuff::tune_ramp, 1.0},
    {"tune_ramp2", &common_stuff::tune_ramp2, 1.0},
    {"tune_isothermal", &common_stuff::tune_isothermal, 1.0},
    {"tune_isothermal2", &common_stuff::tune_isothermal2, 1.0},
    {"dead_correct", &common_stuff::dead_correct, 1.0},
    {"dead_correction1", &common_stuff::dead_correction1, 1.0},
    {"dead_correction2", &common_stuff::dead_correction2, 1.0},
    {"dead_corrections_precolumn", &common_stuff::dead_corrections_precolumn, 1.0},
    {"dead_corrections_post", &common_stuff::dead_corrections_post, 1.0},
    {"dead_corrections_post2", &common_stuff::dead_corrections_post2, 1.0},
    {"flow_dead_correct", &common_stuff::flow_dead_correct, 1.0},
    {"first_per", &common_stuff::first_per, 0.5},
    {"sec_per", &common_stuff::sec_per, 0.5},
    {"plate_temp", &common_stuff::plate_temp, 150.0},
    {"room_temp", &common_stuff::room_temp, 22.0},
    {"min_res1", &common_stuff::min_res1, 0.0},
    {"final_k_values", &common_stuff::final_k_values, 0.0},
    {"precolumn_percent", &common_stuff::precolumn_percent, 0.0},
    {"post_percent", &common_stuff::post_percent, 0.0},
};

TEST_F(StartValues, ScalarSettings) {
    for (const auto& r : scalar_rows) {
        SCOPED_TRACE(r.name);
        // s().*r.field reads the member named by the row's pointer from the running engine's
        // state.
        EXPECT_EQ(s().*r.field, r.expect);
    }
    EXPECT_EQ(s().calc_error, 1); // not 0: the window clears it before a calculation
    EXPECT_EQ(s().column_number, 1);
    EXPECT_EQ(s().no_detectors, 1);
    EXPECT_EQ(s().no_detectors2, 1);
    // engine_initialised is 1 after a start; ResetStartsAfresh checks that shutdown_engine puts it
    // back to 0.
    EXPECT_EQ(engine_initialised, 1);
    EXPECT_EQ(translation_source_slot, 1);
    EXPECT_FALSE(solver_running);
    EXPECT_FALSE(index_fit_started);
}

struct flag_row {
    const char* name;
    bool common_stuff::*field;
    bool expect;
};
// Same scheme as scalar_rows, for bool members: true rows are the modes the engine starts in,
// false rows the modes it starts without.
constexpr flag_row flag_rows[] = {
    {"lib_active", &common_stuff::lib_active, true},
    {"exp_active", &common_stuff::exp_active, false},
    {"single", &common_stuff::single, true},
    {"single_column", &common_stuff::single_column, true},
    {"first_column", &common_stuff::first_column, true},
    {"full_width", &common_stuff::full_width, true},
    {"version_12", &common_stuff::version_12, true},
    {"gcxgc_temperature", &common_stuff::gcxgc_temperature, true},
    {"gcxgc_flow", &common_stuff::gcxgc_flow, false},
    {"dual_column", &common_stuff::dual_column, false},
    {"coupled", &common_stuff::coupled, false},
    {"mixed", &common_stuff::mixed, false},
    {"gcxgc", &common_stuff::gcxgc, false},
    {"method_translate", &common_stuff::method_translate, false},
    {"precolumn_used", &common_stuff::precolumn_used, false},
    {"fixed_starting_temp", &common_stuff::fixed_starting_temp, false},
};

TEST_F(StartValues, ModeFlags) {
    for (const auto& r : flag_rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(s().*r.field, r.expect);
    }
}

// A per-slot Double that holds `expect` in slots 1..last and 0 in every later slot.
struct slot_row {
    const char* name;
    per_slot<double> common_stuff::*field;
    int last;
    double expect;
};
// last gives the highest slot that holds expect. With last 2, slots 1 and 2 get the value and
// every later slot must be 0. With last 54, the value reaches every slot up to 54. coupled_lengths
// and gauge_pi use expect 0, so they stay zero in every slot.
constexpr slot_row slot_rows[] = {
    {"lengths", &common_stuff::lengths, 2, 30.0},
    {"coupled_lengths", &common_stuff::coupled_lengths, 54, 0.0}, // copied before lengths got 30
    {"u", &common_stuff::u, 2, 0.25},
    {"df", &common_stuff::df, 2, 0.25},
    {"temp_set", &common_stuff::temp_set, 2, 100.0},
    {"pi", &common_stuff::pi, 2, 186.055},
    {"po", &common_stuff::po, 2, 101.325},
    {"gauge_pi", &common_stuff::gauge_pi, 54, 0.0},
    {"linear_initial", &common_stuff::linear_initial, 2, 30.0},
    {"tdf_initial", &common_stuff::tdf_initial, 2, 1.929},
    {"flow_initial", &common_stuff::flow_initial, 2, 1.0},
    {"tune_dead", &common_stuff::tune_dead, 2, 1.0},
    {"tune_dwell", &common_stuff::tune_dwell, 2, 1.0},
    {"tune_grad", &common_stuff::tune_grad, 54, 1.0},
    {"atm_pres", &common_stuff::atm_pres, 54, 101.325},
    {"injector_temp", &common_stuff::injector_temp, 54, 300.0},
    {"injector_volume", &common_stuff::injector_volume, 54, 1.0},
    {"lc_inj_vol", &common_stuff::lc_inj_vol, 1, 5.0},
    {"max_lc_flow", &common_stuff::max_lc_flow, 1, 1.4},
    {"final_time", &common_stuff::final_time, 54, 0.0},
    {"injector_flow", &common_stuff::injector_flow, 54, 0.0},
};

TEST_F(StartValues, PerSlotColumnValues) {
    for (const auto& r : slot_rows) {
        SCOPED_TRACE(r.name);
        for (int slot = 1; slot <= max_slots; ++slot) {
            SCOPED_TRACE(slot);
            // Worked case: for lengths (last 2, expect 30.0), slot 2 must read 30.0 and slot 3
            // must read 0.0.
            EXPECT_EQ((s().*r.field)[slot], slot <= r.last ? r.expect : 0.0);
        }
    }
    // Integers of slots 1 and 2 only.
    for (int slot = 1; slot <= max_slots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(s().gas[slot], slot <= 2 ? 1 : 0);
        EXPECT_EQ(s().type_regulation[slot], slot <= 2 ? 1 : 0);
        EXPECT_EQ(s().max_pres_level2[slot], slot <= 2 ? 1 : 0);
        EXPECT_EQ(s().comp_no[slot], 0);
        // isocratic is compared with the bool slot == 1, so only slot 1 may read true.
        EXPECT_EQ(s().isocratic[slot], slot == 1);
        EXPECT_FALSE(s().gradient[slot]);
        EXPECT_EQ(s().lc_grad_runs[slot], slot == 1 ? 2 : 0);
        EXPECT_EQ(s().lc_temp_runs[slot], slot == 1 ? 1 : 0);
        EXPECT_EQ(s().lc_plates[slot][1], slot <= 2 ? 5000.0 : 0.0);
        EXPECT_EQ(ruggedness_additive_tol[slot], slot == 1 ? 2.0 : 0.0);
        EXPECT_EQ(ruggedness_temp_tol[slot], slot == 1 ? 1.0 : 0.0); // °C
        EXPECT_EQ(ruggedness_ph_tol[slot], slot == 1 ? 0.1 : 0.0);
        EXPECT_EQ(ruggedness_b_tol[slot], slot == 1 ? 1.0 : 0.0);
        EXPECT_EQ(ruggedness_seb_tol[slot], slot == 1 ? 1.0 : 0.0);
        EXPECT_EQ(ruggedness_tg_tol[slot], slot == 1 ? 1.0 : 0.0);   // min
        EXPECT_EQ(ruggedness_flow_tol[slot], slot == 1 ? 0.1 : 0.0); // mL/min
    }
}

TEST_F(StartValues, DefaultOptionsInTheBlocks) {
    EXPECT_EQ(method_table->level_flow[1][1], 0.5); // gradient row 1 of slot 1, mL/min
    EXPECT_EQ(method_table->level_flow[1][2], 0.0);
    EXPECT_EQ(method_table->level_flow[2][1], 0.0);
    EXPECT_EQ(method_table_copy->level_flow[1][1], 0.5); // the start copy holds it too
    // All three aux blocks must start fully cleared: every value 0.0 and every flag false.
    for (const aux_settings_block* aux : {aux_settings, aux_settings_copy, aux_settings_b}) {
        for (double v : aux->values)
            EXPECT_EQ(v, 0.0);
        for (bool f : aux->flags)
            EXPECT_FALSE(f);
    }
}

TEST_F(StartValues, OutletAndEveryAtmosphericPressureAreOneDouble) {
    // Comparing bit patterns instead of using == demands that po[1], po[2] and every atm_pres
    // entry are the identical Double. A value that equals 101.325 only after rounding, but differs
    // in its last bit, fails here.
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    EXPECT_EQ(bits(s().po[1]), 0x405954CCCCCCCCCDu);
    EXPECT_EQ(bits(s().po[2]), bits(s().po[1]));
    for (int slot = 1; slot <= max_slots; ++slot)
        EXPECT_EQ(bits(s().atm_pres[slot]), bits(s().po[1])) << slot;
}

TEST_F(StartValues, PerCompoundTables) {
    // Every abk entry must carry exactly the bit pattern of byte_fill_double. The check at the end
    // of this test pins that same entry as a decimal value.
    const auto byte_fill = std::bit_cast<std::uint64_t>(byte_fill_double);
    for (int slot = 1; slot <= max_slots; ++slot) {
        SCOPED_TRACE(slot);
        const bool run_slot = slot <= 2;
        EXPECT_EQ(s().select_comp_to_use[slot][0], 0); // the hold-up entry stays 0
        // Compounds run from 1 to max_compounds; index 0 of select_comp_to_use is checked
        // separately above.
        for (int c = 1; c <= max_compounds; ++c) {
            EXPECT_EQ(s().ak[slot][c], run_slot ? 1.0 : 0.0);
            EXPECT_EQ(s().select_comp_to_use[slot][c], run_slot ? 1 : 0);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(s().abk[slot][c]), byte_fill);
            EXPECT_EQ(s().bk[slot][c], 0.0);
            EXPECT_EQ(s().dg[slot][c], 0.0);
            EXPECT_EQ(s().ret_comp[slot][c], 0.0);
            EXPECT_EQ(s().porder[slot][c], 0);
            EXPECT_TRUE(s().comp_name[slot][c].empty());
        }
    }
    EXPECT_EQ(s().abk[1][1], 7.748604185489348e-304);
    EXPECT_EQ(s().lcw[1][1][1], 0.0);
    // A distant entry of the four-index mlnk table must read 0 as well.
    EXPECT_EQ(s().mlnk[54][54][11][300], 0.0);
}

TEST_F(StartValues, HoldUpGridBeforeTheFirstFlowRun) {
    // Points 1 to 32 of the hold-up grid all hold the same dead_* start values. Only point 1
    // carries a user time and temperature (1.0 and 100.0), and dead_velocity stays 0 everywhere.
    for (int i = 1; i <= 32; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s().dead_temp[i], 100.0);
        EXPECT_EQ(s().dead_pi[i], 110.0);
        EXPECT_EQ(s().dead_time[i], 1.0);
        EXPECT_EQ(s().dead_flow[i], 1.0);
        EXPECT_EQ(s().user_time[i], i == 1 ? 1.0 : 0.0);
        EXPECT_EQ(s().user_temp[i], i == 1 ? 100.0 : 0.0);
        EXPECT_EQ(s().dead_velocity[i], 0.0);
    }
}

TEST_F(StartValues, LookupTablesCompleteAfterTheStart) {
    EXPECT_EQ(exp_table_small[1], 1.00010000500017); // the 15-digit start value
    EXPECT_EQ(exp_table_negative[1], 1.0);
    EXPECT_NE(exp_table_large[19999], 0.0); // the last entry the start stores itself
    // Entries on both sides of 20000 are checked, so both halves of exp_table_large must be filled
    // as soon as initialise_engine returns.
    EXPECT_EQ(exp_table_large[20000], 1.95729609428839e11);
    EXPECT_EQ(exp_table_large[40000], 5.18470552858707e21);
    EXPECT_EQ(diffusion_temperature_table[34], 16384.0);  // 256 K
    EXPECT_EQ(diffusion_temperature_table[403], 78125.0); // 625 K
    EXPECT_NE(simulation_coefficient_table[750], 0.0);
}

TEST_F(StartValues, LcSolventList) {
    // Names are compared as exact strings, so their spelling and punctuation are part of what is
    // tested. Entry 30 is the first without a name.
    EXPECT_EQ(lc_solvent_names[1], "Water");
    EXPECT_EQ(lc_solvent_names[17], "1,2-Dichloroethane");
    EXPECT_EQ(lc_solvent_names[27], "Touluene");
    EXPECT_EQ(lc_solvent_names[29], "Solvent B");
    EXPECT_TRUE(lc_solvent_names[30].empty());
    EXPECT_EQ(lc_solvent_properties[1][1], 0.0); // water holds 0, not 1.0
    EXPECT_EQ(lc_solvent_properties[2][1], 0.33);
    EXPECT_EQ(lc_solvent_properties[9][1], 2.3);
    // Only column 1 of the properties table holds data at the start; columns 2 to 30 must be 0 for
    // every row up to lc_solvent_rows.
    for (int r = 1; r <= lc_solvent_rows; ++r)
        for (int c = 2; c <= 30; ++c)
            EXPECT_EQ(lc_solvent_properties[r][c], 0.0);
}

TEST_F(StartValues, ResetStartsAfresh) {
    // Edits three kinds of field (a per-slot double, a per-slot integer and a string) so that the
    // restart has to reset each kind.
    s().lengths[1] = 12.5;
    s().comp_no[7] = 3;
    s().merge_lib = "merged library";
    shutdown_engine();
    EXPECT_EQ(engine_state, nullptr);
    EXPECT_EQ(engine_initialised, 0);
    ASSERT_TRUE(initialise_engine());
    EXPECT_EQ(s().lengths[1], 30.0);
    EXPECT_EQ(s().comp_no[7], 0);
    EXPECT_TRUE(s().merge_lib.empty());
    // The pointer is kept so the second start can be shown to reuse the same state instead of
    // allocating a new one. This is why SetUp must shut down first.
    common_stuff* running = engine_state;
    EXPECT_TRUE(initialise_engine()); // a second start keeps the running engine
    EXPECT_EQ(engine_state, running);
}

// A restart forgets what the last session left in the engine's statics: the grading of its last
// translation, the developer's simulation and trial count, and the ruggedness tolerances the developer
// copied into its scratch slots (slot 1 gets the start's own again).
TEST_F(StartValues, RestartForgetsTheLastSession) {
    // The chained assignment sets all four to 7, so the restart must put each one back to 1 on its
    // own.
    top_level = order_ok_peak = last_early_peak = reference_peak = 7;
    // Replacing the simulation with an empty lambda means the restart must restore
    // simulate_lc_chromatogram itself.
    developer_simulation = [] {};
    developer_trial_count = 12;
    // Holds a pointer to each global per-slot tolerance table together with the value the start
    // gives its slot 1.
    struct tolerance_row {
        const char* name;
        per_slot<double>* tolerance;
        double start;
    } const rows[] = {
        {"additive", &ruggedness_additive_tol, 2.0},
        {"temperature", &ruggedness_temp_tol, 1.0},
        {"pH", &ruggedness_ph_tol, 0.1},
        {"blend", &ruggedness_b_tol, 1.0},
        {"start and end %B", &ruggedness_seb_tol, 1.0},
        {"gradient time", &ruggedness_tg_tol, 1.0},
        {"flow", &ruggedness_flow_tol, 0.1},
    };
    for (const tolerance_row& r : rows)
        (*r.tolerance)[1] = (*r.tolerance)[40] = 5;
    shutdown_engine();
    ASSERT_TRUE(initialise_engine());
    EXPECT_EQ(top_level, 1);
    EXPECT_EQ(order_ok_peak, 1);
    EXPECT_EQ(last_early_peak, 1);
    EXPECT_EQ(reference_peak, 1);
    EXPECT_EQ(developer_simulation, &simulate_lc_chromatogram);
    EXPECT_EQ(developer_trial_count, 0);
    for (const tolerance_row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ((*r.tolerance)[1], r.start);
        // Slot 40 is outside the slots the start fills, so a leftover 5 there would show that the
        // restart missed the scratch slots.
        EXPECT_EQ((*r.tolerance)[40], 0.0);
    }
}

} // namespace
} // namespace engine
