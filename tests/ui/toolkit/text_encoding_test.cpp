// How the bytes of a data file become characters: byte order marks, well-formed UTF-8 and the
// Windows-1252 code page of libraries written on a Windows desktop.
#include "toolkit/text_encoding.h"

#include <gtest/gtest.h>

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
        {"mostly UTF-8 with one Windows byte", "\xC2\xB5m \x96", QStringLiteral("\u00c2\u00b5m \u2013")},
        // A list one desktop wrote in UTF-8 and another extended in Windows-1252: each line keeps its
        // own characters, whatever its line end.
        {"a UTF-8 line and a Windows-1252 line",
         "M\xC3\xA9thode \xE6\x97\xA5\r\n\xC9t\xE9\r\n5.0\xC2\xB5m\n",
         QStringLiteral("M\u00e9thode \u65e5\r\n\u00c9t\u00e9\r\n5.0\u00b5m\n")},
        {"lines ended by CR alone", "\xC3\xA9\r\xE9\r\xC2\xB5", QStringLiteral("\u00e9\r\u00e9\r\u00b5")},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(toolkit::decodeTextFile(r.bytes), r.text);
    }
}
