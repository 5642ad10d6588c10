// Compound library files read without a window: the header, the reference gradients and the compound
// lines of a sound library, and each fault of a damaged one as a code with the line at fault and the
// value that cannot be.
#include "method_text_fixture.h"

#include "text/compound_library.h"

#include "library_text.h"

namespace engine {
namespace {

using library_text::lines_of;
using library_text::neutrals;

std::string with(const std::string& from, const std::string& to) {
    return library_text::replaced(neutrals, from, to);
}

using CompoundLibrary = MethodText;

TEST_F(CompoundLibrary, ASoundLibraryIsReadWhole) {
    scan_text = "<input>kept</input>";
    const library_read lib = read_compound_library(lines_of(neutrals));
    EXPECT_TRUE(lib.problem.ok());
    EXPECT_EQ(lib.header.phase, "Vantor C18");
    EXPECT_DOUBLE_EQ(lib.header.length, 150);
    EXPECT_DOUBLE_EQ(lib.header.diameter, 4.6);
    EXPECT_DOUBLE_EQ(lib.header.particle, 5);
    EXPECT_EQ(lib.header.b[0].name, "acetonitrile");
    EXPECT_EQ(lib.header.aa[0].name, "formic acid");
    EXPECT_DOUBLE_EQ(lib.header.aa[0].concentration[0], 10);
    EXPECT_DOUBLE_EQ(lib.header.aa[0].ph[0], 2.7);
    EXPECT_FALSE(lib.header.mm_on);
    EXPECT_TRUE(lib.header.ph_on);
    EXPECT_DOUBLE_EQ(lib.header.temp_2, 30) << "one temperature: the second is the first";
    EXPECT_DOUBLE_EQ(lib.header.dwell_volume, 0.5);
    ASSERT_EQ(lib.header.gradient_2.size(), 2u);
    EXPECT_DOUBLE_EQ(lib.header.gradient_2[0].time, 60);
    EXPECT_DOUBLE_EQ(lib.header.gradient_2[1].percent_b, 95);
    ASSERT_EQ(lib.compounds.size(), 2u);
    EXPECT_EQ(lib.compounds[1].name, "caffeine");
    EXPECT_EQ(lib.compounds[1].text, "58-08-2");
    EXPECT_EQ(lib.compounds[1].values, (std::vector<double>{2.5, 8}));
    EXPECT_TRUE(lib.notes.empty());
    EXPECT_EQ(scan_text, "<input>kept</input>") << "the method text is put back";
}

TEST_F(CompoundLibrary, ADamagedLibraryIsRefusedWithItsFaultAndLine) {
    struct row {
        const char* what;
        std::string text;
        library_fault fault;
        int line;
    };
    const std::string whole = neutrals;
    const row rows[] = {
        {"nine lines", whole.substr(0, whole.find("2,2,0.5")), library_fault::ends_in_header, 0},
        {"ten lines", whole.substr(0, whole.find("Gradient 1")), library_fault::ends_in_gradients, 0},
        {"eluent A of two parts with one name", with("1,1,water,100", "2,1,water,100"),
         library_fault::short_line, 4},
        {"no Library line", with("Library\n", ""), library_fault::no_library_line, 0},
        {"ends at Library", whole.substr(0, whole.find("Library\n") + 8),
         library_fault::ends_before_condition_count, 0},
        {"no end line", with("end\n", ""), library_fault::no_end_line, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const library_read lib = read_compound_library(lines_of(r.text));
        EXPECT_EQ(lib.problem.fault, r.fault);
        EXPECT_EQ(lib.problem.line, r.line);
        EXPECT_TRUE(lib.compounds.empty());
    }
}

TEST_F(CompoundLibrary, ACountBeyondTheTablesNamesTheCountAndItsLimit) {
    struct row {
        std::string text;
        int line;
        library_count count;
        int read, limit;
    };
    const row rows[] = {
        {with("1,1,water,100", "5,1,a,1,b,1,c,1,d,1,e,1"), 4, library_count::parts, 5, 4},
        {with("1,1,acetonitrile", "1,10,acetonitrile"), 5, library_count::conditions, 10, 9},
        {with("1,30\n", "55,30\n"), 8, library_count::temperatures, 55, 54},
        {with("2,2,0.5", "2,17,0.5"), 10, library_count::gradient_levels, 17, 16},
        {with("Library\n1\n", "Library\n55\n"), 18, library_count::conditions, 55, 54},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.line);
        const library_read lib = read_compound_library(lines_of(r.text));
        EXPECT_EQ(lib.problem.fault, library_fault::count_beyond_tables);
        EXPECT_EQ(lib.problem.line, r.line);
        EXPECT_EQ(lib.problem.count, r.count);
        EXPECT_EQ(lib.problem.count_read, r.read);
        EXPECT_EQ(lib.problem.count_limit, r.limit);
    }
}

// A compound line cut short between two sound ones is skipped; the line after it is read whole.
TEST_F(CompoundLibrary, ALineCutShortIsSkippedAndTheNextRead) {
    const library_read lib = read_compound_library(
        lines_of(with("caffeine,58-08-2,2,2.5,8\n", "theophylline,58-55-9,2\ncaffeine,58-08-2,2,2.5,8\n")));
    ASSERT_EQ(lib.compounds.size(), 2u);
    EXPECT_EQ(lib.compounds[1].name, "caffeine");
    EXPECT_EQ(lib.compounds[1].values, (std::vector<double>{2.5, 8}));
}

// A count at its limit fills the table and is read: an eluent of four parts.
TEST_F(CompoundLibrary, ACountAtTheLimitIsRead) {
    const library_read lib = read_compound_library(lines_of(with("1,1,water,100", "4,1,a,1,b,1,c,1,d,1")));
    EXPECT_TRUE(lib.problem.ok());
    ASSERT_EQ(lib.compounds.size(), 2u);
}

TEST_F(CompoundLibrary, AReferenceRunThatCannotBeIsRefusedWithItsValues) {
    library_read lib = read_compound_library(lines_of(with("150,4.6,5", "150,-4.6,5")));
    EXPECT_EQ(lib.problem.fault, library_fault::reference_column);
    EXPECT_EQ(lib.problem.line, 3);
    EXPECT_DOUBLE_EQ(lib.problem.length, 150);
    EXPECT_DOUBLE_EQ(lib.problem.diameter, -4.6);
    EXPECT_DOUBLE_EQ(lib.problem.particle, 5);

    // Gradient 2's second level, line 16, at no flow.
    lib = read_compound_library(lines_of(with("60,5,1\n0,95,1", "60,5,1\n0,95,0")));
    EXPECT_EQ(lib.problem.fault, library_fault::reference_flow);
    EXPECT_EQ(lib.problem.line, 16);
    EXPECT_EQ(lib.problem.gradient, 2);
    EXPECT_DOUBLE_EQ(lib.problem.value, 0);

    // Gradient 1 lasting 0 min: its first level, line 12.
    lib = read_compound_library(lines_of(with("20,5,1", "0,5,1")));
    EXPECT_EQ(lib.problem.fault, library_fault::reference_length);
    EXPECT_EQ(lib.problem.line, 12);
    EXPECT_EQ(lib.problem.gradient, 1);
}

TEST_F(CompoundLibrary, AMergedLibraryReadsItsCompoundsAfterTheLineAfterLibrary) {
    const merged_read merged =
        read_merged_library({"header", "Library", "1", "toluene,108-88-3,1,3.1,6", "end"}, 1, 2);
    EXPECT_TRUE(merged.problem.ok());
    ASSERT_EQ(merged.compounds.size(), 1u);
    EXPECT_EQ(merged.compounds[0].values, (std::vector<double>{3.1, 6}));
    EXPECT_EQ(read_merged_library({"header", "1"}, 1, 2).problem.fault,
              library_fault::merged_no_library_line);
    EXPECT_EQ(read_merged_library({"Library", "1", "toluene,t,1,1,1"}, 1, 2).problem.fault,
              library_fault::no_end_line);
}

} // namespace
} // namespace engine
