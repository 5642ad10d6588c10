// LC simulations as the translator runs them on every change, in the program's real start state: the
// default method to be translated (slot 1: 150 × 4.6 mm, 5 µm, 1 mL/min, 50 °C, 0 to 100 %B in
// 10 min, the 220 compounds the start-up seeds) and its translation to 100 × 3.0 mm, 2.7 µm (slot 54);
// goal for the pair on one core: under 0.6 ms. The peak table's named compounds under both. And, from the
// same start, slot 1 on a large model of 300 compounds over 54 conditions (two temperatures, three
// eluent-B blends, nine pH runs).
#include "program_start.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include "lc/lc_simulation.h"
#include "lc/method_translation.h"
#include "lc/named_compounds.h"
#include "state/engine_blocks.h"

using namespace engine;

namespace {

void simulate_slot(int s) {
    column_slot = s;
    simulate_lc_chromatogram();
    column_slot = 1;
}

void BM_DefaultMethodSlot1(benchmark::State& state) {
    bench_start::start_program();
    for (auto _ : state)
        simulate_slot(1);
    state.counters["compounds"] = engine_state->comp_no[1];
}
BENCHMARK(BM_DefaultMethodSlot1)->Unit(benchmark::kMicrosecond);

void BM_DefaultMethodSlot54(benchmark::State& state) {
    bench_start::start_program();
    for (auto _ : state)
        simulate_slot(54);
    state.counters["compounds"] = engine_state->comp_no[54];
}
BENCHMARK(BM_DefaultMethodSlot54)->Unit(benchmark::kMicrosecond);

// The compute road of one change: injection volume, slot 1, then the translated slot 54.
void BM_DefaultMethodSlots1And54(benchmark::State& state) {
    bench_start::start_program();
    for (auto _ : state) {
        column_slot = 1;
        translate_injection_volume();
        simulate_slot(1);
        simulate_slot(54);
    }
    state.counters["compounds"] = engine_state->comp_no[1];
}
BENCHMARK(BM_DefaultMethodSlots1And54)->Unit(benchmark::kMicrosecond);

// The peak table's compounds on every change: the built-in method's 32 named compounds under the
// method to be translated and under its translation.
void BM_NamedCompoundsBothMethods(benchmark::State& state) {
    bench_start::start_program();
    for (auto _ : state)
        simulate_named_compounds();
    state.counters["compounds"] = named_compounds.count;
}
BENCHMARK(BM_NamedCompoundsBothMethods)->Unit(benchmark::kMicrosecond);

// The start state's method (column, gradient, flow) on a model of 300 compounds: ln k = lcw − lcs φ
// with lines that drift from condition to condition.
void BM_ThreeHundredCompoundsFiftyFourConditions(benchmark::State& state) {
    bench_start::start_program();
    common_stuff& cs = *engine_state;
    cs.comp_no[1] = 300;
    library_record->lib_condition_count = 54;
    // Factors: 2 temperatures × 1 eluent-A blend × 3 eluent-B blends × 9 pH runs = 54 conditions.
    cs.lc_temp_runs[1] = 2;
    cs.slv_a_runs[1] = 1;
    cs.slv_b_runs[1] = 3;
    cs.slv_aa_runs[1] = 9;
    cs.lc_grad_runs[1] = 2;
    library_temperatures[1][1] = 30;
    library_temperatures[1][2] = 60;
    const double blends[] = {100, 50, 0};
    for (int j = 1; j <= 3; ++j)
        library_composition_2[1][(j - 1) * 9 + 1] = blends[j - 1];
    for (int j = 1; j <= 9; ++j)
        library_condition_values_1[1][j] = 2 + j;
    cs.pb_Level[1][1] = 70;
    cs.ph_level[1][1] = 4.5;
    for (int c = 1; c <= 54; ++c)
        for (int i = 1; i <= 300; ++i) {
            cs.lcw[1][c][i] = 4 + 0.03 * i + 0.2 * std::sin(0.7 * c + 0.1 * i);
            cs.lcs[1][c][i] = 10 + 0.01 * i + 0.3 * std::cos(0.3 * c + 0.2 * i);
            cs.select_seperation[1][i] = 1;
        }
    for (auto _ : state)
        simulate_slot(1);
    state.counters["compounds"] = cs.comp_no[1];
}
BENCHMARK(BM_ThreeHundredCompoundsFiftyFourConditions)->Unit(benchmark::kMicrosecond);

} // namespace
