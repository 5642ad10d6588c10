// Caption lines of the original and translated LC columns: length (mm), diameter (mm), particles (µm).
#include "lc/column_captions.h"

#include "lc_test_support.h"

using namespace engine;
using lc_test::lc_engine_test;

namespace {

class ColumnCaptions : public lc_engine_test {};

// Each row checks the fixed layout: the length is right-aligned after its prefix, so 150 and 1000
// end in the same column, and the diameter and particle size take one decimal (10 gives 10.0, 5
// gives 5.0).
TEST(ColumnCaptionLines, FixedFieldsAndPrefixes) {
    struct row {
        bool original;
        double length, u, dp;
        const char* expect;
    };
    const row rows[] = {
        {true, 150, 4.6, 5, "Original        150mm x 4.6mm, 5.0\u03bcm"},
        {false, 100, 3.0, 2.7, "Translation   100mm x 3.0mm, 2.7\u03bcm"},
        {true, 1000, 4.6, 5, "Original       1000mm x 4.6mm, 5.0\u03bcm"},
        {true, 50, 10, 1.7, "Original         50mm x 10.0mm, 1.7\u03bcm"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.expect);
        EXPECT_EQ(r.original ? original_caption_line(r.length, r.u, r.dp)
                             : translation_caption_line(r.length, r.u, r.dp),
                  r.expect);
    }
}

// Whichever of slots 1 and 54 is current, its captions describe the same pair: the original line
// from slot 1's column and the translation line from slot 54's.
TEST_F(ColumnCaptions, EntryOfTheCurrentSlotDescribesSlotsOneAndFiftyFour) {
    lc_test::set_column(1, 150, 4.6, 5, 1, 30);
    lc_test::set_column(54, 100, 3.0, 2.7, 0.5, 30);
    // A caption of another slot must come through both calls unchanged.
    original_caption[2] = "kept";
    for (int s : {1, 54}) {
        column_slot = s;
        make_column_captions();
    }
    for (int s : {1, 54}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(original_caption[s], "Original        150mm x 4.6mm, 5.0\u03bcm");
        EXPECT_EQ(translation_caption[s], "Translation   100mm x 3.0mm, 2.7\u03bcm");
    }
    EXPECT_EQ(original_caption[2], "kept");
}

} // namespace
