// Coverage-guided fuzzing of the saved-translations and default-method files: whatever a file holds,
// a list that is read, written and read again gives back the same translations.
#include "data_file_checks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string why = data_file_checks::check_saved_files(data_file_checks::bytes_of(data, size));
    if (!why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::abort();
    }
    return 0;
}
