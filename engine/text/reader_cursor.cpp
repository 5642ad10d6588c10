// The method-text reader's walk over scan_text, built on the field readers. Every field that meets
// the end of the text stops the reading: a cut-off text is never taken as read.
#include "text/reader_cursor.h"

#include "text/field_readers.h"
#include "text/scan_text.h"

#include <cstddef>

namespace engine::method_text {

void reader_cursor::stop_at_end_of_text() const {
    if (parse_status->text_ended)
        stop();
}

void reader_cursor::skip_to(char x, char y) {
    str80 token;
    read_text_field(token, position, x, y);
    stop_at_end_of_text();
}

std::string reader_cursor::name_to(char x, char y) {
    str80 token;
    read_text_field(token, position, x, y);
    stop_at_end_of_text();
    return token.str();
}

std::string reader_cursor::quoted_to(char x, char y) {
    str80 token;
    read_quoted_field(token, position, x, y);
    stop_at_end_of_text();
    return token.str();
}

void reader_cursor::real(double& value, char x, char y, double low, double high) {
    read_real_field(value, position, x, y, last, low, high);
    stop_at_end_of_text();
}

double reader_cursor::real(char x, char y, double low, double high) {
    double value = 0;
    real(value, x, y, low, high);
    return value;
}

void reader_cursor::integer(int& value, char x, char y, int low, int high) {
    const int start = position;
    read_integer_field(value, position, x, y, last, low, high);
    stop_at_end_of_text();
    if (position == -1) {
        // Out of range: the count or index cannot be used, and the reading cannot go on from here.
        // The error stands on the character that ended the number.
        const std::string_view text = scan_text;
        const auto n = static_cast<int>(text.size());
        int end = start + 1;
        while (end <= n && text[static_cast<std::size_t>(end - 1)] == ' ')
            ++end;
        while (end <= n && text[static_cast<std::size_t>(end - 1)] >= '0' &&
               text[static_cast<std::size_t>(end - 1)] <= '9')
            ++end;
        position = end <= n ? end : n;
        const std::string_view field =
            text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - 1 - start));
        error_and_stop(field);
    }
}

char reader_cursor::next_char() const {
    if (position < 0 || position >= static_cast<int>(scan_text.size()))
        return '\0';
    return scan_text[static_cast<std::size_t>(position)];
}

char reader_cursor::current_char() const {
    if (position < 1 || position > static_cast<int>(scan_text.size()))
        return '\0';
    return scan_text[static_cast<std::size_t>(position - 1)];
}

void reader_cursor::stop_if_invalid() const {
    if (!parse_status->text_valid)
        stop();
}

void reader_cursor::error_and_stop(std::string_view token) const {
    // A word made only of quotes reads as empty: the error then names the character it stopped on.
    if (token.empty() && current_char() != '\0')
        token = std::string_view(scan_text).substr(static_cast<std::size_t>(position - 1), 1);
    set_parse_error(position, token);
    stop();
}

std::string_view element_name(std::string_view token) {
    if (!token.empty() && token.front() == '<')
        token.remove_prefix(1);
    return token;
}

} // namespace engine::method_text
