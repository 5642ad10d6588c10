// Shorter texts of a figure for a field too narrow to show all its decimals: fewer decimals, then the
// exponent form, never a text that loses the figure's leading digits.
#include "base/shorter_figures.h"

#include "base/number_format.h"
#include "base/numeric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

std::vector<std::string> shorter_figures(double x, int decimals) {
    std::vector<std::string> out;
    if (!std::isfinite(x) || x == 0)
        return out;
    const auto add = [&out](std::string text) {
        if (std::find(out.begin(), out.end(), text) == out.end())
            out.push_back(std::move(text));
    };
    // One decimal fewer at a time, while the rounded value keeps two significant digits.
    for (int k = decimals - 1; k >= 0; --k) {
        const double scale = std::pow(10.0, k);
        const double r = round_half_even(x * scale) / scale;
        if (std::fabs(r) < 10 / scale)
            break;
        add(format_general(r));
    }
    // The exponent form: "d.dddE±n", its mantissa correctly rounded, trailing zeros dropped.
    for (int k = 3; k >= 0; --k) {
        char buf[64];
        const auto written = std::to_chars(buf, buf + sizeof buf - 1, x, std::chars_format::scientific, k);
        const std::string_view text(buf, static_cast<std::size_t>(written.ptr - buf));
        const std::size_t e = text.find('e');
        std::string mantissa(text.substr(0, e));
        if (mantissa.find('.') != std::string::npos) {
            while (mantissa.back() == '0')
                mantissa.pop_back();
            if (mantissa.back() == '.')
                mantissa.pop_back();
        }
        int exponent = 0;
        const std::string_view exp_text = text.substr(e + 1);
        std::from_chars(exp_text.data() + (exp_text.front() == '+' ? 1 : 0),
                        exp_text.data() + exp_text.size(), exponent);
        add(mantissa + "E" + std::to_string(exponent));
    }
    return out;
}

} // namespace engine
