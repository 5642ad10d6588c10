// The field check: which texts read as numbers, the bounds (inclusive), and the red "ERR" shown for
// 550 ms on a refused non-empty text, after which the field's text colour is black.
#include "base/number_format.h"
#include "main/edit_check.h"
#include "main/phase.h"
#include "toolkit/busywait.h"
#include "toolkit/edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <random>
#include <string>

namespace {

struct read_row {
    const char* text;
    std::optional<double> value;
};

// clang-format off
const read_row read_rows[] = {
    {"5", 5},      {"  5", 5},       {"+5", 5},     {"-2.5", -2.5}, {"5.", 5},     {".5", 0.5}, {"1e2", 100},
    {"1E+2", 100}, {"2.5e-1", 0.25}, {".", 0},      {"-.", -0.0},   {"e5", 0},     {"", {}},    {"   ", {}},
    {"+", {}},     {"-", {}},        {"1,5", {}},   {"5 ", {}},     {"1.2.3", {}}, {"1e", {}},  {"1e+", {}},
    {"ERR", {}},   {"0x10", {}},     {"1e400", {}}, {"1e-400", 0},  {"12a", {}},
    // Exponents too long for any integer: far beyond a Double (refused) or far below it (zero).
    {"1e99999999999999999999", {}}, {"1e+99999999999999999999", {}}, {"1e-99999999999999999999", 0},
    {"0.000001e99999999999999999999", {}}, {"100000e-99999999999999999999", 0},
};
// clang-format on

class EditCheck : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = toolkit::setBusyWaitHook([this](int ms) {
            waits.push_back(ms);
            text_during_wait = edit.shownText();
            colour_during_wait = edit.shownColour();
        });
    }
    void TearDown() override { toolkit::setBusyWaitHook(old_); }

    TForm1 window;
    toolkit::Edit edit;
    std::vector<int> waits;
    QString text_during_wait;
    int colour_during_wait = -1;

private:
    toolkit::BusyWaitHook old_;
};

} // namespace

TEST(EditNumber, TextsThatReadAndTextsThatDoNot) {
    for (const auto& r : read_rows) {
        SCOPED_TRACE(r.text);
        const auto value = read_edit_number(r.text);
        ASSERT_EQ(value.has_value(), r.value.has_value());
        if (value) {
            EXPECT_EQ(*value, *r.value);
            EXPECT_EQ(std::signbit(*value), std::signbit(*r.value));
        }
    }
}

