// The translation's slot seeded from the method to be translated: the oven program up to its level
// count, the compound names of the method (in the translator) and the carrier gas of the second column.
#include "main_window_fixture.h"

using namespace engine;

TEST_F(MainWindowTest, TranslatedSlotTakesTheOvenProgramAndCompoundNamesOfItsOriginal) {
    start();
    common_stuff& cs = *engine_state;
    for (const bool translator : {true, false}) {
        SCOPED_TRACE(translator ? "translator" : "modeller");
        cs.method_translate = translator;
        // Slot 1 holds three oven levels and slot 54 five, so the expected count of 3 after the
        // reset shows the translated slot taking the original's level count.
        cs.max_level2[1] = 3;
        cs.max_level2[54] = 5;
        for (int l = 1; l <= 16; ++l) {
            method_table->level_temp[1][l] = 30 + l;
            method_table->level_hold[1][l] = 60 * l;
            method_table->level_ramp[1][l] = 2 * l;
            // -1 marks levels the copy must not reach: after the reset, levels 1 to 3 of slot 54
            // should read 31 to 33, 60 to 180 and 2 to 6, and levels 4 to 16 should stay -1.
            method_table->level_temp[54][l] = -1;
            method_table->level_hold[54][l] = -1;
            method_table->level_ramp[54][l] = -1;
        }
        cs.comp_no[1] = 2;
        // Slot 54 starts with four names and slot 1 with two, so the count falls to 2 while name 3
        // stays "kept" in both modes.
        cs.comp_no[54] = 4;
        for (int i = 1; i <= 4; ++i) {
            cs.comp_name[1][i] = "uracil";
            cs.comp_name[54][i] = "kept";
        }
        cs.comp_name[1][2] = "toluene";
        cs.gas[1] = 2;
        cs.gas[2] = 3;
        // column_slot is set before the reset and checked after it, so the reset must leave the
        // selected slot as it was.
        column_slot = 1;
        window->reset_column2();
        EXPECT_EQ(column_slot, 1);
        EXPECT_EQ(cs.max_level2[54], 3);
        for (int l = 1; l <= 16; ++l) {
            SCOPED_TRACE(l);
            const bool copied = l <= 3;
            EXPECT_EQ(method_table->level_temp[54][l], copied ? 30 + l : -1);
            EXPECT_EQ(method_table->level_hold[54][l], copied ? 60 * l : -1);
            EXPECT_EQ(method_table->level_ramp[54][l], copied ? 2 * l : -1);
        }
        EXPECT_EQ(cs.comp_no[54], 2);
        // Only the translator copies the names; the modeller keeps slot 54's own.
        EXPECT_EQ(cs.comp_name[54][1].str(), translator ? "uracil" : "kept");
        EXPECT_EQ(cs.comp_name[54][2].str(), translator ? "toluene" : "kept");
        EXPECT_EQ(cs.comp_name[54][3].str(), "kept");
        EXPECT_EQ(cs.gas[2], 2);
    }
}
