// Number texts for the screen and the method texts: general, rounded and fixed forms.
// Decimal digits come from the C library's exact binary-to-decimal conversion ("C" formatting
// does not depend on the locale for %e and %f in this program: the locale is never changed).
#include "base/number_format.h"

#include "base/numeric.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

std::string non_finite_text(double x) {
    if (std::isnan(x)) return "Nan";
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
    std::snprintf(buf, sizeof buf, "%.14e", x); // "-d.dddddddddddddde+XX"
    decimal_digits d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    d.exponent = std::atoi(p + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

} // namespace

double as_shown(double x) {
    if (!std::isfinite(x)) return x;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    return std::strtod(buf, nullptr);
}

std::string format_general(double x) {
    if (!std::isfinite(x)) return non_finite_text(x);
    if (x == 0) return "0";
    const decimal_digits d = to_15_digits(x);
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < -5 || d.exponent >= 15) {
        out += d.digits[0];
        if (n > 1) {
            out += '.';
            out.append(d.digits, 1, std::string::npos);
        }
        out += 'E';
        out += std::to_string(d.exponent);
        return out;
    }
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

std::string format_rounded(double x, int n) {
    if (!std::isfinite(x)) return non_finite_text(x);
    const double scale = std::pow(10.0, n);
    return format_general(round_half_even(x * scale) / scale);
}

std::string format_fixed(double x, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    std::string body;
    if (!std::isfinite(x)) {
        body = non_finite_text(x);
    } else {
        // The exact decimal expansion of a Double has at most 1074 fractional digits, so printing
        // that many and rounding by hand gives halves away from zero on the true value.
        const int exact = 1100;
        std::vector<char> buf(static_cast<std::size_t>(exact + 340));
        std::snprintf(buf.data(), buf.size(), "%.*f", exact, std::fabs(x));
        std::string s(buf.data());
        const std::size_t point = s.find('.');
        std::string int_part = s.substr(0, point);
        std::string frac = s.substr(point + 1);
        const bool round_up = frac[static_cast<std::size_t>(decimals)] >= '5';
        std::string kept = int_part + frac.substr(0, static_cast<std::size_t>(decimals));
        if (round_up) {
            int i = static_cast<int>(kept.size()) - 1;
            while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
            if (i < 0)
                kept.insert(kept.begin(), '1');
            else
                ++kept[static_cast<std::size_t>(i)];
        }
        const std::size_t int_len = kept.size() - static_cast<std::size_t>(decimals);
        body = kept.substr(0, int_len);
        if (decimals > 0) body += "." + kept.substr(int_len);
        const bool is_zero = kept.find_first_not_of('0') == std::string::npos;
        if (x < 0 && !is_zero) body.insert(body.begin(), '-');
    }
    if (static_cast<int>(body.size()) < width)
        body.insert(body.begin(), static_cast<std::size_t>(width) - body.size(), ' ');
    return body;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::optional<double> parse_number(std::string_view text) {
    const std::string t = trimmed(text);
    if (t.empty()) return std::nullopt;
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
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
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        const std::size_t exp_start = j;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
        if (j == exp_start) return std::nullopt;
        i = j;
    }
    if (i != t.size()) return std::nullopt;
    // from_chars does not take a leading '+'.
    const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
    if (end != t.data() + t.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a Double: infinity or zero, keeping the sign.
        const double magnitude = std::strtod(begin, nullptr);
        return magnitude;
    }
    if (ec != std::errc()) return std::nullopt;
    return value;
}

} // namespace engine
