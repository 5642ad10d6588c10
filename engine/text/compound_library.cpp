// Reading compound and merged library files line by line with the method text's field readers: each
// line is put into scan_text and its comma-separated fields read in turn, every header value within the
// range of the page field it fills (kept_value_ranges.h). The current method text is put back
// afterwards. What is wrong with a file is left as a code with the line at fault.
#include "text/compound_library.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "state/engine_blocks.h"
#include "text/field_readers.h"
#include "text/scan_text.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Whether a line holds a NUL byte: no line of text does, a line of a damaged disk block may.
bool holds_nul(const std::string& line) {
    return line.find('\0') != std::string::npos;
}

// A marker line ("Library", "end", ...), blanks around it allowed.
bool is_marker(const std::string& line, std::string_view marker) {
    return trimmed_line(line) == marker;
}

constexpr double no_low = -std::numeric_limits<double>::max();
constexpr double no_high = std::numeric_limits<double>::max();

// The current method text and the reader's record, put back when the library reading ends.
class method_text_keeper {
public:
    method_text_keeper() : text_(scan_text), status_(*parse_status) {}
    ~method_text_keeper() {
        scan_text = text_;
        *parse_status = status_;
    }
    method_text_keeper(const method_text_keeper&) = delete;
    method_text_keeper& operator=(const method_text_keeper&) = delete;

private:
    std::string text_;
    parse_status_record status_;
};

// The fields of one line, read in order. A number field that is no number converts nothing: it
// takes the value of the number read before it (anywhere in the file) and the reading goes on with the
// next field. A line that ends before its fields do is short; a count beyond the tables fails it.
class line_fields {
public:
    line_fields(const std::vector<std::string>& lines, std::size_t index, double& last_number)
        : line_(index), last_number_(last_number) {
        // A closing comma lets the last field of the line end like every other.
        scan_text = lines[index] + ",";
        parse_status->text_valid = true;
        parse_status->text_ended = false;
    }

    // A number field. A field in exponent notation ("1e308") is read as its value; one with any other
    // character takes the value read before it. A value beyond [low, high], read or taken, is noted
    // (the first of the line) and returned all the same.
    double number(double low = no_low, double high = no_high) {
        if (failed() || short_)
            return 0;
        const int start = position_;
        double value = std::numeric_limits<double>::quiet_NaN();
        char last = 0;
        read_real_field(value, position_, ',', ',', last, low, high);
        if (parse_status->text_ended) {
            short_ = true;
            return 0;
        }
        field_text_.clear();
        if (std::isnan(value)) {
            position_ = next_comma(start);
            field_text_ = trimmed(std::string_view(scan_text).substr(
                static_cast<std::size_t>(start), static_cast<std::size_t>(position_ - 1 - start)));
            const std::optional<double> written = parse_number(field_text_);
            last_replaced_ = !written || std::isnan(*written);
            replaced_ = replaced_ || last_replaced_;
            value = last_replaced_ ? last_number_ : *written;
        } else {
            last_replaced_ = false;
            // Blanks between the number and its comma belong to the field.
            std::size_t p = static_cast<std::size_t>(position_);
            while (p < scan_text.size() && scan_text[p - 1] == ' ' && scan_text[p] == ' ')
                ++p;
            if (p < scan_text.size() && scan_text[p - 1] == ' ' && scan_text[p] == ',')
                position_ = static_cast<int>(p) + 1;
        }
        if (!(value >= low && value <= high) && !beyond_) {
            beyond_ = true;
            beyond_note_.line = line();
            beyond_note_.value = value;
            beyond_note_.range = {low, high};
        }
        last_number_ = value;
        return value;
    }

    // A header value, read within the range of the field it fills: a value outside it, or a field
    // that is no number and takes a value outside it, fails the line.
    double value(value_range range, library_value what, int gradient = 0) {
        const double x = number();
        if (failed() || short_)
            return x;
        if (!(x >= range.low && x <= range.high)) {
            problem_.fault = library_fault::value_out_of_range;
            problem_.line = line();
            problem_.quantity = what;
            problem_.value = x;
            problem_.range = range;
            problem_.not_a_number = last_replaced_;
            problem_.text = last_replaced_ ? field_text_ : std::string();
            problem_.gradient = gradient;
        }
        return x;
    }

