// Obtaining the engine's work blocks: every pointer set, every block zero-filled and separate, a second
// request harmless, and a release that leaves the engine ready for a fresh start.
#include "state/engine_blocks.h"
#include "text/parse_status.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace engine;

namespace {

// One block as the checks below need it: the name goes to SCOPED_TRACE so that a failure names its
// block, and the address and byte count let one loop treat every block alike.
struct block_view {
    const char* name;
    const void* address;
    std::size_t size;
};

// Every block with its size, in the order of obtaining.
std::vector<block_view> all_blocks() {
    // Built afresh on each call from the current pointer globals, so after a release it reports
    // null addresses. sizeof(*p) is worked out from the type alone and never reads through the
    // pointer, so listing null pointers is harmless.
    return {
        {"measured_runs", measured_runs, sizeof(*measured_runs)},
        {"measured_peaks", measured_peaks, sizeof(*measured_peaks)},
        {"method_table", method_table, sizeof(*method_table)},
        {"solver_record", solver_record, sizeof(*solver_record)},
        {"method_table_spare", method_table_spare, sizeof(*method_table_spare)},
        {"solver_record_spare", solver_record_spare, sizeof(*solver_record_spare)},
        {"column_setup", column_setup, sizeof(*column_setup)},
        {"column_pair_record", column_pair_record, sizeof(*column_pair_record)},
        {"aux_settings", aux_settings, sizeof(*aux_settings)},
        {"level_program_record", level_program_record, sizeof(*level_program_record)},
        {"program_record", program_record, sizeof(*program_record)},
        {"program_record_spare", program_record_spare, sizeof(*program_record_spare)},
        {"gc_work_record", gc_work_record, sizeof(*gc_work_record)},
        {"column_setup_spare", column_setup_spare, sizeof(*column_setup_spare)},
        {"column_pair_record_spare", column_pair_record_spare, sizeof(*column_pair_record_spare)},
        {"aux_settings_b", aux_settings_b, sizeof(*aux_settings_b)},
        {"level_program_record_spare", level_program_record_spare, sizeof(*level_program_record_spare)},
        {"program_record_spare_b", program_record_spare_b, sizeof(*program_record_spare_b)},
        {"solve_settings_spare", solve_settings_spare, sizeof(*solve_settings_spare)},
        {"solve_settings", solve_settings, sizeof(*solve_settings)},
        {"slot_defaults", slot_defaults, sizeof(*slot_defaults)},
        {"slot_defaults_copy", slot_defaults_copy, sizeof(*slot_defaults_copy)},
        {"method_table_copy", method_table_copy, sizeof(*method_table_copy)},
        {"column_setup_copy", column_setup_copy, sizeof(*column_setup_copy)},
        {"column_pair_record_copy", column_pair_record_copy, sizeof(*column_pair_record_copy)},
        {"aux_settings_copy", aux_settings_copy, sizeof(*aux_settings_copy)},
        {"spare_block_a", spare_block_a, sizeof(*spare_block_a)},
        {"gc_translation_flags", gc_translation_flags, sizeof(*gc_translation_flags)},
        {"parse_status", parse_status, sizeof(*parse_status)},
        {"indices_record", indices_record, sizeof(*indices_record)},
        {"spare_block_b", spare_block_b, sizeof(*spare_block_b)},
        {"spare_block_c", spare_block_c, sizeof(*spare_block_c)},
        {"library_record", library_record, sizeof(*library_record)},
        {"gc_translation_snapshot", gc_translation_snapshot, sizeof(*gc_translation_snapshot)},
    };
}

// Compares byte by byte and returns false at the first nonzero byte. A size of zero would give
// true.
bool all_bytes_zero(const block_view& b) {
    const auto* bytes = static_cast<const unsigned char*>(b.address);
    for (std::size_t i = 0; i < b.size; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

// The fixture releases before it obtains. Otherwise blocks left from an earlier test would be kept
// by the second request, with whatever that test wrote into them. ASSERT_TRUE in SetUp stops the
// test when obtaining fails. TearDown leaves nothing obtained for the next test.
class EngineBlocks : public ::testing::Test {
protected:
    void SetUp() override {
        release_engine_blocks();
        ASSERT_TRUE(allocate_engine_blocks());
    }
    void TearDown() override { release_engine_blocks(); }
};

} // namespace

TEST_F(EngineBlocks, EveryBlockIsObtainedZeroFilledAndSeparate) {
    const auto blocks = all_blocks();
    // A count of 34 checks that the list still has one entry per block. Entries missing from the
    // list would otherwise go unchecked.
    ASSERT_EQ(blocks.size(), 34u);
    std::set<const void*> addresses;
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.name);
        ASSERT_NE(b.address, nullptr);
        EXPECT_TRUE(all_bytes_zero(b));
        // set::insert gives false for an address it already holds. Two pointers to the same
        // storage therefore fail here.
        EXPECT_TRUE(addresses.insert(b.address).second);
    }
}

