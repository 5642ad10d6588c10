// One LC simulation as the translator runs it on every change: the default method to be translated
// (slot 1, 220 compounds) and its translation to 100 × 3.0 mm, 2.7 µm (slot 54), and a large model of
// 300 compounds over 54 conditions (two temperatures, three eluent-B blends, nine pH runs).
#include <benchmark/benchmark.h>

#include <cmath>

#include "../tests/engine/lc/lc_scenarios.h"
#include "lc/dead_times.h"
#include "lc/lc_simulation.h"
#include "lc/method_translation.h"

using namespace engine;

namespace {

void set_up_default_or_skip(benchmark::State& state) {
    if (!lc_test::start_engine() || !lc_test::set_up_default_translation())
        state.SkipWithError("no default method");
    build_exp_tables();
}

void simulate_slot(int s) {
    column_slot = s;
    simulate_lc_chromatogram();
    column_slot = 1;
}

void BM_DefaultMethodSlot1(benchmark::State& state) {
    set_up_default_or_skip(state);
    for (auto _ : state)
        simulate_slot(1);
    benchmark::DoNotOptimize(engine_state->ret_comp[1][220]);
}
BENCHMARK(BM_DefaultMethodSlot1)->Unit(benchmark::kMicrosecond);

void BM_DefaultMethodSlot54(benchmark::State& state) {
    set_up_default_or_skip(state);
    for (auto _ : state)
        simulate_slot(54);
    benchmark::DoNotOptimize(engine_state->ret_comp[54][220]);
}
BENCHMARK(BM_DefaultMethodSlot54)->Unit(benchmark::kMicrosecond);

// The compute road of one change: injection volume, slot 1, then the translated slot 54.
void BM_DefaultMethodSlots1And54(benchmark::State& state) {
    set_up_default_or_skip(state);
    for (auto _ : state) {
        column_slot = 1;
        translate_injection_volume();
        simulate_slot(1);
        simulate_slot(54);
    }
    benchmark::DoNotOptimize(engine_state->ret_comp[54][220]);
}
BENCHMARK(BM_DefaultMethodSlots1And54)->Unit(benchmark::kMicrosecond);

void BM_ThreeHundredCompoundsFiftyFourConditions(benchmark::State& state) {
    if (!lc_test::start_engine())
        state.SkipWithError("engine did not start");
    build_exp_tables();
    common_stuff& cs = *engine_state;
    lc_test::set_column(1, 150, 4.6, 3.5, 1.0, 40, 0.63);
    lc_test::set_gradient(1, {{5, 20}, {95, 22}, {95, 25}});
    cs.dwell_volume[1] = 1.0;
    cs.lib_active = true;
    cs.exp_active = false;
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
    benchmark::DoNotOptimize(cs.ret_comp[1][300]);
}
BENCHMARK(BM_ThreeHundredCompoundsFiftyFourConditions)->Unit(benchmark::kMicrosecond);

} // namespace
