// The spin arrows of the main window step the method by the engine's rules (lc/method_steps.h); a
// translated flow stepped by hand becomes the user's own.
#include "inputs/spin_arrows.h"

#include "lc/method_steps.h"

#include "inputs/translation_goals.h"

namespace inputs::arrows {

void stepLevelTimeUp(int level) {
    engine::step_level_time_up(level);
}
void stepLevelTimeDown(int level) {
    engine::step_level_time_down(level);
}
bool nudgeStartPercentB(int direction) {
    return engine::nudge_start_percent_b(direction);
}
bool nudgeLevelTimes(int direction) {
    return engine::nudge_level_times(direction);
}
bool stepPercentB(int direction) {
    return engine::step_percent_b(direction);
}
void stepColumnTemperature(int direction) {
    engine::step_column_temperature(direction);
}
void stepPh(int direction) {
    engine::step_ph(direction);
}
void stepTranslatedFlow(int direction) {
    takeTranslatedFlowAsOwn();
    engine::step_translated_flow(direction);
}

} // namespace inputs::arrows
