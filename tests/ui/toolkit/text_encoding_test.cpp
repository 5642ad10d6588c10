// How the bytes of a data file become characters: byte order marks, well-formed UTF-8 and the
// Windows-1252 code page of libraries written on a Windows desktop.
#include "own_process.h"
#include "toolkit/text_encoding.h"
#include "walk_seeds.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

TEST(TextEncoding, Windows1252BytesAreTheCharactersOfTheCodePage) {
    struct row {
        unsigned char byte;
        char16_t character;
    } rows[] = {{0x41, u'A'},
                {0x80, u'\u20AC'},
                {0x85, u'\u2026'},
                {0x8A, u'\u0160'},
                {0x91, u'\u2018'},
                {0x96, u'\u2013'},
                {0x97, u'\u2014'},
                {0x99, u'\u2122'},
                {0x9F, u'\u0178'},
                {0xA0, u'\u00A0'},
                {0xB0, u'\u00B0'},
                {0xB5, u'\u00B5'},
                {0xE9, u'\u00E9'},
                {0xFF, u'\u00FF'},
                // unassigned in the code page: the control character of the same number
                {0x81, u'\u0081'},
                {0x8D, u'\u008D'},
                {0x8F, u'\u008F'},
                {0x90, u'\u0090'},
                {0x9D, u'\u009D'}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.byte);
        EXPECT_EQ(toolkit::fromWindows1252(r.byte).unicode(), r.character);
    }
}