    // A count: a number taken to the nearest integer (halves to even), within 0..high.
    int count(int high, library_count what) {
        const double x = number();
        if (failed() || short_)
            return 0;
        const int n = round_int(x);
        if (n < 0 || n > high) {
            if (!failed()) {
                problem_.fault = library_fault::count_beyond_tables;
                problem_.line = line();
                problem_.count = what;
                problem_.count_read = n;
                problem_.count_limit = high;
            }
            return 0;
        }
        return n;
    }

    std::string text() {
        if (failed() || short_)
            return {};
        str80 token;
        read_quoted_field(token, position_, ',', ',');
        if (parse_status->text_ended) {
            short_ = true;
            return {};
        }
        return token.str();
    }

    // Whether the line ended before its fields did.
    bool is_short() const { return short_; }
    // Whether a number field took the value read before it.
    bool replaced() const { return replaced_; }
    // Whether a number field lay beyond its bounds, and the first that did.
    bool beyond_bounds() const { return beyond_; }
    const value_note& beyond_note() const { return beyond_note_; }
    bool failed() const { return !problem_.ok(); }
    // The line's failure, a short line counting as one.
    library_problem problem() const {
        if (failed() || !short_)
            return problem_;
        library_problem p;
        p.fault = library_fault::short_line;
        p.line = line();
        return p;
    }
    int line() const { return static_cast<int>(line_) + 1; }

private:
    // The position of the comma that ends the field starting behind `start`.
    static int next_comma(int start) {
        const std::size_t comma = scan_text.find(',', static_cast<std::size_t>(std::max(start, 0)));
        return comma == std::string::npos ? static_cast<int>(scan_text.size()) : static_cast<int>(comma) + 1;
    }

    std::size_t line_;
    double& last_number_;
    int position_ = 0;
    bool short_ = false;
    bool replaced_ = false;
    bool last_replaced_ = false; // the last number field took the value read before it
    std::string field_text_;     // the last number field's text, when it was not read as digits
    bool beyond_ = false;
    value_note beyond_note_;
    library_problem problem_;
};

// Line 3 or 4: the parts of an eluent (at least one name, at least one condition); the parts carry
// their values on line 3 always, on line 4 only when there are two or more.
void read_eluent(line_fields& f, int& parts, int& runs, std::vector<eluent_part>& out, bool values_always,
                 library_value what) {
    parts = f.count(max_eluent_parts, library_count::parts);
    runs = f.count(max_blend_runs, library_count::conditions);
    const bool with_values = values_always || parts >= 2;
    for (int k = 1; k <= std::max(parts, 1) && !f.failed(); ++k) {
        eluent_part part;
        part.name = f.text();
        if (with_values)
            for (int q = 1; q <= std::max(runs, 1); ++q)
                part.values.push_back(f.value(eluent_percent_range(), what));
        out.push_back(std::move(part));
    }
}

// Line 5 or 6: the additives of an eluent, each with (concentration, second value, pH) per condition.
// On line 5 at least one additive with at least one condition is read, whatever the counts say.
void read_additives(line_fields& f, int& count, int& runs, std::vector<additive_line>& out,
                    bool at_least_one) {
    count = f.count(max_additives, library_count::additives);
    runs = f.count(max_additive_runs, library_count::conditions);
    const int n = at_least_one ? std::max(count, 1) : count;
    const int conditions = at_least_one ? std::max(runs, 1) : runs;
    for (int k = 1; k <= n && !f.failed(); ++k) {
        additive_line a;
        a.name = f.text();
        for (int q = 1; q <= conditions; ++q) {
            a.concentration.push_back(
                f.value(additive_concentration_range(), library_value::additive_concentration));
            a.second.push_back(f.value(additive_concentration_range(), library_value::additive_second));
            a.ph.push_back(f.value(ph_range(), library_value::additive_ph));
        }
        out.push_back(std::move(a));
    }
}

// A compound line: name, second text, leading value, then the values of every condition, each within
// the range a saved translation keeps a compound's values in (a ln k below 0, an early marker's, is one).
library_compound read_compound(line_fields& f, int conditions, int per_condition) {
    const value_range kept = compound_value_range();
    library_compound c;
    c.name = f.text();
    c.text = f.text();
    c.value = f.number(kept.low, kept.high);
    c.values.reserve(static_cast<std::size_t>(conditions * per_condition));
    for (int i = 1; i <= conditions * per_condition; ++i)
        c.values.push_back(f.number(kept.low, kept.high));
    return c;
}

