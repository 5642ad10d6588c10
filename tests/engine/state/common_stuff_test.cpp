// The engine state record: it is obtained zero-filled in one piece, holds every field in the shape the
// engine indexes it with, and gives its storage back on reset.
#include "state/common_stuff.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace engine {
namespace {

// Bytes that the 406 fields hold between them (the LC retention model tables alone 308,059,200).
constexpr std::size_t field_bytes = 315'600'205;

template <typename A> using inner_t = std::remove_reference_t<decltype(std::declval<A&>()[A::lo])>;

// Outer and inner index ranges of the per-slot tables that are easiest to get wrong.
static_assert(decltype(common_stuff::ret_comp)::lo == 1 && decltype(common_stuff::ret_comp)::hi == 54);
static_assert(inner_t<decltype(common_stuff::ret_comp)>::lo == 0);  // entry 0: hold-up peak
static_assert(inner_t<decltype(common_stuff::comp_name)>::lo == 1); // names have no entry 0
static_assert(inner_t<decltype(common_stuff::ak)>::hi == 300);
static_assert(inner_t<decltype(common_stuff::lc_plates)>::hi == 16); // levels
static_assert(inner_t<inner_t<decltype(common_stuff::mlnk)>>::hi == 11);
static_assert(inner_t<decltype(common_stuff::pa_name)>::hi == 8 &&
              inner_t<decltype(common_stuff::pa_level)>::hi == 4);
static_assert(decltype(common_stuff::dead_aa)::hi == 11 &&
              inner_t<decltype(common_stuff::dead_aa)>::hi == 32);
static_assert(decltype(common_stuff::aaa)::hi == 1876);

TEST(CommonStuff, RecordHoldsEveryFieldWithLittlePadding) {
    EXPECT_GE(sizeof(common_stuff), field_bytes);
    EXPECT_LE(sizeof(common_stuff), field_bytes + 12 * 8);
}

TEST(CommonStuff, AllocatesZeroFilledAndReleases) {
    ASSERT_TRUE(allocate_engine_state());
    ASSERT_NE(engine_state, nullptr);
    common_stuff* first = engine_state;
    EXPECT_TRUE(allocate_engine_state()); // a second request keeps the record
    EXPECT_EQ(engine_state, first);

    common_stuff& s = *engine_state;
    EXPECT_EQ(s.comp_no[54], 0);
    EXPECT_EQ(s.ret_comp[54][300], 0.0);
    EXPECT_TRUE(s.comp_name[1][1].empty());
    EXPECT_FALSE(s.lib_active);
    EXPECT_EQ(s.mmlnk[54][54][11][300], 0.0);
    EXPECT_TRUE(s.merge_lib.empty());
    EXPECT_TRUE(s.design_lib.empty());

    s.merge_lib = std::string(300, 'm'); // longer than any short text
    s.design_lib = "design";
    EXPECT_EQ(s.merge_lib.size(), 300u);
    EXPECT_EQ(s.design_lib, "design");
    s.design_lib = "";
    EXPECT_TRUE(s.design_lib.empty());

    release_engine_state(); // frees the texts too: the sanitizer run sees no leak
    EXPECT_EQ(engine_state, nullptr);
    release_engine_state(); // releasing twice is harmless
}

TEST(CommonStuff, ShortTextFieldsCutToTheirCapacity) {
    ASSERT_TRUE(allocate_engine_state());
    engine_state->comp_name[2][300] = std::string(60, 'x');
    engine_state->testa = std::string(90, 'y');
    EXPECT_EQ(engine_state->comp_name[2][300].size(), 55u);
    EXPECT_EQ(engine_state->testa.size(), 80u);
    release_engine_state();
}

} // namespace
} // namespace engine
