// LC method developer in the program's real start state (default method 150 × 4.6 mm, 5 µm, 1 mL/min,
// 50 °C, 0 to 100 %B in 10 min, with the 220 compounds the start-up seeds): simulations made and time
// taken by the design-point search over gradients of 10 to 60 min from 0 to 100 %B (101 points, nine
// passes), and by a full ruggedness study of 3^8 = 6561 trials. Goals on one core: the search under
// 0.2 s, the study under 1.5 s.
#include "program_start.h"

#include <benchmark/benchmark.h>

#include "../tests/engine/develop/default_method_slot.h"
#include "develop/design_grid.h"
#include "develop/ruggedness.h"
#include "develop/trial_simulation.h"

namespace {

using namespace engine;

// The program started afresh with a design range of 10 to 60 min gradients from 0 to 100 %B (and the
// blend, temperature and pH ranges a model with those factors is searched over) and, when asked for,
// the four-factor model in place of the start-up's one condition, the method moved inside it to 40 °C,
// blend 50 %, pH 3.5 and 10 mM.
void start_with_design_range(bool four_factors) {
    bench_start::start_program();
    develop_support::set_design_range();
    column_slot = 1;
    if (four_factors)
        develop_support::use_four_factor_model();
}

// One design-point search per iteration, each from a program started afresh.
void design_points(benchmark::State& state, bool four_factors) {
    long long trials = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start_with_design_range(four_factors);
        developer_trial_count = 0;
        state.ResumeTiming();
        calc_design_points();
        trials = developer_trial_count;
    }
    state.counters["simulations"] = static_cast<double>(trials);
    state.counters["points"] = design_point_count[1];
    state.counters["compounds"] = engine_state->comp_no[1];
}
// The start-up's model: one condition, so the gradient alone is searched.
void BM_DesignPointsDefaultMethod(benchmark::State& state) {
    design_points(state, false);
}
BENCHMARK(BM_DesignPointsDefaultMethod)->Unit(benchmark::kMillisecond);
// The same method on a model of two temperatures, blends, pH values and additive levels (16
// conditions): blend, temperature (two bands) and pH are searched.
void BM_DesignPointsFourFactorModel(benchmark::State& state) {
    design_points(state, true);
}
BENCHMARK(BM_DesignPointsFourFactorModel)->Unit(benchmark::kMillisecond);

// The ruggedness study on the four-factor model, all eight factors at three levels.
void BM_RuggednessStudy6561(benchmark::State& state) {
    start_with_design_range(true);
    robust_requested[1] = true;
    long long trials = 0;
    for (auto _ : state) {
        developer_trial_count = 0;
        calc_ruggedness(true);
        trials = developer_trial_count;
    }
    state.counters["simulations"] = static_cast<double>(trials);
    state.counters["factors"] = ruggedness_factor_count[1];
    state.counters["compounds"] = engine_state->comp_no[1];
}
BENCHMARK(BM_RuggednessStudy6561)->Unit(benchmark::kMillisecond);

} // namespace
