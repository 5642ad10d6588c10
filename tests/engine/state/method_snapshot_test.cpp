// The copy of the method taken before a method text is read: put back, it gives every value written
// since then its old value (zero where nothing had been written), the texts of any length too, each
// on its own string, so that nothing is freed twice or lost when the engine stops.
#include "state/method_snapshot.h"

#include "init/engine_start.h"
#include "state/common_stuff.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MethodSnapshot, PutsBackRecordBlocksKeptValuesAndTextsOfAnyLength) {
    shutdown_engine();
    ASSERT_TRUE(initialise_engine());
    common_stuff& cs = *engine_state;
    cs.comp_no[1] = 12;
    cs.lcs[54][3][7] = 4.5;
    cs.merge_lib = "first merged library";
    method_table->level_time[1][2] = 20;
    no_injections = 3;
    const method_snapshot before;

    cs.comp_no[1] = 0;
    cs.lcs[54][3][7] = 9;
    cs.lcw[1][50][300] = 2.5; // in a table nothing had written: zeros when copied
    cs.design_lib = "a design library written after the copy";
    cs.merge_lib = "another merged library, longer than the first";
    method_table->level_time[1][2] = 35;
    no_injections = 100;
    before.restore();

    EXPECT_EQ(cs.comp_no[1], 12);
    EXPECT_EQ(cs.lcs[54][3][7], 4.5);
    EXPECT_EQ(cs.lcw[1][50][300], 0);
    EXPECT_EQ(cs.merge_lib.view(), "first merged library");
    EXPECT_TRUE(cs.design_lib.empty());
    EXPECT_EQ(method_table->level_time[1][2], 20);
    EXPECT_EQ(no_injections, 3);
    shutdown_engine(); // frees each text once
}

} // namespace
} // namespace engine
