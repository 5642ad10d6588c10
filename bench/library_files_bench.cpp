// Telling the phase of a compound library of 200 MB (its two lines, then a hole) as the list of a
// phase's libraries does for every "*.mlc" of the data folder. Goal: well under a millisecond, whatever
// the file's size (read whole, such a file took 1.2 GB and 2.7 s with the window frozen).
#include "files/compound_library.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_PhaseOfA200MegabyteLibrary(benchmark::State& state) {
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("large.mlc"));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write("Lumar C8\r\nLarge library\r\n") < 0) {
            state.SkipWithError("the library could not be written");
            return;
        }
    }
    if (!QFile::resize(name, 200LL * 1024 * 1024)) {
        state.SkipWithError("the library could not be made large");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(files::read_library_head(name));
}
BENCHMARK(BM_PhaseOfA200MegabyteLibrary)->Unit(benchmark::kMicrosecond);

} // namespace
