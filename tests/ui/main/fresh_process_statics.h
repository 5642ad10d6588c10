// The engine and window statics that the program's start-up reads, put back as a new process has
// them: shared by the window tests and the benchmarks that start the main window afresh in one
// process.
#pragma once

#include "init/engine_start.h"
#include "files/file_handlers.h"
#include "main/window_statics.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/shared_statics.h"

namespace fresh_process {

// Drops the previous engine and resets the start-up's flags and counters.
inline void reset_statics() {
    engine::shutdown_engine();
    engine::startup_complete = false;
    engine::results_ready = false;
    engine::restoring_defaults = false;
    engine::undo_replay = false;
    engine::saved_count = 0;
    engine::vi_translator_mode = false;
    engine::simple_view = false;
    engine::opt_level = 0;
    engine::dwell_shift_1 = 0;
    engine::dwell_shift_2 = 0;
    engine::translated_flow_typed = false;
    files::start_method_text.clear();
    window_state::technique_mode = 0;
    window_state::glossary_used = false;
}

} // namespace fresh_process
