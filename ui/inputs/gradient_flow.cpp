// The flow column and the step count of the gradient program as rows of the edit protocol. Flows
// in mL/min, times in min. In constant-flow mode the first level's flow holds for every level.
#include "inputs/gradient_flow.h"

#include "base/numeric.h"
#include "inputs/gradient_grid.h"
#include "inputs/translation_goals.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include <algorithm>

namespace inputs::gradient {
namespace {

engine::common_stuff& cs() {
    return *engine::engine_state;
}
int slot() {
    return engine::column_slot;
}

Range leftFlowRange(int) {
    return {0.05, 1000};
}
// The first level's flow; a program at constant flow (regulation mode 1) runs it at every level.
void storeFirstFlow(int, double v) {
    const int s = slot();
    levelFlow(s, 1) = v;
    if (engine::method_table->regulation_mode[s] == 1)
        for (int l = 2; l <= engine::max_levels; ++l)
            levelFlow(s, l) = levelFlow(s, 1);
}
void storeLeftFlow(int row, double v) {
    levelFlow(row == 6 ? 1 : slot(), row) = v;
}

// Right grid: while the method is translated, row 1 is the translation's first flow and rows 2
// to 5 hold the holds of slot 2's second program (a GC quantity the LC calculation does not read);
// otherwise rows 1 to 4 continue the flows of the edited program with levels 5 to 8. A flow divides
// every hold-up and gradient time, so rows 1 to 4 take no 0: from 0.0001 mL/min, the finest step
// of a translated flow.
Range rightFlowRange(int row) {
    return {row <= 4 ? 0.0001 : 0.0, row == 1 ? 100.0 : 1000.0};
}
void storeRightFlow(int row, double v) {
    if (row >= 5) {
        engine::method_table->setpoint_hold[2][row] = v;
    } else if (!cs().method_translate) {
        levelFlow(slot(), row + 4) = v;
    } else if (row == 1) {
        levelFlow(engine::translated_slot, 1) = v;
        takeTranslatedFlowAsOwn();
    } else {
        engine::method_table->setpoint_hold[2][row] = v;
    }
}

using R = Recompute;
constexpr Store every = Store::EveryExit;

} // namespace

const FieldRow einitialflow{
    "einitialflow", 1, [](int) { return Range{0.01, 10000}; }, Store::OnChange, storeFirstFlow,
    R::Translation};
const std::array<FieldRow, 6> left_flows{{
    {"ehold11", 1, leftFlowRange, Store::OnChange, storeFirstFlow, R::Translation},
    {"ehold12", 2, leftFlowRange, every, storeLeftFlow, R::Translation},
    {"ehold13", 3, leftFlowRange, every, storeLeftFlow, R::Translation},
    {"ehold14", 4, leftFlowRange, every, storeLeftFlow, R::Translation},
    {"ehold15", 5, leftFlowRange, every, storeLeftFlow, R::Translation},
    {"ehold16", 6, leftFlowRange, every, storeLeftFlow, R::Translation},
}};

const FieldRow einitialflow2{"einitialflow2", 1, rightFlowRange, every, storeRightFlow, R::KeepFlow, true};
const std::array<FieldRow, 6> right_flows{{
    {"ehold21", 1, rightFlowRange, every, storeRightFlow, R::KeepFlow, true},
    {"ehold22", 2, rightFlowRange, every, storeRightFlow, R::Translation, true},
    {"ehold23", 3, rightFlowRange, every, storeRightFlow, R::Translation, true},
    {"ehold24", 4, rightFlowRange, every, storeRightFlow, R::Translation, true},
    {"ehold25", 5, rightFlowRange, every, storeRightFlow, R::None},
    {"ehold26", 6, rightFlowRange, every, storeRightFlow, R::None},
}};

LevelCountChange setLevelCount(double steps) {
    const int s = slot();
    const int old_count = std::clamp(cs().max_pres_level2[s], 0, engine::max_levels);
    double top = 0;
    for (int l = 1; l <= old_count; ++l)
        top = std::max(top, percentB(s, l));
    const int new_count = engine::round_int(steps + 0.1);
    cs().max_pres_level2[s] = new_count;
    // An isocratic program (one level) has no last level time: nothing is read for it.
    if (old_count >= 2) {
        const double last = levelTime(s, old_count - 1);
        if (new_count > old_count) {
            for (int l = old_count; l <= new_count - 1; ++l) {
                levelTime(s, l) = last + (l - old_count + 1);
                percentB(s, l + 1) = top;
            }
        } else if (new_count > 1) {
            levelTime(s, new_count - 1) = last;
            percentB(s, new_count) = top;
        }
    }
    return {old_count, new_count};
}

} // namespace inputs::gradient
