// The engine state record's storage: obtained once, zero-filled, and returned only by the engine reset.
#include "state/common_stuff.h"

#include <cstdlib>

namespace engine {

common_stuff* engine_state = nullptr;

bool allocate_engine_state() {
    if (engine_state)
        return true;
    // calloc hands large requests straight from fresh zero pages: nothing is written here, so the
    // several hundred megabytes of LC model tables cost resident memory only where they are used.
    // The record is an implicit-lifetime type, so the zero-filled storage holds a valid record.
    engine_state = static_cast<common_stuff*>(std::calloc(1, sizeof(common_stuff)));
    return engine_state != nullptr;
}

void release_engine_state() {
    if (!engine_state)
        return;
    engine_state->merge_lib.release();
    engine_state->design_lib.release();
    std::free(engine_state);
    engine_state = nullptr;
}

} // namespace engine
