// Number texts for the screen and the method texts: general, rounded and fixed forms.
// Decimal digits come from std::to_chars, whose conversions are exact and never depend on the locale.
#include "base/number_format.h"

#include "base/numeric.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace engine {
namespace {

std::string non_finite_text(double x) {
    if (std::isnan(x))
        return "Nan";
    return x > 0 ? "+Inf" : "-Inf";
}

// Digits and decimal exponent of x rounded to 15 significant digits: x = 0.d1d2...d15 * 10^(exp+1).
struct decimal_digits {
    bool negative = false;
    std::string digits; // without trailing zeros, at least one digit
    int exponent = 0;   // power of ten of the first digit
};

decimal_digits to_15_digits(double x) {
    char buf[64];
    // "-d.dddddddddddddde+XX", as printf's %.14e writes it: correctly rounded, ties to even.
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, x, std::chars_format::scientific, 14);
    *written.ptr = '\0';
    decimal_digits d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            d.digits.push_back(*p);
    ++p; // the 'e'
    if (*p == '+')
        ++p; // from_chars takes a minus sign only
    std::from_chars(p, buf + sizeof buf, d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Number of decimals in the exact decimal expansion of a finite Double: as many as it has binary
// digits after the point (each halving adds one decimal), none for an integer.
int exact_decimals(double magnitude) {
    if (magnitude == 0)
        return 0;
    int exponent = 0;
    const double mantissa = std::frexp(magnitude, &exponent); // magnitude = mantissa * 2^exponent
    // The 53-bit integer significand; its trailing zero bits are not digits after the point.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int fraction_bits = 53 - exponent - std::countr_zero(significand);
    return std::max(fraction_bits, 0);
}

// x with `decimals` decimals, halves of the exact decimal expansion rounded away from zero, no minus
// sign when it rounds to zero. A conversion to three more decimals is correctly rounded, so it lies
// within half a unit of its last decimal of the true value; unless its extra decimals read exactly
// 5000, no halfway point of the kept decimals lies between the two, and rounding the conversion
// rounds the true value (carries included). A 5000 is settled on the exact expansion, which has at
// most 1074 decimals.
std::string fixed_digits(double x, int decimals) {
    constexpr int guard_decimals = 3;
    const double magnitude = std::fabs(x);
    const auto kept_decimals = static_cast<std::size_t>(decimals);
    // |x| with `precision` decimals, correctly rounded (exactly, when the expansion has no more);
    // 309 integer digits at most.
    char short_text[400];
    std::vector<char> long_text;
    const auto conversion = [&](int precision) {
        const std::size_t room = static_cast<std::size_t>(precision) + 320;
        char* out = short_text;
        if (room > sizeof short_text) {
            long_text.resize(room);
            out = long_text.data();
        }
        const auto written = std::to_chars(out, out + room, magnitude, std::chars_format::fixed, precision);
        return std::string_view(out, static_cast<std::size_t>(written.ptr - out));
    };
    std::string_view s = conversion(decimals + 1 + guard_decimals);
    std::size_t first_dropped = s.find('.') + 1 + kept_decimals;
    if (s[first_dropped] == '5' && s.find_first_not_of('0', first_dropped + 1) == std::string_view::npos) {
        s = conversion(std::max(exact_decimals(magnitude), decimals + 1));
        first_dropped = s.find('.') + 1 + kept_decimals;
    }
    // The kept digits without the point, then the rounding on the first dropped decimal.
    const std::size_t point = first_dropped - 1 - kept_decimals;
    std::string body;
    body.reserve(point + kept_decimals + 3);
    body.append(s.substr(0, point));
    body.append(s.substr(point + 1, kept_decimals));
    if (s[first_dropped] >= '5') {
        std::size_t i = body.size();
        while (i > 0 && body[i - 1] == '9')
            body[--i] = '0';
        if (i == 0)
            body.insert(body.begin(), '1');
        else
            ++body[i - 1];
    }
    const bool is_zero = body.find_first_not_of('0') == std::string::npos;
    if (decimals > 0)
        body.insert(body.size() - kept_decimals, 1, '.');
    if (x < 0 && !is_zero)
        body.insert(body.begin(), '-');
    return body;
}

// A well-formed number text too large or too small for a Double: infinity or zero with its sign.
// Which of the two follows from the power of ten of its first non-zero digit: far above zero for
// an overflow, far below it for an underflow (a mantissa of zeros is never out of range). The figures
// move that power by less than the text's length, so an exponent is counted only that far beyond
// it: "1e9223372036854775807" is as far above as "1e99999999999999999999", and no sum can overflow.
double out_of_range_value(std::string_view t) {
    const bool negative = t.front() == '-';
    std::size_t i = (t.front() == '+' || t.front() == '-') ? 1 : 0;
    long long integer_digits = 0; // before the point
    long long first_nonzero = 0;  // index of the first non-zero digit among all digits
    long long index = 0;
    bool point = false;
    bool found = false;
    for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
        if (t[i] == '.') {
            point = true;
            continue;
        }
        if (!point)
            ++integer_digits;
        if (!found && t[i] != '0') {
            found = true;
            first_nonzero = index;
        }
        ++index;
    }
    if (!found)
        return negative ? -0.0 : 0.0;
    const long long far = static_cast<long long>(t.size()) + 1000; // beyond any power the figures give
    long long exponent = 0;
    if (i < t.size()) {
        ++i; // the 'e'
        const bool exponent_negative = t[i] == '-';
        if (t[i] == '+' || t[i] == '-')
            ++i;
        for (; i < t.size(); ++i)
            exponent = std::min(exponent * 10 + (t[i] - '0'), far);
        if (exponent_negative)
            exponent = -exponent;
    }
    const long long power = integer_digits - 1 - first_nonzero + exponent;
    const double magnitude = power >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

// The digits in plain decimals: leading zeros behind the point for a magnitude below 1, zeros
// before the point for digits that end above the units.
std::string plain_text(const decimal_digits& d) {
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
        return out;
    }
    const int int_digits = d.exponent + 1;
    if (n <= int_digits) {
        out += d.digits;
        out.append(static_cast<std::size_t>(int_digits - n), '0');
    } else {
        out.append(d.digits, 0, static_cast<std::size_t>(int_digits));
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(int_digits), std::string::npos);
    }
    return out;
}

} // namespace

