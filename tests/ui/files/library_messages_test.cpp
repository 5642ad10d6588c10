// What the window says of a damaged library: each fault of the engine's reader in the window's words,
// the line at fault and the value that cannot be written out in full.
#include "init/engine_start.h"

#include "files/compound_library.h"
#include "library_text.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

using library_text::lines_of;

// Gives the neutral library text with `from` replaced by `to`, so each row differs from a library
// that loads in just the place under test.
std::string with(const std::string& from, const std::string& to) {
    return library_text::replaced(library_text::neutrals, from, to);
}

class LibraryMessages : public ::testing::Test {
protected:
    // Shutting down first means each test starts from a newly started engine, whatever an earlier
    // test left running; if starting fails, the test stops here.
    void SetUp() override {
        engine::shutdown_engine();
        ASSERT_TRUE(engine::initialise_engine());
    }
    // Shutting down again leaves no engine running for whatever runs next.
    void TearDown() override { engine::shutdown_engine(); }
};

// Each row pairs a library text with the problem text that parse_library must report: the fault,
// the line it is on where there is one, and the value as it was written.
TEST_F(LibraryMessages, EachFaultIsSaidWithItsLineAndValue) {
    // The rows cut this text at a marker with substr. For example, find("Library\n") + 8 keeps
    // everything up to and including the "Library" line, because "Library\n" is 8 characters long.
    const std::string whole = library_text::neutrals;
    // Each row holds the library text as it is read and the expected message as UTF-8, which
    // carries the °C and µm signs.
    struct row {
        std::string text;
        const char* message;
    } rows[] = {
        {"", ""},
        {whole.substr(0, whole.find("2,2,0.5")), "it ends within its header"},
        {whole.substr(0, whole.find("Gradient 1")), "it ends within its gradients"},
        {with("1,1,water,100", "2,1,water,100"), "line 4: the line ends before its fields do"},
        {with("1,1,water,100", "5,1,a,1,b,1,c,1,d,1,e,1"),
         "line 4: the part count 5 is beyond the 4 that can be held"},
        {with("1,1,acetonitrile", "1,10,acetonitrile"),
         "line 5: the condition count 10 is beyond the 9 that can be held"},
        {with("1,1,formic acid", "9,1,formic acid"),
         "line 6: the additive count 9 is beyond the 8 that can be held"},
        {with("1,30\n", "55,30\n"), "line 8: the temperature count 55 is beyond the 54 that can be held"},
        {with("2,2,0.5", "17,2,0.5"), "line 10: the gradient count 17 is beyond the 16 that can be held"},
        {with("2,2,0.5", "2,17,0.5"),
         "line 10: the gradient level count 17 is beyond the 16 that can be held"},
        {with("150,4.6,5", "150,-4.6,0.5"),
         "line 3: the internal diameter is -4.6 mm, out of range (from 0.1 to 100 mm)"},
        {with("150,4.6,5", "1e308,4.6,5"),
         "line 3: the column length is 1e+308 mm, out of range (from 1 to 2000 mm)"},
        {with("150,4.6,5", "nan,4.6,5"),
         "line 3: the column length \"nan\" is not a number (from 1 to 2000 mm)"},
        {with("1,30\n", "2,30,-300\n"),
         "line 8: a temperature is -300 \u00b0C, out of range (from -30 to 200 \u00b0C)"},
        {with("2,2,0.5", "2,2,-1"), "line 10: the dwell volume is -1 mL, out of range (from 0 to 1000 mL)"},
        // A value just beyond its limit is given with every digit it was written with.
        {with("150,4.6,5", "2000.001,4.6,5"),
         "line 3: the column length is 2000.001 mm, out of range (from 1 to 2000 mm)"},
        {with("2,2,0.5", "2,2,1000.001"),
         "line 10: the dwell volume is 1000.001 mL, out of range (from 0 to 1000 mL)"},
        {with("150,4.6,5", "150,4.6,2254.0000001"),
         "line 3: the particle size is 2254.0000001 \u00b5m, out of range (from 0.01 to 2254 \u00b5m)"},
        {with("20,5,1", "20,5,10000.000000001"),
         "line 12: a flow of reference gradient 1 is 10000.000000001 mL/min, out of range (from 0.01 to "
         "10000 mL/min)"},
        {with("0,95,1", "0,250,1"),
         "line 13: a %B of reference gradient 1 is 250 %, out of range (from 0 to 100 %)"},
        {with("60,5,1\n0,95,1", "60,5,1\n0,95,0"),
         "line 16: a flow of reference gradient 2 is 0 mL/min, out of range (from 0.05 to 1000 mL/min)"},
        {with("20,5,1", "1e308,5,1"),
         "line 12: a level time of reference gradient 1 is 1e+308 min, out of range (from 0.01 to 4000 min)"},
        {with("Library\n", ""), "its header has no closing line \"Library\""},
        {whole.substr(0, whole.find("Library\n") + 8), "it ends before its condition count"},
        {with("end\n", ""), "its compound list has no closing line \"end\""},
    };
    // The first row becomes the whole unaltered library, whose expected problem is empty, so a
    // sound library reports no problem.
    rows[0].text = whole;
    for (const row& r : rows) {
        // Any failure inside the loop names the row's message, so the failing row can be found.
        SCOPED_TRACE(r.message);
        // The problem is compared as a QString, so the UTF-8 degree and micro signs must match
        // exactly.
        EXPECT_EQ(files::parse_library(lines_of(r.text)).problem, QString::fromUtf8(r.message));
    }
    // Two lines that lack a "Library" line give their own problem, distinct from a header that is
    // cut short.
    EXPECT_EQ(files::parse_merged_library({"x", "1"}, 1, 2).problem,
              QStringLiteral("it has no line \"Library\""));
}

} // namespace
