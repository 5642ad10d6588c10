// The measured runs typed for the retention-index fit: one compound a line, name and two retention
// times in the displayed unit, stored in seconds; the times of the previous solve restored first;
// the engine switched to experimental data.

#include "inputs/measured_runs.h"
#include "main/window_statics.h"

#include "input_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

class MeasuredRuns : public input_test::InputTest {
protected:
    double time(int run, int compound) const { return measured_runs->peak_time[run][compound]; }
    std::string name(int compound) const { return std::string(engine_state->comp_name[1][compound].view()); }
};

struct LineCase {
    const char* line;
    int unit; // time_unit_factor
    const char* name;
    double run_1; // s
    double run_2; // s
};

// A quoted name may hold a comma, a missing time stays 0, and the sixty-character name keeps only
// its first 55 characters.
const LineCase line_cases[] = {
    {"decane, 5.21, 7.84", 60, "decane", 312.6, 470.4},
    {"decane, 5.2 7.8", 1, "decane", 5.2, 7.8},
    {"  'methyl, ester'  ,5.2,6", 60, "methyl, ester", 312, 360},
    {"octane", 60, "octane", 0, 0},
    {"octane, 3.5", 60, "octane", 210, 0},
    {"octane, x, 4", 60, "octane", 0, 240}, // an unreadable time reads as 0
    {"a-name-of-sixty-characters-is-cut-to-the-fifty-five-a-name-55, 1, 2", 60,
     "a-name-of-sixty-characters-is-cut-to-the-fifty-five-a-n", 60, 120},
};

// Each line is read as a list of its own, so every call returns 1 and the name and times land in
// compound slot 1; the unit multiplies the typed times, e.g. 5.21 × 60 = 312.6 s.
TEST_F(MeasuredRuns, EachLineGivesANameAndTwoTimesInSeconds) {
    for (const LineCase& c : line_cases) {
        SCOPED_TRACE(c.line);
        time_unit_factor = c.unit;
        ASSERT_EQ(inputs::runs::readMeasuredRuns({c.line}), 1);
        EXPECT_EQ(name(1), c.name);
        EXPECT_NEAR(time(1, 1), c.run_1, 1e-9);
        EXPECT_NEAR(time(2, 1), c.run_2, 1e-9);
    }
}

// The flags and the traced peak count are set first so that the expectations below can see the
// reading clear them.
TEST_F(MeasuredRuns, TheTypedListBecomesSlot1sCompoundsInExperimentalMode) {
    time_unit_factor = 60;
    cs().lib_active = true;
    cs().dual_column = true;
    cs().method_translate = true;
    optimizer_mode = true;
    window_state::traced_peak_count = 12;
    // Two of the four lines are blank or spaces only, so the count is 2 and "b" becomes compound
    // 2.
    EXPECT_EQ(inputs::runs::readMeasuredRuns({"a, 1, 2", "", "   ", "b, 3, 4"}), 2)
        << "empty lines are skipped";
    EXPECT_EQ(cs().comp_no[1], 2);
    EXPECT_EQ(measured_runs->peak_count, 2);
    EXPECT_EQ(indices_record->fit_count, 2);
    EXPECT_EQ(name(2), "b");
    EXPECT_TRUE(cs().exp_active);
    EXPECT_FALSE(cs().lib_active);
    EXPECT_FALSE(cs().dual_column);
    EXPECT_FALSE(optimizer_mode);
    EXPECT_TRUE(index_fit_started);
    EXPECT_TRUE(cs().exp_ret_times) << "more than one compound in method translation";
    EXPECT_EQ(fit_run_index, 1);
    EXPECT_EQ(window_state::traced_peak_count, 0);
    EXPECT_EQ(column_slot, 1);

    // An empty list still rewrites slot 1's compound count, to 0.
    EXPECT_EQ(inputs::runs::readMeasuredRuns({}), 0);
    EXPECT_EQ(cs().comp_no[1], 0);
}

TEST_F(MeasuredRuns, ASecondReadingStartsFromTheTimesThePreviousSolveChanged) {
    time_unit_factor = 1;
    inputs::runs::readMeasuredRuns({"a, 10, 20", "b, 30, 40"});
    // What the index solve leaves: its own copy of the measured times, and changed times.
    for (int run = 1; run <= 3; ++run)
        for (int c = 1; c <= 2; ++c) {
            measured_runs->saved_peak_time[run][c] = 100 * run + c;
            measured_runs->peak_time[run][c] = -1;
        }
    inputs::runs::readMeasuredRuns({"a, 11, 21"});
    EXPECT_EQ(time(1, 1), 11);
    EXPECT_EQ(time(2, 1), 21);
    EXPECT_EQ(time(3, 1), 301) << "run 3 keeps the restored time";
    EXPECT_EQ(time(1, 2), 102) << "a compound beyond the new count keeps its restored time";
}

TEST_F(MeasuredRuns, NoMoreThan300CompoundsAreRead) {
    // 320 identical lines, of which only the first 300 are counted and stored.
    std::vector<std::string> lines(320, "c, 1, 2");
    EXPECT_EQ(inputs::runs::readMeasuredRuns(lines), 300);
    EXPECT_EQ(cs().comp_no[1], 300);
}

} // namespace
