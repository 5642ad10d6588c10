// Coverage-guided fuzzing of the tagged-method-text reader: every input is read once in the general
// notation and once in the translator notation. Built only with ENABLE_FUZZING (clang, libFuzzer).
#include "init/engine_start.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "text/method_reader.h"
#include "text/scan_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    static const bool started = initialise_engine();
    if (!started)
        std::abort();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const bool translator : {false, true}) {
        engine_state->method_translate = translator;
        startup_complete = translator;
        scan_text = text;
        parse_input_string();
        // A rejected text always says where.
        if (!parse_status->text_valid && parse_status->error_pos <= 0)
            std::abort();
    }
    return 0;
}
