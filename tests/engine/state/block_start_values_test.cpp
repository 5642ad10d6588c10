// Start values of the work blocks: default oven and run programs, byte-filled program rates, measured
// runs with no retention time, solve settings, per-slot defaults, and the copies taken at start.
#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Compares the object bytes rather than the values, so 0.0 and -0.0 count as different and a NaN
// matches itself; the table checks and the byte-filled rates need this exact match.
bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Compares a whole block byte by byte, padding included, so a copy passes only if it was taken as
// a raw copy of the live block.
template <typename Block> bool same_bytes(const Block* a, const Block* b) {
    return std::memcmp(a, b, sizeof(Block)) == 0;
}

// A fresh record and blocks, with the values that the earlier start steps leave behind and that the
// block start values read (atmospheric and inlet pressure, oven temperature, helium diffusion, the
// flow of gradient row 1); a few entries are dirtied to show that the start values clear them.
class BlockStartValues : public ::testing::Test {
protected:
    // Allocation comes first because every write below goes through the block pointers. The
    // dirtied entries (custom_setpoint[7], level_hold[9][4], peak_time[3][7]) are written before
    // the start values run, so the tests can see them cleared. level_flow[1][1] is written the
    // same way to show that it is kept.
    void SetUp() override {
        ASSERT_TRUE(allocate_engine_state());
        ASSERT_TRUE(allocate_engine_blocks());
        common_stuff& s = *engine_state;
        // 101.325 comes back as atmosphere_kpa, as a column outlet pressure and as the gc work
        // copy. It is also subtracted from pi[1] to give the gauge inlet: 186.055 - 101.325 =
        // 84.73.
        s.atm_pres.fill(101.325);
        s.pi[1] = 186.055;
        s.temp_set[1] = 100.0;
        s.gas_dg[1] = 0.201;
        s.custom_setpoint[7] = 3;
        method_table->level_flow[1][1] = 0.5;
        method_table->level_hold[9][4] = 60.0;
        measured_runs->peak_time[3][7] = 99.0;
        init_column_slot_defaults();
        set_engine_block_start_values();
    }
    // Releases in the reverse order of allocation, blocks before state.
    void TearDown() override {
        release_engine_blocks();
        release_engine_state();
    }
};

// One table row: a label for SCOPED_TRACE, a captureless lambda that reads through the global
// block pointers only when called (after SetUp), and the expected value.
struct value_row {
    const char* what;
    double (*read)();
    double expect;
};

