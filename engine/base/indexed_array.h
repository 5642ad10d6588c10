// Fixed arrays indexed the way chromatographers count: column slots 1..54, compounds 0..300,
// program levels 1..16. Nestable (an array over slots of arrays over compounds) and plain data,
// so the state record can live in zero-filled memory and be copied byte for byte.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace engine {

[[noreturn]] inline void index_out_of_range(long index, long lo, long hi) {
    std::fprintf(stderr, "engine: index %ld outside %ld..%ld\n", index, lo, hi);
    std::abort();
}

// An array over the indexes Lo..Hi inclusive. Index checks are compiled in for debug and
// sanitizer builds (ENGINE_INDEX_CHECKS) and cost nothing in release builds.
template <typename T, int Lo, int Hi> struct indexed_array {
    static_assert(Hi >= Lo, "empty index range");
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    static constexpr std::size_t count = static_cast<std::size_t>(Hi - Lo + 1);

    T items[count];

    constexpr T& operator[](int i) {
#ifdef ENGINE_INDEX_CHECKS
        if (i < Lo || i > Hi)
            index_out_of_range(i, Lo, Hi);
#endif
        return items[i - Lo];
    }
    constexpr const T& operator[](int i) const {
#ifdef ENGINE_INDEX_CHECKS
        if (i < Lo || i > Hi)
            index_out_of_range(i, Lo, Hi);
#endif
        return items[i - Lo];
    }

    // True when i is a valid index of this array.
    static constexpr bool contains(long i) {
        return i >= Lo && i <= Hi;
    }
    static constexpr std::size_t size() {
        return count;
    }

    constexpr T* begin() {
        return items;
    }
    constexpr T* end() {
        return items + count;
    }
    constexpr const T* begin() const {
        return items;
    }
    constexpr const T* end() const {
        return items + count;
    }

    constexpr void fill(const T& value) {
        for (auto& item : items)
            item = value;
    }

    friend bool operator==(const indexed_array&, const indexed_array&) = default;
};

// The common shapes of the engine.
constexpr int max_slots = 54;
constexpr int max_compounds = 300;
constexpr int max_levels = 16;

template <typename T> using per_slot = indexed_array<T, 1, max_slots>;
template <typename T>
using per_compound0 = indexed_array<T, 0, max_compounds>; // entry 0: the unretained (hold-up) peak
template <typename T> using per_compound = indexed_array<T, 1, max_compounds>;
template <typename T> using per_level = indexed_array<T, 1, max_levels>;

using max_comp_reals = per_compound0<double>;
using max_comp_integer = per_compound0<int>;

static_assert(std::is_trivially_copyable_v<indexed_array<double, 1, 3>>);
static_assert(std::is_trivially_copyable_v<per_slot<max_comp_reals>>);

} // namespace engine
