// GC calculations from the program's real start state, which leaves the GC slots without a column: the
// flow calculator (slot 5) as its road runs on each change, out of method translation, for helium in a
// 30 m x 0.25 mm x 0.25 µm column at 100 °C, each held quantity (kPa, mL/min, cm/s, min) with its
// 32-point grid and injector values; and the restrictor length search of the restrictor window
// (nitrogen, 0.1 mm, 22 °C, 181.23 kPa at the head, vacuum at the outlet).
#include "program_start.h"

#include <benchmark/benchmark.h>

#include "../tests/engine/gc/gc_scenarios.h"
#include "gc/calc_method.h"
#include "gc/carrier_gas.h"

using namespace engine;

namespace {

// Argument: the held quantity, 1 inlet pressure, 2 flow, 3 velocity, 4 hold-up time.
void BM_FlowCalculatorCalcMethod(benchmark::State& state) {
    bench_start::start_program();
    gc_test::set_gc_column(flow_calculator_slot, 1, 30, 0.25, 0.25, 100, 100);
    common_stuff& cs = *engine_state;
    cs.flow_initial[5] = 1.2;
    cs.linear_initial[5] = 30;
    cs.tdf_initial[5] = 1.7;
    cs.type_regulation[5] = static_cast<int>(state.range(0));
    cs.method_translate = false;
    cs.flow_calculator = true;
    for (auto _ : state) {
        column_slot = flow_calculator_slot;
        calc_method();
        benchmark::DoNotOptimize(engine_state->gauge_pi[5]);
    }
}
BENCHMARK(BM_FlowCalculatorCalcMethod)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// Argument: the wanted quantity of the restrictor, 1 head pressure, 3 velocity, 4 hold-up time.
void BM_RestrictorLengthCalcMethod(benchmark::State& state) {
    bench_start::start_program();
    gc_test::set_gc_column(restrictor_slot, 3, 0, 0.1, 0, 22, 181.23, 0);
    common_stuff& cs = *engine_state;
    cs.flow_initial[restrictor_slot] = 1.4;
    cs.linear_initial[restrictor_slot] = 400;
    cs.tdf_initial[restrictor_slot] = 0.1;
    cs.type_regulation[restrictor_slot] = static_cast<int>(state.range(0));
    cs.method_translate = false;
    cs.flow_calculator = true;
    for (auto _ : state) {
        column_slot = restrictor_slot;
        calc_method();
        benchmark::DoNotOptimize(engine_state->lengths[restrictor_slot]);
    }
}
BENCHMARK(BM_RestrictorLengthCalcMethod)->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
