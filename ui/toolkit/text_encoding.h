// How the bytes of a data file (saved methods, compound libraries, phase list, glossary) become
// characters: a byte order mark selects UTF-8 or UTF-16; without one, each line that is valid UTF-8
// is read as UTF-8 and any other as Windows-1252, the code page of libraries written on a Windows
// desktop.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <string>
#include <string_view>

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

// The characters of a whole file, by the rule above; the byte order mark itself is not part of them.
QString decodeTextFile(const QByteArray& bytes);

} // namespace toolkit
