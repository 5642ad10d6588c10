// Byte order marks, line ends, the UTF-8 well-formedness check and the Windows-1252 code page of the
// data files: the one way every data file becomes lines.
#include "toolkit/text_encoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace toolkit {
namespace {

// Characters of the bytes 0x80..0x9F; the rest of Windows-1252 is Latin-1.
constexpr char16_t cp1252_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// How many bytes or characters the search for line ends has looked at on this thread (lineEndLooks).
thread_local std::uint64_t line_end_looks = 0;

// The bytes from `from` up to and with the one at `at` (or up to `size`), as looked at.
void count_looks(std::size_t from, std::size_t at, std::size_t size) {
    line_end_looks += std::min(at + 1, size) - std::min(from, size);
}

// Where the first byte at or after `from` lies that is a CR or an LF, or with `or_high` also no plain
// ASCII; `size` where there is none. Data files are long runs of plain ASCII: they are looked through
// sixteen bytes at a time where the processor can.
template <bool or_high> std::size_t next_stop(const char* p, std::size_t from, std::size_t size) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; from + 16 <= size; from += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + from));
        // A byte of 0x80 or more has its high bit set, and so has a CR or LF once compared.
        __m128i stops = _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf));
        if constexpr (or_high)
            stops = _mm_or_si128(v, stops);
        const int mask = _mm_movemask_epi8(stops);
        if (mask != 0)
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    for (; from < size; ++from) {
        const auto c = static_cast<unsigned char>(p[from]);
        if ((or_high && c >= 0x80) || c == '\r' || c == '\n')
            return from;
    }
    return size;
}

// Where the first CR or LF at or after `from` lies, or `size` when there is none: each byte up to it
// looked at once.
std::size_t line_break_from(const char* p, std::size_t from, std::size_t size) {
    const std::size_t i = next_stop<false>(p, from, size);
    count_looks(from, i, size);
    return i;
}

// Where the first byte at or after `from` lies that is a CR, an LF or no plain ASCII, or `size`.
std::size_t next_special(const char* p, std::size_t from, std::size_t size) {
    return next_stop<true>(p, from, size);
}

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

// A line from `from` on: where it ends (its first CR or LF, or `size`), and whether its bytes are
// valid UTF-8. One pass over the bytes for both.
struct line_scan {
    std::size_t end;
    bool utf8;
};
line_scan scan_line(const char* p, std::size_t from, std::size_t size) {
    const std::string_view all(p, size);
    for (std::size_t i = from, bad = 0;;) {
        i = next_special(p, i, size);
        if (i == size || p[i] == '\r' || p[i] == '\n') {
            count_looks(from, i, size);
            return {i, true};
        }
        const std::size_t n = sequence_length(all, i, bad);
        if (n == 0) {
            line_end_looks += i - from; // from here on, looked through for the line end alone
            return {line_break_from(p, i, size), false};
        }
        i += n;
    }
}

// Where the lines after their line ends begin, line after line through one text: CR LF, LF, CR alone
// and CRs in a row before an LF each end one line. A line end at the very end of the text has no empty
// line after it. A run of CRs is looked through once: when no LF follows it, each of its CRs ends a line
// of its own, and the lines of the rest of the run begin one CR later each, without another look.
class line_ends {
public:
    // Where the line after the line end at `end` (a CR or an LF of `text`, or `size`) begins; `end`
    // grows from call to call.
    template <class Text> std::size_t after(const Text& text, std::size_t end, std::size_t size) {
        if (end == size)
            return size;
        if (end < lone_crs_end_)
            return end + 1; // a CR of a run that ends in no LF
        std::size_t next = end;
        while (next < size && text[next] == '\r')
            ++next;
        count_looks(end, next, size);
        if (next < size && text[next] == '\n')
            return next + 1;
        lone_crs_end_ = next;
        return end + 1;
    }

private:
    std::size_t lone_crs_end_ = 0; // the CRs of the run looked through last end here, before no LF
};

