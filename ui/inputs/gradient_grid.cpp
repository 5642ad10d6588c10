// The gradient program grids as rows of the edit protocol: each cell bound to the engine's rule of
// the program table (lc/gradient_table.h) for its bounds, its store and the corrections of the later
// levels. Times in min, %B in %.
#include "inputs/gradient_grid.h"

#include "lc/gradient_table.h"
#include "state/engine_blocks.h"

namespace inputs::gradient {
namespace {

using R = Recompute;

// The row number handed in is ignored: the engine call works on the whole program, and the field
// row needs a function of the row. Among the shown rows it is wired to the level 1 %B cell alone.
void raiseLevelsToStart(int) {
    engine::raise_levels_to_start();
}

} // namespace

// Each accessor hands back a reference into the engine's program table, indexed [slot][level], so
// a caller can read or overwrite the value in place; slot and level go through unchecked and must
// lie inside the table's arrays.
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
    return engine::pressure_program();
}

// Position i binds cell pramp1i to row i + 1, which is why pramp10Exit passes left_times[0]; every
// row takes the engine's program time range and store and carries Recompute::Translation.
const std::array<FieldRow, 8> left_times{{
    {"pramp10", 1, engine::program_time_range, engine::store_program_time, R::Translation},
    {"pramp11", 2, engine::program_time_range, engine::store_program_time, R::Translation},
    {"pramp12", 3, engine::program_time_range, engine::store_program_time, R::Translation},
    {"pramp13", 4, engine::program_time_range, engine::store_program_time, R::Translation},
    {"pramp14", 5, engine::program_time_range, engine::store_program_time, R::Translation},
    {"pramp15", 6, engine::program_time_range, engine::store_program_time, R::Translation},
    {"pramp16", 7, engine::program_time_range, engine::store_program_time, R::Translation},
    {"pramp17", 8, engine::program_time_range, engine::store_program_time, R::Translation},
}};

// The same row layout with two optional members: levels 4 to 8 add engine::refuses_flat_level as
// the sixth member, level 1 leaves the sixth empty and adds raiseLevelsToStart as the seventh, and
// levels 2 and 3 carry neither.
const std::array<FieldRow, 8> left_percent_b{{
    {"pres11", 1, engine::program_b_range, engine::store_program_b, R::Translation, nullptr,
     raiseLevelsToStart},
    {"pres12", 2, engine::program_b_range, engine::store_program_b, R::Translation},
    {"pres13", 3, engine::program_b_range, engine::store_program_b, R::Translation},
    {"pres14", 4, engine::program_b_range, engine::store_program_b, R::Translation,
     engine::refuses_flat_level},
    {"pres15", 5, engine::program_b_range, engine::store_program_b, R::Translation,
     engine::refuses_flat_level},
    {"pres16", 6, engine::program_b_range, engine::store_program_b, R::Translation,
     engine::refuses_flat_level},
    {"pres17", 7, engine::program_b_range, engine::store_program_b, R::Translation,
     engine::refuses_flat_level},
    {"pres18", 8, engine::program_b_range, engine::store_program_b, R::Translation,
     engine::refuses_flat_level},
}};

// The right rows are bound to the continued-program range and store rather than the left grid's
// program rules; six rows, with row 1 at position 0.
const std::array<FieldRow, 6> right_times{{
    {"pramp20", 1, engine::continued_time_range, engine::store_continued_time, R::Translation},
    {"pramp21", 2, engine::continued_time_range, engine::store_continued_time, R::Translation},
    {"pramp22", 3, engine::continued_time_range, engine::store_continued_time, R::Translation},
    {"pramp23", 4, engine::continued_time_range, engine::store_continued_time, R::Translation},
    {"pramp24", 5, engine::continued_time_range, engine::store_continued_time, R::Translation},
    {"pramp25", 6, engine::continued_time_range, engine::store_continued_time, R::Translation},
}};

const std::array<FieldRow, 6> right_percent_b{{
    // Only a changed start marks the translated program as edited.
    {"pres21", 1, engine::continued_b_range, engine::store_continued_b, R::Translation},
    {"pres22", 2, engine::continued_b_range, engine::store_continued_b, R::Translation},
    {"pres23", 3, engine::continued_b_range, engine::store_continued_b, R::Translation},
    {"pres24", 4, engine::continued_b_range, engine::store_continued_b, R::Translation},
    {"pres25", 5, engine::continued_b_range, engine::store_continued_b, R::Translation},
    {"pres26", 6, engine::continued_b_range, engine::store_continued_b, R::Translation},
}};

double lastLevelReached(int slot, double run_time_min) {
    return engine::last_level_reached(slot, run_time_min);
}

} // namespace inputs::gradient
