// The main window in the program's real start state (default LC method with the 220 compounds the
// start-up seeds, translator page, translated column 100 × 3.0 mm, 2.7 µm), offscreen: the start
// itself with the resident memory after it (goal: under 60 MB), one edit's compute road (goal: under
// 4 ms on one core, well inside a keystroke) and the refresh alone.
#include "../program_start.h"

#include "state/common_stuff.h"

#include "main/phase.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// A start of the program, the previous window closed first. Counters: the resident memory after the
// first start of this process (MB) and the compounds of the method to be translated.
void BM_ProgramStart(benchmark::State& state) {
    for (auto _ : state)
        bench_start::start_program();
    state.counters["resident_MB"] = bench_start::resident_after_first_start_MB();
    state.counters["compounds"] = engine::engine_state->comp_no[1];
}
BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond);

// An accepted edit of the translated column's length (100 → 99 → 100 mm): the method to be translated
// (slot 1) and its translation (slot 54) simulated again, then every control rewritten from the state.
void BM_EditComputeRoad(benchmark::State& state) {
    TForm1& window = bench_start::start_program();
    double length_mm = 100;
    for (auto _ : state) {
        length_mm = length_mm == 100 ? 99 : 100;
        engine::engine_state->lengths[54] = length_mm;
        window.get_mt(&window);
    }
    state.counters["compounds"] = engine::engine_state->comp_no[1];
}
BENCHMARK(BM_EditComputeRoad)->Unit(benchmark::kMillisecond);

// The refresh alone: every control rewritten from the unchanged start state.
void BM_FullRefresh(benchmark::State& state) {
    TForm1& window = bench_start::start_program();
    for (auto _ : state)
        window.reset_screen(&window);
}
BENCHMARK(BM_FullRefresh)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench_start::ensure_application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