// Appends the UTF-8 bytes of one character of the Basic Multilingual Plane.
void appendUtf8(std::string& out, char16_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// Each byte of a line as its Windows-1252 character.
std::string lineOfWindows1252(std::string_view line) {
    std::string out;
    out.reserve(line.size() * 2);
    for (const char c : line)
        appendUtf8(out, fromWindows1252(static_cast<unsigned char>(c)).unicode());
    return out;
}

// Whether a well-formed multi-byte UTF-8 sequence of a line that is no valid UTF-8 as a whole is taken
// as its character: only a character that a UTF-8 caption, library title or method line with a stray
// byte plausibly holds, and that a line written in Windows-1252 forms hardly ever. They are
//   - the two-byte characters U+00A0..U+00FF ("µ", "°", "²", "±", "×", "é", "Å"): lead byte 0xC2
//     before 0xA0..0xBF, or 0xC3; in Windows-1252 "Â" before one of its signs of 0xA0..0xBF (a
//     no-break space to "¿") or "Ã" before one of 0x80..0xBF;
//   - "μ" (U+03BC), the micro of the column captions this program writes: "Î¼" in Windows-1252;
//   - the three-byte characters of lead byte 0xE2 (U+2000..U+2FFF: dashes, quotation marks, "…", "‰",
//     "€", "™", arrows, "≤"): in Windows-1252 "â" before two signs of 0x80..0xBF ("â€“").
// An accented capital or "ß" of a Windows-1252 line before a no-break space, a quotation mark or a dash
// forms a character outside them ("Å" and a no-break space U+0160, "É”" U+0254, "ß" and a no-break
// space U+07E0, "Ä–" U+0116), and so does a C1 control character ("Â€" U+0080).
bool strayByteCharacter(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    const auto next = static_cast<unsigned char>(sequence[1]);
    if (sequence.size() == 3)
        return lead == 0xE2;
    return sequence.size() == 2 &&
           ((lead == 0xC2 && next >= 0xA0) || lead == 0xC3 || (lead == 0xCE && next == 0xBC));
}

// One line of a file in bytes that is no valid UTF-8 as a whole. When each of its well-formed
// multi-byte UTF-8 sequences is a character of a UTF-8 line with stray bytes (strayByteCharacter),
// those are their characters and every other byte is its Windows-1252 character: a UTF-8 caption that
// another editor gave a stray byte (a no-break space after "5.0 µm") keeps its characters. Otherwise
// the line was written in Windows-1252, and each of its bytes is its character of that code page.
std::string lineOfMixedBytes(std::string_view line) {
    std::string out;
    out.reserve(line.size() * 2);
    for (std::size_t i = 0, bad = 0; i < line.size();) {
        if (const std::size_t n = sequence_length(line, i, bad); n > 1) {
            const std::string_view sequence = line.substr(i, n);
            if (!strayByteCharacter(sequence))
                return lineOfWindows1252(line);
            out.append(sequence);
            i += n;
        } else {
            appendUtf8(out, fromWindows1252(static_cast<unsigned char>(line[i])).unicode());
            ++i; // the next byte may begin a character of its own
        }
    }
    return out;
}

// The first `max_lines` lines of decoded characters, each as valid UTF-8 (a surrogate half becomes
// U+FFFD).
std::vector<std::string> linesOfCharacters(const QString& text, std::size_t max_lines) {
    std::vector<std::string> lines;
    const std::u16string_view chars(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    line_ends ends;
    for (std::size_t start = 0; start < chars.size() && lines.size() < max_lines;) {
        std::size_t end = chars.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos)
            end = chars.size();
        count_looks(start, end, chars.size());
        const QString line = text.mid(static_cast<qsizetype>(start), static_cast<qsizetype>(end - start));
        lines.push_back(validUtf8(line.toStdString()));
        start = ends.after(chars, end, chars.size());
    }
    return lines;
}

// UTF-16 behind its byte order mark; a byte left over at the end is half a character.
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

// Which wide encoding the NUL bytes of the first `size` bytes point to: the places of a group of four
// where at least half the bytes are NUL.
WideText wideShape(const char* data, qsizetype size) {
    std::array<qsizetype, 4> nul{}, all{};
    for (qsizetype i = 0; i < size; ++i) {
        ++all[static_cast<std::size_t>(i % 4)];
        if (data[i] == '\0')
            ++nul[static_cast<std::size_t>(i % 4)];
    }
    const auto mostly = [&](std::size_t k) { return all[k] > 0 && 2 * nul[k] >= all[k]; };
    if (!mostly(0) && mostly(1) && mostly(2) && mostly(3))
        return WideText::Utf32Le;
    if (mostly(0) && mostly(1) && mostly(2) && !mostly(3))
        return WideText::Utf32Be;
    if (!mostly(0) && !mostly(2) && mostly(1) && mostly(3))
        return WideText::Utf16Le;
    if (mostly(0) && mostly(2) && !mostly(1) && !mostly(3))
        return WideText::Utf16Be;
    return WideText::None;
}

// The characters of wide text, only to tell what a file is.
QString wideCharacters(QByteArrayView bytes, WideText wide) {
    const QStringConverter::Encoding encoding = wide == WideText::Utf16Le   ? QStringConverter::Utf16LE
                                                : wide == WideText::Utf16Be ? QStringConverter::Utf16BE
                                                : wide == WideText::Utf32Le ? QStringConverter::Utf32LE
                                                                            : QStringConverter::Utf32BE;
    QStringDecoder decode(encoding, QStringConverter::Flag::ConvertInitialBom);
    return decode(bytes);
}

// The first look at a file's bytes: its byte order mark, where its text lies and whether it is wide
// text (see WideText).
struct byte_shape {
    WideKind kind;
    bool utf16_mark = false; // UTF-16 behind its byte order mark: nothing else is looked at
    qsizetype begin = 0;     // after a UTF-8 byte order mark
    qsizetype end = 0;       // before the NUL bytes at the end
    bool holds_nul = false;  // a NUL byte lies between the two
};
byte_shape shapeOf(QByteArrayView bytes) {
    byte_shape out;
    const auto starts = [&bytes](const char* mark, qsizetype n) {
        return bytes.size() >= n && std::memcmp(bytes.data(), mark, static_cast<std::size_t>(n)) == 0;
    };
    // UTF-32 first: its little-endian mark begins with the UTF-16 one.
    for (const auto& [mark, wide] :
         {std::pair{"\xFF\xFE\0\0", WideText::Utf32Le}, std::pair{"\0\0\xFE\xFF", WideText::Utf32Be}})
        if (starts(mark, 4)) {
            out.kind = {wide, true};
            return out;
        }
    if (starts("\xFF\xFE", 2) || starts("\xFE\xFF", 2)) {
        out.utf16_mark = true;
        return out;
    }
    out.begin = starts("\xEF\xBB\xBF", 3) ? 3 : 0;
    out.end = bytes.size();
    while (out.end > out.begin && bytes[out.end - 1] == '\0')
        --out.end;
    // An empty file may have no bytes at all to point to.
    out.holds_nul =
        out.end > out.begin &&
        std::memchr(bytes.data() + out.begin, 0, static_cast<std::size_t>(out.end - out.begin)) != nullptr;
    if (out.begin == 0 && out.holds_nul)
        // The NUL bytes a wide character ends in count to its shape, padding or not.
        out.kind.wide = wideShape(bytes.data(), std::min(bytes.size(), (out.end + 3) / 4 * 4));
    return out;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0, bad = 0;;) {
        i = next_special(bytes.data(), i, bytes.size());
        if (i == bytes.size())
            return true;
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            ++i;
            continue;
        }
        const std::size_t n = sequence_length(bytes, i, bad);
        if (n == 0)
            return false;
        i += n;
    }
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

