// The program's real start state for the benchmarks: the main window started as the program starts
// it (engine, built-in default LC method with the 220 compounds the start-up seeds, simulated once,
// translator page with its 100 × 3.0 mm, 2.7 µm translated column), in an empty folder so that no
// saved method or solution file changes it; and the resident memory of the process.
#pragma once

#include "init/engine_start.h"
#include "main/window_statics.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/shared_statics.h"

#include "main/phase.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace bench_start {

// Resident memory of this process, MB (Linux: /proc/self/statm).
inline double resident_MB() {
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

// The application object, made on first use (offscreen unless QT_QPA_PLATFORM names a platform).
inline void ensure_application() {
    if (QApplication::instance())
        return;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process
}

// Resident memory right after the first start of this process, MB; 0 before it.
inline double& resident_after_first_start_MB() {
    static double mb = 0;
    return mb;
}

// Starts the program afresh and returns its window: the previous window and engine are dropped and
// the statics that the start-up reads are put back as a new process has them.
inline TForm1& start_program() {
    ensure_application();
    static QTemporaryDir empty_folder;
    QDir::setCurrent(empty_folder.path());
    static TForm1* window = nullptr; // never deleted at the exit, like the application object
    delete window;
    engine::shutdown_engine();
    engine::startup_complete = false;
    engine::results_ready = false;
    engine::restoring_defaults = false;
    engine::undo_replay = false;
    engine::saved_count = 0;
    engine::vi_translator_mode = false;
    engine::simple_view = false;
    engine::opt_level = 0;
    window_state::technique_mode = 0;
    window_state::glossary_used = false;
    window = new TForm1;
    window->CreateForm(window);
    if (resident_after_first_start_MB() == 0)
        resident_after_first_start_MB() = resident_MB();
    return *window;
}

} // namespace bench_start
