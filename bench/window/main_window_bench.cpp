// One edit's compute road in the main window, offscreen: the default LC method (32 compounds) and its
// translation simulated again, then every control of the window rewritten from the state. The window
// should keep up with typing: well under 16 ms per edit.
#include "state/common_stuff.h"

#include "main/phase.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

TForm1* started_window() {
    static TForm1* window = [] {
        auto* w = new TForm1;
        w->CreateForm(w);
        return w;
    }();
    return window;
}

// An accepted edit of the translated column's length: recalculation and full refresh.
void BM_EditComputeRoad(benchmark::State& state) {
    TForm1* window = started_window();
    double length_mm = 100;
    for (auto _ : state) {
        length_mm = length_mm == 100 ? 99 : 100;
        engine::engine_state->lengths[54] = length_mm;
        window->get_mt(window);
    }
}
BENCHMARK(BM_EditComputeRoad)->Unit(benchmark::kMillisecond);

// The refresh alone: every control rewritten from an unchanged state.
void BM_FullRefresh(benchmark::State& state) {
    TForm1* window = started_window();
    for (auto _ : state)
        window->reset_screen(window);
}
BENCHMARK(BM_FullRefresh)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
