// Reading the data files. Telling the phase of a compound library of 200 MB (its two lines, then a
// hole) as the list of a phase's libraries does for every "*.mlc" of the data folder. Goal: well under
// a millisecond, whatever the file's size (read whole, such a file took 1.2 GB and 2.7 s with the
// window frozen). And the glossary, the saved list and a library that hold a long run of line ends.
#include "files/compound_library.h"
#include "files/saved_solutions.h"
#include "toolkit/text_encoding.h"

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

// A run of line ends as long as the largest glossary: blank lines ended by CR alone or by LF, read
// into lines as every data file is. Goal: a run of CRs reads as fast as the same number of LFs (each
// CR of the run once looked at, however long the run; once, 262,144 CRs took 17.7 s).
constexpr int run_of_line_ends = 262144;

char lineEnd(const benchmark::State& state) {
    return state.range(0) == 0 ? '\r' : '\n';
}
QByteArray lineEnds(const benchmark::State& state) {
    return QByteArray(run_of_line_ends, lineEnd(state));
}
const char* lineEndName(const benchmark::State& state) {
    return state.range(0) == 0 ? "CR" : "LF";
}

void BM_RunOfLineEnds(benchmark::State& state) {
    state.SetLabel(lineEndName(state));
    const QByteArray bytes = lineEnds(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(toolkit::readTextLines(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_RunOfLineEnds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The characters of a plain-text glossary of two terms with the run of line ends between them, as the
// glossary window takes them before it lays them out.
void BM_GlossaryTermsAroundARunOfLineEnds(benchmark::State& state) {
    state.SetLabel(lineEndName(state));
    const QByteArray bytes =
        "Term one" + QByteArray(1, lineEnd(state)) + lineEnds(state) + "Term two" + lineEnd(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(toolkit::decodeTextFile(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_GlossaryTermsAroundARunOfLineEnds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A list of three saved translations written with the line end of the run and followed by it, as the
// start reads it.
void BM_SavedListBeforeARunOfLineEnds(benchmark::State& state) {
    state.SetLabel(lineEndName(state));
    QByteArray bytes = "3\r";
    for (int k = 1; k <= 3; ++k)
        bytes += "Gradient " + QByteArray::number(k) +
                 "\r\rall compounds\r01/02/2026\rOriginal       150mm x 4.6mm, 5.0\xB5m\r"
                 "Translation  100mm x 3.0mm, 2.7\xB5m\r\r<input>\r";
    bytes.replace('\r', lineEnd(state));
    bytes += lineEnds(state);
    std::size_t translations = 0;
    for (auto _ : state)
        translations = files::read_saved_text(bytes).entries.size();
    state.counters["translations"] = static_cast<double>(translations);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SavedListBeforeARunOfLineEnds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A compound library of two compounds written with the line end of the run and followed by it, read
// into its lines as choosing it does.
void BM_LibraryBeforeARunOfLineEnds(benchmark::State& state) {
    state.SetLabel(lineEndName(state));
    QByteArray bytes = "Vantor C18\rTest neutrals\r150,4.6,5\r1,1,water,100\r1,1,acetonitrile\r"
                       "1,1,formic acid,10,0,2.7,off,on\r0,0\r1,30\rReversed-Phase\r2,2,0.5,0.01\r"
                       "Gradient 1\r20,5,1\r0,95,1\rGradient 2\r60,5,1\r0,95,1\rLibrary\r1\r"
                       "uracil,66-22-8,1,0.1,0.5\rcaffeine,58-08-2,2,2.5,8\rend\r";
    bytes.replace('\r', lineEnd(state));
    bytes += lineEnds(state);
    std::size_t lines = 0;
    for (auto _ : state)
        lines = files::library_text_of(bytes).lines.size();
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LibraryBeforeARunOfLineEnds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Lines of Windows-1252 bytes ("5.0 µm" with its µ as the one byte of that code page), 262,144 bytes of
// them, ended by CR alone or by LF: each line is looked through up to its own line end, not for an LF
// to the end of the file.
void BM_Windows1252LinesEnded(benchmark::State& state) {
    state.SetLabel(lineEndName(state));
    QByteArray bytes;
    while (bytes.size() + 8 <= run_of_line_ends)
        bytes += QByteArray("5.0 \xB5m") + lineEnd(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(toolkit::readTextLines(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_Windows1252LinesEnded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
