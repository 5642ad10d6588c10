// Fields outside the condition panels: the inputs of the translation results (a compound's retention
// time in the method to be translated, min; the measured critical-pair resolution; the number of
// injections), the compound of the van Deemter plot, the two-dimensional GC set-up (cycle time s,
// junction pressure in the translator's unit) and the extra levels of the oven-program translation.
#pragma once

#include "inputs/field_rows.h"

#include <QString>

namespace toolkit {
class Edit;
}

namespace inputs::results_panel {

extern const FieldRow ecriticalpairrs;    // 0.1 to 100, on a change only
extern const FieldRow eno_injections;     // a whole number 1 to 100000
extern const FieldRow ehplot;             // n-th compound in elution order of slot 1
extern const FieldRow ejunction_pressure; // gauge pressure of the junction of the two columns
extern const FieldRow ecycle_time;        // 0.1 to 100 s; stores nothing
extern const FieldRow eextralevels;       // 1 to 4 levels

// The compound of the van Deemter plot that a plot field value x (1 to the compound count) names:
// the n-th compound to elute from slot 1, n = x + 0.1 to the nearest whole number.
int plotPosition(double x);

// The retention time of a compound in the method to be translated, through the edit protocol's exit
// (exitField): a time outside the hold-up time to end-of-chromatogram range is replaced by the nearer
// limit and used; a text that is no number (a lone point, "-.") is refused with "ERR" and gets the kept
// text back. True when the field's text then differs from the kept one (the time was stored in
// org_ret_time, as a time set).
bool exitRetentionTime(toolkit::Edit& edit, const Check& check);

// The stored extra levels, as the field shows them after a refused entry: four characters.
QString extraLevelsShown();
// The stored cycle time, as the field shows it after an accepted entry: six characters, 2 decimals.
QString cycleTimeShown();

} // namespace inputs::results_panel
