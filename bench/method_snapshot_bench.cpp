// Loading a method text copies the whole method first, to put it back when the text is refused: the
// time to take that copy and to put it back unchanged (well under a millisecond, against the 100 ms in
// which a click must be answered), and the time and resident memory of a process's first copy, which
// reads the pages of the state record that nothing had touched (first_ms, first_MB).
#include <benchmark/benchmark.h>

#include <chrono>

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
    // The first copy of a process reads pages of the record that nothing has touched yet.
    const double resident_before = resident_MB();
    const auto first_start = std::chrono::steady_clock::now();
    { const engine::method_snapshot first; }
    const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - first_start;
    state.counters["first_ms"] = first.count();
    state.counters["first_MB"] = resident_MB() - resident_before;
    for (auto _ : state) {
        engine::method_snapshot copy;
        benchmark::DoNotOptimize(&copy);
    }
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
