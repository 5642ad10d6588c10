// Coverage-guided fuzzing of the rich-text reader of the glossary: any bytes give paragraphs as the
// window shows them.
#include "data_file_checks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string why = data_file_checks::check_rtf(data_file_checks::bytes_of(data, size));
    if (!why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::abort();
    }
    return 0;
}
