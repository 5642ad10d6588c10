// LC method developer: simulations made and time taken by the design-point search of the default
// method (10 to 60 min, 101 points, nine passes) and by a full ruggedness study of 3^8 = 6561 trials;
// goals on one core: the search under 0.5 s, the study under 3 s.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../tests/engine/develop/default_method_slot.h"
#include "develop/design_grid.h"
#include "develop/ruggedness.h"
#include "develop/trial_simulation.h"

namespace {

using namespace develop_support;

void load_or_abort(bool four_factors) {
    if (!load_default_method())
        std::abort();
    if (four_factors)
        use_four_factor_model();
}

// One design-point search per iteration, from a freshly loaded method.
void design_points(benchmark::State& state, bool four_factors) {
    long long trials = 0;
    for (auto _ : state) {
        state.PauseTiming();
        load_or_abort(four_factors);
        developer_trial_count = 0;
        state.ResumeTiming();
        calc_design_points();
        trials = developer_trial_count;
    }
    state.counters["simulations"] = static_cast<double>(trials);
    state.counters["points"] = design_point_count[1];
    shutdown_engine();
}
void BM_DesignPointsDefaultMethod(benchmark::State& state) {
    design_points(state, false);
}
BENCHMARK(BM_DesignPointsDefaultMethod)->Unit(benchmark::kMillisecond);
// The same method on a model of two temperatures, blends, pH values and additive levels: blend,
// temperature (two bands) and pH are searched.
void BM_DesignPointsFourFactorModel(benchmark::State& state) {
    design_points(state, true);
}
BENCHMARK(BM_DesignPointsFourFactorModel)->Unit(benchmark::kMillisecond);

// The ruggedness study with all eight factors at three levels.
void BM_RuggednessStudy6561(benchmark::State& state) {
    load_or_abort(true);
    robust_requested[1] = true;
    long long trials = 0;
    for (auto _ : state) {
        developer_trial_count = 0;
        calc_ruggedness(true);
        trials = developer_trial_count;
    }
    state.counters["simulations"] = static_cast<double>(trials);
    state.counters["factors"] = ruggedness_factor_count[1];
    shutdown_engine();
}
BENCHMARK(BM_RuggednessStudy6561)->Unit(benchmark::kMillisecond);

} // namespace
