// Engine start-up: time to obtain the state record and the blocks and build every start value and
// lookup table, and the resident memory right after the start (MB), which must stay under 150 MB.
#include <benchmark/benchmark.h>

#include "init/engine_start.h"

#include "resident_memory.h"

namespace {

void BM_EngineStart(benchmark::State& state) {
    // Resident memory of the process before its first engine start: the start's own share is measured
    // against it (the lookup tables, once written, stay resident across the restarts below).
    static const double before_first_start = resident_MB();
    double after = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::shutdown_engine();
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::initialise_engine());
        state.PauseTiming();
        after = resident_MB();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = after;
    state.counters["start_MB"] = after - before_first_start;
    engine::shutdown_engine();
}
BENCHMARK(BM_EngineStart)->Unit(benchmark::kMillisecond);

} // namespace
