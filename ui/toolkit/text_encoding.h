// How the bytes of a data file (saved methods, compound libraries, phase list, glossary) become lines
// of characters, in one place for every file: a UTF-8 byte order mark is dropped and a UTF-16 one
// selects UTF-16; CR LF, LF and CR alone end a line alike; a line whose bytes are valid UTF-8 is read
// as UTF-8. A line that is not is read as Windows-1252, the code page of libraries and lists written on
// a Windows desktop, unless every multi-byte UTF-8 character in it is one that a UTF-8 line with a
// stray byte plausibly holds and Windows-1252 text hardly ever forms (U+00A0..U+00FF such as "µ", "°"
// or "é", the "μ" of the column captions, and the dashes, quotation marks and signs of U+2000..U+2FFF):
// then those are their characters and each other byte its Windows-1252 character, so that a UTF-8 line
// with one stray byte (a no-break space after "5.0 µm") keeps its characters. Bytes that have the shape
// of UTF-16 without a byte order mark, or of UTF-32, are no text for the program.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
// no surrogate halves and nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The bytes with every ill-formed sequence replaced by U+FFFD, so that they can be written and read
// back as UTF-8 unchanged. Well-formed bytes come back as they were.
std::string validUtf8(std::string_view bytes);

// One Windows-1252 byte. The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become the control characters of the same number, as the Windows desktop reads them.
QChar fromWindows1252(unsigned char byte);

// Text written two or four bytes a character, which the program does not read: UTF-16 without a byte
// order mark, or UTF-32 with or without one. Plain text holds no NUL byte; in these encodings nearly
// every Latin letter carries one (UTF-16) or three (UTF-32), at the same place of each character.
enum class WideText { None, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

// Whether a file's bytes are wide text, and whether they then begin with a byte order mark: the first
// look readTextLines takes at them, for a reader that wants no lines of them.
struct WideKind {
    WideText wide = WideText::None;
    bool mark = false;
};
WideKind wideTextOf(QByteArrayView bytes);

// The bytes of a file's text between a UTF-8 byte order mark and the NUL bytes that end it (nothing
// for a file behind a UTF-16 or UTF-32 mark).
QByteArrayView textBody(QByteArrayView bytes);

// The lines of a file, each held as valid UTF-8 without its line end. A file that ends in a line end
// has no empty line after it. CR LF, LF and CR alone end a line; so do CRs in a row before an LF (a
// file whose CR LF line ends were converted once more). A NUL byte stays in the line it lies in;
// NUL bytes at the very end of the file (as a crash can leave behind) are passed over and counted.
// With `max_lines`, no more than that many lines are made; all the bytes still count to the rest.
// With `starts`, where each line begins among the bytes (after a UTF-8 byte order mark), and last where
// the line after the last one made would begin (where the text ends, before the NUL bytes at the end,
// when every line is made): line i with its line end are the bytes from starts[i] to starts[i + 1].
// Only text read byte by byte has them: `starts` is left empty for UTF-16 behind its byte order mark
// and for wide text.
struct TextLines {
    std::vector<std::string> lines;
    // Not None: the bytes are no text (see WideText); `lines` then holds their characters all the same,
    // only so that a file can be told by its first lines.
    WideText wide = WideText::None;
    bool wide_mark = false;    // ... and they begin with a byte order mark
    long long nul_padding = 0; // NUL bytes passed over at the end
    bool holds_nul = false;    // a NUL byte lies in one of the lines
};
TextLines readTextLines(const QByteArray& bytes,
                        std::size_t max_lines = std::numeric_limits<std::size_t>::max(),
                        std::vector<std::size_t>* starts = nullptr);

// The lines of bytes read one by one as readTextLines reads those of a file without a byte order
// mark, but with no mark looked for and no NUL byte passed over: the lines of a part of a file that
// begins where a line begins, read as they were read in the file. `starts` as readTextLines gives
// them, counted from the first byte.
std::vector<std::string> linesOfBytes(std::string_view bytes,
                                      std::size_t max_lines = std::numeric_limits<std::size_t>::max(),
                                      std::vector<std::size_t>* starts = nullptr);

// How many bytes (or UTF-16 characters) the search for line ends has looked at on this thread so far.
// Reading a file looks at each of its bytes a few times at most, however its lines end; this tells
// how many looks a reading took.
std::uint64_t lineEndLooks();

// "UTF-16 without a byte order mark", "UTF-32 with a byte order mark", ...
QString wideTextName(WideText wide, bool mark);

// Why wide text is not read, in words for the user: "it is written in UTF-16 without a byte order
// mark, which is not read".
QString wideTextReason(WideText wide, bool mark);

// Whether the bytes are valid UTF-8 and hold no CR or LF: a line as it is written.
bool isTextLine(std::string_view line);

// Whether a line holds a NUL character, which no line of text does.
bool holdsNul(std::string_view line);

// The characters of a text file's lines (readTextLines), joined by LF; nothing for bytes that are no
// text.
QString decodeTextFile(const QByteArray& bytes);

} // namespace toolkit
