// Number texts are written for every control of every refresh: their cost matters.
#include "base/number_format.h"

#include <benchmark/benchmark.h>

static void BM_FormatFixed(benchmark::State& state) {
    double x = 37.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::format_fixed(x, 10, 2));
        x += 0.001;
    }
}
BENCHMARK(BM_FormatFixed);

static void BM_FormatGeneral(benchmark::State& state) {
    double x = 1.0 / 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::format_general(x));
        x += 0.001;
    }
}
BENCHMARK(BM_FormatGeneral);
