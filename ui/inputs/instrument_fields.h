// The LC column and instrument fields: injection volume (µL), dwell, detector and extra-column
// volumes (mL, µL), column rinses, pressure limit (display unit), column temperature (°C),
// efficiency (%), plates, dead time (min), the column p values and the maximum flow (mL/min).
#pragma once

#include "inputs/field_rows.h"

namespace inputs {

// The pointer rests on the Isocratic radio button: the translation's extra-column field then stores
// nothing when it is left, since the click that follows makes the method isocratic.
inline bool isocratic_hover;
// The dwell-volume field of the method to be translated (or of the design space) was entered:
// its exit runs only after its own Enter.
inline bool dwell_edit_entered;

} // namespace inputs

namespace inputs::instrument {

extern const FieldRow einjvol1;
extern const FieldRow edv1;
extern const FieldRow edv2;
extern const FieldRow eecv1;
extern const FieldRow eecv2;
extern const FieldRow edetectorvolume;
extern const FieldRow edetectorvolume2;
extern const FieldRow ecolumnrinses;
extern const FieldRow emaxpres;
extern const FieldRow eisotemp1;
extern const FieldRow edwellvolumea;
extern const FieldRow edwellvolumemax;
extern const FieldRow edwellvolume2;
extern const FieldRow eextracolumnvolumea;
extern const FieldRow eextravolume2;
extern const FieldRow ecolumnefficiency;
extern const FieldRow elcplate1;
extern const FieldRow elc_dead_time;
extern const FieldRow esolid_dia1;
extern const FieldRow esolid_dia2;
extern const FieldRow emaxflow;

// The column temperature accepted for the loaded library: 30 °C below to 40 °C above its range,
// not below 0 °C nor above 100 °C unless the library itself reaches beyond them.
Range columnTemperatureRange();

} // namespace inputs::instrument