TEST(TextEncoding, OnlyWellFormedUtf8PassesAndTheRestIsReplaced) {
    struct row {
        const char* name;
        std::string bytes;
        bool valid;
        std::string repaired;
    } rows[] = {
        {"ASCII", "150 x 4.6 mm", true, "150 x 4.6 mm"},
        {"micro sign", "5 \xC2\xB5m", true, "5 \xC2\xB5m"},
        {"zero-width no-break space in front", "\xEF\xBB\xBFx", true, "\xEF\xBB\xBFx"},
        {"two-byte characters at either end of their range", "\xC2\x80\xDF\xBF", true, "\xC2\x80\xDF\xBF"},
        {"four-byte character", "\xF0\x9F\xA7\xAA", true, "\xF0\x9F\xA7\xAA"},
        {"highest character", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
        {"NUL", std::string("a\0b", 3), true, std::string("a\0b", 3)},
        {"Windows-1252 micro sign", "5 \xB5m", false, "5 \xEF\xBF\xBDm"},
        {"overlong slash", "\xC0\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong three bytes", "\xE0\x80\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate half", "\xED\xA0\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"cut at the end", "ab\xE2\x82", false, "ab\xEF\xBF\xBD"},
        {"cut by an ASCII byte", "\xE2\x82x", false, "\xEF\xBF\xBDx"},
        {"stray continuation byte", "a\x80", false, "a\xEF\xBF\xBD"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(toolkit::isValidUtf8(r.bytes), r.valid);
        EXPECT_EQ(toolkit::validUtf8(r.bytes), r.repaired);
        EXPECT_TRUE(toolkit::isValidUtf8(toolkit::validUtf8(r.bytes)));
    }
}

TEST(TextEncoding, AByteOrderMarkChoosesTheEncodingAndValidUtf8IsReadWithoutOne) {
    const QString text = QStringLiteral("5 \u00b5m \u2013 25 \u00b0C");
    const auto utf16 = [&text](bool big_endian) {
        QByteArray b = big_endian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (const QChar c : text) {
            const char hi = static_cast<char>(c.unicode() >> 8), lo = static_cast<char>(c.unicode() & 0xFF);
            b.append(big_endian ? hi : lo).append(big_endian ? lo : hi);
        }
        return b;
    };
    struct row {
        const char* name;
        QByteArray bytes;
        QString text;
    } rows[] = {
        {"UTF-8",
         "5 \xC2\xB5m \xE2\x80\x93 25 \xC2\xB0"
         "C",
         text},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "5 \xC2\xB5m \xE2\x80\x93 25 \xC2\xB0"
         "C",
         text},
        {"UTF-8 mark twice: the second is a character", "\xEF\xBB\xBF\xEF\xBB\xBFx",
         QStringLiteral("\ufeffx")},
        {"UTF-16, little end first", utf16(false), text},
        {"UTF-16, big end first", utf16(true), text},
        {"UTF-16 cut in half a character", QByteArray("\xFF\xFEx\x00y", 5), QStringLiteral("x\ufffd")},
        {"Windows-1252",
         "5 \xB5m \x96 25 \xB0"
         "C",
         text},
        {"mostly UTF-8 with one Windows byte", "\xC2\xB5m \x96", QStringLiteral("\u00b5m \u2013")},
        // A list one desktop wrote in UTF-8 and another extended in Windows-1252: each line keeps its
        // own characters, whatever its line end; the lines are joined by LF.
        {"a UTF-8 line and a Windows-1252 line", "M\xC3\xA9thode \xE6\x97\xA5\r\n\xC9t\xE9\r\n5.0\xC2\xB5m\n",
         QStringLiteral("M\u00e9thode \u65e5\n\u00c9t\u00e9\n5.0\u00b5m")},
        {"lines ended by CR alone", "\xC3\xA9\r\xE9\r\xC2\xB5", QStringLiteral("\u00e9\n\u00e9\n\u00b5")},
        // Behind the UTF-8 mark, too, a line that is no UTF-8 is Windows-1252.
        {"UTF-8 mark, then a Windows-1252 line", "\xEF\xBB\xBFM\xE9thode \xE9t\xE9\r\n\xC2\xB5m",
         QStringLiteral("M\u00e9thode \u00e9t\u00e9\n\u00b5m")},
        {"UTF-32 is no text", QByteArray("\xFF\xFE\0\0x\0\0\0", 8), QString()},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(toolkit::decodeTextFile(r.bytes), r.text);
    }
}

// Every way a line can end reads alike, and each line is decoded on its own. CRs in a row before an
// LF end one line (a file whose CR LF ends were converted once more); CRs alone end one line each.
TEST(TextEncoding, CrLfAndCrAloneEndLinesAlike) {
    using lines = std::vector<std::string>;
    struct row {
        const char* name;
        QByteArray bytes;
        lines expected;
    } rows[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"no line end at the end", "a\r\nb", {"a", "b"}},
        {"CR CR LF", "a\r\r\nb\r\r\n", {"a", "b"}},
        {"an empty line in each", "a\r\n\r\nb\n\nc\r\rd", {"a", "", "b", "", "c", "", "d"}},
        {"a CR inside a CR LF file", "a\rb\r\nc\r\n", {"a", "b", "c"}},
        {"CRs in a row before a letter", "a\r\r\rb", {"a", "", "", "b"}},
        {"CRs in a row at the end", "a\r\r\r", {"a", "", ""}},
        {"CRs in a row before an LF at the end", "a\r\r\r\n", {"a"}},
        {"a CR alone as the last byte", "ab\r", {"ab"}},
        {"nothing but CRs", "\r\r\r", {"", "", ""}},
        {"nothing but LFs", "\n\n\n", {"", "", ""}},
        {"LF CR", "a\n\rb", {"a", "", "b"}},
        {"LF, then CR LF", "\n\r\n", {"", ""}},
        {"CRs before a letter, then CRs before an LF", "a\r\rb\r\r\nc", {"a", "", "b", "c"}},
        {"CR LF, then CRs before an LF", "a\r\n\r\r\nb", {"a", "", "b"}},
        {"Windows-1252 lines between CRs in a row", "\xB5\r\r\xB5m\r", {"\xC2\xB5", "", "\xC2\xB5m"}},
        {"nothing", "", {}},
        {"a line end alone", "\r\n", {""}},
        {"UTF-8 mark, Windows-1252 lines, CR alone",
         "\xEF\xBB\xBF\xC9t\xE9\r\xB5m\r",
         {"\xC3\x89t\xC3\xA9", "\xC2\xB5m"}},
        {"UTF-16 with its mark, CR alone",
         QByteArray("\xFF\xFE"
                    "a\0\r\0b\0\r\0",
                    10),
         {"a", "b"}},
        {"UTF-16 with its mark, CRs in a row before a letter and before an LF",
         QByteArray("\xFF\xFE"
                    "a\0\r\0\r\0b\0\r\0\r\0\n\0c\0",
                    18),
         {"a", "", "b", "c"}},
        {"big-endian UTF-16 with its mark, CRs in a row at the end",
         QByteArray("\xFE\xFF"
                    "\0a\0\r\0\r",
                    8),
         {"a", ""}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const toolkit::TextLines text = toolkit::readTextLines(r.bytes);
        EXPECT_EQ(text.lines, r.expected);
        EXPECT_EQ(text.wide, toolkit::WideText::None);
        EXPECT_EQ(text.nul_padding, 0);
    }
}

// Only bytes of the shape of UTF-16 without a mark or of UTF-32 (a NUL at the same places of nearly
// every character) are no text. A NUL elsewhere stays in its line, and the NUL bytes a crash leaves at
// the end of a file are passed over and counted.
TEST(TextEncoding, OnlyTheShapeOfWideTextIsNoTextAndNulPaddingIsPassedOver) {
    const QString two_lines = QStringLiteral("Vantor C18\r\nM\u00e9thode\r\n");
    const auto encoded = [&two_lines](QStringConverter::Encoding e, bool mark) {
        QStringEncoder encode(e, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encode(two_lines));
    };
    using toolkit::WideText;
    const std::vector<std::string> both = {"Vantor C18", "M\xC3\xA9thode"};
    struct row {
        const char* name;
        QByteArray bytes;
        WideText wide;
        bool mark;
        long long padding;
        std::vector<std::string> lines;
    } rows[] = {
        {"UTF-16 LE without a mark", encoded(QStringConverter::Utf16LE, false), WideText::Utf16Le, false, 0,
         both},
        {"UTF-16 BE without a mark", encoded(QStringConverter::Utf16BE, false), WideText::Utf16Be, false, 0,
         both},
        {"UTF-32 LE with its mark", encoded(QStringConverter::Utf32LE, true), WideText::Utf32Le, true, 0,
         both},
        {"UTF-32 BE with its mark", encoded(QStringConverter::Utf32BE, true), WideText::Utf32Be, true, 0,
         both},
        {"UTF-32 LE without a mark", encoded(QStringConverter::Utf32LE, false), WideText::Utf32Le, false, 0,
         both},
        {"UTF-16 LE with its mark is text", encoded(QStringConverter::Utf16LE, true), WideText::None, false,
         0, both},
        {"UTF-16 LE without a mark, padded",
         encoded(QStringConverter::Utf16LE, false) + QByteArray(4096, '\0'), WideText::Utf16Le, false, 0,
         both},
        {"UTF-16 with its mark, padded", encoded(QStringConverter::Utf16BE, true) + QByteArray(4096, '\0'),
         WideText::None, false, 4096, both},
        {"4096 NUL bytes after a text", "Vantor C18\r\nM\xE9thode\r\n" + QByteArray(4096, '\0'),
         WideText::None, false, 4096, both},
        {"a NUL in a line",
         QByteArray("Vantor\0C18\r\nx\r\n", 15),
         WideText::None,
         false,
         0,
         {std::string("Vantor\0C18", 10), "x"}},
        {"a NUL on every line",
         QByteArray("\0a\r\n\0b\r\n\0c\r\n", 12),
         WideText::None,
         false,
         0,
         {std::string("\0a", 2), std::string("\0b", 2), std::string("\0c", 2)}},
        {"NUL bytes alone", QByteArray(4096, '\0'), WideText::None, false, 4096, {}},
        {"a block of NUL bytes inside",
         "a\r\n" + QByteArray(4096, '\0') + "\r\nb\r\n",
         WideText::None,
         false,
         0,
         {"a", std::string(4096, '\0'), "b"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const toolkit::TextLines text = toolkit::readTextLines(r.bytes);
        EXPECT_EQ(text.wide, r.wide);
        EXPECT_EQ(text.wide_mark, r.mark);
        EXPECT_EQ(text.nul_padding, r.padding);
        EXPECT_EQ(text.lines, r.lines);
    }
    EXPECT_EQ(toolkit::wideTextName(WideText::Utf32Le, true), "UTF-32 with a byte order mark");
    EXPECT_EQ(toolkit::wideTextName(WideText::Utf16Be, false), "UTF-16 without a byte order mark");
}

// Long lines are looked through many bytes at a time: a broken sequence, a CR or an LF is found at
// every place of such a run, its first and last byte included, and a line of characters of two to
// four bytes everywhere is valid.
TEST(TextEncoding, AFaultIsFoundAtEveryPlaceOfALongLine) {
    for (std::size_t at = 0; at < 70; ++at) {
        SCOPED_TRACE(at);
        std::string line(70, 'x');
        EXPECT_TRUE(toolkit::isValidUtf8(line));
        EXPECT_TRUE(toolkit::isTextLine(line));
        line[at] = '\xB5'; // a Windows-1252 micro sign
        EXPECT_FALSE(toolkit::isValidUtf8(line));
        EXPECT_FALSE(toolkit::isTextLine(line));
        for (const char end : {'\r', '\n'}) {
            line[at] = end;
            EXPECT_TRUE(toolkit::isValidUtf8(line));
            EXPECT_FALSE(toolkit::isTextLine(line));
        }
        line.replace(at, 1, "\xC2\xB5"); // µ in UTF-8, from the place on
        EXPECT_TRUE(toolkit::isTextLine(line));
        const toolkit::TextLines read =
            toolkit::readTextLines(QByteArray::fromStdString(line + "\r\n" + line));
        EXPECT_EQ(read.lines, (std::vector<std::string>{line, line}));
    }
    std::string wide;
    while (wide.size() < 100)
        wide += "\xC2\xB5\xE2\x80\x93\xF0\x9F\xA7\xAA";
    EXPECT_TRUE(toolkit::isTextLine(wide));
    EXPECT_FALSE(toolkit::isTextLine(wide.substr(0, wide.size() - 1))) << "cut in a character";
}

// How a line that is no valid UTF-8 as a whole reads. A line written in Windows-1252 reads as that code
// page, also where an accented capital or "ß" stands before a no-break space, a quotation mark or a
// dash (their bytes form a UTF-8 character no stray-byte line holds); a UTF-8 line that another editor
// gave a stray Windows-1252 byte keeps its UTF-8 characters. The characters expected are written out by
// hand.
TEST(TextEncoding, ALineThatIsNoUtf8ReadsAsWindows1252UnlessItIsUtf8WithStrayBytes) {
    struct row {
        const char* name;
        std::string bytes;
        std::string line; // UTF-8
    } rows[] = {
        // Windows-1252 lists of another program.
        {"\"Säule 100 Å C18, 5µm\", a no-break space after Å",
         "S\xE4ule 100 \xC5\xA0"
         "C18, 5\xB5m",
         "S\xC3\xA4ule 100 \xC3\x85\xC2\xA0"
         "C18, 5\xC2\xB5m"},
        {"\"Acide benzoïque “CAFÉ” 5µm\"",
         "Acide benzo\xEFque \x93"
         "CAF\xC9\x94 5\xB5m",
         "Acide benzo\xC3\xAFque \xE2\x80\x9C"
         "CAF\xC3\x89\xE2\x80\x9D 5\xC2\xB5m"},
        {"\"Fluss ß 1 mL/min, 30°C\", a no-break space after ß",
         "Fluss \xDF\xA0 1 mL/min, 30\xB0"
         "C",
         "Fluss \xC3\x9F\xC2\xA0 1 mL/min, 30\xC2\xB0"
         "C"},
        {"\"BENZOESÄ–URE\" beside a micro sign", "BENZOES\xC4\x96URE, 5\xB5m",
         "BENZOES\xC3\x84\xE2\x80\x93URE, 5\xC2\xB5m"},
        {"\"CAFÉ’s\" beside an é", "CAF\xC9\x92s caf\xE9", "CAF\xC3\x89\xE2\x80\x99s caf\xC3\xA9"},
        {"\"Å²\" beside a micro sign", "100 \xC5\xB2, 5 \xB5m", "100 \xC3\x85\xC2\xB2, 5 \xC2\xB5m"},
        {"\"Â€\", a C1 control in UTF-8", "\xC2\x80 5 \xB5m", "\xC3\x82\xE2\x82\xAC 5 \xC2\xB5m"},
        {"\"Î\" and a no-break space", "\xCE\xA0 \xB5", "\xC3\x8E\xC2\xA0 \xC2\xB5"},
        {"\"voilà «\" with no-break spaces", "voil\xE0\xA0\xBB caf\xE9",
         "voil\xC3\xA0\xC2\xA0\xC2\xBB caf\xC3\xA9"},
        {"Windows-1252 alone",
         "Neutrals 5 \xB5m \x96 25 \xB0"
         "C, 100 \xC5, caf\xE9ine",
         "Neutrals 5 \xC2\xB5m \xE2\x80\x93 25 \xC2\xB0"
         "C, 100 \xC3\x85, caf\xC3\xA9ine"},
        {"Windows-1252 capitals and ß before letters", "\xC4thanol, \xDF-Wert, \xC9t\xE9",
         "\xC3\x84thanol, \xC3\x9F-Wert, \xC3\x89t\xC3\xA9"},
        // A lead byte whose sequence is cut: each of its bytes is a Windows-1252 character.
        {"a sequence cut by an ASCII byte", "\xE2\x82x \xB5", "\xC3\xA2\xE2\x80\x9Ax \xC2\xB5"},
        {"a lead byte at the end", "\xC3\xA9t\xC3\xA9\xC3", "\xC3\xA9t\xC3\xA9\xC3\x83"},
        {"an overlong form", "\xC0\xAF\xB5", "\xC3\x80\xC2\xAF\xC2\xB5"},
        // UTF-8 that another editor gave a stray byte.
        {"UTF-8 caption with a stray no-break space", "Original 150mm x 4.6mm, 5.0\xC2\xB5m\xA0",
         "Original 150mm x 4.6mm, 5.0\xC2\xB5m\xC2\xA0"},
        {"this program's caption (Greek mu) with a stray no-break space",
         "Translation  100mm x 2.1mm, 1.7\xCE\xBCm\xA0", "Translation  100mm x 2.1mm, 1.7\xCE\xBCm\xC2\xA0"},
        {"UTF-8 compound name and a stray en dash in a method line",
         "<pk id=\"caf\xC3\xA9ine \x96 N\xE2\x80\x99\">",
         "<pk id=\"caf\xC3\xA9ine \xE2\x80\x93 N\xE2\x80\x99\">"},
        {"a UTF-8 library title with a stray micro sign",
         "Neutrals 5 \xB5m \xE2\x80\x93 25 \xC2\xB0"
         "C",
         "Neutrals 5 \xC2\xB5m \xE2\x80\x93 25 \xC2\xB0"
         "C"},
        {"a stray byte first and last", "\xB5\xC3\x85\xB0", "\xC2\xB5\xC3\x85\xC2\xB0"},
        {"a UTF-8 letter of no stray-byte line: read as Windows-1252", "\xCE\xB1-Pinen \xB5",
         "\xC3\x8E\xC2\xB1-Pinen \xC2\xB5"},
        {"a UTF-8 character of four bytes: read as Windows-1252", "\xF0\x9F\xA7\xAA \xB5",
         "\xC3\xB0\xC5\xB8\xC2\xA7\xC2\xAA \xC2\xB5"},
        // Three-byte characters are kept only from U+2000 to U+2FFF: a kana above them ("カ", U+30AB)
        // and a capital sharp s below them ("ẞ", U+1E9E) are read as Windows-1252.
        {"a kana past U+2FFF: read as Windows-1252", "\xE3\x82\xAB 5\xB5m",
         "\xC3\xA3\xE2\x80\x9A\xC2\xAB 5\xC2\xB5m"},
        {"a capital sharp s below U+2000: read as Windows-1252", "\xE1\xBA\x9E 5\xB5m",
         "\xC3\xA1\xC2\xBA\xC5\xBE 5\xC2\xB5m"},
        // What stays ambiguous: "Ã" before a sign of 0x80..0xBF (and "Â" before one of 0xA0..0xBF) is
        // also a UTF-8 letter, and is read as that.
        {"Windows-1252 \"Ã\" before a no-break space", "MA\xC7\xC3\xA0 5\xB5m",
         "MA\xC3\x87\xC3\xA0 5\xC2\xB5m"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const toolkit::TextLines text = toolkit::readTextLines(QByteArray::fromStdString(r.bytes + "\r\n"));
        ASSERT_EQ(text.lines.size(), 1u);
        EXPECT_EQ(text.lines[0], r.line);
        EXPECT_TRUE(toolkit::isTextLine(text.lines[0]));
    }
    // A line whose bytes are valid UTF-8 as a whole is UTF-8, whatever program wrote it: "BENZOESÄ–URE"
    // alone in its line is the UTF-8 "BENZOESĖURE".
    EXPECT_EQ(toolkit::readTextLines("BENZOES\xC4\x96URE\r\n").lines,
              std::vector<std::string>{"BENZOES\xC4\x96URE"});
}

// Over many lines: a Windows-1252 line that holds neither "Â", "Ã", "Î" nor "â" reads as the code page
// byte by byte, wherever its accented letters and signs stand; a UTF-8 line with stray Windows-1252
// bytes (bytes of 0x80..0xBF, which begin no UTF-8 character) keeps every UTF-8 character when each is
// one of a stray-byte line (µ, Å, é, ×, μ, –, ’, ≤) and otherwise reads byte by byte as Windows-1252.
TEST(TextEncoding, MixedLinesReadByTheirCharactersOverASeededWalk) {
    struct letter {
        std::string cp1252; // the bytes
        std::string utf8;   // what they are in Windows-1252, in UTF-8
    };
    const std::vector<letter> plain = {{"a", "a"}, {"Z", "Z"}, {"5", "5"}, {" ", " "}, {",", ","},
                                       {".", "."}, {"-", "-"}, {"(", "("}, {"%", "%"}, {"/", "/"}};
    // Signs of a chromatographer's Windows-1252 file that never begin a UTF-8 character.
    const std::vector<letter> signs = {
        {"\xB5", "\xC2\xB5"},     {"\xB0", "\xC2\xB0"},     {"\xB1", "\xC2\xB1"},
        {"\xB2", "\xC2\xB2"},     {"\xA0", "\xC2\xA0"},     {"\x96", "\xE2\x80\x93"},
        {"\x92", "\xE2\x80\x99"}, {"\x80", "\xE2\x82\xAC"}, {"\x93", "\xE2\x80\x9C"},
        {"\x94", "\xE2\x80\x9D"}, {"\x99", "\xE2\x84\xA2"}, {"\x9A", "\xC5\xA1"}};
    // Accented letters, most of which begin a UTF-8 character; in the walk signs may follow them.
    const std::vector<letter> accented = {
        {"\xC5", "\xC3\x85"}, {"\xC9", "\xC3\x89"}, {"\xC4", "\xC3\x84"}, {"\xDF", "\xC3\x9F"},
        {"\xD7", "\xC3\x97"}, {"\xC7", "\xC3\x87"}, {"\xDC", "\xC3\x9C"}, {"\xCF", "\xC3\x8F"},
        {"\xE9", "\xC3\xA9"}, {"\xE0", "\xC3\xA0"}, {"\xEF", "\xC3\xAF"}, {"\xE8", "\xC3\xA8"},
        {"\xF4", "\xC3\xB4"}, {"\xF0", "\xC3\xB0"}, {"\xFC", "\xC3\xBC"}, {"\xF6", "\xC3\xB6"}};
    // UTF-8 characters: those a stray-byte line keeps, and others; each with its bytes read as
    // Windows-1252.
    const std::vector<letter> kept = {{"a", "a"},
                                      {"7", "7"},
                                      {" ", " "},
                                      {"\xC2\xB5", "\xC3\x82\xC2\xB5"},
                                      {"\xC3\x85", "\xC3\x83\xE2\x80\xA6"},
                                      {"\xC3\xA9", "\xC3\x83\xC2\xA9"},
                                      {"\xC3\x97", "\xC3\x83\xE2\x80\x94"},
                                      {"\xCE\xBC", "\xC3\x8E\xC2\xBC"},
                                      {"\xE2\x80\x93", "\xC3\xA2\xE2\x82\xAC\xE2\x80\x9C"},
                                      {"\xE2\x80\x99", "\xC3\xA2\xE2\x82\xAC\xE2\x84\xA2"},
                                      {"\xE2\x89\xA4", "\xC3\xA2\xE2\x80\xB0\xC2\xA4"}};
    const std::vector<letter> others = {{"\xCE\xB1", "\xC3\x8E\xC2\xB1"},
                                        {"\xC4\x96", "\xC3\x84\xE2\x80\x93"},
                                        {"\xC5\xA0", "\xC3\x85\xC2\xA0"},
                                        {"\xE6\x97\xA5", "\xC3\xA6\xE2\x80\x94\xC2\xA5"},
                                        {"\xF0\x9F\xA7\xAA", "\xC3\xB0\xC5\xB8\xC2\xA7\xC2\xAA"}};
    for (const std::uint32_t seed : walk_seeds::or_own({1, 2, 3, 4, 5})) {
        std::mt19937 rng(seed);
        const auto pick = [&rng](const auto& from) -> const auto& {
            return from[rng() % from.size()];
        };
        for (int n = 0; n < 400; ++n) {
            // A sign first: no line of the walk is valid UTF-8 as a whole.
            const letter& first = pick(signs);
            std::string windows = first.cp1252, windows_read = first.utf8;
            std::string mixed = first.cp1252, mixed_read = first.utf8, mixed_as_1252 = first.utf8;
            bool other = false;
            const int length = 1 + static_cast<int>(rng() % 40);
            for (int k = 0; k < length; ++k) {
                const unsigned kind = rng() % 3;
                const letter& l = kind == 0 ? pick(plain) : kind == 1 ? pick(signs) : pick(accented);
                windows += l.cp1252;
                windows_read += l.utf8;
                const unsigned m = rng() % 8;
                const letter& c = m == 0 ? pick(signs) : m == 1 ? pick(others) : pick(kept);
                other = other || m == 1;
                mixed += c.cp1252;
                mixed_read += m == 0 ? c.utf8 : c.cp1252;
                mixed_as_1252 += c.utf8;
            }
            const toolkit::TextLines text =
                toolkit::readTextLines(QByteArray::fromStdString(windows + "\r\n" + mixed + "\n"));
            ASSERT_EQ(text.lines.size(), 2u) << "seed " << seed << ", line " << n;
            ASSERT_EQ(text.lines[0], windows_read) << "seed " << seed << ", line " << n;
            ASSERT_EQ(text.lines[1], other ? mixed_as_1252 : mixed_read) << "seed " << seed << ", line " << n;
        }
    }
}

namespace {

// Where the lines of a text begin by the rule written out plainly, each line end looked at afresh: a
// line ends at its first CR or LF; CRs in a row with the LF after them end it together, and otherwise
// that one CR or LF ends it. Last, where the line after the last one would begin.
template <class Text> std::vector<std::size_t> plainLineStarts(const Text& text) {
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    while (start < text.size()) {
        starts.push_back(start);
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        if (end == text.size()) {
            start = end;
            break;
        }
        std::size_t next = end;
        while (next < text.size() && text[next] == '\r')
            ++next;
        start = next < text.size() && text[next] == '\n' ? next + 1 : end + 1;
    }
    starts.push_back(start);
    return starts;
}

// The characters of a line from `start` on, up to its first CR or LF.
template <class Text> Text plainLine(const Text& text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    return text.substr(start, end - start);
}

} // namespace

// Over many seeded strings of letters, CRs, LFs, NUL bytes and bytes beyond ASCII (Windows-1252 signs,
// and the two bytes of a UTF-8 "é"), the lines begin where the rule written out plainly says, line by
// line, also when the lines made are limited; each line holds its characters. The same over UTF-16
// behind its mark, in both byte orders (NUL characters at the end are passed over first).
TEST(TextEncoding, LinesEndByTheRuleOverASeededWalk) {
    const char bytes[] = {'a', '\r', '\r', '\r', '\n', '\n', '\0', '\xB5', '\xC3', '\xA9'};
    const char16_t chars[] = {u'a', u'\r', u'\r', u'\r', u'\n', u'\n', u'\0', u'\u00e9'};
    for (const std::uint32_t seed : {11u, 12u, 13u, 14u, 15u}) {
        std::mt19937 rng(seed);
        for (int n = 0; n < 2000; ++n) {
            const std::size_t length = rng() % 48;
            std::string text;
            std::u16string wide;
            for (std::size_t k = 0; k < length; ++k) {
                text += bytes[rng() % sizeof bytes];
                wide += chars[rng() % (sizeof chars / sizeof chars[0])];
            }
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", string " << n);
            const std::vector<std::size_t> expected = plainLineStarts(std::string_view(text));
            std::vector<std::size_t> starts;
            const std::vector<std::string> lines = toolkit::linesOfBytes(text, SIZE_MAX, &starts);
            ASSERT_EQ(starts, expected) << QByteArray::fromStdString(text).toHex().toStdString();
            ASSERT_EQ(lines.size(), expected.size() - 1);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::string line(plainLine(std::string_view(text), expected[i]));
                // A line alone reads as one line of the same characters (none: no line).
                const std::vector<std::string> alone = toolkit::linesOfBytes(line);
                ASSERT_EQ(lines[i], alone.empty() ? std::string() : alone[0]);
            }
            const std::size_t most = rng() % 4;
            toolkit::linesOfBytes(text, most, &starts);
            const std::size_t made = std::min(most, expected.size() - 1);
            ASSERT_EQ(starts, std::vector<std::size_t>(expected.begin(), expected.begin() + made + 1));

            if (!wide.empty() && wide[0] == u'\0')
                wide[0] = u'a'; // after the UTF-16 mark, a NUL would make the UTF-32 one
            std::u16string kept = wide;
            while (!kept.empty() && kept.back() == u'\0')
                kept.pop_back();
            const std::vector<std::size_t> wide_expected = plainLineStarts(std::u16string_view(kept));
            std::vector<std::string> wide_lines;
            for (std::size_t i = 0; i + 1 < wide_expected.size(); ++i)
                wide_lines.push_back(
                    QString::fromStdU16String(plainLine(kept, wide_expected[i])).toStdString());
            for (const auto order : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
                QStringEncoder encode(order, QStringConverter::Flag::WriteBom);
                const QByteArray file = encode(QString::fromStdU16String(wide));
                ASSERT_EQ(toolkit::readTextLines(file).lines, wide_lines);
            }
        }
    }
}

// However a file's lines end, reading it looks at each byte (or UTF-16 character) a few times at
// most: a run of CRs is looked through once, not once for each CR of it, and a line of Windows-1252
// bytes only up to its own line end. Files of 65,536 line ends, read as every data file is.
TEST(TextEncoding, EachByteIsLookedAtAFewTimesHoweverTheLinesEnd) {
    constexpr int n = 65536;
    const QByteArray crs(n, '\r');
    QByteArray utf16_crs("\xFF\xFE"), utf16_be_crs("\xFE\xFF"), windows_lines;
    for (int k = 0; k < n; ++k) {
        utf16_crs += QByteArray("\r\0", 2);
        utf16_be_crs += QByteArray("\0\r", 2);
        windows_lines += "\xB5m\r"; // no LF anywhere after it
    }
    struct row {
        const char* name;
        QByteArray bytes;
        long long units; // the bytes, or UTF-16 characters, after the mark
    } const rows[] = {
        {"CRs alone", crs, n},
        {"LFs", QByteArray(n, '\n'), n},
        {"CRs, then an LF", crs + "\n", n + 1},
        {"two terms around CRs", "Term one\r" + crs + "Term two\r", n + 18},
        {"a letter before each CR", QByteArray("a\r").repeated(n), 2 * n},
        {"UTF-8 mark, CRs", "\xEF\xBB\xBF" + crs, n},
        {"Windows-1252 lines ended by CR alone", windows_lines, 3 * n},
        {"a Windows-1252 line, then CRs", "\xB5m\r" + crs, n + 3},
        {"UTF-16 with its mark, CRs", utf16_crs, n},
        {"big-endian UTF-16 with its mark, CRs, then an LF", utf16_be_crs + QByteArray("\0\n", 2), n + 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::uint64_t before = toolkit::lineEndLooks();
        const toolkit::TextLines text = toolkit::readTextLines(r.bytes);
        const auto looks = static_cast<long long>(toolkit::lineEndLooks() - before);
        EXPECT_GE(looks, r.units);
        EXPECT_LE(looks, 3 * r.units);
        EXPECT_GE(text.lines.size(), 1u);
    }
}

// A line's end is looked for among the line's own bytes: a search that read on to the end of the file
// (for an LF in lines that end in CR alone, or for a CR in lines that end in LF alone) would read the
// rest of the file once for each line. The first 1,000,000 lines of a library of 32 MiB, 12 to 24 MB of
// it, would then take more than 10^13 bytes of reading, minutes even at the speed of memory; read as
// they are, a few seconds at most. They are read in a process of their own, which an alarm ends after
// 90 s, for lines of UTF-8, of Windows-1252 and of UTF-16 behind its byte order mark.
TEST(TextEncoding, TheFirstLinesOfALargeFileAreReadWithoutReadingOnToItsEnd) {
    constexpr std::size_t first_lines = 1000000;
    constexpr qsizetype file_size = 32 << 20;
    const auto utf16 = [](const char* utf8) {
        QStringEncoder encode(QStringConverter::Utf16LE);
        return QByteArray(encode(QString::fromUtf8(utf8)));
    };
    const struct {
        const char* name;
        QByteArray mark;
        QByteArray line;
    } rows[] = {
        {"UTF-8, CR alone", "", "Uracil 5 \xC2\xB5m\r"},
        {"UTF-8, LF alone", "", "Uracil 5 \xC2\xB5m\n"},
        {"Windows-1252, CR alone", "", "Uracil 5 \xB5m\r"},
        {"Windows-1252, LF alone", "", "Uracil 5 \xB5m\n"},
        {"UTF-16 with its mark, CR alone", "\xFF\xFE", utf16("Uracil 5 \xC2\xB5m\r")},
        {"UTF-16 with its mark, LF alone", "\xFF\xFE", utf16("Uracil 5 \xC2\xB5m\n")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        runInOwnProcess(90, [&] {
            QByteArray bytes = r.mark;
            bytes.reserve(file_size);
            while (bytes.size() + r.line.size() <= file_size)
                bytes += r.line;
            const toolkit::TextLines text = toolkit::readTextLines(bytes, first_lines);
            ASSERT_EQ(text.lines.size(), first_lines);
            EXPECT_EQ(std::count(text.lines.begin(), text.lines.end(), "Uracil 5 \xC2\xB5m"),
                      static_cast<std::ptrdiff_t>(first_lines));
        });
    }
}

// A file of no bytes at all, as an empty file or a null array hands it over: no line, no NUL byte,
// no wide text, and no look at bytes that are not there.
TEST(TextEncoding, NoBytesAtAllAreNoLines) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray(""), QByteArray(4, '\0')}) {
        SCOPED_TRACE(bytes.size());
        const toolkit::TextLines text = toolkit::readTextLines(bytes);
        EXPECT_TRUE(text.lines.empty());
        EXPECT_EQ(text.wide, toolkit::WideText::None);
        EXPECT_FALSE(text.holds_nul);
        EXPECT_EQ(text.nul_padding, bytes.size());
        EXPECT_EQ(toolkit::wideTextOf(bytes).wide, toolkit::WideText::None);
        EXPECT_TRUE(toolkit::textBody(bytes).isEmpty());
        EXPECT_TRUE(toolkit::decodeTextFile(bytes).isEmpty());
    }
    const std::string_view none;
    EXPECT_FALSE(toolkit::holdsNul(none));
    EXPECT_TRUE(toolkit::isTextLine(none));
    EXPECT_TRUE(toolkit::isValidUtf8(none));
    EXPECT_EQ(toolkit::validUtf8(none), "");
    std::vector<std::size_t> starts{7};
    EXPECT_TRUE(toolkit::linesOfBytes(none, SIZE_MAX, &starts).empty());
    EXPECT_EQ(starts, std::vector<std::size_t>{0});
}
