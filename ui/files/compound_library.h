// Compound libraries of the LC model ("*.mlc") and the merged libraries they name ("<phase> <name>.mlm")
// as the window reads them: the engine's reader (text/compound_library.h) with what is wrong with a
// file said in words, naming the line at fault.
#pragma once

#include "files/data_files.h"
#include "text/compound_library.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>
#include <vector>

namespace files {

using engine::additive_line;
using engine::eluent_part;
using engine::gradient_level;
using engine::library_compound;
using engine::library_header;
using engine::line_notes;
using engine::max_additive_runs;
using engine::max_additives;
using engine::max_blend_runs;
using engine::max_eluent_parts;
using engine::max_gradient_levels;
using engine::max_library_compounds;
using engine::max_library_conditions;
using engine::merged_library_list;
using engine::merged_names_of;
using engine::next_token;
using engine::values_per_condition;

// Library files a phase folder lists at most.
inline constexpr int max_library_files = 1000;

// The largest compound or merged library that is read. 300 compounds of 54 conditions with 14 values
// of up to 16 characters each take under 4 MB, so no library comes near it; a larger file is named
// and not read.
inline constexpr qint64 largest_library = 16 * 1024 * 1024;
// What is read of a library to tell its phase and title, its first two lines.
inline constexpr qint64 library_head_size = 64 * 1024;

// A library file as text: its lines, or why it is not read. The bytes become lines as every data
// file's do (toolkit::readTextLines): CR LF, LF and CR alone end a line, a line of valid UTF-8 is
// read as UTF-8 and any other as Windows-1252 (unless it is UTF-8 with stray bytes), NUL bytes at the
// end are passed over. Text in UTF-16 without a byte order mark or in UTF-32 is not read: its reason
// says so.
struct library_text {
    read_result state = read_result::absent;
    std::vector<std::string> lines;
    QString reason; // unreadable: why, in words for the user
};
library_text library_text_of(const QByteArray& bytes);

// The compound libraries of the data folder: the names ending in ".mlc" (in any case) of its ordinary
// files and of links to them, hidden ones left out, in the order of their names. Each name is held as
// the bytes the system gives: a library named in Latin-1 on an old share is opened by those bytes.
std::vector<QByteArray> library_files_of_folder();

// A whole library file of the data folder, named by the bytes of its name, up to `largest_library`
// bytes; a file of 10 bytes or fewer counts as absent.
library_text read_library(const QByteArray& path);
inline library_text read_library(const QString& name) {
    return read_library(QFile::encodeName(name));
}

// The first two lines of a library file: its phase (blanks around it removed) and its title, read
// from its head alone, whatever its size. `state` is `read` when both lines are there. `reason` says
// why a file whose phase could be told will not be read whole (beyond the size limit, or in an
// encoding that is not read); empty for a library that can be loaded.
struct library_head {
    read_result state = read_result::absent;
    std::string phase;
    std::string title;
    QString reason;
};
library_head read_library_head(const QByteArray& path);
inline library_head read_library_head(const QString& name) {
    return read_library_head(QFile::encodeName(name));
}

// A number of a library file as the window says it: every digit it was read with ("2000.001", never
// the "2000" of the limit it passes), in plain decimals from 0.00001 to below 10^15 and in exponent
// form beyond ("1e+308").
QString value_as_read(double x);

// What is wrong with a library file, as the window says it ("line 4: the part count 5 is beyond the
// 4 that can be held"); empty for a sound file.
QString library_problem_text(const engine::library_problem& problem);

struct library_file {
    library_header header;
    std::vector<library_compound> compounds;
    QString problem; // empty when the file was read
    line_notes notes;
};

// Reads a whole library file (engine::read_compound_library) and says what is wrong with it.
library_file parse_library(const std::vector<std::string>& lines);

// Reads the compounds of a merged library (engine::read_merged_library) and says what is wrong with it.
struct merged_file {
    std::vector<library_compound> compounds;
    QString problem;
    line_notes notes;
};
merged_file parse_merged_library(const std::vector<std::string>& lines, int conditions, int per_condition);

} // namespace files