WideKind wideTextOf(QByteArrayView bytes) {
    return shapeOf(bytes).kind;
}

QByteArrayView textBody(QByteArrayView bytes) {
    const byte_shape shape = shapeOf(bytes);
    return bytes.sliced(shape.begin, shape.end - shape.begin);
}

TextLines readTextLines(const QByteArray& bytes, std::size_t max_lines, std::vector<std::size_t>* starts) {
    TextLines out;
    if (starts != nullptr)
        starts->clear();
    const byte_shape shape = shapeOf(bytes);
    out.wide = shape.kind.wide;
    out.wide_mark = shape.kind.mark;
    if (shape.kind.mark) {
        out.lines = linesOfCharacters(wideCharacters(QByteArrayView(bytes).sliced(4), out.wide), max_lines);
        return out;
    }
    if (shape.utf16_mark) {
        QString text = decodeUtf16(bytes, 2, bytes[0] == '\xFE');
        qsizetype end = text.size();
        while (end > 0 && text[end - 1].unicode() == 0)
            --end;
        out.nul_padding = 2LL * (text.size() - end);
        text.truncate(end);
        // Every character but a line end lies in a line.
        out.holds_nul = text.contains(QChar(u'\0'));
        out.lines = linesOfCharacters(text, max_lines);
        return out;
    }
    out.holds_nul = shape.holds_nul;
    if (out.wide != WideText::None) {
        const qsizetype unit = out.wide == WideText::Utf16Le || out.wide == WideText::Utf16Be ? 2 : 4;
        const qsizetype whole = std::min(bytes.size(), (shape.end + unit - 1) / unit * unit);
        out.lines =
            linesOfCharacters(wideCharacters(QByteArrayView(bytes).first(whole), out.wide), max_lines);
        return out;
    }
    out.nul_padding = bytes.size() - shape.end;
    const auto begin = static_cast<std::size_t>(shape.begin);
    out.lines =
        linesOfBytes(std::string_view(bytes.constData() + begin, static_cast<std::size_t>(shape.end) - begin),
                     max_lines, starts);
    if (starts != nullptr)
        for (std::size_t& start : *starts)
            start += begin;
    return out;
}

