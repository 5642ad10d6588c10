// Shared statics: the per-slot tables that are indexed by any column slot reach all 54 slots, and the
// end of the run empties every shared text once.
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/shared_statics.h"
#include "text/scan_text.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace engine;

TEST(SharedStatics, SlotTablesReachEverySlot) {
    // Stored at column_slot, which runs up to 54 (the translated method) and through the optimiser's
    // scratch slots 32..52.
    static_assert(decltype(robust_requested)::lo == 1 && decltype(robust_requested)::hi == max_slots);
    using time_factors = std::remove_reference_t<decltype(library_time_factor)>;
    static_assert(time_factors::lo == 1 && time_factors::hi == max_slots);
    static_assert(decltype(slot_titles)::lo == 1 && decltype(slot_titles)::hi == max_slots);
    for (int slot : {1, 10, 11, 32, 52, 53, 54}) {
        SCOPED_TRACE(slot);
        robust_requested[slot] = true;
        library_time_factor[slot] = 1.0 + slot;
        slot_titles[slot] = "Untitled";
        EXPECT_TRUE(robust_requested[slot]);
        EXPECT_EQ(library_time_factor[slot], 1.0 + slot);
        EXPECT_EQ(slot_titles[slot], "Untitled");
    }
    robust_requested.fill(false);
    library_time_factor.fill(0.0);
    release_shared_texts();
}

TEST(SharedStatics, EndOfRunEmptiesEveryTextOnce) {
    scan_text = "<method type=\"mt\">";
    saved_edit_text = "2.7";
    time_unit_text = "min";
    original_caption[54] = "Original 150 x 4.6 mm, 5 um";
    eluent_b_names[1][9] = "acetonitrile";
    undo_history[10][2000] = std::string(5000, 'x');
    saved_solutions[saved_field_tagged_text][1000] = "<method>";
    slot_titles[54] = "Untitled";

    release_shared_texts();
    EXPECT_TRUE(scan_text.empty());
    EXPECT_TRUE(saved_edit_text.empty());
    EXPECT_TRUE(time_unit_text.empty());
    EXPECT_TRUE(original_caption[54].empty());
    EXPECT_TRUE(eluent_b_names[1][9].empty());
    EXPECT_TRUE(undo_history[10][2000].empty());
    EXPECT_LT(undo_history[10][2000].capacity(), 5000u); // its storage is given back
    EXPECT_TRUE(saved_solutions[saved_field_tagged_text][1000].empty());
    EXPECT_TRUE(slot_titles[54].empty());

    release_shared_texts(); // a second request finds nothing left
    EXPECT_TRUE(scan_text.empty());
}
