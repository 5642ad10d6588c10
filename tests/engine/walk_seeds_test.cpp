// The seeds a seeded walk takes from WALK_SEEDS (or SAVE_WALK_SEEDS): a first seed and a count, one
// seed, or a list; a text that is none of these walks nothing and says why.
#include "walk_seeds.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(WalkSeeds, TextsGiveTheirSeeds) {
    using seeds = std::vector<std::uint32_t>;
    struct row {
        const char* text;
        std::optional<seeds> expect;
        bool refused;
    };
    const row rows[] = {
        {"54175 3", seeds{54175, 54176, 54177}, false},
        {"  54175\t3\n", seeds{54175, 54176, 54177}, false},
        {"54177", seeds{54177}, false},
        {"54175 54176 54177", seeds{54175, 54176, 54177}, false},
        {"54176,54177", seeds{54176, 54177}, false},
        {"328, 1012, 1097", seeds{328, 1012, 1097}, false},
        {"9 5 1", seeds{9, 5, 1}, false}, // three numbers are a list, in its order
        {"0 1", seeds{0}, false},
        {"4294967295", seeds{4294967295u}, false},
        {"4294967294 2", seeds{4294967294u, 4294967295u}, false},
        {"", std::nullopt, false},    // not asked: the walk's own seeds
        {"   ", std::nullopt, false}, // the same
        {"54175 0", seeds{}, true},   // a count of none
        {"4294967295 2", seeds{}, true},
        {"4294967296", seeds{}, true},
        {"-1", seeds{}, true},
        {"1e3", seeds{}, true},
        {"seed 5", seeds{}, true},
        {",", seeds{}, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string("\"") + r.text + "\"");
        std::string refused;
        EXPECT_EQ(walk_seeds::parse(r.text, refused), r.expect);
        EXPECT_EQ(!refused.empty(), r.refused) << refused;
    }
}

// A run walks at most 100,000 seeds: a first and a count of more, as "0 4294967295" (which would
// hold 16 GiB of seeds), or a list of more, is refused and walks nothing.
TEST(WalkSeeds, ARunWalksAtMostAHundredThousandSeeds) {
    std::string list_of_100000, list_of_100001 = "7";
    for (int k = 0; k < 100000; ++k)
        list_of_100000 += "7 ";
    list_of_100001 += " " + list_of_100000;
    struct row {
        const char* name;
        std::string text;
        std::size_t count; // 0: refused
        std::uint32_t last;
    };
    const row rows[] = {
        {"100,000 from 0", "0 100000", 100000, 99999},
        {"100,000 up to the largest seed", "4294867296 100000", 100000, 4294967295u},
        {"100,001 from 0", "0 100001", 0, 0},
        {"every seed from 0", "0 4294967295", 0, 0},
        {"a list of 100,000", list_of_100000, 100000, 7},
        {"a list of 100,001", list_of_100001, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        std::string refused;
        const auto seeds = walk_seeds::parse(r.text, refused);
        ASSERT_TRUE(seeds.has_value());
        EXPECT_EQ(seeds->size(), r.count);
        EXPECT_EQ(refused.empty(), r.count > 0) << refused;
        if (r.count > 0)
            EXPECT_EQ(seeds->back(), r.last);
        else
            EXPECT_NE(refused.find("more than the 100000 a run walks"), std::string::npos) << refused;
    }
}

} // namespace
