// The largest real list of saved translations, 1000 translations of methods with 300 named compounds
// (some 40 MB), as the window reads it at the start and rewrites it at a save and a delete, side by
// side with a plain copy of the same file (read whole, written to a new file, forced onto the disk).
// Goal: each under 0.3 s on one core and within three times the plain copy; the window answers again
// when each returns.
#include "../program_start.h"

#include "lc/named_compounds.h"
#include "state/display_statics.h"
#include "text/method_writer.h"
#include "text/scan_text.h"

#include "files/saved_solutions.h"
#include "main/phase.h"
#include "toolkit/busywait.h"
#include "ui_phase.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int full_list = 1000;
constexpr int compounds = 300;

// The tagged text of the method on screen after the start, with 300 named compounds whose names and
// ln k lines are written out to all their figures, as a library's are.
std::string method_with_300_compounds() {
    engine::named_compound_list& named = engine::named_compounds;
    named.count = compounds;
    for (int i = 1; i <= compounds; ++i) {
        named.name[i] = "4-(2-hydroxyethyl)piperazine-1-ethanesulfonic acid " + std::to_string(i);
        named.ln_k0[i] = 3.0 + i / 97.0;
        named.slope[i] = 11.0 + i / 89.0;
    }
    const int slot = engine::column_slot;
    engine::build_input_string();
    engine::column_slot = slot;
    return engine::scan_text;
}

// The list's file: `n` translations of that method, newest first.
QByteArray list_of(int n, const std::string& method) {
    std::vector<files::saved_entry> entries(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        entries[static_cast<std::size_t>(k)] = {"Gradient " + std::to_string(n - k),
                                                "",
                                                "all compounds",
                                                "01/02/2026",
                                                "Original       150mm x 4.6mm, 5.0\xC2\xB5m",
                                                "Translation  100mm x 3.0mm, 2.7\xC2\xB5m",
                                                "",
                                                method,
                                                {}};
    return files::saved_list_bytes(entries);
}

// The program started in a data folder of its own that holds the list of `n` translations.
struct started_with_list {
    QTemporaryDir folder;
    TForm1* window = nullptr;
    QByteArray bytes;

    explicit started_with_list(int n) {
        window = &bench_start::start_program();
        toolkit::setBusyWaitHook([](int) {}); // the save confirmation ends at once
        bytes = list_of(n, method_with_300_compounds());
        QDir::setCurrent(folder.path());
        put_back();
        files::read_saved_solutions();
        window->reset_save_screen(window);
    }
    ~started_with_list() { toolkit::setBusyWaitHook({}); }
    started_with_list(const started_with_list&) = delete;
    started_with_list& operator=(const started_with_list&) = delete;

    // The list as it was before the step measured.
    void put_back() const {
        QFile file(QString::fromLatin1(files::saved_solutions_file));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
};

// Read whole, written to a new file and forced onto the disk: what the disk takes for the list.
void BM_FullListPlainCopy(benchmark::State& state) {
    const started_with_list list(full_list);
    std::vector<char> buffer(static_cast<std::size_t>(list.bytes.size()));
    for (auto _ : state) {
        const int in = ::open(files::saved_solutions_file, O_RDONLY | O_CLOEXEC);
        const int out = ::open("copy", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::size_t done = 0;
        for (long n;
             done < buffer.size() && (n = ::read(in, buffer.data() + done, buffer.size() - done)) > 0;)
            done += static_cast<std::size_t>(n);
        for (long n; done > 0 && (n = ::write(out, buffer.data(), done)) > 0;)
            done -= static_cast<std::size_t>(n);
        ::fsync(out);
        ::close(out);
        ::close(in);
    }
    state.counters["MB"] = static_cast<double>(list.bytes.size()) / 1e6;
}
BENCHMARK(BM_FullListPlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start's reading of the list, and the list page shown.
void BM_FullListRead(benchmark::State& state) {
    started_with_list list(full_list);
    for (auto _ : state) {
        files::read_saved_solutions();
        list.window->reset_save_screen(list.window);
    }
    state.counters["translations"] = engine::saved_count;
}
BENCHMARK(BM_FullListRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Save as ..", a new title, OK: the 1000th translation saved into a list of 999.
void BM_FullListSave(benchmark::State& state) {
    started_with_list list(full_list - 1);
    Ui::TForm1& f = *list.window->form();
    int saved = 0;
    for (auto _ : state) {
        list.window->psavebtnClick(f.psavebtn);
        f.etitle->setText(QStringLiteral("New gradient %1").arg(++saved)); // never a title of the list
        list.window->btitleClick(f.pok);
        state.PauseTiming();
        if (engine::saved_count != full_list ||
            engine::saved_solutions[engine::saved_field_title][1] != "New gradient " + std::to_string(saved))
            state.SkipWithError("the save did not go through");
        list.put_back();
        state.ResumeTiming();
    }
    state.counters["translations"] = full_list;
}
BENCHMARK(BM_FullListSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The delete question of the first row answered Yes, in a list of 1000.
void BM_FullListDelete(benchmark::State& state) {
    started_with_list list(full_list);
    Ui::TForm1& f = *list.window->form();
    for (auto _ : state) {
        list.window->pdelete1Click(f.pdelete1);
        list.window->pdeleteyesClick(f.pdeleteyes);
        state.PauseTiming();
        if (engine::saved_count != full_list - 1)
            state.SkipWithError("the delete did not go through");
        list.put_back();
        files::read_saved_solutions();
        state.ResumeTiming();
    }
    state.counters["translations"] = full_list;
}
BENCHMARK(BM_FullListDelete)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
