// The seeds of the seeded walks. Every walk has seeds of its own; WALK_SEEDS, when it is set, walks
// others in their place, in every seeded walk, so that any seed can be walked alone or after others
// without a change to the code:
//   WALK_SEEDS="54175 3"            the count seeds from the first: 54175, 54176 and 54177;
//   WALK_SEEDS="54177"              that seed alone;
//   WALK_SEEDS="54175 54176 54177"  the seeds listed, in their order ("54176,54177" lists two: two
//                                   numbers apart by blanks alone are a first and a count).
// The save walks read SAVE_WALK_SEEDS the same way before WALK_SEEDS. A run walks at most 100,000
// seeds (most_seeds; a seed takes from a fraction of a second to seconds). A text that is none of
// these, or asks for more seeds, fails the test that reads it, which then walks nothing.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace walk_seeds {

// The most seeds one run walks: hours of walking already, and a count far beyond it would hold the
// seeds in gigabytes before the first was walked.
inline constexpr std::uint64_t most_seeds = 100000;

// The seeds a text asks for; nothing for a blank text; `refused` says why a text that asks for no
// seed was not understood.
inline std::optional<std::vector<std::uint32_t>> parse(std::string_view text, std::string& refused) {
    refused.clear();
    std::vector<std::uint64_t> numbers;
    bool comma = false;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ',' || std::isspace(c)) {
            comma = comma || c == ',';
            ++i;
            continue;
        }
        if (!std::isdigit(c)) {
            refused = "\"" + std::string(text) + "\" holds \"" + std::string(1, text[i]) + "\", no digit";
            return std::vector<std::uint32_t>{};
        }
        std::uint64_t n = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            n = 10 * n + static_cast<std::uint64_t>(text[i] - '0');
            if (n > std::numeric_limits<std::uint32_t>::max()) {
                refused = "\"" + std::string(text) + "\" holds a number beyond 4294967295";
                return std::vector<std::uint32_t>{};
            }
        }
        numbers.push_back(n);
    }
    if (numbers.empty()) {
        if (comma)
            refused = "\"" + std::string(text) + "\" lists no seed";
        return comma ? std::optional<std::vector<std::uint32_t>>{std::vector<std::uint32_t>{}} : std::nullopt;
    }
    std::vector<std::uint32_t> seeds;
    if (numbers.size() == 2 && !comma) {
        const std::uint64_t first = numbers[0], count = numbers[1];
        if (count > most_seeds) {
            refused = "\"" + std::string(text) + "\" asks for " + std::to_string(count) +
                      " seeds, more than the " + std::to_string(most_seeds) + " a run walks";
            return seeds;
        }
        if (count == 0 || first + count - 1 > std::numeric_limits<std::uint32_t>::max()) {
            refused = "\"" + std::string(text) + "\" asks for " + std::to_string(count) + " seeds from " +
                      std::to_string(first) + ", none or beyond 4294967295";
            return seeds;
        }
        for (std::uint64_t k = 0; k < count; ++k)
            seeds.push_back(static_cast<std::uint32_t>(first + k));
        return seeds;
    }
    if (numbers.size() > most_seeds) {
        refused = "lists " + std::to_string(numbers.size()) + " seeds, more than the " +
                  std::to_string(most_seeds) + " a run walks";
        return seeds;
    }
    for (const std::uint64_t n : numbers)
        seeds.push_back(static_cast<std::uint32_t>(n));
    return seeds;
}

// The seeds the variable asks for, or nothing when it is not set or blank. A text not understood
// fails the test and asks for no seed.
inline std::optional<std::vector<std::uint32_t>> asked(const char* variable = "WALK_SEEDS") {
    const char* text = std::getenv(variable);
    if (!text)
        return std::nullopt;
    std::string refused;
    auto seeds = parse(text, refused);
    if (!refused.empty())
        ADD_FAILURE() << variable << " " << refused
                      << ": give \"first count\", one seed, or a list of seeds (\"1 5 9\", \"1,5\")";
    return seeds;
}

// The seeds to walk: those WALK_SEEDS asks for, or else the walk's own.
inline std::vector<std::uint32_t> or_own(std::vector<std::uint32_t> own) {
    if (auto seeds = asked())
        return *seeds;
    return own;
}

} // namespace walk_seeds