// Compound lines from `start` until "end". Blank lines are passed over; a line that ends before its
// fields do, and every line past the 300th compound, is skipped and noted.
library_problem read_compounds(const std::vector<std::string>& lines, std::size_t start, int conditions,
                               int per_condition, double& last_number, std::vector<library_compound>& out,
                               line_notes& notes) {
    std::size_t i = std::min(start, lines.size());
    for (; i < lines.size() && !is_marker(lines[i], "end"); ++i) {
        if (trimmed_line(lines[i]).empty())
            continue;
        if (holds_nul(lines[i])) {
            notes.nul_bytes.push_back(static_cast<int>(i) + 1);
            continue;
        }
        if (static_cast<int>(out.size()) == max_library_compounds) {
            notes.beyond_limit.push_back(static_cast<int>(i) + 1);
            continue;
        }
        line_fields f(lines, i, last_number);
        library_compound c = read_compound(f, conditions, per_condition);
        if (f.is_short()) {
            notes.skipped.push_back(f.line());
            continue;
        }
        if (f.beyond_bounds()) {
            notes.out_of_range.push_back(f.beyond_note());
            continue;
        }
        if (f.replaced())
            notes.not_numbers.push_back(f.line());
        out.push_back(std::move(c));
    }
    library_problem p;
    if (i == lines.size())
        p.fault = library_fault::no_end_line;
    return p;
}

} // namespace

int values_per_condition(int b_runs, int aa_runs) {
    return 2 + (b_runs > 1 ? 6 : 0) + (aa_runs > 1 ? 6 : 0);
}

library_read read_compound_library(const std::vector<std::string>& lines) {
    const method_text_keeper keep;
    library_read out;
    library_header& h = out.header;
    double last_number = 0; // the value a field that is no number takes
    const auto fail = [&out](library_problem why) {
        out.problem = why;
        out.compounds.clear();
        out.notes = {};
        return out;
    };
    const auto fault = [](library_fault f) {
        library_problem p;
        p.fault = f;
        return p;
    };
    if (lines.size() < 10)
        return fail(fault(library_fault::ends_in_header));
    const auto nul_at = [](std::size_t i) {
        library_problem p;
        p.fault = library_fault::nul_byte;
        p.line = static_cast<int>(i) + 1;
        return p;
    };
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}})
        if (holds_nul(lines[i]))
            return fail(nul_at(i));
    h.phase = lines[0];
    h.title = lines[1];

    // Lines 2 to 9, each read whole before the next. A header line that ends before its fields do
    // leaves the library's conditions unknown: the file is refused.
    const auto read_line = [&](std::size_t i, auto&& body) {
        if (holds_nul(lines[i])) {
            out.problem = nul_at(i);
            return false;
        }
        line_fields f(lines, i, last_number);
        body(f);
        if (!f.problem().ok()) {
            out.problem = f.problem();
            return false;
        }
        if (f.replaced())
            out.notes.not_numbers.push_back(f.line());
        return true;
    };
    const bool header_read =
        read_line(2,
                  [&](line_fields& f) {
                      h.length = f.value(column_length_range(), library_value::column_length);
                      h.diameter = f.value(column_diameter_range(), library_value::column_diameter);
                      h.particle = f.value(particle_size_range(h.diameter), library_value::particle_size);
                  }) &&
        read_line(3,
                  [&](line_fields& f) {
                      read_eluent(f, h.a_parts, h.a_runs, h.a, true, library_value::eluent_a_part);
                  }) &&
        read_line(4,
                  [&](line_fields& f) {
                      read_eluent(f, h.b_parts, h.b_runs, h.b, false, library_value::eluent_b_part);
                  }) &&
        read_line(5,
                  [&](line_fields& f) {
                      read_additives(f, h.aa_count, h.aa_runs, h.aa, true);
                      h.mm_on = trimmed_line(f.text()) == "on";
                      h.ph_on = trimmed_line(f.text()) == "on";
                  }) &&
        read_line(6, [&](line_fields& f) { read_additives(f, h.ba_count, h.ba_runs, h.ba, false); }) &&
        read_line(7,
                  [&](line_fields& f) {
                      // Two temperatures at most are used, whatever the count says.
                      h.temp_runs = f.count(max_library_conditions, library_count::temperatures);
                      const value_range temps = library_temperature_range();
                      h.temp_1 = f.value(temps, library_value::temperature);
                      h.temp_2 = h.temp_runs > 1 ? f.value(temps, library_value::temperature) : h.temp_1;
                  }) &&
        read_line(8,
                  [&](line_fields& f) {
                      // A text field: "Normal-Phase" in quotes is normal phase too.
                      if (!trimmed_line(lines[8]).empty())
                          h.phase_type = f.text();
                  }) &&
        read_line(9, [&](line_fields& f) {
            h.grad_runs = f.count(max_additive_runs, library_count::gradients);
            h.levels = f.count(max_gradient_levels, library_count::gradient_levels);
            h.dwell_volume = f.value(dwell_volume_range(), library_value::dwell_volume);
            h.detector_volume = f.value(detector_volume_range(), library_value::detector_volume);
        });
    if (!header_read)
        return fail(out.problem);

    // Line 10 is not read; the two reference gradients follow, each after a line that is not read. Each
    // level is read within the ranges of the gradient table's fields; the last level's time ends
    // nothing and may be 0.
    const std::size_t n = static_cast<std::size_t>(h.levels);
    if (lines.size() < 12 + 2 * n)
        return fail(fault(library_fault::ends_in_gradients));
    for (int g = 0; g < 2; ++g) {
        auto& gradient = g == 0 ? h.gradient_1 : h.gradient_2;
        for (std::size_t l = 0; l < n; ++l) {
            gradient_level level;
            const bool last = l + 1 == n;
            const value_range times =
                last ? value_range{0, gradient_time_range().high} : gradient_time_range();
            const value_range flows = l == 0 ? first_flow_range() : program_flow_range();
            if (!read_line(11 + g * (n + 1) + l, [&](line_fields& f) {
                    level.time = f.value(times, library_value::gradient_time, g + 1);
                    level.percent_b = f.value(eluent_percent_range(), library_value::gradient_b, g + 1);
                    level.flow = f.value(flows, library_value::gradient_flow, g + 1);
                }))
                return fail(out.problem);
            gradient.push_back(level);
        }
    }

    // Further header lines up to "Library"; the line after a pointer line names merged libraries.
    std::size_t i = 12 + 2 * n;
    for (; i < lines.size() && !is_marker(lines[i], "Library"); ++i) {
        if (is_marker(lines[i], "Pointer/s to Library/ies") && i + 1 < lines.size()) {
            if (holds_nul(lines[i + 1]))
                return fail(nul_at(i + 1));
            h.has_pointers = true;
            h.pointer_line = lines[++i];
        }
    }
    if (i == lines.size())
        return fail(fault(library_fault::no_library_line));
    if (i + 1 == lines.size())
        return fail(fault(library_fault::ends_before_condition_count));
    if (!read_line(i + 1, [&](line_fields& f) {
            h.conditions = f.count(max_library_conditions, library_count::conditions);
        }))
        return fail(out.problem);
    const library_problem why =
        read_compounds(lines, i + 2, h.conditions, values_per_condition(h.b_runs, h.aa_runs), last_number,
                       out.compounds, out.notes);
    if (!why.ok())
        return fail(why);
    return out;
}

