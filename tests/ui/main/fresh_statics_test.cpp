// The statics of a new process, put back between tests that run one after another in one process:
// every static the engine's and the window's headers declare is named by the reset, and the values
// that tests leave behind are put back to their start values.
#include "fresh_process_statics.h"

#include "develop/trial_simulation.h"
#include "lc/lc_simulation.h"
#include "lc/named_compounds.h"
#include "lc/translation_indicators.h"
#include "main/refresh_state.h"
#include "main/window_statics.h"
#include "results/result_statics.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/shared_statics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A static declared in a header that the reset does not name keeps, in the next test, what the test
// before left in it: the next test then passes or fails by the order the tests run in.
TEST(FreshProcess, EveryStaticOfTheHeadersIsPutBack) {
    namespace fs = std::filesystem;
    const fs::path source = SOURCE_DIR;
    const std::string reset = file_text(source / "engine/init/engine_start.cpp") +
                              file_text(source / "tests/ui/main/fresh_process_statics.h");
    ASSERT_FALSE(reset.empty());
    // "inline T name;" or "inline T name = v;", and "extern T name;", neither const nor a pointer.
    const std::regex inline_static(
        R"(^\s*inline\s+(?!constexpr\b|const\b)[^;=(]*?\s+([A-Za-z_]\w*)\s*(=[^;]*|\{[^;]*\})?;)");
    const std::regex extern_static(R"(^\s*extern\s+(?!const\b|"C")[^;=(*]*?\s+([A-Za-z_]\w*)\s*;)");
    int statics = 0;
    std::vector<std::string> missing;
    for (const char* folder : {"engine", "ui"})
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            if (entry.path().extension() != ".h")
                continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                line = line.substr(0, line.find("//"));
                std::smatch m;
                if (!std::regex_search(line, m, inline_static) && !std::regex_search(line, m, extern_static))
                    continue;
                ++statics;
                if (!std::regex_search(reset, std::regex("\\b" + m[1].str() + "\\b")))
                    missing.push_back(fs::relative(entry.path(), source).string() + ": " + m[1].str());
            }
        }
    EXPECT_GT(statics, 250) << "the headers' statics were not found";
    for (const std::string& name : missing)
        ADD_FAILURE() << "not put back between tests: " << name;
}

void not_the_simulation() {}

// Values a test leaves behind (a van Deemter compound chosen, a design point computed, a dwell nudge,
// the peaks of a translation ...), each read back after the reset.
TEST(FreshProcess, WhatATestLeavesBehindIsPutBack) {
    using namespace engine;
    ASSERT_TRUE(initialise_engine());
    struct row {
        const char* name;
        std::function<void()> leave;
        std::function<bool()> put_back;
    };
    const row rows[] = {
        {"van Deemter compound", [] { results::van_deemter_compound_2 = 3; },
         [] { return results::van_deemter_compound_2 == 0; }},
        {"result chart top", [] { results::chart1_top = 100; }, [] { return results::chart1_top == 352; }},
        {"left run slot", [] { refresh::left_run_slot = 7; }, [] { return refresh::left_run_slot == 1; }},
        {"design points ready", [] { window_state::design_points_ready[1] = true; },
         [] { return !window_state::design_points_ready[1]; }},
        {"dwell nudge", [] { dwell_shift_1 = 4; }, [] { return dwell_shift_1 == 0; }},
        {"critical pair shown", [] { critical_pair_rs_shown = 1.5; },
         [] { return critical_pair_rs_shown == 0; }},
        {"design result", [] { design_results[1][1][7] = 2.5; }, [] { return design_results[1][1][7] == 0; }},
        {"van Deemter curve", [] { van_deemter_curve_3[964800] = 1; },
         [] { return van_deemter_curve_3[964800] == 0; }},
        {"caption", [] { original_caption[54] = "Original 150 x 4.6"; },
         [] { return original_caption[54].empty(); }},
        {"undo entry", [] { undo_history[1][1] = "<input>"; }, [] { return undo_history[1][1].empty(); }},
        {"named compounds", [] { named_compounds.count = 2; }, [] { return named_compounds.count == 0; }},
        {"top level", [] { top_level = 5; }, [] { return top_level == 1; }},
        {"trial simulation", [] { developer_simulation = not_the_simulation; },
         [] { return developer_simulation == simulate_lc_chromatogram; }},
        {"trial count", [] { developer_trial_count = 12; }, [] { return developer_trial_count == 0; }},
    };
    for (const row& r : rows)
        r.leave();
    fresh_process::reset_statics();
    for (const row& r : rows)
        EXPECT_TRUE(r.put_back()) << r.name;
}

} // namespace
