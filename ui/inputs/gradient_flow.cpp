// The flow column and the step count of the gradient program as rows of the edit protocol, each bound
// to the engine's rule of the program table (lc/gradient_table.h). Flows in mL/min, times in min.
#include "inputs/gradient_flow.h"

#include "inputs/translation_goals.h"
#include "lc/gradient_table.h"

namespace inputs::gradient {
namespace {

void storeFirstFlow(int, double v) {
    engine::store_first_flow(v);
}
// The translated flow typed in makes the translation's goal the user's own.
void storeRightFlow(int row, double v) {
    if (engine::store_continued_flow(row, v))
        takeTranslatedFlowAsOwn();
}
Range leftFlowRange(int) {
    return engine::program_flow_range();
}

using R = Recompute;

} // namespace

const FieldRow einitialflow{"einitialflow", 1, [](int) { return engine::first_flow_range(); }, storeFirstFlow,
                            R::Translation};
const std::array<FieldRow, 6> left_flows{{
    {"ehold11", 1, leftFlowRange, storeFirstFlow, R::Translation},
    {"ehold12", 2, leftFlowRange, engine::store_program_flow, R::Translation},
    {"ehold13", 3, leftFlowRange, engine::store_program_flow, R::Translation},
    {"ehold14", 4, leftFlowRange, engine::store_program_flow, R::Translation},
    {"ehold15", 5, leftFlowRange, engine::store_program_flow, R::Translation},
    {"ehold16", 6, leftFlowRange, engine::store_program_flow, R::Translation},
}};

// Only a changed translated flow is the chromatographer's own: the flow passed through stays the
// translation's, and the goal stays.
const FieldRow einitialflow2{"einitialflow2", 1, engine::continued_flow_range, storeRightFlow, R::KeepFlow};
const std::array<FieldRow, 6> right_flows{{
    {"ehold21", 1, engine::continued_flow_range, storeRightFlow, R::KeepFlow},
    {"ehold22", 2, engine::continued_flow_range, storeRightFlow, R::Translation},
    {"ehold23", 3, engine::continued_flow_range, storeRightFlow, R::Translation},
    {"ehold24", 4, engine::continued_flow_range, storeRightFlow, R::Translation},
    {"ehold25", 5, engine::continued_flow_range, storeRightFlow, R::None},
    {"ehold26", 6, engine::continued_flow_range, storeRightFlow, R::None},
}};

LevelCountChange setLevelCount(double steps) {
    return engine::set_level_count(steps);
}

} // namespace inputs::gradient
