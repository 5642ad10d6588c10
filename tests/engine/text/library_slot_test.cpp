// A read compound library put into the state without a window: the header into a column slot, its
// reference gradients into slots 1 and 2 and its design ranges; a compound line into the record's
// fourteen condition tables.
#include "method_text_fixture.h"

#include "text/library_slot.h"

#include "library_text.h"

namespace engine {
namespace {

using LibrarySlot = MethodText;

// Two parts and two runs of each eluent and additive, two temperatures, three gradient levels.
const std::string rich = library_text::rich_head + "Library\n"
                                                   "1\n"
                                                   "end\n";

TEST_F(LibrarySlot, TheHeaderFillsItsSlotTheReferenceGradientsAndTheDesignRanges) {
    const library_read lib = read_compound_library(library_text::lines_of(rich));
    ASSERT_TRUE(lib.problem.ok());
    cs().lengths[1] = 123;
    cs().isocratic[1] = false; // a gradient method takes the library's reference gradient
    store_library_header(lib.header, 3);
    const struct {
        const char* name;
        double got, expected;
    } rows[] = {
        {"length of slot 3", cs().lengths[3], 100},
        {"particle of slot 3", cs().df[3], 2.7},
        {"eluent A part 2 run 2", library_composition_1[3][11], 10},
        {"eluent B run 2 part 1", library_composition_2[3][10], 40},
        {"eluent B part 2 level", cs().pb_Level[3][2], 40},
        {"additive A second value", cs().paa_level[3][2], 1},
        {"pH run 1: eluent B's, read last", cs().ph_level[3][1], 9},
        {"buffer high: the mM of run 2", library_buffer_high, 20},
        {"oven of slot 3", mt().level_temp[3][1], 35},
        {"dwell volume of the method", cs().dwell_volume[1], 0.7},
        {"gradient levels of the method", double(cs().max_pres_level2[1]), 3},
        {"gradient 1 level 3 %B", mt().level_setpoint[1][3], 90},
        {"gradient 2 level 1 time", mt().level_time[2][1], 50},
        // The shorter of the two first levels, 25 and 50 min, and gradient 2's.
        {"gradient time 1", library_gradient_time_1, 25},
        {"gradient time 2", library_gradient_time_2, 50},
        {"design slow gradient", gradient_time_slow[1], 50},
        {"design temperature high", design_temp_high[3], 55},
        {"design B share low: run 2's first part", design_ternary_low[3], 40},
    };
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(r.got, r.expected) << r.name;
    EXPECT_EQ(cs().paa_name[3][2], "acetate");
    EXPECT_TRUE(refine_eluents[3]);
    EXPECT_TRUE(refine_temp[3]);
    EXPECT_FALSE(reversed_phase_library) << "Normal-Phase";
    EXPECT_DOUBLE_EQ(cs().lengths[1], 123) << "another slot keeps its column";
}

// Reference runs of one level each (isocratic runs at 40 %B: 12 min at 0.8 mL/min, 30 min at
// 1.5 mL/min). The %B range of the design is that level's, from 40 to 40 %B; the slow gradient time is
// run 2's 30 min and the flow run 1's 0.8 mL/min. The fast gradient time needs two levels to be read
// and keeps its value.
TEST_F(LibrarySlot, OneLevelReferenceRunsSetTheDesignRangesFromThatLevel) {
    const std::string one_level = library_text::replaced(
        library_text::neutrals, "2,2,0.5,0.01\nGradient 1\n20,5,1\n0,95,1\nGradient 2\n60,5,1\n0,95,1\n",
        "2,1,0.5,0.01\nRun 1\n12,40,0.8\nRun 2\n30,40,1.5\n");
    const library_read lib = read_compound_library(library_text::lines_of(one_level));
    ASSERT_TRUE(lib.problem.ok());
    ASSERT_EQ(lib.header.levels, 1);
    ASSERT_EQ(lib.compounds.size(), 2u);
    cs().isocratic[1] = false;
    library_percent_b_low = library_percent_b_high = -1;
    library_gradient_time_1 = library_gradient_time_2 = 77;
    library_flow = -1;
    store_library_header(lib.header, 1);
    EXPECT_DOUBLE_EQ(library_percent_b_low, 40);
    EXPECT_DOUBLE_EQ(library_percent_b_high, 40);
    EXPECT_DOUBLE_EQ(library_gradient_time_2, 30);
    EXPECT_DOUBLE_EQ(gradient_time_slow[1], 30);
    EXPECT_DOUBLE_EQ(library_flow, 0.8);
    EXPECT_DOUBLE_EQ(library_gradient_time_1, 77) << "no ramp: the fast time is not read";
    EXPECT_EQ(cs().max_pres_level2[1], 1);
}

// With several runs of eluent B and of the additive a condition holds 14 values: lcw, lcs, the six
// of the eluent model and the six of the pH model, in that order; values the line lacks are 0.
TEST_F(LibrarySlot, ACompoundLineFillsTheFourteenTablesOfEachCondition) {
    library_compound c;
    c.name = "caffeine";
    c.text = "58-08-2";
    c.value = 194.2;
    for (int v = 1; v <= 27; ++v) // one value short of two conditions
        c.values.push_back(v);
    store_library_compound(4, c, "Rich", 2, 2, 2);
    const library_record_block& lib = *library_record;
    EXPECT_EQ(lib.lib_name[4], "caffeine");
    EXPECT_DOUBLE_EQ(lib.lib_value[4], 194.2);
    EXPECT_EQ(compound_library_names[4], "Rich");
    EXPECT_DOUBLE_EQ(lib.lib_lcw[1][4], 1);
    EXPECT_DOUBLE_EQ(lib.lib_lcs[1][4], 2);
    EXPECT_DOUBLE_EQ(lib.lib_mba[1][4], 3);
    EXPECT_DOUBLE_EQ(lib.lib_mlnk_1[1][4], 8);
    EXPECT_DOUBLE_EQ(lib.lib_mpa[1][4], 9);
    EXPECT_DOUBLE_EQ(lib.lib_mplnk_1[1][4], 14);
    EXPECT_DOUBLE_EQ(lib.lib_lcw[2][4], 15);
    EXPECT_DOUBLE_EQ(lib.lib_mplnk_3[2][4], 27);
    EXPECT_DOUBLE_EQ(lib.lib_mplnk_1[2][4], 0) << "the value the line lacks";

    // One run of each: two values a condition.
    store_library_compound(5, c, "Rich", 2, 1, 1);
    EXPECT_DOUBLE_EQ(lib.lib_lcw[2][5], 3);
    EXPECT_DOUBLE_EQ(lib.lib_lcs[2][5], 4);
}

} // namespace
} // namespace engine
