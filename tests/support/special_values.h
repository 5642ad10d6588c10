// The values that are no number and the infinities a test feeds to a reader, a format or a
// calculation, written once for every test.
#pragma once

#include <limits>

namespace special_values {
inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double inf = std::numeric_limits<double>::infinity();
} // namespace special_values
