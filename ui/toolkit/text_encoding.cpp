// Byte order marks, the UTF-8 well-formedness check and the Windows-1252 code page of the data files.
#include "toolkit/text_encoding.h"

#include <QStringDecoder>

#include <cstddef>

namespace toolkit {
namespace {

// Characters of the bytes 0x80..0x9F; the rest of Windows-1252 is Latin-1.
constexpr char16_t cp1252_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// How many bytes of a well-formed sequence start at `i`: 0 when the bytes there are ill-formed, and
// `bad` then holds how many of them belong to the broken sequence (at least one).
std::size_t sequence_length(std::string_view s, std::size_t i, std::size_t& bad) {
    const auto at = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = at(i);
    bad = 1;
    if (b < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0)
            low = 0xA0; // no overlong forms
        if (b == 0xED)
            high = 0x9F; // no surrogate halves
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0)
            low = 0x90;
        if (b == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= s.size())
            return 0;
        const unsigned char c = at(i + k);
        const unsigned char lo = k == 1 ? low : 0x80;
        const unsigned char hi = k == 1 ? high : 0xBF;
        if (c < lo || c > hi)
            return 0;
        bad = k + 1;
    }
    return length;
}

QString decodeUtf16(const QByteArray& bytes, qsizetype start, bool big_endian) {
    QString text;
    text.reserve((bytes.size() - start) / 2 + 1);
    qsizetype i = start;
    for (; i + 1 < bytes.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        text.append(QChar(static_cast<char16_t>(big_endian ? (b0 << 8) | b1 : (b1 << 8) | b0)));
    }
    if (i < bytes.size())
        text.append(QChar(QChar::ReplacementCharacter)); // half a character at the end
    return text;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0, bad = 0; i < bytes.size();) {
        const std::size_t n = sequence_length(bytes, i, bad);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string validUtf8(std::string_view bytes) {
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (std::size_t i = 0, bad = 0; i < bytes.size();) {
        const std::size_t n = sequence_length(bytes, i, bad);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            i += bad;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    return out;
}

QChar fromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(cp1252_high[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

QString decodeTextFile(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Decoded by hand so that a second mark behind the first stays a character of the text.
        const QByteArray rest = bytes.mid(3);
        const std::string valid =
            validUtf8(std::string_view(rest.constData(), static_cast<std::size_t>(rest.size())));
        QStringDecoder keep_marks(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return keep_marks(QByteArrayView(valid.data(), static_cast<qsizetype>(valid.size())));
    }
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes, 2, false);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes, 2, true);
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (isValidUtf8(view))
        return QString::fromUtf8(bytes); // no mark in front, so nothing is dropped
    // Line by line: a file that one desktop wrote in UTF-8 and another extended in Windows-1252 keeps
    // the characters of every line. Line ends are the same bytes in both encodings.
    QString text;
    text.reserve(bytes.size());
    for (std::size_t start = 0; start < view.size();) {
        std::size_t end = view.find_first_of("\r\n", start);
        end = end == std::string_view::npos ? view.size() : end + 1;
        const std::string_view line = view.substr(start, end - start);
        if (isValidUtf8(line)) {
            text.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
        } else {
            for (const char c : line)
                text.append(fromWindows1252(static_cast<unsigned char>(c)));
        }
        start = end;
    }
    return text;
}

} // namespace toolkit
