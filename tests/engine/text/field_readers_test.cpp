// Field readers of the method text: number fields with bounds, words and quoted words, the sticky
// valid flag, and the position and token of every recorded error.
#include "text/field_readers.h"

#include "text/scan_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

// A fresh work record for each test, with a valid text.
class FieldReaders : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = parse_status;
        record_ = std::make_unique<parse_status_record>();
        parse_status = record_.get();
        parse_status->text_valid = true;
    }
    void TearDown() override { parse_status = saved_; }

    std::unique_ptr<parse_status_record> record_;
    parse_status_record* saved_ = nullptr;
};

struct real_row {
    const char* text;
    int start;
    char delimiter, alt;
    double low, high;
    bool valid;    // text_valid afterwards
    double value;  // value afterwards (starts at -777)
    int position;  // position afterwards
    int error_pos; // 0: no error recorded
    const char* error_token;
};

constexpr real_row real_rows[] = {
    {"5.25<", 0, '<', '<', 0, 100, true, 5.25, 5, 0, ""},
    {"  12,3", 0, ',', ',', 0, 100, true, 12, 5, 0, ""},
    {"7 8<", 0, '<', '<', 0, 100, true, 7, 2, 0, ""},
    {"-0.5,", 0, ',', '<', -1, 1, true, -0.5, 5, 0, ""},
    {"<dv></dv>", 4, '<', '<', 0, 100, false, -777, 6, 6, "<"},       // empty element
    {"1e5<", 0, '<', '<', 0, 1e9, false, -777, 3, 3, "1e"},           // no exponent form
    {"1000.5<", 0, '<', '<', 0, 1000, false, 1000.5, 7, 7, "1000.5"}, // out of range, still stored
    {"12", 1, '<', '<', 0, 100, false, -777, 1, 3, "2"},              // would start on the last character
    {"12", 0, '<', '<', 0, 100, true, 1, 2, 0, ""},                   // the last character is never taken
    // Allowed characters that make no number: an error at the field's end, value untouched.
    {"-<", 0, '<', '<', -10, 10, false, -777, 2, 2, "-"},
    {"1-2<", 0, '<', '<', -10, 10, false, -777, 4, 4, "1-2"},
    {"1.2.3<", 0, '<', '<', -10, 10, false, -777, 6, 6, "1.2.3"},
    {".<", 0, '<', '<', -10, 10, false, -777, 2, 2, "."},
    // Blanks that run to the end of the text: the end of the text is a failed field.
    {"x   ", 1, '<', '<', 0, 10, false, -777, 4, 5, "   "},
    {"5", 0, '<', '<', 0, 10, false, -777, 0, 2, "5"},
    {"", 0, '<', '<', 0, 10, false, -777, 0, 1, ""},
    {"5<", -1, '<', '<', 0, 10, false, -777, -1, 3, "<"}, // never read from before the text
};

TEST_F(FieldReaders, RealFields) {
    for (const auto& r : real_rows) {
        SCOPED_TRACE(r.text);
        scan_text = r.text;
        parse_status->text_valid = true;
        parse_status->error_pos = 0;
        parse_status->error_token = "";
        double value = -777;
        int position = r.start;
        char last = '?';
        read_real_field(value, position, r.delimiter, r.alt, last, r.low, r.high);
        EXPECT_EQ(parse_status->text_valid, r.valid);
        EXPECT_DOUBLE_EQ(value, r.value);
        EXPECT_EQ(position, r.position);
        EXPECT_EQ(parse_status->error_pos, r.error_pos);
        EXPECT_EQ(parse_status->error_token.str(), r.error_token);
        if (r.valid) {
            EXPECT_EQ(last, scan_text[static_cast<std::size_t>(position - 1)]);
        }
    }
}

TEST_F(FieldReaders, LastCharacterIsTheDelimiter) {
    scan_text = "5.25<x";
    double value = 0;
    int position = 0;
    char last = '?';
    read_real_field(value, position, '<', '<', last, 0, 10);
    EXPECT_EQ(last, '<');
}

TEST_F(FieldReaders, EndOfTextStopsTheReading) {
    scan_text = "x  ";
    double value = 0;
    int position = 1;
    char last = '?';
    read_real_field(value, position, '<', '<', last, 0, 10);
    EXPECT_TRUE(parse_status->text_ended);
    EXPECT_LE(position, static_cast<int>(scan_text.size()));
}

struct integer_row {
    const char* text;
    int low, high;
    bool valid;
    int value; // starts at -777
    int position;
    int error_pos;
    const char* error_token;
};

constexpr integer_row integer_rows[] = {
    {"12<", 0, 100, true, 12, 3, 0, ""},        {"  7,", 0, 100, true, 7, 4, 0, ""},
    {"-3<", 0, 100, false, -777, 2, 2, "-"},    // no sign
    {"4.5<", 0, 100, false, -777, 3, 3, "4."},  // no point
    {"13<", 0, 12, true, 13, -1, 0, ""},        // out of range: position -1, flag untouched
    {"123", 0, 1000, false, -777, 3, 4, "123"}, // runs to the end of the text
};