// Integer fields are cast to double so one bitwise check serves every row. Because of that check,
// every expected 0.0 here must be a positive zero.
const value_row start_rows[] = {
    // Slot programs
    {"regulation_mode[1]", [] { return double(method_table->regulation_mode[1]); }, 1},
    {"regulation_mode[2]", [] { return double(method_table->regulation_mode[2]); }, 1},
    {"regulation_mode[3]", [] { return double(method_table->regulation_mode[3]); }, 0},
    {"alt_regulation_mode[2]", [] { return double(method_table->alt_regulation_mode[2]); }, 2},
    {"level_temp[1,1]", [] { return method_table->level_temp[1][1]; }, 50.0},
    {"level_temp[1,2]", [] { return method_table->level_temp[1][2]; }, 330.0},
    {"level_temp[1,3]", [] { return method_table->level_temp[1][3]; }, 0.0},
    {"level_ramp[1,1]", [] { return method_table->level_ramp[1][1]; }, 4.0},
    {"level_ramp[1,2]", [] { return method_table->level_ramp[1][2]; }, 0.0},
    {"level_hold[9,4] cleared", [] { return method_table->level_hold[9][4]; }, 0.0},
    {"level_setpoint[1,1]", [] { return method_table->level_setpoint[1][1]; }, 83.0},
    {"level_setpoint[2,1]", [] { return method_table->level_setpoint[2][1]; }, 83.0},
    {"level_setpoint[3,1]", [] { return method_table->level_setpoint[3][1]; }, 0.0},
    {"level_flow[1,1] kept", [] { return method_table->level_flow[1][1]; }, 0.5},
    // Measured runs: two-run index determination
    {"run_temp[1,1]", [] { return measured_runs->run_temp[1][1]; }, 50.0},
    {"run_temp[1,2]", [] { return measured_runs->run_temp[1][2]; }, 300.0},
    {"run_hold[1,2]", [] { return measured_runs->run_hold[1][2]; }, 900.0},
    {"run_ramp[1,1]", [] { return measured_runs->run_ramp[1][1]; }, 5.0},
    {"run_temp[2,1]", [] { return measured_runs->run_temp[2][1]; }, 50.0},
    {"run_temp[2,2]", [] { return measured_runs->run_temp[2][2]; }, 310.0},
    {"run_hold[2,2]", [] { return measured_runs->run_hold[2][2]; }, 900.0},
    {"run_ramp[2,1]", [] { return measured_runs->run_ramp[2][1]; }, 20.0},
    {"run_hold[1,1]", [] { return measured_runs->run_hold[1][1]; }, 0.0},
    // Index-fit constants and column set-up
    {"atmosphere_kpa", [] { return solver_record->atmosphere_kpa; }, 101.325},
    {"estimate_factor", [] { return solver_record->estimate_factor; }, 0.25},
    {"saved regulation type", [] { return double(solver_record->saved_setup.regulation_type); }, -1},
    {"saved oven temperature", [] { return solver_record->saved_setup.oven_temp; }, 100.0},
    {"solver_bound[300]", [] { return solver_record->solver_bound[300]; }, 1000.0},
    {"solver_bound[0]", [] { return solver_record->solver_bound[0]; }, 0.0},
    {"arrangement", [] { return double(column_setup->arrangement); }, 1},
    {"column pair outlet [2]", [] { return column_pair_record->columns[2].outlet_pressure; }, 101.325},
    {"gc work atm_pres copy", [] { return gc_work_record->atm_pres_copy; }, 101.325},
    {"gc work column row 4", [] { return gc_work_record->column_rows[4][1]; }, 30.0},
    {"program oven temperature", [] { return program_record->program_values[4]; }, 100.0},
    {"program gauge inlet", [] { return program_record->programs[4][1]; }, 186.055 - 101.325},
    {"program regulation", [] { return double(program_record->program_regulation); }, 3},
    // Solve settings and measured peaks
    {"required_resolution", [] { return solve_settings->required_resolution; }, 1.5},
    {"run_time_limit", [] { return solve_settings->run_time_limit; }, 3600.0},
    {"solve settings entry 9", [] { return solve_settings->entry_9; }, 689.66},
    {"measured_peak_count", [] { return double(measured_peaks->measured_peak_count); }, 0},
    // Per-slot defaults
    {"row 8 slot 1", [] { return slot_defaults->row_8[1]; }, 321.9223508860483},
    {"row 8 slot 54", [] { return slot_defaults->row_8[54]; }, 321.9223508860483},
    {"row 12 slot 30", [] { return slot_defaults->row_12[30]; }, 0.201},
    {"row 3 entry 500", [] { return slot_defaults->row_3[500]; }, 100.0},
    {"row 4 entry 1", [] { return slot_defaults->row_4[1]; }, 100.0},
    {"row 5 entry 6400", [] { return slot_defaults->row_5[6400]; }, 0.0},
    {"custom_setpoint[7] cleared", [] { return double(engine_state->custom_setpoint[7]); }, 0},
};

} // namespace

// On a failure the row is read a second time only to print the actual value.
TEST_F(BlockStartValues, SingleValues) {
    for (const auto& r : start_rows) {
        SCOPED_TRACE(r.what);
        EXPECT_TRUE(same_bits(r.read(), r.expect)) << r.read();
    }
}

