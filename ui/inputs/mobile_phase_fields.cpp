// The LC mobile phase fields as rows of the edit protocol: eluent parts (%), additives (mM), pH and
// the solvent count. The bounds that depend on the loaded library or on other parts are read when
// the field is left.
#include "inputs/mobile_phase_fields.h"

#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/kept_value_ranges.h"

#include "main/window_statics.h"

#include <algorithm>

namespace inputs::mobile_phase {
namespace {

engine::common_stuff& cs() {
    return *engine::engine_state;
}

// The library's eluent tables hold nine runs of nine entries per slot, as rows of nine.
constexpr int table_rows = 9;
double& tableEntry(engine::per_slot<engine::indexed_array<double, 1, 81>>& table, int slot, int row,
                   int entry) {
    return table[slot][(row - 1) * table_rows + entry];
}

void storeWater(int s, double x) {
    auto& pa = cs().pa_level[s];
    pa[1] = x;
    pa[2] = 100 - x;
    pa[3] = 0;
    // The chosen row of the library's eluent-A table of slot 1 takes the three parts; a row outside
    // the table (no library loaded) takes nothing.
    const int row = engine::eluent_a_position;
    if (row < 1 || row > table_rows)
        return;
    for (int k = 1; k <= 3; ++k)
        tableEntry(engine::library_composition_1, 1, row, k) = pa[k];
}

void storeB1(int s, double x) {
    auto& pb = cs().pb_Level[s];
    pb[1] = x;
    if (cs().slv_b[s] > 1) {
        pb[2] = 100 - x;
        pb[3] = 0;
    }
    cs().slv_b_per = 100 - x;
    // Inside the library's B runs: from the last run's first part up to the first run's. A slot
    // without B runs compares with its first run.
    const int last_run = std::clamp(cs().slv_b_runs[s], 1, table_rows);
    window_state::eluent_out_of_range = x > tableEntry(engine::library_composition_2, s, 1, 1) ||
                                        x < tableEntry(engine::library_composition_2, s, last_run, 1);
}

void storeB2(int s, double x) {
    auto& pb = cs().pb_Level[s];
    pb[2] = x;
    if (cs().slv_b[s] > 2) {
        pb[3] = 100 - pb[1] - cs().slv_b_per;
        cs().pba_level[s][1] = 0;
    } else {
        cs().pba_level[s][1] = 100 - pb[2] - cs().slv_b_per;
    }
    cs().pba_level[engine::original_slot][2] = 0;
    cs().pba_level[engine::original_slot][3] = 0;
}

void storeB3(int s, double x) {
    auto& pb = cs().pb_Level[s];
    pb[3] = x;
    cs().pba_level[s][1] = 100 - pb[1] - cs().slv_b_per;
    cs().pba_level[engine::original_slot][2] = 0;
    cs().pba_level[engine::original_slot][3] = 0;
}

void storeSolventCount(int, double x) {
    const int n = engine::round_int(x);
    cs().slv_no = n;
    engine::measured_runs->slv_no_copy = n;
}

Range percent(int) {
    const engine::value_range r = engine::eluent_percent_range();
    return {r.low, r.high};
}
Range remainderOfB(int) {
    return {0, 100 - cs().slv_b_per};
}
// A range that lives beside the ones a library is read with (kept_value_ranges.h).
template <engine::value_range (*Kept)()> Range kept(int) {
    const engine::value_range r = Kept();
    return {r.low, r.high};
}
Range additiveA(int) {
    return {engine::library_buffer_low, engine::library_buffer_high + 50};
}
Range phA(int) {
    const double step = engine::library_buffer_step;
    return {engine::library_buffer_low - 2 * step, engine::library_buffer_high + 2 * step};
}
// The pH of the library's B runs; a slot without B runs reads its first run.
Range phB(int) {
    const int s = engine::column_slot;
    const auto& runs = engine::library_condition_values_3[s];
    return {runs[1] - 0.1, runs[std::clamp(cs().slv_ba_runs[s], 1, 16)] + 0.1};
}
Range solventCount(int) {
    return {1, 4};
}

using R = Recompute;
constexpr int cur = current_slot;

} // namespace

const FieldRow ewater1{"ewater1", cur, percent, [](int s, double x) { storeWater(slotOf(s), x); },
                       R::Translation};
const FieldRow emeoh1{"emeoh1", cur, percent, [](int s, double x) { storeB1(slotOf(s), x); }, R::Translation};
const FieldRow emeoh2{"emeoh2", cur, remainderOfB, [](int s, double x) { storeB2(slotOf(s), x); },
                      R::Translation};
const FieldRow emeoh3{"emeoh3", cur, remainderOfB, [](int s, double x) { storeB3(slotOf(s), x); },
                      R::Translation};
const FieldRow eadda1{"eadda1", cur, additiveA, [](int s, double x) { cs().paa_level[slotOf(s)][1] = x; },
                      R::Translation};
const FieldRow eadda12{"eadda12", cur, kept<engine::additive_second_field_range>,
                       [](int s, double x) { cs().paa_level[slotOf(s)][2] = x; }, R::Translation};
const FieldRow eaddb1{"eaddb1", cur, kept<engine::additive_b_field_range>,
                      [](int s, double x) { cs().pba_level[slotOf(s)][1] = x; }, R::Translation};
const FieldRow eaddb12{"eaddb12", cur, kept<engine::additive_second_field_range>,
                       [](int s, double x) { cs().pba_level[slotOf(s)][2] = x; }, R::Translation};
const FieldRow epha{"epha", cur, phA, [](int s, double x) { cs().ph_level[slotOf(s)][1] = x; },
                    R::Translation};
const FieldRow ephb{"ephb", cur, phB, [](int s, double x) { cs().ph_level[slotOf(s)][1] = x; },
                    R::Translation};
const FieldRow eslvabno{"eslvabno", cur, solventCount, storeSolventCount, R::Screen};

} // namespace inputs::mobile_phase