TEST_F(FieldReaders, IntegerFields) {
    for (const auto& r : integer_rows) {
        SCOPED_TRACE(r.text);
        scan_text = r.text;
        parse_status->text_valid = true;
        parse_status->error_pos = 0;
        parse_status->error_token = "";
        int value = -777;
        int position = 0;
        char last = '?';
        read_integer_field(value, position, '<', ',', last, r.low, r.high);
        EXPECT_EQ(parse_status->text_valid, r.valid);
        EXPECT_EQ(value, r.value);
        EXPECT_EQ(position, r.position);
        EXPECT_EQ(parse_status->error_pos, r.error_pos);
        EXPECT_EQ(parse_status->error_token.str(), r.error_token);
    }
}

TEST_F(FieldReaders, ValidFlagIsSticky) {
    scan_text = "<a>x</a><b>5</b>";
    double value = 0;
    int position = 2; // on 'a': the next field starts at '>'
    char last = 0;
    read_real_field(value, position, '<', '<', last, 0, 10); // '>' is a character error
    EXPECT_FALSE(parse_status->text_valid);
    position = 11; // on the '>' of <b>
    read_real_field(value, position, '<', '<', last, 0, 10);
    EXPECT_DOUBLE_EQ(value, 5);
    EXPECT_FALSE(parse_status->text_valid); // a good field does not set it again
}

struct word_row {
    const char* text;
    int start;
    char delimiter, alt;
    bool quoted;
    const char* token;
    int position;
    bool valid;
};

constexpr word_row word_rows[] = {
    {"type=\"mt\" coltype", 5, '"', '"', false, "mt", 9, true},
    {"\"a, b\",c", 0, ',', ',', true, "a, b", 7, true},
    {"\"a, b\",c", 0, ',', ',', false, "a", 3, true}, // the plain reader ends at the first ','
    {"<x<", 0, '<', '<', false, "<x", 3, true},       // the first character is always taken
    {"'it''s'<", 0, '<', '<', false, "its", 8, true},
    {"abc", 0, '<', '<', false, "abc", 3, false},  // no delimiter before the end of the text
    {"\"a<b", 0, '<', '<', true, "a<b", 4, false}, // an open quote runs to the end
    {"ab", 2, '<', '<', false, "", 2, false},      // starts behind the text
};

TEST_F(FieldReaders, Words) {
    for (const auto& r : word_rows) {
        SCOPED_TRACE(r.text);
        scan_text = r.text;
        parse_status->text_valid = true;
        str80 token;
        token = "";
        int position = r.start;
        if (r.quoted)
            read_quoted_field(token, position, r.delimiter, r.alt);
        else
            read_text_field(token, position, r.delimiter, r.alt);
        EXPECT_EQ(token.str(), r.token);
        EXPECT_EQ(position, r.position);
        EXPECT_EQ(parse_status->text_valid, r.valid);
        if (!r.valid) {
            EXPECT_TRUE(parse_status->text_ended);
            EXPECT_EQ(parse_status->error_pos, static_cast<int>(scan_text.size()) + 1);
        }
    }
}

TEST_F(FieldReaders, LongTokensKeepTheirFirst80Characters) {
    scan_text = std::string(100, 'x') + "<" + std::string(90, '7') + "<";
    str80 token;
    int position = 0;
    read_text_field(token, position, '<', '<');
    EXPECT_EQ(token.str(), std::string(80, 'x'));
    EXPECT_EQ(position, 101);
    // A 90-digit number is converted from its first 80 digits.
    double value = 0;
    char last = 0;
    read_real_field(value, position, '<', '<', last, 0, 1e100);
    EXPECT_EQ(position, 192);
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_NEAR(value, 7.77777777777777e79, 1e66);
}

// A name whose 80th byte begins a character keeps its first 79: the token is cut before the "µ", not
// inside it; one that ends at its 80th byte keeps it whole.
TEST_F(FieldReaders, ALongNameIsCutBetweenTwoCharacters) {
    struct row {
        std::string name, token;
    } rows[] = {{std::string(79, 'x') + "\xC2\xB5m", std::string(79, 'x')},
                {std::string(78, 'x') + "\xC2\xB5m", std::string(78, 'x') + "\xC2\xB5"},
                {std::string(78, 'x') + "\xE2\x80\x93", std::string(78, 'x')}};
    for (const row& r : rows) {
        scan_text = "phase=\"" + r.name + "\">";
        str80 token;
        int position = 6;
        read_text_field(token, position, '"', '"');
        EXPECT_EQ(token.str(), r.token);
        EXPECT_EQ(position, static_cast<int>(r.name.size()) + 8);
    }
}

TEST_F(FieldReaders, ParseErrorCutsTheTokenTo80Characters) {
    set_parse_error(42, std::string(120, 'q'));
    EXPECT_FALSE(parse_status->text_valid);
    EXPECT_EQ(parse_status->error_pos, 42);
    EXPECT_EQ(parse_status->error_token.str(), std::string(80, 'q'));
}

} // namespace
} // namespace engine
