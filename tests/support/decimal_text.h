// A number a test states as text ("2.1"), read with the point whatever the C library's locale.
#pragma once

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <string_view>
#include <system_error>

inline double decimal_text(std::string_view text) {
    double value = std::nan("");
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << "not a number: " << text;
    return value;
}
