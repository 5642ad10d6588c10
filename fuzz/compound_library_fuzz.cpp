// Coverage-guided fuzzing of the compound-library reader: any bytes, read as a library and as merged
// libraries, are loaded or refused with a reason, never beyond the library's tables.
#include "data_file_checks.h"

#include "init/engine_start.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = engine::initialise_engine();
    if (!started)
        std::abort();
    const std::string why = data_file_checks::check_library(data_file_checks::bytes_of(data, size));
    if (!why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::abort();
    }
    return 0;
}
