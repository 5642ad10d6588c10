// The column fields of the method translator and of the flow calculator as rows of the edit
// protocol: values are stored as typed, in mm, m and µm.
#include "inputs/column_fields.h"

#include "state/common_stuff.h"
#include "state/slot_roles.h"
#include "text/kept_value_ranges.h"

namespace inputs::column {
namespace {
engine::common_stuff& cs() {
    return *engine::engine_state;
}
Range of(engine::value_range r) {
    return {r.low, r.high};
}
// The LC column fields: the ranges a saved translation is read with.
Range lcLength(int) {
    return of(engine::column_length_range());
}
Range lcDiameter(int) {
    return of(engine::column_diameter_range());
}
// The particle size (film thickness) of a column is at most 490 times its internal diameter, read
// when the field is left, so that a diameter typed just before moves the bound. The packed LC
// columns refuse 0; an open GC column of the flow calculator may have no film.
Range particleSize(int slot) {
    return of(engine::particle_size_range(cs().u[slot]));
}
Range filmThickness(int slot) {
    return {0.0, 490.0 * cs().u[slot]};
}
void storeLength(int slot, double v) {
    cs().lengths[slot] = v;
}
void storeDiameter(int slot, double v) {
    cs().u[slot] = v;
}
void storeParticle(int slot, double v) {
    cs().df[slot] = v;
}
} // namespace

const FieldRow Length1{"Length1", engine::original_slot, lcLength, storeLength, Recompute::Translation};
const FieldRow Length2{"Length2", engine::translated_slot, lcLength, storeLength, Recompute::Translation};
const FieldRow Length5{"length5", engine::flow_calculator_slot,
                       [](int) {
                           return Range{0.01, 10000};
                       },
                       storeLength, Recompute::FlowCalculator};
const FieldRow Diameter1{"Diameter1", engine::original_slot, lcDiameter, storeDiameter,
                         Recompute::Translation};
const FieldRow Diameter2{"Diameter2", engine::translated_slot, lcDiameter, storeDiameter,
                         Recompute::Translation};
const FieldRow Diameter5{"Diameter5", engine::flow_calculator_slot,
                         [](int) {
                             return Range{0.001, 1000};
                         },
                         storeDiameter, Recompute::FlowCalculator};
const FieldRow Film1{"Film1", engine::original_slot, particleSize, storeParticle, Recompute::Translation};
const FieldRow Film2{"Film2", engine::translated_slot, particleSize, storeParticle, Recompute::Translation};
const FieldRow Film5{"Film5", engine::flow_calculator_slot, filmThickness, storeParticle,
                     Recompute::FlowCalculator};
const FieldRow PhaseRatio1{"PhaseRatio1", engine::original_slot,
                           [](int) {
                               return Range{100, 200000};
                           },
                           [](int slot, double v) { cs().lc_plates[slot][1] = v; }, Recompute::Translation};

void stepFlowCalculatorLength(double step_m) {
    double& length_m = cs().lengths[engine::flow_calculator_slot];
    length_m += step_m;
    if (step_m < 0 && !(length_m >= 0.1))
        length_m = 0.1;
}

} // namespace inputs::column
