// Field readers over scan_text: real and integer numbers with bounds, words and quoted words.
// Every failure goes through set_parse_error, so a rejected field always leaves a position and token.
#include "text/field_readers.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "text/scan_text.h"

#include <cstddef>
#include <string>

namespace engine {
namespace {

// The field's characters as read: the first 80 are kept, the scan goes on regardless. A word keeps
// the rest of a character that its 80th byte begins, so that the token it becomes is cut before that
// character (utf8_prefix), not inside it.
struct field_token {
    std::string text;
    std::size_t keep = str80::capacity;
    void add(char c) {
        if (text.size() < keep)
            text.push_back(c);
    }
};

int text_length() {
    return static_cast<int>(scan_text.size());
}
char char_at(int position) {
    return scan_text[static_cast<std::size_t>(position - 1)];
}

bool is_quote(char c) {
    return c == '"' || c == '\'';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_real_char(char c) {
    return is_digit(c) || c == '-' || c == '.';
}

// The text ended before the field did (or the field would start behind it): the field fails at the
// position just behind the last character. The token is what was read of the field, or the text's
// last character when nothing was.
void end_of_text_error(const std::string& token) {
    parse_status->text_ended = true;
    if (token.empty() && !scan_text.empty())
        set_parse_error(text_length() + 1, std::string_view(scan_text).substr(scan_text.size() - 1));
    else
        set_parse_error(text_length() + 1, token);
}

// Reads the characters of a number field from behind `position`; `allowed` says which characters a
// number may hold, `ends_before_last` whether the field ends before the text's last character (the
// real field does, the integer field does not). Returns false after recording an error.
template <typename Allowed>
bool scan_number(field_token& token, int& position, char delimiter, char alt_delimiter, char& ended_by,
                 Allowed allowed, bool ends_before_last) {
    const int n = text_length();
    if (position < 0 || position + 1 >= n) { // no room for a field and its delimiter
        end_of_text_error(token.text);
        return false;
    }
    ++position;
    for (;;) {
        if (position > n) { // blanks ran to the end of the text
            position = n;
            end_of_text_error(token.text);
            return false;
        }
        const char c = char_at(position);
        token.add(c);
        ++position;
        if (c == ' ')
            continue; // blanks in front of the number are skipped
        if (!allowed(c)) {
            set_parse_error(position, token.text);
            return false;
        }
        if (position > n) {
            position = n;
            end_of_text_error(token.text);
            return false;
        }
        const char next = char_at(position);
        if (next == delimiter || next == alt_delimiter || next == ' ' ||
            (ends_before_last && position == n)) {
            ended_by = next;
            return true;
        }
    }
}

} // namespace

void set_parse_error(int position, std::string_view token) {
    parse_status->text_valid = false;
    parse_status->error_pos = position;
    parse_status->error_token = token;
}

void read_real_field(double& value, int& position, char delimiter, char alt_delimiter, char& last, double low,
                     double high) {
    field_token token;
    char ended_by = 0;
    if (!scan_number(token, position, delimiter, alt_delimiter, ended_by, is_real_char, true))
        return;
    last = ended_by;
    const auto number = parse_number(token.text);
    if (!number) { // "-", "1-2", "1.2.3", ".": allowed characters but no number
        set_parse_error(position, token.text);
        return;
    }
    value = *number;
    if (!(value >= low && value <= high))
        set_parse_error(position, token.text); // stored all the same
}

void read_integer_field(int& value, int& position, char delimiter, char alt_delimiter, char& last, int low,
                        int high) {
    field_token token;
    char ended_by = 0;
    if (!scan_number(token, position, delimiter, alt_delimiter, ended_by, is_digit, false))
        return;
    last = ended_by;
    const auto number = parse_number(token.text);
    if (!number) {
        set_parse_error(position, token.text);
        return;
    }
    value = round_int(*number);
    if (value < low || value > high)
        position = -1; // stored all the same; the caller must stop
}

namespace {

// Shared body of the two word readers. With `quotes_protect`, a delimiter between a quote and its
// partner does not end the word.
void read_word(str80& out, int& position, char delimiter, char alt_delimiter, bool quotes_protect) {
    const int n = text_length();
    field_token token{{}, str80::capacity + 3};
    int quotes = 0;
    if (position < 0) {
        end_of_text_error(token.text);
        out = token.text;
        return;
    }
    ++position;
    for (;;) {
        if (position > n) {
            position = n;
            end_of_text_error(token.text);
            break;
        }
        const char c = char_at(position);
        if (is_quote(c))
            ++quotes;
        else
            token.add(c);
        ++position;
        if (position > n) { // no delimiter before the end of the text
            position = n;
            end_of_text_error(token.text);
            break;
        }
        const char next = char_at(position);
        const bool open_quote = quotes_protect && quotes == 1;
        if ((next == delimiter || next == alt_delimiter) && !open_quote)
            break;
    }
    out = token.text;
}

} // namespace

void read_text_field(str80& token, int& position, char delimiter, char alt_delimiter) {
    read_word(token, position, delimiter, alt_delimiter, false);
}

void read_quoted_field(str80& token, int& position, char delimiter, char alt_delimiter) {
    read_word(token, position, delimiter, alt_delimiter, true);
}

} // namespace engine
