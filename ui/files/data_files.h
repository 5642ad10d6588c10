// Text files of the data folder (saved translations, default method, phase list, compound libraries):
// read and written whole, line by line. Lines are held as UTF-8 in memory; a file is replaced only
// once its new content is completely on disk.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// File names of the data folder (the current folder once the main window has started).
inline constexpr const char* saved_solutions_file = "Tamrel_mt.ldr";
inline constexpr const char* default_method_file = "default mt.ldr";
inline constexpr const char* phase_list_file = "lcphases.txt";
inline constexpr const char* glossary_file = "Surm_MT_glossary.rtf";

// Whether the file exists and holds more than 10 bytes: smaller files count as absent.
bool data_file_present(const QString& name);

// The file's lines, counted from 0, without their line ends (CR LF or LF). A UTF-8 or UTF-16 byte
// order mark selects that encoding; without one the desktop's 8-bit encoding is used. Nothing when the
// file is absent (see data_file_present) or cannot be read.
std::optional<std::vector<std::string>> read_lines(const QString& name);

// Writes the lines in the desktop's 8-bit encoding without a byte order mark, CR LF after every line,
// the last one included. The new content goes to a temporary file of the same folder, which then
// replaces the old file: a failed write leaves the old file as it was. Returns an empty text on
// success, otherwise why the file could not be written.
QString write_lines(const QString& name, const std::vector<std::string>& lines);

// Deletes the file; an empty text when it is gone (or was never there), otherwise why not.
QString remove_file(const QString& name);

// Leading and trailing blanks and control characters removed.
std::string trimmed_line(std::string_view text);

QString qtext(std::string_view text);
std::string utf8(const QString& text);

} // namespace files
