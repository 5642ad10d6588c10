// The oven program grids: a blank hold means no hold, holds are stored in seconds with a minute's
// floor for an isothermal program, program 2 follows program 1 in two-column set-ups, a field that
// trims refuses a blank silently, the number of ramps prepares the rows it adds, and the efficiency
// slider stores only a new value.

#include "base/number_format.h"
#include "inputs/oven_grid.h"
#include "main/window_statics.h"
#include "state/developer_statics.h"

#include "input_fixture.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace engine;
using inputs::Outcome;
namespace oven = inputs::oven;

// Searches the hold and temperature tables first, then the ramps, and returns the first field
// whose edit name matches. A name that matches nothing throws invalid_argument carrying that name,
// so a misspelled case fails loudly instead of testing some other field.
const oven::OvenField& named(const char* edit) {
    for (const auto* table : {&oven::holds, &oven::temperatures})
        for (const auto& f : *table)
            if (std::string(f.row.edit) == edit)
                return f;
    for (const auto& f : oven::ramps)
        if (std::string(f.row.edit) == edit)
            return f;
    throw std::invalid_argument(edit);
}
// Returns a reference into method_table's level_hold, indexed by program and then level, so a test
// can both seed a hold and read it back after a field is left.
double& hold(int p, int l) {
    return method_table->level_hold[p][l];
}
double& temp(int p, int l) {
    return method_table->level_temp[p][l];
}

class OvenFields : public input_test::InputTest {
protected:
    // Leaves the field as the user does; the hold fields take their blank rule.
    bool leave(const char* edit, const QString& shown, const QString& typed) {
        // The text is set to the shown value before enterField and to the typed value after it, so
        // the exit handler sees an edit from shown to typed just as a user's keys would make.
        const oven::OvenField& f = named(edit);
        field.setText(shown);
        inputs::enterField(field);
        field.setText(typed);
        // rfind at position 0 is a prefix test: names beginning with "hold" go through exitHold,
        // which has the blank rule, and every other name goes through exitOvenField.
        return std::string(edit).rfind("hold", 0) == 0 ? oven::exitHold(f, field, check)
                                                       : oven::exitOvenField(f, field, check);
    }
};

// One typed hold and the seconds expected afterwards; set adjusts the common state after the test
// has reset it to three levels and two columns.
struct HoldCase {
    const char* what;
    void (*set)(common_stuff& cs);
    const char* edit;
    const char* typed;
    double hold_1; // hold of program 1 (or of the field's own program) at the field's level, s
    double hold_2; // hold of program 2 at that level, s
};

// A hold of -1 expects the seed to be left untouched. For example, "0.5" on an isothermal program
// (max_level2 = 1) stores 60 s rather than 30 s, while the same text with three levels stores 30
// s.
const HoldCase hold_cases[] = {
    {"isothermal program 1: at least a minute", [](auto& cs) { cs.max_level2[1] = 1; }, "hold11", "0.5", 60,
     60},
    {"isothermal program 1, two minutes", [](auto& cs) { cs.max_level2[1] = 1; }, "hold11", "2", 120, 120},
    {"programmed program 1: half a minute", [](auto& cs) { cs.max_level2[1] = 3; }, "hold11", "0.5", 30, 30},
    {"isothermal program 3, its third hold",
     [](auto& cs) {
         // Program 3 is not program 1, so its hold_2 is never checked; single column keeps the
         // case free of any program-2 link.
         cs.max_level2[3] = 1;
         cs.dual_column = false;
     },
     "hold33", "0.5", 60, -1},
    {"dual column: a later hold of program 1 sets program 2's", [](auto&) {}, "hold14", "3", 180, 180},
    {"dual column: the second hold is handed on by the temperature", [](auto&) {}, "hold12", "3", 180, -1},
    {"single column: program 2 keeps its hold",
     [](auto& cs) {
         cs.dual_column = false;
         cs.max_level2[1] = 3;
     },
     "hold11", "0.5", 30, -1},
    {"blanks around the hold are trimmed", [](auto&) {}, "hold22", " 2 ", 120, 120},
};