// A number reads the same whether its figures are written out in full or carry an exponent: one
// below the smallest magnitude a Double holds (about 2.5e-324, half the smallest, 4.9e-324) reads as
// 0, one beyond the largest (1.7976931348623157e308, up to half a step above it) is refused. Written
// out, 1e-324 is "0." with 323 zeros and a 1; 1e308 is a 1 with 308 zeros. An exponent at the edge of
// a 64-bit integer (9223372036854775807, -9223372036854775808) or past it cannot be written out: its
// row gives the exponent form alone, which reads as its figures and exponent stand.
TEST(EditNumber, ANumberReadsAlikeWrittenOutOrWithAnExponent) {
    const auto zeros = [](int n) { return std::string(static_cast<std::size_t>(n), '0'); };
    struct row {
        std::string written_out;
        const char* exponent_form;
        std::optional<double> value;
    };
    const row rows[] = {
        // below the smallest: 0, with the sign given
        {"0." + zeros(323) + "1", "1e-324", 0},
        {"0." + zeros(323) + "24", "2.4e-324", 0},
        {"0." + zeros(400) + "1", "1e-401", 0},
        {"-0." + zeros(323) + "1", "-1e-324", -0.0},
        {"0.0" + zeros(323) + "1", "0.01e-323", 0},
        // the smallest a Double holds, and tiny numbers above it, read as they are
        {"0." + zeros(323) + "49", "4.9e-324", 4.9e-324},
        {"0." + zeros(323) + "3", "3e-324", 4.9e-324},
        {"0." + zeros(299) + "1", "1e-300", 1e-300},
        {"-0." + zeros(299) + "1", "-1E-300", -1e-300},
        // ordinary numbers
        {"0.25", "2.5e-1", 0.25},
        {"-2.5", "-25e-1", -2.5},
        {"1000", "1E+3", 1000},
        // the largest a Double holds, 1e308, and just beyond the largest
        {"17976931348623157" + zeros(292), "1.7976931348623157e308", 1.7976931348623157e308},
        {"1" + zeros(308), "1e308", 1e308},
        {"17976931348623159" + zeros(292), "1.7976931348623159e308", {}},
        {"-17976931348623159" + zeros(292), "-1.7976931348623159e308", {}},
        {"1" + zeros(309), "1e309", {}},
        {"1" + zeros(400) + "." + zeros(500) + "1", "1e400", {}},
        // exponents at the edges of a 64-bit integer, with figures before and after the point: far
        // beyond the largest, or far below the smallest
        {"", "1e9223372036854775807", {}},
        {"", "1e+9223372036854775807", {}},
        {"", "10e9223372036854775806", {}},
        {"", "100e9223372036854775806", {}},
        {"", "0.001e9223372036854775807", {}},
        {"", "-1e9223372036854775807", {}},
        {"", "1e9223372036854775808", {}},
        {"", "1e18446744073709551616", {}},
        {"", "1e-9223372036854775807", 0},
        {"", "1e-9223372036854775808", 0},
        {"", "0.001e-9223372036854775807", 0},
        {"", "0.01e-9223372036854775808", 0},
        {"", "1000e-9223372036854775808", 0},
        {"", "-0.01e-9223372036854775808", -0.0},
        {"", "1e-9223372036854775809", 0},
        // a mantissa of zeros is 0 with any exponent
        {"", "0e9223372036854775807", 0},
        {"", "0.000e-9223372036854775808", 0},
    };
    for (const auto& r : rows) {
        for (const std::string& text : {r.written_out, std::string(r.exponent_form)}) {
            if (text.empty())
                continue; // an exponent too large to write out
            SCOPED_TRACE(text.size() > 40 ? text.substr(0, 20) + "... (" + std::to_string(text.size()) + ")"
                                          : text);
            const auto value = read_edit_number(text);
            ASSERT_EQ(value.has_value(), r.value.has_value());
            if (value) {
                EXPECT_EQ(*value, *r.value);
                EXPECT_EQ(std::signbit(*value), std::signbit(*r.value));
            }
        }
    }
}

