// The glossary window opened on glossaries of every shape at the largest size it reads (256 KB): rich
// text of the shipped glossary's kind, of one-character paragraphs, of bold spans, formatted word by
// word, of line breaks and of groups nested 100,000 deep; plain text of one-character lines, of blank
// lines, of one line of words, of one line without a blank, of one line of tabs and of one letter
// under 131,071 combining accents, and the blank lines once more, ended by CR alone. Then glossaries
// that would stand taller than the text is shown (1,000,000 pixels): a font asked for at 10,000
// points with 545 line breaks (3,831 bytes), 3,000 words at 2000 and at 500 points, 20,000 words at
// 200 points, and 256 KB of line breaks at 36 points. Goal: on one quiet core the first screen shows,
// and every later step of the text leaves the window free again, within 0.5 s each.
#include "files/data_files.h"
#include "files/glossary.h"
#include "toolkit/richedit.h"
#include "ui_glossary.h"

#include "../resident_memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// `head`, then `piece` as often as it fits before `tail` within the largest glossary read.
QByteArray upToTheLargest(const QByteArray& head, const QByteArray& piece, const QByteArray& tail) {
    QByteArray bytes = head;
    while (bytes.size() + piece.size() + tail.size() <= files::largest_glossary)
        bytes += piece;
    return bytes + tail;
}

const char* const shape_names[] = {"rich, shipped kind",
                                   "rich, 1-character paragraphs",
                                   "rich, bold spans",
                                   "rich, word by word",
                                   "rich, line breaks",
                                   "rich, groups 100000 deep",
                                   "plain, 1-character lines",
                                   "plain, blank lines",
                                   "plain, one line of words",
                                   "plain, one line without a blank",
                                   "plain, one line of tabs",
                                   "plain, a letter under 131,071 accents",
                                   "plain, blank lines of CR alone",
                                   "rich, 10,000 points, 545 line breaks (3,831 bytes)",
                                   "rich, 2000 points, 3,000 words",
                                   "rich, 500 points, 3,000 words",
                                   "rich, 200 points, 20,000 words",
                                   "rich, line breaks at 36 points"};

QByteArray glossaryOfShape(int shape) {
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                           "{\\colortbl;\\red0\\green51\\blue102;}\\f0\\fs20\n";
    switch (shape) {
    case 0:
        return upToTheLargest(
            rtf,
            "{\\b\\cf1 Dwell volume}\\par\nThe volume from the point where the eluents meet "
            "to the column inlet. A gradient reaches the column this volume late.\\par\n\\par\n",
            "}");
    case 1:
        return upToTheLargest(rtf, "x\\par\n", "}");
    case 2:
        return upToTheLargest(rtf, "{\\b x}y", "}");
    case 3:
        return upToTheLargest(rtf, "{\\b retention} {\\i factor} ", "}");
    case 4:
        return upToTheLargest(rtf, "x\\line ", "}");
    case 5: {
        const QByteArray deep = rtf + QByteArray(100000, '{') + "\\b Dwell volume";
        return upToTheLargest(deep, "}", "");
    }
    case 6:
        return upToTheLargest("", "x\n", "");
    case 7:
        return upToTheLargest("x", "\n", "");
    case 8:
        return upToTheLargest("", "retention ", "");
    case 9:
        return upToTheLargest("", "x", "");
    case 10:
        return upToTheLargest("x", "\t", "");
    case 11: // U+0301, each accent on the one before: one cluster of characters to shape
        return upToTheLargest("a", "\xcc\x81", "");
    case 12: // the blank lines of shape 7 ended by CR alone, as a desktop of CR line ends writes them
        return upToTheLargest("x", "\r", "");
    case 13:
        return "{\\rtf1\\fs20000 " + QByteArray("W\\line ").repeated(545) + "}";
    case 14:
        return "{\\rtf1\\fs4000 " + QByteArray("word ").repeated(3000) + "}";
    case 15:
        return "{\\rtf1\\fs1000 " + QByteArray("word ").repeated(3000) + "}";
    case 16:
        return "{\\rtf1\\fs400 " + QByteArray("word ").repeated(20000) + "}";
    default:
        return upToTheLargest("{\\rtf1\\fs72 ", "x\\line ", "}");
    }
}

// Time: from the Glossary window's creation until its first screen is drawn. Counters: the longest
// the window then waits for one step of the rest (longest_step_ms), the steps, the time until the whole
// text is shown (whole_ms), how much the resident memory grew meanwhile (grown_MB) and how long the
// window with it takes to free (freed_ms).
void BM_GlossaryWindowAtTheLargestSize(benchmark::State& state) {
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const int shape = static_cast<int>(state.range(0));
    state.SetLabel(shape_names[shape]);
    const QByteArray bytes = glossaryOfShape(shape);
    {
        QFile file(QString::fromLatin1(files::glossary_file));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("the glossary could not be written");
            return;
        }
    }
    double longest_step_ms = 0, whole_ms = 0, freed_ms = 0, grown_MB = 0;
    int steps = 0;
    for (auto _ : state) {
        const double at_start_MB = resident_MB();
        QElapsedTimer whole;
        whole.start();
        auto window = std::make_unique<TForm4>();
        window->show();
        QCoreApplication::processEvents(); // drawn
        if (!window->loadProblem().isEmpty()) {
            state.SkipWithError("the glossary was not read");
            break;
        }
        state.PauseTiming();
        steps = 0;
        while (window->form()->RichEdit1->loading()) {
            QElapsedTimer step;
            step.start();
            QCoreApplication::processEvents();
            longest_step_ms = std::max(longest_step_ms, step.nsecsElapsed() / 1e6);
            ++steps;
        }
        whole_ms = whole.nsecsElapsed() / 1e6;
        grown_MB = std::max(grown_MB, resident_MB() - at_start_MB);
        QElapsedTimer freed;
        freed.start();
        window.reset();
        freed_ms = freed.nsecsElapsed() / 1e6;
        state.ResumeTiming();
    }
    QDir::setCurrent(before);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["longest_step_ms"] = longest_step_ms;
    state.counters["steps"] = steps;
    state.counters["whole_ms"] = whole_ms;
    state.counters["freed_ms"] = freed_ms;
    state.counters["grown_MB"] = grown_MB;
}
BENCHMARK(BM_GlossaryWindowAtTheLargestSize)->DenseRange(0, 17)->Unit(benchmark::kMillisecond);

} // namespace
