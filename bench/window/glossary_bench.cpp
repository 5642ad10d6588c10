// The glossary's text control given a glossary of one line of about a million characters (plain
// words, as a glossary saved without paragraph marks): filled, broken into short paragraphs and laid
// out at the glossary's 570-pixel width. Goal: well under a second (laid out unbroken, such a line
// held the window for about a minute and a half). And the glossary window opened on the largest
// glossary it reads, rich text just under 2 MB: goal under a second, with the memory it takes. And
// HTML glossaries at the bounds of their nesting, 256 KB each: the check of their nesting, and the
// window's text control filled and laid out; goal under a second each.
#include "files/data_files.h"
#include "files/glossary.h"
#include "toolkit/html_nesting.h"
#include "toolkit/richedit.h"
#include "ui_glossary.h"

#include "../resident_memory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <algorithm>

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

// Glossaries just under the largest that is read: the shipped glossary's kind of text (headings in
// bold and colour, paragraphs of a few lines) repeated, and rich text formatted word by word, the
// slowest kind to lay out.
QByteArray largest_glossary(bool word_by_word) {
    QByteArray bytes = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                       "{\\colortbl;\\red0\\green51\\blue102;}\\f0\\fs20\n";
    const QByteArray term = word_by_word
                                ? QByteArray("{\\b retention} {\\i factor} ")
                                : QByteArray("{\\b\\cf1 Dwell volume}\\par\nThe volume from the point "
                                             "where the eluents meet to the column inlet. A gradient "
                                             "reaches the column this volume late.\\par\n\\par\n");
    while (bytes.size() + term.size() + 1 <= files::largest_glossary)
        bytes += term;
    return bytes + "}";
}

// The glossary window opened on such a glossary and laid out. Counters: its size and how much the
// resident memory grew.
void BM_GlossaryWindowOfTheLargestGlossary(benchmark::State& state) {
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const QByteArray bytes = largest_glossary(state.range(0) == 1);
    {
        QFile file(QString::fromLatin1(files::glossary_file));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("the glossary could not be written");
            return;
        }
    }
    double grown_MB = 0;
    for (auto _ : state) {
        const double at_start = resident_MB();
        TForm4 window;
        if (!window.loadProblem().isEmpty())
            state.SkipWithError("the glossary was not read");
        benchmark::DoNotOptimize(window.form()->RichEdit1->document()->documentLayout()->documentSize());
        grown_MB = std::max(grown_MB, resident_MB() - at_start);
    }
    QDir::setCurrent(before);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["grown_MB"] = grown_MB;
}
BENCHMARK(BM_GlossaryWindowOfTheLargestGlossary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// HTML at the bounds the window lays out: 256 KB of closed emphasis in elements 128 deep, 1,024 tables
// 4 deep (4,096 cells), one table of 4,096 cells, one list of 4,096 items. The check reads each once; the
// text control then reads and lays out what the check let through.
QByteArray htmlAtTheBounds(int kind) {
    QByteArray html = "<html><body>";
    const auto fill = [&html](const QByteArray& piece) {
        while (html.size() + piece.size() < 256 * 1024)
            html += piece;
    };
    switch (kind) {
    case 0:
        for (int k = 0; k < 125; ++k) // with html, body and the emphasis: 128 deep
            html += "<div>";
        fill("<b>Dwell volume</b> ");
        break;
    case 1:
        for (int k = 0; k < 1024; ++k) // 4,096 cells
            html +=
                "<table><tr><td><table><tr><td><table><tr><td><table><tr><td>x</td></tr></table></td></tr>"
                "</table></td></tr></table></td></tr></table>";
        break;
    case 2:
        html += "<table>";
        for (int k = 0; k < 2048; ++k)
            html += "<tr><td>Dwell volume</td><td>from the mixer to the column inlet</td></tr>";
        html += "</table>";
        break;
    default:
        html += "<ul>";
        for (int k = 0; k < 4096; ++k)
            html += "<li>retention factor";
        break;
    }
    return html;
}

void BM_HtmlNestingCheck(benchmark::State& state) {
    const QString html = QString::fromLatin1(htmlAtTheBounds(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(toolkit::htmlNestingProblem(html));
    state.counters["characters"] = static_cast<double>(html.size());
}
BENCHMARK(BM_HtmlNestingCheck)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_HtmlGlossaryAtTheBounds(benchmark::State& state) {
    const QByteArray html = htmlAtTheBounds(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        toolkit::RichEdit edit;
        edit.resize(910, 584);
        edit.setWrapWidth(570);
        const QString why = edit.loadBytes(html);
        if (!why.isEmpty())
            state.SkipWithError(why.toStdString().c_str());
        benchmark::DoNotOptimize(edit.document()->documentLayout()->documentSize());
    }
}
BENCHMARK(BM_HtmlGlossaryAtTheBounds)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
