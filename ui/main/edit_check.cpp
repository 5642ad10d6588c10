// The check every numeric field of the window passes when it is left: a length in mm, a flow in
// mL/min, a temperature in °C... must read as a number within the field's bounds, else the field
// shows "ERR" in red for 550 ms, while the window goes on answering.
#include "main/edit_check.h"

#include "base/number_format.h"
#include "text/method_writer.h"

#include "main/phase.h"
#include "toolkit/edit.h"
#include "toolkit/palette.h"

#include <cmath>
#include <string>

namespace {

constexpr int err_display_ms = 550;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A comma between a digit and a group of exactly three digits ("1,000", "12,500.5") separates the
// thousands of a figure copied from a report: read as the decimal point it would make 1000 injections
// one, so it stays and the field check refuses the text. A figure never begins its thousands with a
// lone 0: "0,125" is the decimal comma.
bool groups_thousands(std::string_view text, std::size_t comma) {
    if (comma == 0 || !is_digit(text[comma - 1]))
        return false;
    const bool lone_zero = text[comma - 1] == '0' && (comma == 1 || !is_digit(text[comma - 2]));
    if (lone_zero)
        return false;
    std::size_t digits = 0;
    while (comma + 1 + digits < text.size() && is_digit(text[comma + 1 + digits]))
        ++digits;
    return digits == 3;
}

// A saved method writes a number in plain decimals of at most 80 characters, to 15 significant
// figures. A number other than 0 that it cannot write so (a magnitude below about 10^-64, such as
// 4.9e-324 or 1E-300, which it would write as 0 or cut short) is no figure a method can keep: the
// field refuses it rather than show a figure that the next save and load turn into another.
bool kept_by_a_save(double x) {
    if (x == 0)
        return true;
    const std::optional<double> saved = engine::parse_number(engine::method_text_number(x));
    const std::optional<double> figures = engine::parse_number(engine::format_plain(x));
    return saved && figures && *saved == *figures;
}

} // namespace

std::optional<double> read_edit_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt; // empty, blanks only, or a sign alone

    std::string int_digits;
    std::string frac_digits;
    while (i < text.size() && is_digit(text[i]))
        int_digits += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i]))
            frac_digits += text[i++];
    }
    std::string exponent;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            exponent += text[i++];
        const std::size_t first = i;
        while (i < text.size() && is_digit(text[i]))
            exponent += text[i++];
        if (i == first)
            return std::nullopt; // an exponent letter without digits
    }
    if (i != text.size())
        return std::nullopt; // anything left over, a blank included

    // Missing digits read as 0: ".", "-.", "e5". The figures are then read by the one reader that
    // every field stores its value with, so that the check passes the very value the field keeps;
    // beyond the largest Double it is an infinity, which no field takes.
    std::string plain =
        (int_digits.empty() ? "0" : int_digits) + "." + (frac_digits.empty() ? "0" : frac_digits);
    if (!exponent.empty())
        plain += "e" + exponent;
    const std::optional<double> value = engine::parse_number(plain);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return negative ? -*value : *value;
}

std::string typed_form(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i] == ',' && !groups_thousands(out, i))
            out[i] = '.';
    return out;
}

void TForm1::checkreal(toolkit::Edit& edbox, int& code, double low, double high) {
    // A pasted text that does not read as it stands is read as the same keys typed: the field then
    // shows what it holds.
    if (!read_edit_number(edbox.text().toStdString())) {
        const std::string typed = typed_form(edbox.text().toStdString());
        if (read_edit_number(typed))
            edbox.setText(QString::fromStdString(typed));
    }
    const std::string text = edbox.text().toStdString();
    const std::optional<double> value = read_edit_number(text);
    // Both limits are inclusive and compared as the window writes them: a value typed exactly on a
    // limit computed in floating point (the level time before + 0.01 min) is taken.
    if (value && kept_by_a_save(*value) && engine::as_shown(low) <= *value &&
        *value <= engine::as_shown(high)) {
        code = 0;
        return;
    }
    if (edbox.text().isEmpty()) {
        code = 1; // an emptied field is refused without a word
        return;
    }
    // "ERR" stays on the field for its time while the window goes on answering; the caller puts
    // the kept text back under it at once.
    edbox.flash(QStringLiteral("ERR"), palette::red, err_display_ms);
    code = 1;
    edbox.setFontColor(palette::black);
}
