// The goals of a method translation: best efficiency, speed, or conditions the user sets himself
// (custom); the "simple" translation scales flow, gradient times and injection volume only.
#pragma once

namespace inputs {

enum class Goal { Efficiency, Speed, Custom };

// The goal flags of the slot (exactly one of best efficiency, speed and custom is set afterwards)
// and the flags the goal clears. In the method developer the efficiency and speed goals set the
// first column's flow themselves: `goal_sets_flow` tells the window so.
void chooseGoal(Goal goal, int slot, bool& goal_sets_flow);

} // namespace inputs
