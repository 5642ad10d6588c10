// Names cut to the bytes they are kept in: at a character's boundary, never inside the "µ" of "5 µm"
// or the "é" of "caféine", and as long as the width lets them be.
#include "base/character_cut.h"
#include "base/short_string.h"
#include "walk_seeds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

TEST(CharacterCut, ANameIsCutBetweenTwoCharacters) {
    const std::string p54(54, 'P');
    struct row {
        const char* name;
        std::string text;
        std::size_t width;
        std::string kept;
    } rows[] = {
        {"short enough", "Vantor C18", 55, "Vantor C18"},
        {"exactly the width", std::string(55, 'P'), 55, std::string(55, 'P')},
        {"ASCII cut at the width", std::string(60, 'P'), 55, std::string(55, 'P')},
        // 54 letters, then the two bytes of µ: the width ends inside it.
        {"micro sign across the width", p54 + "\xC2\xB5m C18", 55, p54},
        {"micro sign ending at the width", std::string(53, 'P') + "\xC2\xB5m", 55,
         std::string(53, 'P') + "\xC2\xB5"},
        {"three-byte characters", p54 + "\xC3\xA9\xC3\xA9\xC3\xA9", 55, p54},
        {"an en dash cut after its first byte", p54 + "\xE2\x80\x93", 55, p54},
        {"an en dash cut after its second byte", std::string(53, 'P') + "\xE2\x80\x93", 55,
         std::string(53, 'P')},
        {"a four-byte character cut after three", std::string(52, 'P') + "\xF0\x9F\xA7\xAA", 55,
         std::string(52, 'P')},
        {"a four-byte character that fits", std::string(51, 'P') + "\xF0\x9F\xA7\xAAx", 55,
         std::string(51, 'P') + "\xF0\x9F\xA7\xAA"},
        // The long phase of a lot: 60 bytes, cut after "lot 5" with the µ and Å whole.
        {"a phase of 60 bytes", "Biphenyl core-shell 2.6 \xC2\xB5m 100 \xC3\x85, 150 x 4.6 mm, lot 5512-B",
         55, "Biphenyl core-shell 2.6 \xC2\xB5m 100 \xC3\x85, 150 x 4.6 mm, lot 5"},
        // Bytes that form no character are cut at the width, as before.
        {"stray continuation bytes", std::string(53, 'P') + "\xB5\xB5\xB5\xB5\xB5", 55,
         std::string(53, 'P') + "\xB5\xB5"},
        {"nothing", "", 55, ""},
        {"no room", "\xC2\xB5", 1, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(engine::utf8_prefix(r.text, r.width), r.kept);
    }
    // The names the method keeps are cut the same way.
    EXPECT_EQ(engine::str55(p54 + "\xC2\xB5m C18").str(), p54);
    EXPECT_EQ(engine::str55(std::string(51, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9").str(),
              std::string(51, 'x') + "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(engine::str80(std::string(79, 'x') + "\xC2\xB5").str(), std::string(79, 'x'));
}

// Over many names of characters of one to four bytes, at every width: the kept start is the longest
// that ends between two characters.
TEST(CharacterCut, TheLongestWholeStartIsKeptOverASeededWalk) {
    const std::vector<std::string> characters = {"a",
                                                 " ",
                                                 "5",
                                                 "\xC2\xB5",
                                                 "\xC3\x85",
                                                 "\xC3\xA9",
                                                 "\xE2\x80\x93",
                                                 "\xE6\x97\xA5",
                                                 "\xF0\x9F\xA7\xAA"};
    for (const std::uint32_t seed : walk_seeds::or_own({1, 2, 3})) {
        std::mt19937 rng(seed);
        for (int n = 0; n < 300; ++n) {
            std::string name;
            std::vector<std::size_t> boundaries = {0};
            const int length = static_cast<int>(rng() % 40);
            for (int k = 0; k < length; ++k) {
                name += characters[rng() % characters.size()];
                boundaries.push_back(name.size());
            }
            for (std::size_t width = 0; width <= name.size() + 1; ++width) {
                std::size_t longest = 0;
                for (const std::size_t b : boundaries)
                    if (b <= width)
                        longest = b;
                ASSERT_EQ(engine::utf8_prefix(name, width), name.substr(0, longest))
                    << "seed " << seed << ", name " << n << ", width " << width;
            }
        }
    }
}
