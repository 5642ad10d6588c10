// Compound libraries of the LC model ("*.mlc") and the merged libraries they name ("<phase> <name>.mlm")
// as the window reads them: the engine's reader (text/compound_library.h) with what is wrong with a
// file said in words, naming the line at fault.
#pragma once

#include "text/compound_library.h"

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
