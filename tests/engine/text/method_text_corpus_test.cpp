// Replays the fuzzing corpus of the method-text reader (fuzz/corpus/method_text) in both notations:
// no text crashes the reader or reaches outside an array, and every refused text says where.
#include "method_text_fixture.h"

#include "text/method_reader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

TEST_F(MethodText, FuzzCorpusReplays) {
    const std::filesystem::path corpus =
        std::filesystem::path(SOURCE_DIR) / "fuzz" / "corpus" / "method_text";
    ASSERT_TRUE(std::filesystem::is_directory(corpus));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const bool translator : {false, true}) {
            SCOPED_TRACE(entry.path().filename().string() + (translator ? " translator" : " general"));
            engine_state->method_translate = translator;
            startup_complete = translator;
            parse_status->error_token = "";
            scan_text = text;
            parse_input_string();
            if (!parse_status->text_valid) {
                EXPECT_GT(parse_status->error_pos, 0);
                EXPECT_LE(parse_status->error_pos, static_cast<int>(text.size()) + 1);
                if (!text.empty()) {
                    EXPECT_FALSE(parse_status->error_token.empty());
                }
            }
        }
    }
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace engine
