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

#include "../tests/ui/main/fresh_process_statics.h"

#include "main/phase.h"
#include "toolkit/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "resident_memory.h"

namespace bench_start {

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
    // The start in an empty folder says where saved work is kept: answered, not shown.
    toolkit::setMessageHook([](toolkit::MessageKind, const QString&) { return toolkit::Choice::Ok; });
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
    fresh_process::reset_statics();
    window = new TForm1;
    window->CreateForm(window);
    if (resident_after_first_start_MB() == 0)
        resident_after_first_start_MB() = resident_MB();
    return *window;
}

} // namespace bench_start