merged_read read_merged_library(const std::vector<std::string>& lines, int conditions, int per_condition) {
    const method_text_keeper keep;
    merged_read out;
    std::size_t i = 0;
    while (i < lines.size() && !is_marker(lines[i], "Library"))
        ++i;
    if (i == lines.size()) {
        out.problem.fault = library_fault::merged_no_library_line;
        return out;
    }
    double last_number = 0;
    out.problem =
        read_compounds(lines, i + 2, conditions, per_condition, last_number, out.compounds, out.notes);
    if (!out.problem.ok()) {
        out.compounds.clear();
        out.notes = {};
    }
    return out;
}

std::string merged_names_of(const std::string& pointer_line) {
    const std::size_t open = pointer_line.find('>');
    if (open == std::string::npos)
        return {};
    const std::size_t close = pointer_line.find('<', open + 1);
    std::string names =
        pointer_line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    std::erase(names, '"');
    return names;
}

bool next_token(const std::string& text, std::size_t& position, char delimiter, char alt_delimiter,
                std::string& token) {
    token.clear();
    for (std::size_t i = position; i < text.size(); ++i) {
        const char c = text[i];
        if (c == delimiter || c == alt_delimiter) {
            position = i;
            return true;
        }
        if (c != '"')
            token += c;
    }
    token.clear();
    position = text.size();
    return false;
}

std::vector<std::string> merged_library_list(const std::string& names) {
    std::vector<std::string> out;
    std::size_t position = 0;
    std::string name;
    while (position < names.size() && next_token(names, position, '\\', '>', name)) {
        out.push_back(name);
        ++position; // past the delimiter
    }
    return out;
}

} // namespace engine
