// The gradient program grids as rows of the edit protocol: bounds that keep the levels in order,
// stores into the program table and the corrections of the later levels. Times in min, %B in %,
// pressures in the translator's unit converted by its factor.
#include "inputs/gradient_grid.h"

#include "state/common_stuff.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "state/typed_constants.h"

#include <algorithm>
#include <cmath>

namespace inputs::gradient {
namespace {

engine::common_stuff& cs() {
    return *engine::engine_state;
}
int levelCount(int slot) {
    return std::clamp(cs().max_pres_level2[slot], 0, engine::max_levels);
}
int slot() {
    return engine::column_slot;
}
double& time(int s, int level) {
    return levelTime(s, level);
}
double& b(int s, int level) {
    return percentB(s, level);
}

// Left grid, time column. Row 1 is the isocratic run time; rows 2 to 5 set the time of level
// r - 1 and push the later levels up; rows 6 to 8 take their lower bound from slot 1. In a pressure
// program rows 3 to 8 write slot 1.
Range leftTimeRange(int row) {
    switch (row) {
    case 1:
    case 2:
        return {0.01, 4000};
    case 3:
        return {time(slot(), 1) + 0.009, 4000};
    case 4:
    case 5:
        return {time(slot(), row - 2) + 0.01, 4000};
    default:
        return {time(1, row - 2) + 0.01, 4000};
    }
}
void storeLeftTime(int row, double v) {
    if (row == 1) {
        engine::isocratic_time = v;
        time(1, 1) = engine::isocratic_time;
        return;
    }
    const int level = row - 1;
    time(row >= 3 && pressureProgram() ? 1 : slot(), level) = v;
    if (row <= 5)
        keep_level_times_rising(level);
}

// Left grid, %B column.
Range leftBRange(int level) {
    const int n = levelCount(1);
    switch (level) {
    case 1: {
        if (n <= 1)
            return {0, 100};
        double top = 0;
        for (int l = 2; l <= n; ++l)
            top = std::max(top, b(1, l)); // a level that is no number does not count
        return {0, std::max(top - 1, 0.0)};
    }
    case 2:
        return {n == 2 ? b(1, 1) + 1 : b(1, 1), 100};
    case 3:
        return {n >= 3 && b(1, 2) == b(1, 1) ? b(1, 1) + 1 : b(1, 1), 100};
    default:
        return {b(1, 1), 100};
    }
}
void storeLeftB(int level, double v) {
    const bool pressure = pressureProgram();
    if (level == 1) {
        const double start_before = b(1, 1);
        if (pressure) {
            b(1, 1) = v;
            cs().gauge_pi[1] = v;
        } else {
            b(slot(), 1) = v;
        }
        // Only a new start, which the translation is recomputed from, reaches the translated program:
        // the start the field kept leaves the translation as shown (a start the arrows raised stays).
        if (!(b(1, 1) == start_before))
            b(engine::translated_slot, 1) = b(1, 1);
    } else if (level >= 3 && pressure) {
        b(1, level) = engine::pressure_from_display(v, cs().pres_select_mt);
    } else {
        b(slot(), level) = v;
    }
}
// A changed start %B raises every later level of slot 1 below it (or no number) to it, in the
// translation too, so that the gradient never runs downhill from its start.
void raiseLevelsToStart(int) {
    const double start = b(1, 1);
    for (int l = 2; l <= levelCount(1); ++l)
        if (!(b(1, l) >= start)) {
            b(1, l) = start;
            b(engine::translated_slot, l) = start;
        }
}
// A third equal %B in a row is refused; the %B the level already holds is not, since leaving it
// changes nothing (added steps start level with the program's highest %B).
bool threeEqualLevels(int level, double v) {
    int flag = 0;
    check_flat_level(flag, level, v);
    return flag == 1 && v != b(slot(), level);
}

// Right grid, time column: levels 4 to 7 of the current slot, or the first four times of slot 2
// while the method is translated; rows 5 and 6 always write slot 2.
Range rightTimeRange(int row) {
    if (row <= 4)
        return {time(slot(), row + 2) + 0.01, 500};
    return {0, 500};
}
void storeRightTime(int row, double v) {
    if (row >= 5) {
        time(2, row - 1) = v;
    } else if (row == 1) {
        time(slot(), 4) = v;
        keep_level_times_rising(4);
    } else if (cs().method_translate) {
        if (row == 2)
            cs().lc_ramp_time_on = true;
        time(2, row - 1) = v;
    } else {
        time(slot(), row + 3) = v;
        keep_level_times_rising(row + 3);
    }
}

// Right grid, %B column: levels 5 to 8 of the current slot, or slot 2 while the method is
// translated; rows 5 and 6 always write slot 2.
Range rightBRange(int row) {
    return row <= 4 ? Range{0, 100} : Range{-250, 1000};
}
void storeRightB(int row, double v) {
    const bool pressure = pressureProgram();
    if (row >= 5) {
        b(2, row) = v;
        if (pressure)
            cs().gauge_pi[1] = b(1, 1);
        return;
    }
    if (!cs().method_translate) {
        b(slot(), row + 4) = v;
        return;
    }
    b(2, row) = v;
    if (row == 1) {
        if (pressure)
            cs().gauge_pi[1] = v;
        else
            cs().lc_per_b_on = true;
    } else if (pressure) {
        cs().gauge_pi[1] = b(1, 1);
    }
}

using R = Recompute;
constexpr Store every = Store::EveryExit;
constexpr Store change = Store::OnChange;

} // namespace

double& percentB(int s, int level) {
    return engine::method_table->level_setpoint[s][level];
}
double& levelTime(int s, int level) {
    return engine::method_table->level_time[s][level];
}
double& levelFlow(int s, int level) {
    return engine::method_table->level_flow[s][level];
}

bool pressureProgram() {
    return engine::method_table->regulation_mode[1] == 4;
}

void keep_level_times_rising(int a) {
    const int s = slot();
    const int n = levelCount(s);
    for (int l = a + 1; l <= n - 1; ++l)
        if (!(time(s, l) > time(s, l - 1)))
            time(s, l) = time(s, l - 1) + 1;
}

void check_flat_level(int& flag, int L, double v) {
    if (b(1, L - 2) == b(1, L - 1) && v == b(1, L - 1))
        flag = 1;
}

const std::array<FieldRow, 8> left_times{{
    {"pramp10", 1, leftTimeRange, every, storeLeftTime, R::Translation, true},
    {"pramp11", 2, leftTimeRange, change, storeLeftTime, R::Translation},
    {"pramp12", 3, leftTimeRange, change, storeLeftTime, R::Translation},
    {"pramp13", 4, leftTimeRange, change, storeLeftTime, R::Translation},
    {"pramp14", 5, leftTimeRange, change, storeLeftTime, R::Translation},
    {"pramp15", 6, leftTimeRange, change, storeLeftTime, R::Translation},
    {"pramp16", 7, leftTimeRange, change, storeLeftTime, R::Translation},
    {"pramp17", 8, leftTimeRange, change, storeLeftTime, R::Translation},
}};

const std::array<FieldRow, 8> left_percent_b{{
    {"pres11", 1, leftBRange, every, storeLeftB, R::Translation, false, nullptr, raiseLevelsToStart},
    {"pres12", 2, leftBRange, every, storeLeftB, R::Translation},
    {"pres13", 3, leftBRange, every, storeLeftB, R::Translation},
    {"pres14", 4, leftBRange, every, storeLeftB, R::Translation, false, threeEqualLevels},
    {"pres15", 5, leftBRange, every, storeLeftB, R::Translation, false, threeEqualLevels},
    {"pres16", 6, leftBRange, every, storeLeftB, R::Translation, false, threeEqualLevels},
    {"pres17", 7, leftBRange, every, storeLeftB, R::Translation, false, threeEqualLevels},
    {"pres18", 8, leftBRange, every, storeLeftB, R::Translation, false, threeEqualLevels},
}};

const std::array<FieldRow, 6> right_times{{
    {"pramp20", 1, rightTimeRange, change, storeRightTime, R::Translation},
    {"pramp21", 2, rightTimeRange, change, storeRightTime, R::Translation},
    {"pramp22", 3, rightTimeRange, change, storeRightTime, R::Translation},
    {"pramp23", 4, rightTimeRange, change, storeRightTime, R::Translation},
    {"pramp24", 5, rightTimeRange, change, storeRightTime, R::Translation},
    {"pramp25", 6, rightTimeRange, change, storeRightTime, R::Translation},
}};

const std::array<FieldRow, 6> right_percent_b{{
    {"pres21", 1, rightBRange, every, storeRightB, R::Translation, true},
    {"pres22", 2, rightBRange, every, storeRightB, R::Translation, true},
    {"pres23", 3, rightBRange, every, storeRightB, R::Translation, true},
    {"pres24", 4, rightBRange, every, storeRightB, R::Translation},
    {"pres25", 5, rightBRange, every, storeRightB, R::Translation},
    {"pres26", 6, rightBRange, every, storeRightB, R::Translation},
}};

double lastLevelReached(int slot, double run_time_min) {
    const int n = levelCount(slot);
    return n >= 2 ? time(slot, n - 1) : run_time_min;
}

} // namespace inputs::gradient