TEST_F(OvenFields, HoldsAreStoredInSecondsAndFollowedByProgram2) {
    for (const HoldCase& c : hold_cases) {
        SCOPED_TRACE(c.what);
        // These defaults are restored before every case because the previous case's set lambda may
        // have changed them.
        cs().max_level2[1] = cs().max_level2[2] = cs().max_level2[3] = 3;
        cs().dual_column = true;
        c.set(cs());
        // The program and level are the digits at positions 4 and 5 of the name; for example,
        // "hold14" gives p = 1 and l = 4.
        const int p = c.edit[4] - '0';
        const int l = c.edit[5] - '0';
        // All three programs at that level start at -1, so a hold the field did not write stays
        // distinguishable from a stored 0 or 60.
        hold(1, l) = hold(2, l) = hold(3, l) = -1;
        EXPECT_TRUE(leave(c.edit, "", c.typed));
        EXPECT_EQ(hold(p, l), c.hold_1);
        if (p == 1) {
            EXPECT_EQ(hold(2, l), c.hold_2);
        }
        // The field keeps the trimmed text; for example, " 2 " reads "2" afterwards.
        EXPECT_EQ(field.text(), engine::trimmed(c.typed).c_str());
    }
}

TEST_F(OvenFields, AnEmptiedHoldMeansNoHoldAndRecomputesAtOnce) {
    // Both an empty text and a lone blank count as no hold.
    for (const char* typed : {"", " "}) {
        SCOPED_TRACE(std::string("'") + typed + "'");
        hold(1, 2) = 90;
        EXPECT_TRUE(leave("hold12", "", typed)) << "recomputes although it was empty before";
        EXPECT_EQ(hold(1, 2), 0);
        EXPECT_EQ(field.text(), "");
    }
    // An emptied hold is not refused, so no wait (error display) is queued.
    EXPECT_TRUE(waits.empty());
}

TEST_F(OvenFields, TemperaturesOfProgram1SetTheSecondOvenAndHandOnHolds) {
    // With gcxgc on, program 2's temperature follows program 1's plus the offset: 60 + 5 = 65.
    cs().gcxgc = true;
    cs().gcxgc_temp_offset = 5;
    EXPECT_TRUE(leave("temp11", "40", "60"));
    EXPECT_EQ(temp(1, 1), 60);
    EXPECT_EQ(temp(2, 1), 65);

    // The grid is program 1's whatever slot the last calculation left current.
    column_slot = 5;
    // Slot 5 is seeded with 33 so that any write through the current slot would show.
    temp(5, 1) = 33;
    EXPECT_TRUE(leave("temp11", "60", "70"));
    EXPECT_EQ(temp(1, 1), 70);
    EXPECT_EQ(temp(5, 1), 33);

    cs().gcxgc = false;
    cs().dual_column = true;
    // In a two-column set-up, leaving program 1's second temperature copies program 1's hold at
    // that level, 180 s, into program 2.
    hold(1, 2) = 180;
    hold(2, 2) = 0;
    EXPECT_TRUE(leave("temp12", "80", "90"));
    EXPECT_EQ(temp(1, 2), 90);
    EXPECT_EQ(hold(2, 2), 180);
}

TEST_F(OvenFields, RampsRecomputeExceptTheFirstOfProgram2) {
    cs().coupled = true;
    EXPECT_TRUE(leave("ramp13", "", "12"));
    EXPECT_EQ(method_table->level_ramp[1][3], 12);
    EXPECT_EQ(method_table->level_ramp[2][3], 12) << "program 2 follows in a two-column set-up";
    EXPECT_TRUE(leave("ramp21", "", "12"));
    // ramp21 still reports a change on leaving, but its row asks for no recompute, unlike ramp22.
    EXPECT_EQ(named("ramp21").row.recompute, inputs::Recompute::None);
    EXPECT_EQ(named("ramp22").row.recompute, inputs::Recompute::Translation);
    // The shown and typed texts are both "12", so nothing is stored and leave returns false.
    EXPECT_FALSE(leave("ramp22", "12", "12")) << "stores only when changed";
}

