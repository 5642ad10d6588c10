// The flow-model fields as rows of the edit protocol: hold-up times (min), flows (mL/min),
// velocities (cm/s) and pressures (stored = shown / display-unit factor); a changed quantity field
// makes its column hold that quantity constant.
#include "inputs/flow_fields.h"

#include "base/number_format.h"
#include "state/common_stuff.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "state/typed_constants.h"

#include "toolkit/edit.h"

#include <QString>

namespace inputs::flow {
namespace {

engine::common_stuff& cs() {
    return *engine::engine_state;
}
double unitFactor(int slot) {
    return engine::pressure_unit_factor(pressureUnitOf(slot));
}

template <int Low, int High> Range fixed(int) {
    return {Low, High};
}
Range quantityRange(int) {
    return {0.001, 10000};
}
// The inlet pressure may go below atmospheric, as long as the absolute inlet pressure stays above
// the outlet pressure by `margin` (stored units); shown in the column's display unit.
template <int MarginHundredths> Range inletRange(int slot) {
    const double f = unitFactor(slot);
    return {f * (MarginHundredths / 100.0) - f * (cs().atm_pres[slot] - cs().po[slot]), f * 433001};
}

// Changed quantity fields: the column holds the quantity constant from now on.
template <int Q> void select(int slot) {
    selectControlledQuantity(slot, Q);
}

// Hold-up times of columns 1 and 2 are typed in the window's time unit (min or s).
void storeHoldUpInTimeUnit(int slot, double v) {
    cs().tdf_initial[slot] = v * engine::time_unit_factor / 60;
}
void storeHoldUp(int slot, double v) {
    cs().tdf_initial[slot] = v;
}
void storeFlow(int slot, double v) {
    cs().flow_initial[slot] = v;
}
void storeVelocity(int slot, double v) {
    cs().linear_initial[slot] = v;
}
void storeGaugeInlet(int slot, double v) {
    cs().gauge_pi[slot] = engine::pressure_from_display(v, pressureUnitOf(slot));
}

using R = Recompute;

} // namespace

int pressureUnitOf(int slot) {
    return slot == engine::flow_calculator_slot ? cs().pres_select_fc : cs().pres_select_mt;
}

const FieldRow Dead1{"Dead1", engine::original_slot, quantityRange, storeHoldUpInTimeUnit, R::Translation,
                     nullptr, select<hold_up_time>};
const FieldRow Dead2{
    "Dead2", engine::second_column_slot, quantityRange, storeHoldUpInTimeUnit, R::Translation,
    nullptr, select<hold_up_time>};
const FieldRow dead3{"dead3", engine::third_column_slot, quantityRange, storeHoldUp, R::Translation,
                     nullptr, select<hold_up_time>};
const FieldRow Dead5{"Dead5", engine::flow_calculator_slot, quantityRange, storeHoldUp, R::FlowCalculator,
                     nullptr, select<hold_up_time>};

// Column 1's flow and velocity fields mark the quantity for the solve without changing what the
// calculation holds.
const FieldRow Flow1{
    "Flow1", engine::original_slot, quantityRange, storeFlow, R::Translation, nullptr, [](int) {
        engine::controlled_quantity[engine::original_slot] = flow;
    }};
const FieldRow FLow2{
    "FLow2", engine::second_column_slot, quantityRange, storeFlow, R::Translation, nullptr, select<flow>};
const FieldRow flow3{
    "flow3", engine::third_column_slot, quantityRange, storeFlow, R::Translation, nullptr, select<flow>};
const FieldRow Flow5{
    "Flow5",     engine::flow_calculator_slot, quantityRange, storeFlow, R::FlowCalculator, nullptr,
    select<flow>};

const FieldRow Linear1{"Linear1", engine::original_slot,
                       [](int) {
                           return Range{0.1, 10000};
                       },
                       [](int slot, double v) {
                           storeVelocity(slot, v);
                           engine::controlled_quantity[engine::original_slot] = linear_velocity;
                       },
                       R::Translation};
const FieldRow Linear2{"Linear2", engine::second_column_slot, quantityRange, storeVelocity, R::Translation,
                       nullptr,   select<linear_velocity>};
const FieldRow linear3{"linear3", engine::third_column_slot, quantityRange, storeVelocity, R::Translation,
                       nullptr,   select<linear_velocity>};
const FieldRow Linear5{
    "Linear5", engine::flow_calculator_slot, quantityRange, storeVelocity, R::FlowCalculator,
    nullptr,   select<linear_velocity>};

// Two columns in series (outside GCxGC) take the pair's inlet pressure from column 2's field.
const FieldRow Inlet2{"Inlet2",
                      engine::second_column_slot,
                      inletRange<1>,
                      [](int slot, double v) {
                          if (cs().coupled && !cs().gcxgc)
                              cs().coupled_pi = engine::pressure_from_display(v, pressureUnitOf(slot));
                          else
                              storeGaugeInlet(slot, v);
                      },
                      R::Translation,
                      nullptr,
                      select<inlet_pressure>};
const FieldRow inlet3{"inlet3",
                      engine::third_column_slot,
                      inletRange<1>,
                      [](int slot, double v) {
                          storeGaugeInlet(slot, v);
                          cs().VACGCIP[slot] = cs().gauge_pi[slot] + cs().atm_pres[slot];
                      },
                      R::Translation,
                      nullptr,
                      select<inlet_pressure>};
const FieldRow Inlet5{
    "Inlet5", engine::flow_calculator_slot, inletRange<10>, storeGaugeInlet, R::FlowCalculator,
    nullptr,  select<inlet_pressure>};

const FieldRow tempset5{"tempset5", engine::flow_calculator_slot, fixed<-250, 1000>,
                        [](int slot, double v) { cs().temp_set[slot] = v; }, R::FlowCalculator};
const FieldRow injectortemp{"injectortemp", engine::flow_calculator_slot, fixed<-200, 1000>,
                            [](int slot, double v) { cs().injector_temp[slot] = v; }, R::FlowCalculator};
const FieldRow linervolume{"linervolume", engine::flow_calculator_slot,
                           [](int) {
                               return Range{0.001, 1000};
                           },
                           [](int slot, double v) { cs().injector_volume[slot] = v; }, R::FlowCalculator};
// The restrictor of the vacuum-outlet set-up: diameter typed in µm and stored in mm, length typed
// in mm and stored in m.
const FieldRow vacgclinerdia1{"vacgclinerdia1", engine::original_slot, fixed<0, 10000>,
                              [](int slot, double v) { cs().vacgcdia[slot] = v / 1000; }, R::Translation};
const FieldRow vacgclinerdia2{"vacgclinerdia2", engine::second_column_slot, fixed<0, 10000>,
                              [](int slot, double v) { cs().vacgcdia[slot] = v / 1000; }, R::Translation};
const FieldRow vacgclinerlen1{"vacgclinerlen1", engine::original_slot, fixed<0, 1000>,
                              [](int slot, double v) { cs().vacgclen[slot] = v / 1000; }, R::Translation};
const FieldRow vacgclinerlen2{"vacgclinerlen2", engine::second_column_slot, fixed<0, 1000>,
                              [](int slot, double v) { cs().vacgclen[slot] = v / 1000; }, R::Translation};

std::string storedFlowText(int slot) {
    return engine::format_fixed(cs().flow_initial[slot], 6, 2);
}
std::string storedOvenTemperatureText() {
    return engine::format_fixed(cs().temp_set[engine::flow_calculator_slot], 6, 0);
}

bool exitOutlet(toolkit::Edit& edit, const Check& check, int slot) {
    const int unit = pressureUnitOf(slot);
    bool shows_another = false;
    const Outcome outcome =
        exitField(edit, check, Range{0, engine::pressure_to_display(333001, unit)}, [&](double typed) {
            // Both sides in the display form: a typed value that shows as the atmospheric pressure is it.
            const std::string shown = engine::format_fixed(typed, 6, 2);
            if (shown == engine::format_fixed(engine::pressure_to_display(cs().atm_pres[slot], unit), 6, 2))
                cs().po[slot] = cs().atm_pres[slot];
            else
                cs().po[slot] = engine::pressure_from_display(*engine::parse_number(shown), unit);
            shows_another = engine::saved_edit_text != shown;
        });
    return outcome == Outcome::Changed && shows_another;
}

} // namespace inputs::flow
