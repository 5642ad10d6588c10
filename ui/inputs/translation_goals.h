// The goals of a method translation: best efficiency, speed, or conditions the user sets himself
// (custom); the "simple" translation scales flow, gradient times and injection volume only.
#pragma once

namespace Ui {
class TForm1;
}

namespace inputs {

enum class Goal { Efficiency, Speed, Custom };

// The goal flags of the slot (exactly one of best efficiency, speed and custom is set afterwards)
// and the flags the goal clears. In the method developer the efficiency and speed goals set the
// first column's flow themselves: `goal_sets_flow` tells the window so.
void chooseGoal(Goal goal, int slot, bool& goal_sets_flow);

// A translated first flow that the chromatographer types or steps is their own: the goal becomes
// Custom, which keeps it through later edits of either method.
void takeTranslatedFlowAsOwn();

// The goal radio of the translator shows the goal of the method: Custom, Speed, or the simple
// translation (also the goal a translator page starts with).
void showGoal(Ui::TForm1& f);

} // namespace inputs
