// The method-text reader's walk over scan_text: skipping tags, taking element names and words, and
// reading bounded numbers, with one way to stop the reading wherever a step says so. Internal to the
// reader of the tagged method text.
#pragma once

#include "base/short_string.h"

#include <string>
#include <string_view>

namespace engine::method_text {

// Thrown to leave the reading at once; caught by parse_input_string and never beyond it.
struct reading_stopped {};

class reader_cursor {
public:
    int position = 0; // 1-based; on the delimiter that ended the last field

    // Skip to x (or y): a word up to the delimiter; the word is ignored.
    void skip_to(char x) { skip_to(x, x); }
    void skip_to(char x, char y);
    // Name to x (or y): the word up to the delimiter, used as an element name or word.
    std::string name_to(char x) { return name_to(x, x); }
    std::string name_to(char x, char y);
    // A word in which a delimiter between quotes belongs to the word.
    std::string quoted_to(char x, char y);

    // A real field between low and high; a value outside is stored and clears text_valid.
    void real(double& value, char x, char y, double low, double high);
    // A real field read into a scratch value.
    double real(char x, char y, double low, double high);
    // An integer field; a value outside low..high is an error that stops the reading.
    void integer(int& value, char x, char y, int low, int high);

    // The character behind the position, or '\0' behind the end of the text.
    char next_char() const;
    // The character at the position, or '\0' outside the text.
    char current_char() const;
    // The character that ended the last number field.
    char last = 0;

    // Stop when text_valid is clear at this point.
    void stop_if_invalid() const;
    // Record an error at the position with the token, then stop.
    [[noreturn]] void error_and_stop(std::string_view token) const;
    [[noreturn]] static void stop() { throw reading_stopped{}; }

private:
    void stop_at_end_of_text() const;
};

// An element name without the '<' that opens its tag: "<percent_b" and "percent_b" name the same.
std::string_view element_name(std::string_view token);

} // namespace engine::method_text