std::vector<std::string> linesOfBytes(std::string_view bytes, std::size_t max_lines,
                                      std::vector<std::size_t>* starts) {
    std::vector<std::string> lines;
    if (starts != nullptr)
        starts->clear();
    const char* text = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t start = 0;
    line_ends ends;
    for (; start < size && lines.size() < max_lines;) {
        if (starts != nullptr)
            starts->push_back(start);
        const line_scan line = scan_line(text, start, size);
        const std::string_view chars(text + start, line.end - start);
        lines.push_back(line.utf8 ? std::string(chars) : lineOfMixedBytes(chars));
        start = ends.after(text, line.end, size);
    }
    if (starts != nullptr)
        starts->push_back(start);
    return lines;
}

QString wideTextName(WideText wide, bool mark) {
    const bool utf16 = wide == WideText::Utf16Le || wide == WideText::Utf16Be;
    return QStringLiteral("%1 %2 a byte order mark")
        .arg(utf16 ? QStringLiteral("UTF-16") : QStringLiteral("UTF-32"),
             mark ? QStringLiteral("with") : QStringLiteral("without"));
}

QString wideTextReason(WideText wide, bool mark) {
    return QStringLiteral("it is written in %1, which is not read").arg(wideTextName(wide, mark));
}

bool isTextLine(std::string_view line) {
    const line_scan scan = scan_line(line.data(), 0, line.size());
    return scan.end == line.size() && scan.utf8;
}

bool holdsNul(std::string_view line) {
    return !line.empty() && std::memchr(line.data(), 0, line.size()) != nullptr;
}

std::uint64_t lineEndLooks() {
    return line_end_looks;
}

QString decodeTextFile(const QByteArray& bytes) {
    const TextLines text = readTextLines(bytes);
    if (text.wide != WideText::None)
        return {};
    std::string joined;
    for (const std::string& line : text.lines) {
        if (&line != &text.lines.front())
            joined += '\n';
        joined += line;
    }
    // A zero-width no-break space at the start of the first line is a character of it, not a mark.
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decode(QByteArrayView(joined.data(), static_cast<qsizetype>(joined.size())));
}

} // namespace toolkit
