// Compound libraries of the LC model ("*.mlc") and the merged libraries they name ("<phase> <name>.mlm"):
// the reference column (mm, µm), eluent and additive conditions (%, mM, pH), temperatures (°C), the
// two reference gradients (min, %B, mL/min) and, per compound, the retention-model values of every
// condition. A file is read completely before anything is stored, so a damaged one changes nothing;
// what is wrong with it is said by a code and the line at fault.
#pragma once

#include "text/kept_value_ranges.h"

#include <string>
#include <vector>

namespace engine {

// Limits of the tables a library fills.
inline constexpr int max_library_compounds = 300;
inline constexpr int max_library_conditions = 54;
inline constexpr int max_eluent_parts = 4;   // parts of eluent A or B (pa_level, pb_Level)
inline constexpr int max_blend_runs = 9;     // conditions of an eluent part
inline constexpr int max_additives = 8;      // names of the additives of one eluent
inline constexpr int max_additive_runs = 16; // conditions of an additive line (pH and mM levels)
inline constexpr int max_gradient_levels = 16;

// One part of eluent A or B: its name and its value (%) at each condition.
struct eluent_part {
    std::string name;
    std::vector<double> values;
};

// One additive: its name and, per condition, concentration (mM), second value and pH.
struct additive_line {
    std::string name;
    std::vector<double> concentration;
    std::vector<double> second;
    std::vector<double> ph;
};

struct gradient_level {
    double time = 0;      // min
    double percent_b = 0; // %B
    double flow = 0;      // mL/min
};

// The header of a compound library, lines 0 to the line "Library".
struct library_header {
    std::string phase; // line 0
    std::string title; // line 1
    double length = 0, diameter = 0, particle = 0;
    int a_parts = 0, a_runs = 0;
    std::vector<eluent_part> a; // at least one part is read even when a_parts is 0
    int b_parts = 0, b_runs = 0;
    std::vector<eluent_part> b;
    int aa_count = 0, aa_runs = 0;
    std::vector<additive_line> aa;
    bool mm_on = false; // the additive concentration is the varied quantity
    bool ph_on = false; // the pH is the varied quantity
    int ba_count = 0, ba_runs = 0;
    std::vector<additive_line> ba;
    int temp_runs = 0;
    double temp_1 = 0, temp_2 = 0; // °C; temp_2 equals temp_1 with one temperature
    std::string phase_type;        // line 8, its quotes dropped
    int grad_runs = 0, levels = 0;
    double dwell_volume = 0, detector_volume = 0; // mL
    std::vector<gradient_level> gradient_1, gradient_2;
    bool has_pointers = false;
    std::string pointer_line; // the line after "Pointer/s to Library/ies"
    int conditions = 0;       // the count line after "Library"
};

// One compound line: name, second text (CAS number), leading value, then per condition 2, 8 or 14
// values in the order of the library record's fourteen tables.
struct library_compound {
    std::string name;
    std::string text;
    double value = 0;
    std::vector<double> values; // conditions × values_per_condition
};

// Values of one condition of a compound line: 2, plus 6 when eluent B has several conditions, plus 6
// when the eluent-A additive has several.
int values_per_condition(int b_runs, int aa_runs);

// A compound line holding a value outside the range a compound's values are kept in
// (compound_value_range: one that is no finite number, or one a saved translation could not read back):
// the line, the first such value and the range.
struct value_note {
    int line = 0;
    double value = 0;
    value_range range{0, 0};
};

// Lines (counted from 1) of a loaded file that were not read as written.
struct line_notes {
    std::vector<int> not_numbers;         // a number field is no number: the value read before it was taken
    std::vector<int> skipped;             // compound lines that end before their fields do: not loaded
    std::vector<int> beyond_limit;        // compound lines past the 300th compound: not loaded
    std::vector<value_note> out_of_range; // compound lines with a value outside its range: not loaded
    std::vector<int> nul_bytes;           // compound lines holding a NUL byte (a damaged disk): not loaded
    bool empty() const {
        return not_numbers.empty() && skipped.empty() && beyond_limit.empty() && out_of_range.empty() &&
               nul_bytes.empty();
    }
};

// What makes a library file unreadable.
enum class library_fault {
    none,
    ends_in_header,              // fewer than the ten header lines
    ends_in_gradients,           // fewer lines than its two reference gradients take
    short_line,                  // a header line ends before its fields do
    count_beyond_tables,         // a count of the header is beyond what the tables hold
    value_out_of_range,          // a header value outside the range of the field it fills
    no_library_line,             // the header has no closing line "Library"
    ends_before_condition_count, // the file ends at "Library"
    no_end_line,                 // the compound list has no closing line "end"
    merged_no_library_line,      // a merged library without its line "Library"
    nul_byte,                    // a header line holds a NUL byte, which no text does
};

// The count of a header line that is beyond the tables.
enum class library_count { parts, conditions, additives, temperatures, gradients, gradient_levels };

// The header values a library sets, each read within the range of the page's field it fills.
enum class library_value {
    column_length,          // mm
    column_diameter,        // mm
    particle_size,          // µm
    eluent_a_part,          // %
    eluent_b_part,          // %
    additive_concentration, // mM
    additive_second,        // mM
    additive_ph,
    temperature,     // °C
    dwell_volume,    // mL
    detector_volume, // mL
    gradient_time,   // min
    gradient_b,      // %B
    gradient_flow,   // mL/min
};

struct library_problem {
    library_fault fault = library_fault::none;
    int line = 0; // the line at fault, counted from 1; 0 for the file as a whole
    // count_beyond_tables: which count, its value and the most the tables hold.
    library_count count = library_count::parts;
    int count_read = 0;
    int count_limit = 0;
    // value_out_of_range: which value, as read (or, for a field that is no number, its text and the
    // value read before it), and the range of its field; for a gradient value, the gradient (1 or 2).
    library_value quantity = library_value::column_length;
    double value = 0;
    value_range range{0, 0};
    bool not_a_number = false;
    std::string text;
    int gradient = 0;
    bool ok() const { return fault == library_fault::none; }
};

struct library_read {
    library_header header;
    std::vector<library_compound> compounds;
    library_problem problem;
    line_notes notes;
};

// Reads a whole library file (its lines counted from 0). A number field that is no number takes the
// value of the number read before it, and the reading goes on; a number in exponent notation ("1e3")
// is read as its value; a quoted text field loses its quotes; of the temperatures the first two are
// read. Compound lines that end before their fields do, those holding a value outside the range a
// compound's values are kept in (kept_value_ranges.h) or a NUL byte, and those past the 300th compound
// are skipped; `notes` lists all such lines. The file is refused, and `problem` says what and where,
// when its header cannot be read (a line shorter than its counts, a count beyond the tables, a value
// outside the range of the field it fills: kept_value_ranges.h, a line holding a NUL byte) or it has
// no "Library" or "end" line. The method text and the reader's record are put back afterwards.
library_read read_compound_library(const std::vector<std::string>& lines);

// Reads the compounds of a merged library: lines up to "Library", one line skipped, compound lines
// until "end", each with `conditions` conditions of `per_condition` values, as the compound lines of
// a library are read.
struct merged_read {
    std::vector<library_compound> compounds;
    library_problem problem;
    line_notes notes;
};
merged_read read_merged_library(const std::vector<std::string>& lines, int conditions, int per_condition);

// The names list of a pointer line: the text between its first ">" and the next "<" (to the end of
// the line when there is none), double quotes dropped.
std::string merged_names_of(const std::string& pointer_line);

// The characters of `text` after `position` up to the next of the two delimiters, double quotes
// skipped; `position` ends on the delimiter. Nothing is taken (and false returned) when no delimiter
// follows.
bool next_token(const std::string& text, std::size_t& position, char delimiter, char alt_delimiter,
                std::string& token);

// The names of the merged libraries: every name of the list followed by "\" or ">".
std::vector<std::string> merged_library_list(const std::string& names);

} // namespace engine