// Pins the fill value itself, so a change in the fill byte fails here and not in every loop step.
TEST_F(BlockStartValues, ProgramRatesAreByteFilledAndNoRunHasARetentionTime) {
    EXPECT_EQ(byte_fill_double, 7.748604185489348e-304);
    // Loops run from 1 to the maximum inclusive; the blocks are indexed from 1, and the measured
    // runs share the slot bound.
    for (int s = 1; s <= max_slots; ++s) {
        for (int level = 1; level <= max_levels; ++level) {
            SCOPED_TRACE(testing::Message() << "slot/run " << s << " level " << level);
            EXPECT_TRUE(same_bits(method_table->setpoint_ramp[s][level], byte_fill_double));
            // Only level 1 of runs 1 and 2 has a default rate (5 and 20); every other run rate
            // stays byte-filled.
            const bool default_ramp = level == 1 && (s == 1 || s == 2);
            EXPECT_EQ(same_bits(measured_runs->run_ramp[s][level], byte_fill_double), !default_ramp);
            // Holds for both cases, since the byte-filled value is a tiny positive number.
            EXPECT_GT(measured_runs->run_ramp[s][level], 0.0);
            // level_ramp[1][1] is the one default oven rate (4.0), checked in the table.
            if (!(s == 1 && level == 1)) {
                EXPECT_EQ(method_table->level_ramp[s][level], 0.0);
            }
        }
        // Every retention time is zero, including peak_time[3][7], which SetUp set to 99.
        for (int c = 1; c <= max_compounds; ++c) {
            ASSERT_EQ(measured_runs->peak_time[s][c], 0.0) << "run " << s << " compound " << c;
        }
    }
    for (int c = 1; c <= max_compounds; ++c)
        ASSERT_EQ(measured_peaks->peak_compound_map[c], 0);
}

// Level 1 differs in rate (5 against 20) and level 2 in temperature (300 against 310). From level
// 3 on, every temperature, hold and rate must match bit for bit.
TEST_F(BlockStartValues, DefaultRunProgramsDifferOnlyAtTheFirstTwoLevels) {
    for (int level = 1; level <= max_levels; ++level) {
        SCOPED_TRACE(level);
        const bool same = same_bits(measured_runs->run_temp[1][level], measured_runs->run_temp[2][level]) &&
                          same_bits(measured_runs->run_hold[1][level], measured_runs->run_hold[2][level]) &&
                          same_bits(measured_runs->run_ramp[1][level], measured_runs->run_ramp[2][level]);
        EXPECT_EQ(same, level > 2);
    }
}

// Right after start each copy is byte-equal to its live block. The live blocks are then changed,
// and each copy must still hold the start value, so the copies are separate storage.
TEST_F(BlockStartValues, CopiesHoldTheStartContentAndDoNotFollowLaterChanges) {
    EXPECT_TRUE(same_bytes(method_table_copy, method_table));
    EXPECT_TRUE(same_bytes(column_setup_copy, column_setup));
    EXPECT_TRUE(same_bytes(aux_settings_copy, aux_settings));
    EXPECT_TRUE(same_bytes(column_pair_record_copy, column_pair_record));
    EXPECT_TRUE(same_bytes(slot_defaults_copy, slot_defaults));

    method_table->level_temp[1][1] = 120.0;
    method_table->level_flow[1][1] = 1.2;
    column_setup->arrangement = 4;
    aux_settings->values[3] = 9.0;
    column_pair_record->columns[1].length = 60.0;
    slot_defaults->row_9[5] = 1.0;

    // The copy holds 0.5, the value SetUp wrote before start, so the copy was taken after that
    // write and not from the bare defaults.
    EXPECT_EQ(method_table_copy->level_temp[1][1], 50.0);
    EXPECT_EQ(method_table_copy->level_flow[1][1], 0.5);
    EXPECT_EQ(column_setup_copy->arrangement, 1);
    EXPECT_EQ(aux_settings_copy->values[3], 0.0);
    // 30.0 and 90.0 are start values that this test alone checks.
    EXPECT_EQ(column_pair_record_copy->columns[1].length, 30.0);
    EXPECT_EQ(slot_defaults_copy->row_9[5], 90.0);
}

// No fixture is used, so the blocks are released first and the test does not depend on what ran
// before it. Both start functions must then return without touching anything, and method_table
// stays null.
TEST(BlockStartValuesWithoutEngine, DoNothingBeforeTheBlocksExist) {
    release_engine_blocks();
    init_column_slot_defaults();
    set_engine_block_start_values();
    EXPECT_EQ(method_table, nullptr);
}