double as_shown(double x) {
    if (!std::isfinite(x))
        return x;
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    double back = x;
    std::from_chars(buf, written.ptr, back);
    return back;
}

std::string format_general(double x) {
    if (!std::isfinite(x))
        return non_finite_text(x);
    if (x == 0)
        return "0";
    const decimal_digits d = to_15_digits(x);
    if (d.exponent >= -5 && d.exponent < 15)
        return plain_text(d);
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += '.';
        out.append(d.digits, 1, std::string::npos);
    }
    out += 'E';
    out += std::to_string(d.exponent);
    return out;
}

std::string format_plain(double x) {
    if (!std::isfinite(x))
        return non_finite_text(x);
    if (x == 0)
        return "0";
    return plain_text(to_15_digits(x));
}

std::string format_rounded(double x, int n) {
    if (!std::isfinite(x))
        return non_finite_text(x);
    const double scale = std::pow(10.0, n);
    return format_general(round_half_even(x * scale) / scale);
}

std::string format_fixed(double x, int width, int decimals) {
    if (decimals < 0)
        decimals = 0;
    std::string body = std::isfinite(x) ? fixed_digits(x, decimals) : non_finite_text(x);
    if (static_cast<int>(body.size()) < width)
        body.insert(body.begin(), static_cast<std::size_t>(width) - body.size(), ' ');
    return body;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string trimmed_line(std::string_view text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::optional<double> parse_number(std::string_view text) {
    const std::string t = trimmed(text);
    if (t.empty())
        return std::nullopt;
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-')
        ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        const std::size_t exp_start = j;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9')
            ++j;
        if (j == exp_start)
            return std::nullopt;
        i = j;
    }
    if (i != t.size())
        return std::nullopt;
    // from_chars does not take a leading '+'.
    const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
    if (end != t.data() + t.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) // too large or too small for a Double
        return out_of_range_value(t);
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

} // namespace engine