// What the field check reads of a text is what the field stores, which the field's road reads with
// the method text's number reader (engine::parse_number): for every text the check passes, that
// reader gives the very same value, sign included, or refuses the text (a lone "." that the check
// reads as 0), and the value is a finite number. Texts drawn at random around the edges of a Double
// and of a 64-bit exponent; where the power of ten of the first non-zero figure lies far outside a
// Double, the check refuses the text (above) or reads 0 (below).
TEST(EditNumber, TheCheckReadsTheValueTheFieldStores) {
    // clang-format off
    const char* const exponents[] = {
        "0", "1", "307", "308", "309", "323", "324", "325", "400", "2147483647", "2147483648",
        "9223372036854775806", "9223372036854775807", "9223372036854775808", "9223372036854775809",
        "18446744073709551615", "18446744073709551616", "99999999999999999999"};
    // clang-format on
    std::mt19937 rng(20261214);
    const auto below = [&rng](unsigned n) { return static_cast<unsigned>(rng() % n); };
    const auto figures = [&](unsigned most) {
        std::string out;
        for (unsigned k = below(most + 1); k > 0; --k)
            out += below(3) == 0 ? static_cast<char>('0' + below(10)) : '0';
        if (!out.empty() && below(2) == 0)
            out[below(static_cast<unsigned>(out.size()))] = '1';
        return out;
    };
    int far_above = 0, far_below = 0, taken = 0;
    for (int draw = 0; draw < 20000; ++draw) {
        std::string text(below(3), ' ');
        text += below(3) == 0 ? "-" : below(2) == 0 ? "+" : "";
        const std::string int_part = figures(25);
        const bool point = below(2) == 0;
        const std::string frac_part = point ? figures(25) : "";
        text += int_part + (point ? "." : "") + frac_part;
        long long exponent_sign = 1;
        std::string exponent;
        if (below(4) != 0) {
            text += below(2) == 0 ? 'e' : 'E';
            const unsigned sign = below(3);
            text += sign == 0 ? "-" : sign == 1 ? "+" : "";
            exponent_sign = sign == 0 ? -1 : 1;
            exponent =
                below(4) == 0 ? std::to_string(below(1000000)) : exponents[below(std::size(exponents))];
            text += exponent;
        }
        SCOPED_TRACE(text);
        const std::optional<double> checked = read_edit_number(text);
        if (checked) {
            ++taken;
            EXPECT_TRUE(std::isfinite(*checked));
            const std::optional<double> stored = engine::parse_number(text);
            if (stored) {
                EXPECT_EQ(*stored, *checked);
                EXPECT_EQ(std::signbit(*stored), std::signbit(*checked));
            }
        }
        const std::string digits = int_part + frac_part;
        const std::size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos) {
            if (!int_part.empty() || point || !exponent.empty()) {
                ASSERT_TRUE(checked.has_value());
                EXPECT_EQ(*checked, 0);
            }
            continue;
        }
        // In a Double: exact for an exponent below 2^53, and a larger one outweighs the figures.
        double e = 0;
        for (const char c : exponent)
            e = 10 * e + (c - '0');
        const double power = static_cast<double>(int_part.size()) - 1 - static_cast<double>(first) +
                             static_cast<double>(exponent_sign) * e;
        if (power >= 309) {
            ++far_above;
            EXPECT_FALSE(checked.has_value());
        } else if (power <= -325) {
            ++far_below;
            ASSERT_TRUE(checked.has_value());
            EXPECT_EQ(*checked, 0);
        }
    }
    // The draws reach both sides and the middle.
    EXPECT_GT(far_above, 1000);
    EXPECT_GT(far_below, 1000);
    EXPECT_GT(taken - far_below, 1000);
}

// A pasted text is read as the keys typed would have left it: blanks around it dropped and a comma as
// the decimal point; what the key filter could never have let through stays for the check to refuse.
TEST(EditNumber, APastedTextTakesTheFormOfTheSameKeysTyped) {
    struct row {
        const char* pasted;
        const char* typed;
    } rows[] = {{" 2.1 ", "2.1"},
                {"2,1", "2.1"},
                {"\t0,5\t", "0.5"},
                {"  -3 ", "-3"},
                {"2.1 mm", "2.1 mm"},
                {"2 1", "2 1"},
                {"abc", "abc"},
                {"   ", ""},
                {"5,", "5."},
                // a comma between a digit and exactly three digits separates thousands: it stays
                {"1,000", "1,000"},
                {"12,500.5", "12,500.5"},
                {"-1,000", "-1,000"},
                {"1,000,000", "1,000,000"},
                {"1,234.5", "1,234.5"},
                {"10,125", "10,125"},
                {"-10,125", "-10,125"},
                {"1,000,125", "1,000,125"},
                // two or four digits after it, or none before it: the decimal comma
                {"1,00", "1.00"},
                {"1,5000", "1.5000"},
                {",500", ".500"},
                {"-,500", "-.500"},
                {"1,0", "1.0"},
                // a lone 0 never begins a figure's thousands: the decimal comma
                {"0,125", "0.125"},
                {"-0,125", "-0.125"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pasted);
        EXPECT_EQ(typed_form(r.pasted), r.typed);
    }
}

