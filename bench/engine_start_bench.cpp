// Engine start-up: time to obtain the state record and the blocks and build every start value and
// lookup table, and the resident memory right after the start (MB), which must stay under 150 MB.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

#include "init/engine_start.h"

namespace {

// Resident memory of this process, MB (Linux: /proc/self/statm).
double resident_MB() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0.0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    if (read != 2)
        return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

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
