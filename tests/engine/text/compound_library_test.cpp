// Compound library files read without a window: the header, the reference gradients and the compound
// lines of a sound library, and each fault of a damaged one as a code with the line at fault and the
// value that cannot be.
#include "method_text_fixture.h"

#include "text/compound_library.h"

#include "library_text.h"

#include <cmath>
#include <functional>

namespace engine {
namespace {

using library_text::lines_of;
using library_text::neutrals;

// Every row below is the sound library from library_text.h with `from` replaced by `to`, so each
// case differs from a readable file only in the damage it names.
std::string with(const std::string& from, const std::string& to) {
    return library_text::replaced(neutrals, from, to);
}

using CompoundLibrary = MethodText;

// A sound library read from its lines alone fills the header, the two reference gradients and the
// compound list with no problem and no notes.
TEST_F(CompoundLibrary, ASoundLibraryIsReadWhole) {
    // A marker text is put into the global scan_text before the read so that the last check can
    // show the reader restores it afterwards.
    scan_text = "<input>kept</input>";
    const library_read lib = read_compound_library(lines_of(neutrals));
    EXPECT_TRUE(lib.problem.ok());
    EXPECT_EQ(lib.header.phase, "Vantor C18");
    EXPECT_DOUBLE_EQ(lib.header.length, 150);
    EXPECT_DOUBLE_EQ(lib.header.diameter, 4.6);
    // The column line "150,4.6,5" gives length, diameter and particle size in that order.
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
    // In "caffeine,58-08-2,2,2.5,8" the second field goes to text, the third (2) to value and the
    // rest to values; the case with a leading value of -5 shows the same split.
    EXPECT_EQ(lib.compounds[1].text, "58-08-2");
    EXPECT_EQ(lib.compounds[1].values, (std::vector<double>{2.5, 8}));
    EXPECT_TRUE(lib.notes.empty());
    EXPECT_EQ(scan_text, "<input>kept</input>") << "the method text is put back";
}

// Readable libraries with lines not read as written: which lines the notes name, how many compounds
// are loaded, and the value taken. Lines counted from 1 as in library_text.h.
TEST_F(CompoundLibrary, ALibraryIsReadAsWrittenAndItsOddLinesNoted) {
    std::string many = with("end\n", ""); // compounds c0 ... c299 on lines 21 to 320
    for (int c = 0; c < 300; ++c)
        many += "c" + std::to_string(c) + ",x,1,1,1\n";
    many += "end\n";
    // Each row gives the lines expected in each list of notes and the number of compounds kept;
    // `more` holds any further checks and may be empty.
    struct row {
        const char* what;
        std::string text;
        std::size_t compounds;
        std::vector<int> not_numbers, skipped, beyond_limit;
        std::function<void(const library_read&)> more;
    };
    const row rows[] = {
        {"blanks before the commas",
         with("150,4.6,5", "150 ,4.6  ,5"),
         2,
         {},
         {},
         {},
         [](const library_read& l) {
             // The blanks before the commas are dropped and the values are read as written.
             EXPECT_DOUBLE_EQ(l.header.length, 150);
             EXPECT_DOUBLE_EQ(l.header.diameter, 4.6);
             EXPECT_DOUBLE_EQ(l.header.particle, 5);
         }},
        {"a blank before a compound's comma",
         with("2.5,8", "2.5 ,8"),
         2,
         {},
         {},
         {},
         [](const library_read& l) {
             EXPECT_EQ(l.compounds[1].values, (std::vector<double>{2.5, 8}));
         }},
        {"a column field no number takes the value before it",
         with("150,4.6,5", "150,4.6,five"),
         2,
         {3},
         {},
         {},
         [](const library_read& l) { EXPECT_DOUBLE_EQ(l.header.particle, 4.6); }},
        {"a compound value no number",
         with("2.5,8", "2.5,eight"),
         2,
         {20},
         {},
         {},
         [](const library_read& l) {
             EXPECT_EQ(l.compounds[1].values, (std::vector<double>{2.5, 2.5}));
         }},
        {"the first field no number takes the last of the line before",
         with("caffeine,58-08-2,2,", "caffeine,58-08-2,x,"),
         2,
         {20},
         {},
         {},
         [](const library_read& l) { EXPECT_DOUBLE_EQ(l.compounds[1].value, 0.5); }},
        // An early marker: ln k at 0 %B of -0.2 (k = 0.82).
        {"a ln k below 0 is kept",
         with("uracil,66-22-8,1,0.1,0.5", "uracil,66-22-8,1,-0.2,1.0"),
         2,
         {},
         {},
         {},
         [](const library_read& l) {
             // -0.2 lies within ±1000000, so the line is read with no out-of-range note.
             EXPECT_EQ(l.compounds[0].values, (std::vector<double>{-0.2, 1.0}));
             EXPECT_TRUE(l.notes.out_of_range.empty());
         }},
        {"a leading value below 0 and a slope of 30000 are kept",
         with("caffeine,58-08-2,2,2.5,8", "caffeine,58-08-2,-5,2.5,30000"),
         2,
         {},
         {},
         {},
         [](const library_read& l) {
             // Neither -5 as the leading value nor 30000 as a slope reaches a million, so both are
             // read as written.
             EXPECT_DOUBLE_EQ(l.compounds[1].value, -5);
             EXPECT_EQ(l.compounds[1].values, (std::vector<double>{2.5, 30000}));
         }},
        // A saved translation reads a compound's ln k and slope between -1000000 and 1000000: a line
        // with a value beyond is skipped and noted with the value and that range.
        {"a value just beyond a million skips its line",
         with("0.1,0.5", "1000000.01,0.5"),
         1,
         {},
         {},
         {},
         [](const library_read& l) {
             // The uracil line (19) is skipped because 1000000.01 is above 1000000, leaving
             // caffeine as the only compound, at index 0.
             EXPECT_EQ(l.compounds[0].name, "caffeine");
             ASSERT_EQ(l.notes.out_of_range.size(), 1u);
             EXPECT_EQ(l.notes.out_of_range[0].line, 19);
             EXPECT_DOUBLE_EQ(l.notes.out_of_range[0].value, 1000000.01);
             EXPECT_DOUBLE_EQ(l.notes.out_of_range[0].range.low, -1000000);
             EXPECT_DOUBLE_EQ(l.notes.out_of_range[0].range.high, 1000000);
         }},
        {"a leading value just below minus a million skips its line",
         with("caffeine,58-08-2,2,", "caffeine,58-08-2,-1000000.5,"),
         1,
         {},
         {},
         {},
         [](const library_read& l) {
             // Here the caffeine line (20) is skipped instead, so uracil alone is kept.
             ASSERT_EQ(l.notes.out_of_range.size(), 1u);
             EXPECT_EQ(l.notes.out_of_range[0].line, 20);
             EXPECT_DOUBLE_EQ(l.notes.out_of_range[0].value, -1000000.5);
         }},
        {"a value of 1e308 is a number beyond its range",
         with("2.5,8", "2.5,1e308"),
         1,
         {},
         {},
         {},
         [](const library_read& l) {
             // 1e308 converts to a finite double, so it is reported as a value outside the range
             // and not as text that is no number.
             ASSERT_EQ(l.notes.out_of_range.size(), 1u);
             EXPECT_EQ(l.notes.out_of_range[0].line, 20);
             EXPECT_DOUBLE_EQ(l.notes.out_of_range[0].value, 1e308);
             EXPECT_DOUBLE_EQ(l.notes.out_of_range[0].range.low, -1000000);
         }},
        {"a value too large for a number is no finite number",
         with("2.5,8", "1e999,8"),
         1,
         {},
         {},
         {},
         [](const library_read& l) {
             // 1e999 overflows a double; the note still records the line and holds a value that is
             // not finite.
             ASSERT_EQ(l.notes.out_of_range.size(), 1u);
             EXPECT_EQ(l.notes.out_of_range[0].line, 20);
             EXPECT_FALSE(std::isfinite(l.notes.out_of_range[0].value));
         }},
        {"values at the ends of the range are read",
         with("uracil,66-22-8,1,0.1,0.5", "uracil,66-22-8,1000000,-1000000,1000000"),
         2,
         {},
         {},
         {},
         [](const library_read& l) {
             // Both ends of the range are inclusive: 1000000 and -1000000 are kept.
             EXPECT_DOUBLE_EQ(l.compounds[0].value, 1000000);
             EXPECT_EQ(l.compounds[0].values, (std::vector<double>{-1000000, 1000000}));
         }},
        {"a number in exponent notation is read as its value",
         with("150,4.6,5", "1.5e2,46E-1,5"),
         2,
         {},
         {},
         {},
         [](const library_read& l) {
             // 1.5e2 is read as 150 and 46E-1 as 4.6: exponents are accepted in either case of E.
             EXPECT_DOUBLE_EQ(l.header.length, 150);
             EXPECT_DOUBLE_EQ(l.header.diameter, 4.6);
         }},
        {"a compound line cut short",
         with("2.5,8", "2.5"),
         1,
         {},
         {20},
         {},
         [](const library_read& l) { EXPECT_EQ(l.compounds[0].name, "uracil"); }},
        {"blank lines among the compounds", with("end\n", "\n  \nend\n"), 2, {}, {}, {}, nullptr},
        {"end with blanks around it", with("end\n", " end \n"), 2, {}, {}, {}, nullptr},
        {"302 compounds: the first 300",
         many,
         300,
         {},
         {},
         {319, 320},
         [](const library_read& l) { EXPECT_EQ(l.compounds.back().name, "c297"); }},
        {"three temperatures: the first two",
         with("1,30\n", "3,30,40,50\n"),
         2,
         {},
         {},
         {},
         [](const library_read& l) {
             // temp_runs keeps the count as read (3) while only the first two temperatures, 30 and
             // 40, are stored.
             EXPECT_EQ(l.header.temp_runs, 3);
             EXPECT_DOUBLE_EQ(l.header.temp_1, 30);
             EXPECT_DOUBLE_EQ(l.header.temp_2, 40);
         }},
        {"a pointer line names the merged libraries",
         with("Library\n", "Pointer/s to Library/ies\n<lib>Extra\\</lib>\nLibrary\n"),
         2,
         {},
         {},
         {},
         [](const library_read& l) {
             // The line after the pointer heading is stored verbatim; the compounds are still read
             // after the Library line that follows it.
             EXPECT_TRUE(l.header.has_pointers);
             EXPECT_EQ(l.header.pointer_line, "<lib>Extra\\</lib>");
             EXPECT_EQ(l.compounds[0].name, "uracil");
         }},
        {"a phase type in quotes",
         with("Reversed-Phase", "\"Normal-Phase\""),
         2,
         {},
         {},
         {},
         [](const library_read& l) { EXPECT_EQ(l.header.phase_type, "Normal-Phase"); }},
        // Two conditions of eluent B and two of the additive: 2 + 6 + 6 values a condition.
        {"fourteen values a condition",
         library_text::replaced(library_text::replaced(with("1,1,acetonitrile", "1,2,acetonitrile"),
                                                       "1,1,formic acid,10,0,2.7,",
                                                       "1,2,formic acid,10,0,2.7,20,0,3.1,"),
                                "2.5,8\n", "2.5,8,1,2,3,4,5,6,7,8,9,10,11,12\n"),
         1,
         {},
         {19},
         {},
         [](const library_read& l) {
             EXPECT_EQ(l.header.b_runs, 2);
             EXPECT_EQ(l.header.aa_runs, 2);
             EXPECT_DOUBLE_EQ(l.header.aa[0].ph[1], 3.1);
             EXPECT_EQ(l.compounds[0].name, "caffeine");
             EXPECT_EQ(l.compounds[0].values,
                       (std::vector<double>{2.5, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
         }},
    };
    // Each note list is compared whole, so a note on an unexpected line fails the row just like a
    // missing one.
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const library_read lib = read_compound_library(lines_of(r.text));
        // ASSERT stops the row at once if the library is refused, before the compound count and
        // the `more` checks run on an empty result.
        ASSERT_TRUE(lib.problem.ok());
        ASSERT_EQ(lib.compounds.size(), r.compounds);
        EXPECT_EQ(lib.notes.not_numbers, r.not_numbers);
        EXPECT_EQ(lib.notes.skipped, r.skipped);
        EXPECT_EQ(lib.notes.beyond_limit, r.beyond_limit);
        if (r.more)
            r.more(lib);
    }
}

// Each damaged text is refused with a fault code; line is 0 where the text runs out or a needed
// line never appears.
TEST_F(CompoundLibrary, ADamagedLibraryIsRefusedWithItsFaultAndLine) {
    struct row {
        const char* what;
        std::string text;
        library_fault fault;
        int line;
    };
    // A copy of the sound text, cut with substr before a marker so that the text ends inside the
    // header or the gradient section.
    const std::string whole = neutrals;
    const row rows[] = {
        {"nine lines", whole.substr(0, whole.find("2,2,0.5")), library_fault::ends_in_header, 0},
        {"ten lines", whole.substr(0, whole.find("Gradient 1")), library_fault::ends_in_gradients, 0},
        {"gradient 2 without its levels", whole.substr(0, whole.find("60,5,1")),
         library_fault::ends_in_gradients, 0},

        {"eluent A of two parts with one name", with("1,1,water,100", "2,1,water,100"),
         library_fault::short_line, 4},
        {"no Library line", with("Library\n", ""), library_fault::no_library_line, 0},
        {"a pointer line last, without the names or a Library line",
         whole.substr(0, whole.find("Library\n")) + "Pointer/s to Library/ies\n",
         library_fault::no_library_line, 0},

        {"ends at Library", whole.substr(0, whole.find("Library\n") + 8),
         library_fault::ends_before_condition_count, 0},
        {"no end line", with("end\n", ""), library_fault::no_end_line, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const library_read lib = read_compound_library(lines_of(r.text));
        // Each fault is reported with its line, and no compounds come back, even when the cut
        // leaves readable lines before it.
        EXPECT_EQ(lib.problem.fault, r.fault);
        EXPECT_EQ(lib.problem.line, r.line);
        EXPECT_TRUE(lib.compounds.empty());
    }
}

// A count larger than its table is refused with the line, the kind of count, the number read and
// the largest number allowed.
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
    // The one-value theophylline line goes in before caffeine; it is skipped, and caffeine stays
    // at index 1 behind uracil with both of its values.
    const library_read lib = read_compound_library(
        lines_of(with("caffeine,58-08-2,2,2.5,8\n", "theophylline,58-55-9,2\ncaffeine,58-08-2,2,2.5,8\n")));
    ASSERT_EQ(lib.compounds.size(), 2u);
    EXPECT_EQ(lib.compounds[1].name, "caffeine");
    EXPECT_EQ(lib.compounds[1].values, (std::vector<double>{2.5, 8}));
}

// A count at its limit fills the table and is read: an eluent of four parts.
TEST_F(CompoundLibrary, ACountAtTheLimitIsRead) {
    // Four named parts, each with a value, fill eluent A's table exactly; a fifth part is refused
    // in the previous test.
    const library_read lib = read_compound_library(lines_of(with("1,1,water,100", "4,1,a,1,b,1,c,1,d,1")));
    EXPECT_TRUE(lib.problem.ok());
    ASSERT_EQ(lib.compounds.size(), 2u);
}

// Every header value the page shows in a field is read within that field's range; the first value
// outside refuses the library, naming its line, the value and the range. Lines counted from 1: 3 the
// column, 4 eluent A, 6 the additive, 8 the temperatures, 10 the volumes, 12-13 and 15-16 the
// reference gradients.
TEST_F(CompoundLibrary, AHeaderValueOutsideItsFieldsRangeRefusesTheLibrary) {
    struct row {
        std::string text;
        int line;
        library_value what;
        double value, low, high;
        int gradient;
    };
    // Worked ranges: the particle limit 2254 follows the stated 490 × 4.6; gradient 1 accepts
    // flows from 0.01 to 10000 but gradient 2 only from 0.05 to 1000.
    const row rows[] = {
        {with("150,4.6,5", "0.9,4.6,5"), 3, library_value::column_length, 0.9, 1, 2000, 0},
        {with("150,4.6,5", "1e308,4.6,5"), 3, library_value::column_length, 1e308, 1, 2000, 0},
        {with("150,4.6,5", "150,-4.6,5"), 3, library_value::column_diameter, -4.6, 0.1, 100, 0},
        // 490 times a bore of 4.6 mm: 2254 µm.
        {with("150,4.6,5", "150,4.6,2254.5"), 3, library_value::particle_size, 2254.5, 0.01, 2254, 0},
        {with("1,1,water,100", "1,1,water,100.5"), 4, library_value::eluent_a_part, 100.5, 0, 100, 0},
        {with("formic acid,10,0,2.7", "formic acid,501,0,2.7"), 6, library_value::additive_concentration, 501,
         0, 500, 0},
        {with("formic acid,10,0,2.7", "formic acid,10,-1,2.7"), 6, library_value::additive_second, -1, 0, 500,
         0},
        {with("formic acid,10,0,2.7", "formic acid,10,0,14.1"), 6, library_value::additive_ph, 14.1, 0, 14,
         0},
        {with("1,30\n", "1,-300\n"), 8, library_value::temperature, -300, -30, 200, 0},
        {with("1,30\n", "2,30,201\n"), 8, library_value::temperature, 201, -30, 200, 0},
        {with("2,2,0.5,0.01", "2,2,-1,0.01"), 10, library_value::dwell_volume, -1, 0, 1000, 0},
        {with("2,2,0.5,0.01", "2,2,0.5,5.5"), 10, library_value::detector_volume, 5.5, 0, 5, 0},
        {with("20,5,1", "1e308,5,1"), 12, library_value::gradient_time, 1e308, 0.01, 4000, 1},
        {with("20,5,1", "0,5,1"), 12, library_value::gradient_time, 0, 0.01, 4000, 1},
        {with("20,5,1", "20,-50,1"), 12, library_value::gradient_b, -50, 0, 100, 1},
        {with("0,95,1", "0,250,1"), 13, library_value::gradient_b, 250, 0, 100, 1},
        {with("20,5,1", "20,5,10001"), 12, library_value::gradient_flow, 10001, 0.01, 10000, 1},
        {with("60,5,1\n0,95,1", "60,5,1\n0,95,0"), 16, library_value::gradient_flow, 0, 0.05, 1000, 2},
        {with("60,5,1", "4001,5,1"), 15, library_value::gradient_time, 4001, 0.01, 4000, 2},
    };
    for (const row& r : rows) {
        // Only the first 200 characters of the text are traced, so a failing row shows which value
        // was changed.
        SCOPED_TRACE(r.text.substr(0, 200));
        const library_read lib = read_compound_library(lines_of(r.text));
        EXPECT_EQ(lib.problem.fault, library_fault::value_out_of_range);
        EXPECT_EQ(lib.problem.line, r.line);
        EXPECT_EQ(lib.problem.quantity, r.what);
        EXPECT_DOUBLE_EQ(lib.problem.value, r.value);
        EXPECT_DOUBLE_EQ(lib.problem.range.low, r.low);
        EXPECT_DOUBLE_EQ(lib.problem.range.high, r.high);
        EXPECT_EQ(lib.problem.gradient, r.gradient);
        // Every value in these rows parses as a number, so none is flagged as not a number.
        EXPECT_FALSE(lib.problem.not_a_number);
        EXPECT_TRUE(lib.compounds.empty());
    }

    // "nan" is no number: it takes the value before it, none at the start of the file (0), which no
    // column has; the field is named as written.
    const library_read nan = read_compound_library(lines_of(with("150,4.6,5", "nan,4.6,5")));
    // "nan" is refused as a range fault on the column length and not as a parse fault; the flag
    // and the text as written tell it apart.
    EXPECT_EQ(nan.problem.fault, library_fault::value_out_of_range);
    EXPECT_EQ(nan.problem.quantity, library_value::column_length);
    EXPECT_TRUE(nan.problem.not_a_number);
    EXPECT_EQ(nan.problem.text, "nan");
}

// A header value exactly at either end of its field's range is read as written.
TEST_F(CompoundLibrary, AHeaderValueAtTheEdgeOfItsRangeIsRead) {
    // A row reads one header value or the sum of two, so one row can check two ends of a range at
    // once: 2000 + 100 = 2100, -30 + 200 = 170, 1000 + 5 = 1005.
    struct row {
        std::string text;
        std::function<double(const library_header&)> read;
        double expect;
    };
    using H = const library_header&;
    // The particle limit scales with the bore: a diameter of 0.1 allows at most 49, and 49 itself
    // is read.
    const row rows[] = {
        {with("150,4.6,5", "1,0.1,49"), [](H h) { return h.particle; }, 49}, // 490 × 0.1 mm
        {with("150,4.6,5", "2000,100,0.01"), [](H h) { return h.length + h.diameter; }, 2100},
        {with("1,1,water,100", "2,1,water,0,methanol,100"), [](H h) { return h.a[1].values[0]; }, 100},
        {with("formic acid,10,0,2.7", "formic acid,500,0,14"), [](H h) { return h.aa[0].ph[0]; }, 14},
        {with("formic acid,10,0,2.7", "formic acid,0,500,0"), [](H h) { return h.aa[0].second[0]; }, 500},
        {with("1,30\n", "2,-30,200\n"), [](H h) { return h.temp_1 + h.temp_2; }, 170},
        {with("2,2,0.5,0.01", "2,2,1000,5"), [](H h) { return h.dwell_volume + h.detector_volume; }, 1005},
        {with("2,2,0.5,0.01", "2,2,0,0"), [](H h) { return h.dwell_volume + h.detector_volume; }, 0},
        {with("20,5,1", "4000,0,10000"), [](H h) { return h.gradient_1[0].flow; }, 10000},
        {with("20,5,1", "0.01,0,0.01"), [](H h) { return h.gradient_1[0].time; }, 0.01},
        {with("0,95,1", "0,100,0.05"), [](H h) { return h.gradient_1[1].flow; }, 0.05},
        {with("0,95,1", "4000,100,1000"), [](H h) { return h.gradient_1[1].time; }, 4000},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text.substr(0, 200));
        const library_read lib = read_compound_library(lines_of(r.text));
        ASSERT_TRUE(lib.problem.ok());
        EXPECT_DOUBLE_EQ(r.read(lib.header), r.expect);
        // Values at the edges leave the compound section untouched: both compounds are still read.
        EXPECT_EQ(lib.compounds.size(), 2u);
    }
}

// A merged library skips its header up to the Library line, passes the line after it, and reads
// compounds until the end line.
TEST_F(CompoundLibrary, AMergedLibraryReadsItsCompoundsAfterTheLineAfterLibrary) {
    const merged_read merged =
        read_merged_library({"header", "Library", "1", "toluene,108-88-3,1,3.1,6", "end"}, 1, 2);
    EXPECT_TRUE(merged.problem.ok());
    ASSERT_EQ(merged.compounds.size(), 1u);
    EXPECT_EQ(merged.compounds[0].values, (std::vector<double>{3.1, 6}));
    // Without a Library line, the merged reader gives its own fault, not the one a main library
    // would give.
    EXPECT_EQ(read_merged_library({"header", "1"}, 1, 2).problem.fault,
              library_fault::merged_no_library_line);
    // A compound with no end line after it is refused with no_end_line.
    EXPECT_EQ(read_merged_library({"Library", "1", "toluene,t,1,1,1"}, 1, 2).problem.fault,
              library_fault::no_end_line);
}

// The names of the merged libraries: the text of the pointer line between ">" and "<", quotes
// dropped, each name taken only where a "\\" or ">" follows it.
TEST(MergedLibraryList, NamesAreTakenOnlyBeforeADelimiter) {
    // Each pointer line is listed with the names expected from it; a name not followed by "\\" or
    // ">" is dropped, as "More" is in the second row.
    struct row {
        const char* line;
        std::vector<std::string> names;
    } rows[] = {{"<lib>Extra\\More\\</lib>", {"Extra", "More"}},
                {"<lib>Extra\\More</lib>", {"Extra"}},
                {"<lib>\"Extra\"\\</lib>", {"Extra"}},
                {"<lib>Extra\\", {"Extra"}},
                {"<>Extra\\</>Other\\", {"Extra"}},
                {"no bracket", {}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        // merged_names_of takes the text between ">" and "<", and merged_library_list splits it
        // into names and drops quotes.
        EXPECT_EQ(merged_library_list(merged_names_of(r.line)), r.names);
    }
    // Here the quotes stay in the extracted text; merged_library_list drops them later.
    EXPECT_EQ(merged_names_of("<lib>\"A\"\\B\\"), "A\\B\\") << "no \"<\": to the end of the line";
}

// A token runs up to the first of the two delimiters and leaves the position on it; with no delimiter
// after the position nothing is taken and the position goes to the end.
TEST(MergedLibraryList, ATokenEndsOnEitherDelimiter) {
    // The token starts as "old" so that the failing call at the end can show it is cleared and not
    // left as it was.
    std::string token = "old";
    std::size_t position = 2;
    // From position 2, on the opening quote, the quoted "cd" is taken without its quotes and the
    // position stops on the '>' at index 6.
    EXPECT_TRUE(next_token("ab\"cd\">e\\f", position, '\\', '>', token));
    EXPECT_EQ(token, "cd");
    EXPECT_EQ(position, 6u);
    position = 7;
    // From index 7 the token "e" ends at the backslash, index 8.
    EXPECT_TRUE(next_token("ab\"cd\">e\\f", position, '\\', '>', token));
    EXPECT_EQ(token, "e");
    EXPECT_EQ(position, 8u);
    position = 9;
    // From index 9 only "f" remains, with no delimiter after it: the call fails, the token is
    // emptied and the position moves to the text length, 10.
    EXPECT_FALSE(next_token("ab\"cd\">e\\f", position, '\\', '>', token));
    EXPECT_EQ(token, "");
    EXPECT_EQ(position, 10u);
}

} // namespace
} // namespace engine
