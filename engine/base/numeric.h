// Numeric conventions of the engine: rounding to the nearest integer with halves to even,
// truncation, and the byte-fill value that some start values leave in Double arrays.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// A Double whose every byte is 1 (0x0101010101010101): 7.748604185489348e-304, not 1.0.
inline constexpr double byte_fill_double = std::bit_cast<double>(std::uint64_t{0x0101010101010101});

// Nearest integer, halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2.
// Adding and taking away 2^52 leaves the nearest integer, ties to even, in the default rounding mode;
// from 2^52 on every Double is an integer already (and infinities and NaN stay as they are).
inline double round_half_even(double x) {
    constexpr double two_52 = 4503599627370496.0;
    const double a = std::fabs(x);
    if (!(a < two_52))
        return x;
    return std::copysign((a + two_52) - two_52, x);
}

// Integer conversions that never overflow: NaN gives 0, values beyond the int range saturate.
inline long long saturate_to_int64(double x) {
    if (std::isnan(x))
        return 0;
    constexpr double lim = 9.2e18;
    if (x >= lim)
        return static_cast<long long>(lim);
    if (x <= -lim)
        return -static_cast<long long>(lim);
    return static_cast<long long>(x);
}
inline int saturate_to_int(double x) {
    if (std::isnan(x))
        return 0;
    if (x >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (x <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

// Round half to even, as an integer (saturating).
inline int round_int(double x) {
    return saturate_to_int(round_half_even(x));
}
inline long long round_int64(double x) {
    return saturate_to_int64(round_half_even(x));
}
// Truncation toward zero, as an integer (saturating).
inline int trunc_int(double x) {
    return saturate_to_int(std::trunc(x));
}
inline long long trunc_int64(double x) {
    return saturate_to_int64(std::trunc(x));
}

// Round half to even, then clamp into lo..hi: the safe way to turn a real into a table index.
inline int round_index(double x, int lo, int hi) {
    if (std::isnan(x))
        return lo;
    const double r = round_half_even(x);
    if (r < lo)
        return lo;
    if (r > hi)
        return hi;
    return static_cast<int>(r);
}
inline int trunc_index(double x, int lo, int hi) {
    if (std::isnan(x))
        return lo;
    const double r = std::trunc(x);
    if (r < lo)
        return lo;
    if (r > hi)
        return hi;
    return static_cast<int>(r);
}

} // namespace engine