TEST_F(EditCheck, APastedNumberIsTakenAsTypedAndTheFieldShowsItSo) {
    struct row {
        const char* pasted;
        int code;
        const char* shown; // the field's text after the check
    } rows[] = {{" 2.1 ", 0, "2.1"},
                {"2,1", 0, "2.1"},
                {"5 ", 0, "5"},
                {"5,", 0, "5."},
                {"1,5000", 0, "1.5000"},
                {"0,125", 0, "0.125"},
                // units and letters stay refused, and stay in the field for the caller to put back
                {"2.1 mm", 1, "2.1 mm"},
                {"2,1a", 1, "2,1a"},
                {"1,234.5", 1, "1,234.5"},
                // thousands as a report writes them are refused, never read as 1 or 12.5
                {"1,000", 1, "1,000"},
                {"12,500.5", 1, "12,500.5"},
                {" 1,500 ", 1, " 1,500 "},
                // a comma read as the point is still held to the field's range
                {"0,0001", 1, "0.0001"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pasted);
        edit.setText(QString::fromLatin1(r.pasted));
        int code = -1;
        window.checkreal(edit, code, 0.001, 100000);
        EXPECT_EQ(code, r.code);
        EXPECT_EQ(edit.text(), QString::fromLatin1(r.shown));
    }
}

TEST_F(EditCheck, BoundsAreInclusiveAndAnAcceptedTextIsLeftAlone) {
    struct row {
        const char* text;
        int code;
    } rows[] = {{"0.001", 0}, {"100000", 0}, {"50", 0}, {" 1e2", 0}, {"0", 1}, {"100000.1", 1}, {"-1", 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        edit.setText(QString::fromLatin1(r.text));
        edit.setFontColor(16711935);
        int code = -1;
        window.checkreal(edit, code, 0.001, 100000);
        EXPECT_EQ(code, r.code);
        if (r.code == 0) {
            EXPECT_EQ(edit.text(), QString::fromLatin1(r.text));
            EXPECT_EQ(edit.fontColor(), 16711935) << "an accepted field keeps its looks";
        }
    }
}

// A saved method writes a number in plain decimals of at most 80 characters: a number other than 0
// that no such text holds to 15 significant figures is refused, within the range or not. 15 figures
// at 10^-64 take "0." and 63 zeros before them, 80 characters; at 10^-65 one character more.
TEST_F(EditCheck, ANumberASaveCannotKeepIsRefused) {
    struct row {
        const char* text;
        int code;
    } rows[] = {{"4.9e-324", 1},
                {"1E-300", 1},
                {"-1e-100", 1},
                {"1.23456789012345e-65", 1},
                {"1.23456789012345e-64", 0},
                {"1e-70", 0}, // one figure: 72 characters
                {"0.0000001", 0},
                {"0", 0},
                {"-0", 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        edit.setText(QString::fromLatin1(r.text));
        int code = -1;
        window.checkreal(edit, code, -5, 5);
        EXPECT_EQ(code, r.code);
    }
}

TEST_F(EditCheck, ARefusedTextShowsErrInRedForHalfASecond) {
    for (const char* text : {"abc", "1.5 mm", "   ", "0"}) {
        SCOPED_TRACE(text);
        waits.clear();
        edit.setText(QString::fromLatin1(text));
        edit.setFontColor(9257984);
        int code = 0;
        window.checkreal(edit, code, 0.001, 100000);
        EXPECT_EQ(code, 1);
        ASSERT_EQ(waits, std::vector<int>{550});
        EXPECT_EQ(text_during_wait, "ERR");
        EXPECT_EQ(colour_during_wait, 255);
        EXPECT_EQ(edit.text(), QString::fromLatin1(text)) << "under ERR; the caller puts the saved text back";
        EXPECT_EQ(edit.shownText(), edit.text()) << "ERR gone once its time is up";
        EXPECT_EQ(edit.fontColor(), 0) << "black afterwards, whatever the colour before";
    }
}

TEST_F(EditCheck, AnEmptiedFieldIsRefusedWithoutAWord) {
    edit.clear();
    int code = 0;
    window.checkreal(edit, code, 0.001, 100000);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(waits.empty());
    EXPECT_TRUE(edit.text().isEmpty());
}
