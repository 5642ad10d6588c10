// Option switches of the main window as state changes: vacuum inlet, fake peaks, the confined design
// range (gradient times in min, to 0.1 min), the LC flow control and the restrictor calculator's
// slot 12.
#include "inputs/option_switches.h"

#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/window_statics.h"

namespace inputs::options {
namespace {

engine::common_stuff& cs() {
    return *engine::engine_state;
}
// Multiplies by ten before engine::round_half_even and divides after, so the library gradient
// times are compared below at a resolution of 0.1.
double toTenth(double x) {
    return engine::round_half_even(10 * x) / 10;
}

// The restrictor calculator starts from a set inlet pressure, gauge, and a short hold-up time.
constexpr double restrictor_start_flow_mL_min = 1.4;
constexpr double restrictor_start_gauge_pi = 181.23;
constexpr double restrictor_start_hold_up_min = 0.1;

} // namespace

void setVacuumInlet(bool on) {
    cs().vacuum_inlet = on;
    engine::vi_translator_mode = on;
    engine::vacuum_inlet_view = on;
}

// Switching fake peaks on clears the measured peak count and flags an optimizer run; switching off
// only clears the mode.
void setFakePeaks(bool on) {
    engine::fake_peaks_mode = on;
    if (!on)
        return;
    engine::measured_runs->peak_count = 0;
    window_state::optimizer_run = true;
}

void confineDesignRange(int slot, bool confined) {
    const bool before = engine::confine_gradient[slot];
    // The design space is marked changed even when the box keeps its state.
    engine::design_space_changed[slot] = 1.0;
    engine::confine_gradient[slot] = confined;
    if (before == confined)
        return;
    // Each library gradient time is scaled by the slot's time factor and kept to a tenth. The
    // design points stop being ready only if either time differs from the slot's fast or slow
    // time.
    const double factor = engine::library_time_factor[slot];
    const double fast = toTenth(engine::library_gradient_time_1 * factor);
    const double slow = toTenth(engine::library_gradient_time_2 * factor);
    if (fast != engine::gradient_time_fast[slot] || slow != engine::gradient_time_slow[slot]) {
        engine::design_space_changed[slot] = 1.0;
        window_state::design_points_ready[slot] = false;
    }
}

bool chooseControlMethod(int item) {
    // The list item is 0-based and the mode is 1-based. The mode is compared for the column slot
    // but written for slots 1 and 2.
    const int mode = item + 1;
    auto& modes = engine::method_table->regulation_mode;
    if (mode == modes[engine::column_slot])
        return false;
    modes[1] = mode;
    modes[2] = mode;
    if (mode != 2)
        return false;
    cs().custom[engine::column_slot] = true;
    return true;
}

bool prepareRestrictorSlot() {
    auto& c = cs();
    // While length_calculator is set, the calculator is taken as open: nothing is seeded and false
    // is returned.
    if (c.length_calculator)
        return false;
    constexpr int s = engine::restrictor_slot;
    engine::fc_slot = s;
    engine::restrictor_requested = true;
    c.length_calculator = true;
    c.type_regulation[s] = 1;
    engine::method_table->regulation_mode[s] = 1;
    // The restrictor slot takes the original slot's vacgcdia and vacgclen.
    c.u[s] = c.vacgcdia[engine::original_slot];
    c.lengths[s] = c.vacgclen[engine::original_slot];
    c.flow_initial[s] = restrictor_start_flow_mL_min;
    c.gauge_pi[s] = restrictor_start_gauge_pi;
    c.tdf_initial[s] = restrictor_start_hold_up_min;
    engine::controlled_quantity[s] = 1;
    return true;
}

} // namespace inputs::options
