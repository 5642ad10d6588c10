// Loading a method text copies the whole method first, to put it back when the text is refused: the
// time to take that copy and to put it back unchanged (a few milliseconds at most, against the 100 ms
// in which a click must be answered), and the resident memory the copy adds while it lives (MB).
#include <benchmark/benchmark.h>

#include "init/engine_start.h"
#include "state/method_snapshot.h"

#include "resident_memory.h"

namespace {

void BM_MethodSnapshotTake(benchmark::State& state) {
    engine::shutdown_engine();
    if (!engine::initialise_engine()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    const double before = resident_MB();
    double with_copy = before;
    for (auto _ : state) {
        engine::method_snapshot copy;
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        with_copy = resident_MB();
        state.ResumeTiming();
    }
    state.counters["copy_MB"] = with_copy - before;
    engine::shutdown_engine();
}
BENCHMARK(BM_MethodSnapshotTake)->Unit(benchmark::kMillisecond);

void BM_MethodSnapshotPutBack(benchmark::State& state) {
    engine::shutdown_engine();
    if (!engine::initialise_engine()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    const engine::method_snapshot copy;
    for (auto _ : state)
        copy.restore();
    engine::shutdown_engine();
}
BENCHMARK(BM_MethodSnapshotPutBack)->Unit(benchmark::kMillisecond);

} // namespace
