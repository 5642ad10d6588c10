// The LC column and instrument fields as rows of the edit protocol. A changed volume recomputes
// with the translated flow kept, so that a volume never re-translates the flow.
#include "inputs/instrument_fields.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/slot_roles.h"
#include "state/typed_constants.h"
#include "text/kept_value_ranges.h"

#include "main/window_statics.h"

#include <algorithm>

namespace inputs::instrument {
namespace {

engine::common_stuff& cs() {
    return *engine::engine_state;
}
template <int Low, int High> Range fixed(int) {
    return {Low, High};
}
// A field whose value a saved translation or a library keeps: its range lives beside the ones the
// readers use (kept_value_ranges.h).
template <engine::value_range (*Kept)()> Range kept(int) {
    const engine::value_range r = Kept();
    return {r.low, r.high};
}

// A changed dwell or extra-column volume of the edited method puts the slot's design points and
// ruggedness results out of date and switches its ruggedness study off.
void clearOptimiserResults(int s) {
    window_state::design_points_ready[s] = false;
    window_state::ruggedness_ready[s] = false;
    engine::robust_requested[s] = false;
    engine::final_robust_done[s] = false;
}

void storeColumnTemperature(int s, double v) {
    // Stored as shown: two decimals.
    auto& temp = engine::method_table->level_temp;
    temp[s][1] = engine::parse_number(engine::format_fixed(v, 6, 2)).value_or(v);
    if (cs().exp_active)
        engine::measured_runs->run_temp[1][1] = temp[1][1];
}

using R = Recompute;
constexpr int cur = current_slot;

} // namespace

Range columnTemperatureRange() {
    const engine::value_range r = engine::column_temperature_range();
    return {r.low, r.high};
}

const FieldRow einjvol1{"einjvol1", cur, kept<engine::injection_volume_range>,
                        [](int s, double v) { cs().lc_inj_vol[slotOf(s)] = v; }, R::InjectionKeepFlow};
const FieldRow edv1{"edv1", engine::original_slot, kept<engine::dwell_volume_range>,
                    [](int s, double v) { cs().dwell_volume[s] = v; }, R::KeepFlow};
const FieldRow edv2{"edv2", engine::translated_slot, kept<engine::dwell_volume_range>,
                    [](int s, double v) { cs().dwell_volume[s] = v; }, R::KeepFlow};
const FieldRow eecv1{"eecv1", cur, kept<engine::extra_column_volume_range>,
                     [](int s, double v) { engine::extra_column_volume[slotOf(s)] = v; }, R::KeepFlow};
const FieldRow eecv2{"eecv2", engine::translated_slot, kept<engine::extra_column_volume_range>,
                     [](int s, double v) { engine::extra_column_volume[s] = v; }, R::KeepFlow};
const FieldRow edetectorvolume{"edetectorvolume", cur, kept<engine::detector_volume_range>,
                               [](int s, double v) { cs().detector_volume[slotOf(s)] = v; }, R::Translation};
const FieldRow edetectorvolume2{"edetectorvolume2", engine::translated_slot,
                                kept<engine::detector_volume_range>,
                                [](int s, double v) { cs().detector_volume[s] = v; }, R::Translation};
const FieldRow ecolumnrinses{"ecolumnrinses", cur, kept<engine::column_rinses_range>,
                             [](int s, double v) { cs().column_rinses[slotOf(s)] = engine::round_int(v); },
                             R::Translation};
// The pressure limit is typed in the translator's pressure unit and kept in the engine's.
const FieldRow emaxpres{
    "emaxpres", 1, fixed<30, 100000>,
    [](int, double v) { engine::lc_max_pressure = engine::pressure_from_display(v, cs().pres_select_mt); },
    R::Screen};
const FieldRow eisotemp1{"eisotemp1", cur, [](int) { return columnTemperatureRange(); },
                         [](int s, double v) { storeColumnTemperature(slotOf(s), v); }, R::Translation};
const FieldRow edwellvolumea{"edwellvolumea", cur, kept<engine::conditions_dwell_volume_range>,
                             [](int s, double v) {
                                 clearOptimiserResults(slotOf(s));
                                 cs().dwell_volume[slotOf(s)] = v;
                             },
                             R::Translation};
// The translated dwell volume also sets the translated extra-column volume: half the volume
// rounded up to whole µL (5 mL gives 3, 3 mL gives 2).
const FieldRow edwellvolumemax{"edwellvolumemax", engine::translated_slot,
                               kept<engine::conditions_dwell_volume_range>,
                               [](int s, double v) {
                                   cs().dwell_volume[s] = v;
                                   engine::extra_column_volume[s] = engine::round_int(v + 0.5) / 2;
                               },
                               R::Translation};
const FieldRow edwellvolume2{"edwellvolume2", engine::translated_slot,
                             kept<engine::conditions_translated_dwell_volume_range>,
                             [](int s, double v) { cs().dwell_volume[s] = v; }, R::Translation};
const FieldRow eextracolumnvolumea{"eextracolumnvolumea",
                                   cur,
                                   kept<engine::conditions_extra_column_volume_range>,
                                   [](int s, double v) { engine::extra_column_volume[slotOf(s)] = v; },
                                   R::Translation,
                                   nullptr,
                                   [](int s) { clearOptimiserResults(slotOf(s)); }};
const FieldRow eextravolume2{"eextravolume2", engine::translated_slot,
                             kept<engine::conditions_extra_column_volume_range>,
                             [](int s, double v) { engine::extra_column_volume[s] = v; }, R::Translation};
const FieldRow ecolumnefficiency{"ecolumnefficiency", cur, fixed<5, 200>,
                                 [](int s, double v) { engine::column_efficiency[slotOf(s)] = v; },
                                 R::Translation};
const FieldRow elcplate1{"elcplate1", engine::original_slot, fixed<10, 1000000>,
                         [](int s, double v) { cs().lc_plates[s][1] = v; }, R::Translation};
const FieldRow elc_dead_time{"elc_dead_time", 1, fixed<0, 10>,
                             [](int, double v) { engine::method_table->lc_dead_time = v; }, R::Translation};
// The column factor of the method to be translated divides the gradient-time factor of the
// translation: from 0.01, as a method text may carry it.
const FieldRow esolid_dia1{"esolid_dia1", engine::original_slot, kept<engine::original_column_factor_range>,
                           [](int s, double v) { cs().p_value[s] = v; }, R::Translation};
const FieldRow esolid_dia2{"esolid_dia2", engine::translated_slot,
                           kept<engine::translated_column_factor_range>,
                           [](int s, double v) { cs().p_value[s] = v; }, R::KeepTranslation};
const FieldRow emaxflow{"emaxflow", engine::original_slot,
                        [](int) {
                            return Range{0.1, 100};
                        },
                        [](int s, double v) { cs().max_lc_flow[s] = v; }, R::None};

} // namespace inputs::instrument
