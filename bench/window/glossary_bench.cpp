// The glossary's text control given a glossary of one line of about a million characters (plain
// words, as a glossary saved without paragraph marks): filled, broken into short paragraphs and laid
// out at the glossary's 570-pixel width. Goal: well under a second (laid out unbroken, such a line
// held the window for about a minute and a half).
#include "toolkit/richedit.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

void BM_GlossaryOfOneMegabyteLine(benchmark::State& state) {
    QByteArray words;
    while (words.size() < 1024 * 1024)
        words += "retention ";
    for (auto _ : state) {
        toolkit::RichEdit edit;
        edit.setWrapWidth(570);
        edit.loadBytes(words);
        benchmark::DoNotOptimize(edit.document()->documentLayout()->documentSize());
    }
    state.counters["characters"] = static_cast<double>(words.size());
}
BENCHMARK(BM_GlossaryOfOneMegabyteLine)->Unit(benchmark::kMillisecond);

} // namespace