TEST_F(EngineBlocks, TablesReachEverySlotLevelConditionAndCompound) {
    // The far corners of the 1-based tables are writable and land where they are read back.
    method_table->level_temp[54][16] = 250.0;
    method_table->setpoint_ramp[1][1] = 3.0;
    method_table->regulation_mode[54] = 2;
    library_record->lib_lcw[54][300] = -1.25;
    library_record->lib_name[4000] = "n-tetracontane";
    measured_runs->peak_time[54][300] = 600.0;
    measured_runs->run_ramp[54][16] = 7.0;
    measured_runs->fit_time[54][300] = 12.0;
    measured_peaks->match_quality[250] = 2;
    measured_peaks->peak_compound_map[300] = 4;
    slot_defaults->row_14[54] = 0.15;
    EXPECT_EQ(method_table->level_temp[54][16], 250.0);
    EXPECT_EQ(method_table->setpoint_ramp[1][1], 3.0);
    EXPECT_EQ(method_table->regulation_mode[54], 2);
    // Writing the far corner must leave the first entry at zero. This shows the 1-based indexing
    // does not fold the far end onto the start.
    EXPECT_EQ(method_table->level_temp[1][1], 0.0);
    EXPECT_EQ(library_record->lib_lcw[54][300], -1.25);
    EXPECT_EQ(library_record->lib_name[4000], "n-tetracontane");
    EXPECT_EQ(measured_runs->peak_time[54][300], 600.0);
    EXPECT_EQ(measured_runs->run_ramp[54][16], 7.0);
    EXPECT_EQ(measured_runs->fit_time[54][300], 12.0);
    EXPECT_EQ(measured_peaks->match_quality[250], 2);
    EXPECT_EQ(measured_peaks->peak_compound_map[300], 4);
    EXPECT_EQ(slot_defaults->row_14[54], 0.15);
    // The error token is a text, so an assignment followed by a read checks that it holds the
    // string itself.
    parse_status->error_token = "<oven";
    EXPECT_EQ(parse_status->error_token, "<oven");
}

TEST_F(EngineBlocks, SecondRequestKeepsTheBlocksAndReleaseClearsEveryPointer) {
    method_table->level_flow[1][1] = 0.5;
    const void* before = method_table;
    // A second request must succeed without replacing anything: the pointer stays the same and the
    // 0.5 written before it survives.
    ASSERT_TRUE(allocate_engine_blocks());
    EXPECT_EQ(static_cast<const void*>(method_table), before);
    EXPECT_EQ(method_table->level_flow[1][1], 0.5);

    release_engine_blocks();
    // all_blocks() reads the globals again, so every one of the 34 pointers must now be null.
    for (const auto& b : all_blocks()) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.address, nullptr);
    }
    release_engine_blocks(); // a second release finds nothing to give back

    // After the release, obtaining again must give new zero-filled storage. The 0.5 written
    // earlier reads back as 0.0.
    ASSERT_TRUE(allocate_engine_blocks());
    EXPECT_EQ(method_table->level_flow[1][1], 0.0); // a fresh start is zero-filled again
}