TEST_F(OvenFields, ABlankIsRefusedSilentlyOnlyWhereTheFieldTrims) {
    temp(2, 1) = 50;
    // temp21 trims its text: the blank is refused, "50" is put back, and no wait is queued.
    EXPECT_FALSE(leave("temp21", "50", " "));
    EXPECT_EQ(field.text(), "50");
    EXPECT_TRUE(waits.empty());
    // temp12 gets the same blank, but it queues one wait.
    EXPECT_FALSE(leave("temp12", "50", " "));
    EXPECT_EQ(field.text(), "50");
    EXPECT_EQ(waits.size(), 1u) << "a field that does not trim shows ERR";
}

TEST_F(OvenFields, RampCountsGiveLevelsHalvesToEven) {
    // Each pair is a ramp count and the level count levelsForRamps must give; for example, 2.4
    // gives 3 but 2.5 gives 4.
    const struct {
        double ramps;
        int levels;
    } cases[] = {{1, 2}, {1.4, 3}, {2.4, 3}, {2.5, 4}, {4.9, 6}, {5, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ramps);
        EXPECT_EQ(oven::levelsForRamps(c.ramps), c.levels);
    }
}

TEST_F(OvenFields, MoreRampsPrepareTheNewRowsOfAllThreePrograms) {
    for (int p = 1; p <= 3; ++p)
        for (int l = 1; l <= 6; ++l) {
            // Every program's six levels start with hold 30 and temperature 10·l, so the rows
            // setRampCount empties show as 0 while the temperatures can be checked unchanged.
            hold(p, l) = 30;
            temp(p, l) = 10.0 * l;
        }
    cs().max_level2[1] = 2;
    std::vector<std::string> emptied;
    // The callback records each field name emptied, in call order.
    oven::setRampCount(2, [&](const std::string& name) { emptied.push_back(name); });
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(cs().max_level2[s], 3);
    std::vector<std::string> expect;
    // The expected order is, for each k from 2 to 5 and each program: ramp p k, temp p k+1, hold p
    // k+1, hold p k. For example, k = 2 and p = 1 gives ramp12, temp13, hold13, hold12.
    for (int k = 2; k <= 5; ++k)
        for (int p = 1; p <= 3; ++p)
            for (const std::string& name :
                 {"ramp" + std::to_string(p * 10 + k), "temp" + std::to_string(p * 10 + k + 1),
                  "hold" + std::to_string(p * 10 + k + 1), "hold" + std::to_string(p * 10 + k)})
                expect.push_back(name);
    EXPECT_EQ(emptied, expect);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(hold(p, 1), 30);
        for (int k = 2; k <= 5; ++k)
            EXPECT_EQ(hold(p, k), 0);
        EXPECT_EQ(temp(p, 3), 30) << "temperatures are not touched";
    }

    // The same count again keeps the last level's hold.
    for (int p = 1; p <= 3; ++p)
        hold(p, 3) = 2;
    emptied.clear();
    // Setting the same count again empties nothing, so the level-3 holds set to 2 just above
    // survive.
    oven::setRampCount(2, [&](const std::string& name) { emptied.push_back(name); });
    EXPECT_TRUE(emptied.empty());
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(hold(p, 3), 2);

    emptied.clear();
    // A smaller count empties nothing and only lowers the level count, here to 2.
    oven::setRampCount(1, [&](const std::string& name) { emptied.push_back(name); });
    EXPECT_TRUE(emptied.empty());
    EXPECT_EQ(cs().max_level2[2], 2);
}

TEST_F(OvenFields, TheEfficiencySliderStoresOnlyANewValue) {
    column_slot = 1;
    column_efficiency[1] = 95;
    window_state::design_points_ready[1] = true;
    // The same value returns false and leaves design_points_ready set.
    EXPECT_FALSE(oven::storeColumnEfficiency(95));
    EXPECT_TRUE(window_state::design_points_ready[1]);
    EXPECT_TRUE(oven::storeColumnEfficiency(100));
    EXPECT_EQ(column_efficiency[1], 100);
    EXPECT_FALSE(window_state::design_points_ready[1]);
    // A stored NaN compares unequal to every value, so 100 counts as new and is stored.
    column_efficiency[1] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(oven::storeColumnEfficiency(100));
    EXPECT_EQ(column_efficiency[1], 100);
}

} // namespace
