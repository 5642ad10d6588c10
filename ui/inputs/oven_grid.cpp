// The oven program grids as rows of the edit protocol: temperatures in °C, holds typed in min and
// stored in s, ramps in °C/min. In a two-column set-up program 2 follows program 1, and in GCxGC its
// temperatures run at the secondary-oven offset above program 1's.
#include "inputs/oven_grid.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/window_statics.h"
#include "toolkit/edit.h"

#include <QString>
#include <cmath>

namespace inputs::oven {
namespace {

// Every accessor below reads the engine state through this pointer when it is called, so the
// fields act on whatever state is current when they exit.
engine::common_stuff& cs() {
    return *engine::engine_state;
}
// Row indices are 10 p + L (see at()). Integer division gives the program, so index 23 is program
// 2.
int programOf(int index) {
    return index / 10;
}
// The remainder gives the level, so index 23 is level 3. This split holds only while levels stay
// below 10.
int levelOf(int index) {
    return index % 10;
}
// Returns a reference into the engine's method table, so the store functions below write the
// engine's values directly. p and l index the table as given.
double& temp(int p, int l) {
    return engine::method_table->level_temp[p][l];
}
// Holds are kept here in seconds, not in the minutes that are typed.
double& hold(int p, int l) {
    return engine::method_table->level_hold[p][l];
}
double& ramp(int p, int l) {
    return engine::method_table->level_ramp[p][l];
}
// Any of GCxGC, coupled or dual-column counts as two columns. In those set-ups program 2's holds
// and ramps follow program 1's.
bool twoColumns() {
    return cs().gcxgc || cs().coupled || cs().dual_column;
}

// The three ranges ignore the index: holds 0 to 10000, ramps 0 to 4000, temperatures −250 to 1000.
Range holdRange(int) {
    return {0, 10000};
}
Range rampRange(int) {
    return {0, 4000};
}
Range anyTemperature(int) {
    return {-250, 1000};
}
// A level of program 1 (and the last of program 2) must be warmer than the level before: by 5 °C
// while a method is translated, by 0.001 °C otherwise for levels 2 to 4, always by 5 °C beyond.
Range warmerThanBefore(int index) {
    const int p = programOf(index);
    const int l = levelOf(index);
    // Example: program 1, level 3, with level 2 at 100 °C gives a low limit of 100.001 °C outside
    // translation and 105 °C during it. Program 2 always takes 5 °C, so temp26 with level 5 at 200
    // °C must be at least 205 °C.
    const double step = p == 1 && l <= 4 && !cs().method_translate ? 0.001 : 5;
    // The level before is read from the table as stored, so the limit follows the last stored
    // temperature, not the text standing in the neighbouring field.
    return {temp(p, l - 1) + step, 1000};
}

// Holds, stored in seconds. A one-level (isothermal) program holds at least a minute; program 2
// takes program 1's hold in a two-column set-up.
void storeHold(int index, double minutes) {
    // Minutes become seconds, so 1.5 min is stored as 90 s.
    hold(programOf(index), levelOf(index)) = 60 * minutes;
}
void floorIsothermal(int index) {
    const int p = programOf(index);
    double& h = hold(p, levelOf(index));
    // Only a program with a single level is floored. The negated test also catches NaN, so a hold
    // of 0.5 min (30 s) or a non-number becomes 60 s, while holds of a minute or more stay.
    if (cs().max_level2[p] == 1 && !(h >= 60))
        h = 60;
}
// Program 1's stored hold at this level goes to program 2 only in a two-column set-up; otherwise
// program 2 keeps its own hold.
void copyHoldToProgram2(int level) {
    if (twoColumns())
        hold(2, level) = hold(1, level);
}
void storeHoldFloor(int index, double minutes) {
    storeHold(index, minutes);
    floorIsothermal(index);
}
void storeHoldCopy(int index, double minutes) {
    storeHold(index, minutes);
    copyHoldToProgram2(levelOf(index));
}
void storeHoldFloorCopy(int index, double minutes) {
    // The floor comes before the copy, so a one-level program passes 60 s to program 2 rather than
    // the shorter typed hold.
    storeHoldFloor(index, minutes);
    copyHoldToProgram2(levelOf(index));
}

// Temperatures. Program 1's levels set the secondary oven of GCxGC; levels 2 and 3 also hand their
// holds to program 2 in a two-column set-up.
void storeTemperature(int index, double v) {
    // Programs 2 and 3 store only their own level; no other value follows from them.
    temp(programOf(index), levelOf(index)) = v;
}
void storeProgram1Temperature(int index, double v) {
    const int l = levelOf(index);
    temp(1, l) = v;
    // The secondary oven tracks program 1: 40 °C with an offset of 5 °C puts program 2's level at
    // 45 °C. A later edit of program 2's field replaces this until program 1's level is stored
    // again.
    if (cs().gcxgc)
        temp(2, l) = temp(1, l) + cs().gcxgc_temp_offset;
    // hold12 and hold13 store without copying, so their holds reach program 2 here, when temp12 or
    // temp13 exits.
    if ((l == 2 || l == 3) && twoColumns())
        hold(2, l) = hold(1, l);
}

void storeRamp(int index, double v) {
    ramp(programOf(index), levelOf(index)) = v;
}
void storeProgram1Ramp(int index, double v) {
    storeRamp(index, v);
    // Program 1's ramps are mirrored into program 2 in a two-column set-up. The ramp fields of
    // programs 2 and 3 store only their own value.
    if (twoColumns())
        ramp(2, levelOf(index)) = ramp(1, levelOf(index));
}

using R = Recompute;

// Builds a table entry. Unless a recompute is given, the row asks for the method translation to be
// recomputed after a change.
OvenField field(const char* edit, int index, Range (*range)(int), void (*store)(int, double), bool trims,
                Recompute recompute = R::Translation) {
    return {FieldRow{edit, index, range, store, recompute}, trims};
}

} // namespace

// Stores by field: hold11 floors and copies. hold12 and hold13 store plainly, with their copy
// coming from temp12 and temp13. hold14 to hold16 copy. Level 1 of programs 2 and 3, and program
// 3's levels 2 and 3, are floored. Every hold trims.
const std::array<OvenField, 18> holds{{
    field("hold11", at(1, 1), holdRange, storeHoldFloorCopy, true),
    field("hold12", at(1, 2), holdRange, storeHold, true),
    field("hold13", at(1, 3), holdRange, storeHold, true),
    field("hold14", at(1, 4), holdRange, storeHoldCopy, true),
    field("hold15", at(1, 5), holdRange, storeHoldCopy, true),
    field("hold16", at(1, 6), holdRange, storeHoldCopy, true),
    field("hold21", at(2, 1), holdRange, storeHoldFloor, true),
    field("hold22", at(2, 2), holdRange, storeHold, true),
    field("hold23", at(2, 3), holdRange, storeHold, true),
    field("hold24", at(2, 4), holdRange, storeHold, true),
    field("hold25", at(2, 5), holdRange, storeHold, true),
    field("hold26", at(2, 6), holdRange, storeHold, true),
    field("hold31", at(3, 1), holdRange, storeHoldFloor, true),
    field("hold32", at(3, 2), holdRange, storeHoldFloor, true),
    field("hold33", at(3, 3), holdRange, storeHoldFloor, true),
    field("hold34", at(3, 4), holdRange, storeHold, true),
    field("hold35", at(3, 5), holdRange, storeHold, true),
    field("hold36", at(3, 6), holdRange, storeHold, true),
}};

// Program 1's temperatures do not trim and go through storeProgram1Temperature for the GCxGC
// offset. Only temp12 to temp16 and temp26 must lie above the level before.
const std::array<OvenField, 18> temperatures{{
    field("temp11", at(1, 1), anyTemperature, storeProgram1Temperature, false),
    field("temp12", at(1, 2), warmerThanBefore, storeProgram1Temperature, false),
    field("temp13", at(1, 3), warmerThanBefore, storeProgram1Temperature, false),
    field("temp14", at(1, 4), warmerThanBefore, storeProgram1Temperature, false),
    field("temp15", at(1, 5), warmerThanBefore, storeProgram1Temperature, false),
    field("temp16", at(1, 6), warmerThanBefore, storeProgram1Temperature, false),
    field("temp21", at(2, 1), anyTemperature, storeTemperature, true),
    field("temp22", at(2, 2), anyTemperature, storeTemperature, true),
    field("temp23", at(2, 3), anyTemperature, storeTemperature, true),
    field("temp24", at(2, 4), anyTemperature, storeTemperature, true),
    field("temp25", at(2, 5), anyTemperature, storeTemperature, true),
    field("temp26", at(2, 6), warmerThanBefore, storeTemperature, false),
    field("Temp31", at(3, 1), anyTemperature, storeTemperature, true),
    field("temp32", at(3, 2), anyTemperature, storeTemperature, true),
    field("temp33", at(3, 3), anyTemperature, storeTemperature, true),
    field("temp34", at(3, 4), anyTemperature, storeTemperature, true),
    field("temp35", at(3, 5), anyTemperature, storeTemperature, true),
    field("temp36", at(3, 6), anyTemperature, storeTemperature, true),
}};

// The ramp that leaves program 2's first level is stored for the next calculation only.
const std::array<OvenField, 15> ramps{{
    field("ramp11", at(1, 1), rampRange, storeProgram1Ramp, false),
    field("ramp12", at(1, 2), rampRange, storeProgram1Ramp, false),
    field("ramp13", at(1, 3), rampRange, storeProgram1Ramp, false),
    field("ramp14", at(1, 4), rampRange, storeProgram1Ramp, false),
    field("ramp15", at(1, 5), rampRange, storeProgram1Ramp, false),
    field("ramp21", at(2, 1), rampRange, storeRamp, true, R::None),
    field("ramp22", at(2, 2), rampRange, storeRamp, true),
    field("ramp23", at(2, 3), rampRange, storeRamp, true),
    field("ramp24", at(2, 4), rampRange, storeRamp, true),
    field("ramp25", at(2, 5), rampRange, storeRamp, true),
    field("ramp31", at(3, 1), rampRange, storeRamp, true),
    field("ramp32", at(3, 2), rampRange, storeRamp, true),
    field("ramp33", at(3, 3), rampRange, storeRamp, true),
    field("ramp34", at(3, 4), rampRange, storeRamp, true),
    field("ramp35", at(3, 5), rampRange, storeRamp, true),
}};

// The trimmed text is written into the edit before exitRow checks it, so the field shows the
// trimmed text whether or not the value is accepted.
bool exitOvenField(const OvenField& field, toolkit::Edit& edit, const Check& check) {
    if (field.trims)
        edit.setText(QString::fromStdString(engine::trimmed(edit.text().toStdString())));
    return exitRow(field.row, edit, check);
}

bool exitHold(const OvenField& field, toolkit::Edit& edit, const Check& check) {
    // Only the empty text and exactly one blank count as no hold. Two blanks go on to the trim and
    // the check.
    if (edit.text().isEmpty() || edit.text() == QStringLiteral(" ")) {
        edit.setText(QString());
        // 0 s is stored straight into the table, without the range check, the isothermal floor or
        // the copy to program 2.
        hold(programOf(field.row.index), levelOf(field.row.index)) = 0;
        return true;
    }
    return exitOvenField(field, edit, check);
}

int levelsForRamps(double ramps) {
    // Example: 3 ramps gives round_int(3.1) = 3, plus one, so 4 levels. A typed 2.45 becomes 2.55,
    // which rounds to 3, so also 4 levels.
    return engine::round_int(ramps + 0.1) + 1;
}

void setRampCount(double ramps, const std::function<void(const std::string& field)>& empty) {
    const int levels = levelsForRamps(ramps);
    // The old count is read from the original slot alone, while the new count is written to all
    // three slots below.
    const int old = cs().max_level2[engine::original_slot];
    // Only growth prepares rows. A smaller or equal count just resets the level counts.
    if (levels > old) {
        for (int k = 1; k <= 5; ++k) {
            // Levels from the old count up to 5 are prepared, not just up to the new count. With
            // old = 3 the loop runs for k = 3, 4 and 5. With old = 1 it also takes k = 1.
            if (!(k == 1 ? old == 1 : old <= k))
                continue;
            for (int p = 1; p <= 3; ++p) {
                const std::string digits = std::to_string(p);
                // For each program this empties the ramp leaving level k, the temperature and hold
                // of level k + 1, and the hold of level k itself. For k = 3 in program 2 that is
                // ramp23, temp24, hold24 and hold23.
                empty("ramp" + digits + std::to_string(k));
                empty("temp" + digits + std::to_string(k + 1));
                empty("hold" + digits + std::to_string(k + 1));
                empty("hold" + digits + std::to_string(k));
                // Only the stored hold of level k is zeroed. The other emptied fields keep their
                // stored table values.
                hold(p, k) = 0;
            }
        }
    }
    // Slots 1 to 3 all get the new count, whether it grew, shrank or stayed.
    for (int s = 1; s <= 3; ++s)
        cs().max_level2[s] = levels;
}

bool storeColumnEfficiency(int position) {
    const int s = engine::column_slot;
    double& efficiency = engine::column_efficiency[s];
    if (position == efficiency)
        return false; // a value that is not a number never equals the position
    // The slider's integer position becomes the efficiency of the current column slot.
    efficiency = position;
    // A changed efficiency puts that slot's design points out of date. The caller recomputes when
    // this returns true.
    window_state::design_points_ready[s] = false;
    return true;
}

} // namespace inputs::oven
