// What must hold for any bytes found in a data file: a compound library is read or refused with a
// reason, never holds more than its tables can and is never read with a header value outside the range
// of the field it fills, nor a compound value outside the range a saved translation reads back; a
// saved-translations file is read only when its lines are exactly the entries it announces; a
// saved-translations or default-method file that is read, written and read again gives back the same
// translations, each written back as the bytes it was read from, in any order and with any of them
// left out; the glossary always gives paragraphs as the window shows them. Shared by the fuzz targets
// and by the tests that replay their corpora. The engine must be started.
#pragma once

#include "state/display_statics.h"

#include "text/kept_value_ranges.h"

#include "files/compound_library.h"
#include "files/data_files.h"
#include "files/saved_solutions.h"
#include "toolkit/rtf.h"
#include "toolkit/text_encoding.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace data_file_checks {

inline QByteArray bytes_of(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Every line is valid UTF-8 and holds no line break.
inline std::string check_lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (!toolkit::isValidUtf8(line) || line.find_first_of("\r\n") != std::string::npos)
            return "a line read is not valid UTF-8 or holds a line break";
    return {};
}

inline std::string check_notes(const files::line_notes& notes, std::size_t lines) {
    for (const auto* list : {&notes.not_numbers, &notes.skipped, &notes.beyond_limit, &notes.nul_bytes})
        for (const int line : *list)
            if (line < 1 || static_cast<std::size_t>(line) > lines)
                return "a noted line is outside the file";
    for (const engine::value_note& note : notes.out_of_range)
        if (note.line < 1 || static_cast<std::size_t>(note.line) > lines)
            return "a noted line is outside the file";
    return {};
}

inline bool within(double x, engine::value_range r) {
    return x >= r.low && x <= r.high;
}

// Every header value of a library read lies within the range of the field it fills, every compound
// value within the range a compound's values are kept in.
inline std::string check_library_values(const files::library_file& lib) {
    const files::library_header& h = lib.header;
    if (!within(h.length, engine::column_length_range()) ||
        !within(h.diameter, engine::column_diameter_range()) ||
        !within(h.particle, engine::particle_size_range(h.diameter)))
        return "a library is read with a reference column outside the column fields' ranges";
    for (const auto* parts : {&h.a, &h.b})
        for (const files::eluent_part& part : *parts)
            for (const double v : part.values)
                if (!within(v, engine::eluent_percent_range()))
                    return "a library is read with an eluent part outside 0 to 100 %";
    for (const auto* additives : {&h.aa, &h.ba})
        for (const files::additive_line& a : *additives)
            for (std::size_t q = 0; q < a.ph.size(); ++q)
                if (!within(a.concentration[q], engine::additive_concentration_range()) ||
                    !within(a.second[q], engine::additive_concentration_range()) ||
                    !within(a.ph[q], engine::ph_range()))
                    return "a library is read with an additive outside its fields' ranges";
    if (!within(h.temp_1, engine::library_temperature_range()) ||
        !within(h.temp_2, engine::library_temperature_range()))
        return "a library is read with a temperature outside its range";
    if (!within(h.dwell_volume, engine::dwell_volume_range()) ||
        !within(h.detector_volume, engine::detector_volume_range()))
        return "a library is read with a volume outside its field's range";
    for (const auto* gradient : {&h.gradient_1, &h.gradient_2})
        for (std::size_t l = 0; l < gradient->size(); ++l) {
            const files::gradient_level& level = (*gradient)[l];
            const bool last = l + 1 == gradient->size();
            if (!(level.time >= (last ? 0.0 : engine::gradient_time_range().low) &&
                  level.time <= engine::gradient_time_range().high) ||
                !within(level.percent_b, engine::eluent_percent_range()) ||
                !within(level.flow, l == 0 ? engine::first_flow_range() : engine::program_flow_range()))
                return "a library is read with a reference gradient outside the gradient table's ranges";
        }
    // A compound read holds only values a saved translation reads back (finite, within a million).
    for (const files::library_compound& c : lib.compounds) {
        if (!within(c.value, engine::compound_value_range()))
            return "a compound is read with a leading value outside its range";
        for (const double v : c.values)
            if (!within(v, engine::compound_value_range()))
                return "a compound is read with a value outside its range";
    }
    return {};
}

// A library, and the same lines read as a merged library of 0..54 conditions of 2, 8 or 14 values.
// Bytes the window does not read as text (UTF-16 without a byte order mark, UTF-32) are refused with
// a reason and give no line.
inline std::string check_library(const QByteArray& bytes) {
    const files::library_text text = files::library_text_of(bytes);
    if (text.state != files::read_result::read)
        return text.reason.isEmpty() || !text.lines.empty() ? "a library refused as text without a reason"
                                                            : "";
    const std::vector<std::string>& lines = text.lines;
    if (std::string why = check_lines(lines); !why.empty())
        return why;
    const files::library_file lib = files::parse_library(lines);
    if (!lib.problem.isEmpty()) {
        if (!lib.compounds.empty() || !lib.notes.empty())
            return "a refused library keeps compounds or notes";
    } else {
        const files::library_header& h = lib.header;
        if (lib.compounds.size() > static_cast<std::size_t>(files::max_library_compounds))
            return "more compounds than the library holds";
        if (h.conditions < 0 || h.conditions > files::max_library_conditions)
            return "a condition count beyond the tables";
        if (h.a.size() > static_cast<std::size_t>(files::max_eluent_parts) ||
            h.b.size() > static_cast<std::size_t>(files::max_eluent_parts) ||
            h.aa.size() > static_cast<std::size_t>(files::max_additives) ||
            h.ba.size() > static_cast<std::size_t>(files::max_additives) ||
            h.gradient_1.size() > static_cast<std::size_t>(files::max_gradient_levels) ||
            h.gradient_2.size() != h.gradient_1.size())
            return "a header table beyond its bounds";
        // A library read was measured on a column and at flows that can be, as the page's fields take them.
        if (std::string why = check_library_values(lib); !why.empty())
            return why;
        const std::size_t values =
            static_cast<std::size_t>(h.conditions * files::values_per_condition(h.b_runs, h.aa_runs));
        for (const files::library_compound& c : lib.compounds)
            if (c.values.size() != values)
                return "a compound without the values of every condition";
        if (std::string why = check_notes(lib.notes, lines.size()); !why.empty())
            return why;
    }
    const int conditions = bytes.isEmpty() ? 1 : static_cast<unsigned char>(bytes.back()) % 55;
    for (const int per_condition : {2, 8, 14}) {
        const files::merged_file merged = files::parse_merged_library(lines, conditions, per_condition);
        if (!merged.problem.isEmpty() && !merged.compounds.empty())
            return "a refused merged library keeps compounds";
        for (const files::library_compound& c : merged.compounds)
            if (c.values.size() != static_cast<std::size_t>(conditions * per_condition))
                return "a merged compound without the values of every condition";
        if (merged.compounds.size() > static_cast<std::size_t>(files::max_library_compounds))
            return "more merged compounds than the library holds";
        if (std::string why = check_notes(merged.notes, lines.size()); !why.empty())
            return why;
    }
    return {};
}

inline bool same_entries(const std::vector<files::saved_entry>& a, const std::vector<files::saved_entry>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].title != b[k].title || a[k].note != b[k].note || a[k].library != b[k].library ||
            a[k].date != b[k].date || a[k].caption_1 != b[k].caption_1 || a[k].caption_2 != b[k].caption_2 ||
            a[k].caption_3 != b[k].caption_3 || a[k].text != b[k].text)
            return false;
    return true;
}

// The bytes as a saved-translations file and as a default-method file: read, written, read again.
inline std::string check_saved_files(const QByteArray& bytes) {
    const std::vector<std::string> lines = files::lines_of_text(bytes);
    if (std::string why = check_lines(lines); !why.empty())
        return why;
    const files::saved_parse first = files::parse_saved_solutions(lines);
    if (first.problem.isEmpty()) {
        if (first.entries.size() > static_cast<std::size_t>(engine::max_saved_solutions))
            return "more saved translations than the list holds";
        // Every line that is not blank belongs to the count or to an announced entry.
        for (std::size_t i = 1 + 8 * first.entries.size(); i < lines.size(); ++i)
            if (!files::trimmed_line(lines[i]).empty())
                return "a list is read with lines its count does not announce";
        const QByteArray written = files::saved_list_bytes(first.entries);
        const files::saved_parse again = files::parse_saved_solutions(files::lines_of_text(written));
        if (!again.problem.isEmpty())
            return "a written list is not read again";
        if (!same_entries(first.entries, again.entries))
            return "a written list reads back with other translations";
    } else if (!first.entries.empty()) {
        return "a refused list keeps translations";
    }
    // What a damaged list keeps makes a list that reads back with the same translations.
    const std::vector<files::saved_entry> kept = files::recover_saved_entries(lines);
    if (kept.size() > static_cast<std::size_t>(engine::max_saved_solutions))
        return "more translations kept from a damaged list than the list holds";
    const files::saved_parse kept_again =
        files::parse_saved_solutions(files::lines_of_text(files::saved_list_bytes(kept)));
    if (!kept_again.problem.isEmpty() || !same_entries(kept, kept_again.entries))
        return "the translations kept from a damaged list do not read back";
    // What the window lists of the bytes: at most the list's 1000 translations, none holding a NUL, and
    // they are written and read back as a clean list of the same translations.
    const files::saved_text listed = files::read_saved_text(bytes);
    if (listed.entries.size() > static_cast<std::size_t>(engine::max_saved_solutions))
        return "more translations listed than the list holds";
    for (const files::saved_entry& e : listed.entries)
        for (const std::string* field :
             {&e.title, &e.note, &e.library, &e.date, &e.caption_1, &e.caption_2, &e.caption_3, &e.text})
            if (field->find('\0') != std::string::npos)
                return "a translation is listed with a NUL byte";
    if (listed.problem.isEmpty() && !(first.problem.isEmpty() && same_entries(first.entries, listed.entries)))
        return "a list read cleanly is not the list its lines make";
    const QByteArray listed_bytes = files::saved_list_bytes(listed.entries);
    const files::saved_text listed_again = files::read_saved_text(listed_bytes);
    if (!listed_again.problem.isEmpty() || !same_entries(listed.entries, listed_again.entries))
        return "the translations listed do not read back as a clean list";
    // Each translation is written back as the bytes it was read from (its last line, which may have
    // had no line end, and line ends of CR alone before an empty line may end in CR LF now).
    for (const files::saved_entry& e : listed.entries) {
        QByteArray as_read = e.read_from.view().toByteArray();
        while (as_read.endsWith('\r'))
            as_read.chop(1);
        if (!listed_bytes.contains(as_read))
            return "a translation not changed is not written back as the bytes it was read from";
    }
    // A change keeps any of them in any order (every other one, last first): they read back as kept.
    std::vector<files::saved_entry> some;
    for (std::size_t k = listed.entries.size(); k-- > 0;)
        if (k % 2 == 0)
            some.push_back(listed.entries[k]);
    const files::saved_text some_again = files::read_saved_text(files::saved_list_bytes(some));
    if (!some_again.problem.isEmpty() || !same_entries(some, some_again.entries))
        return "the translations a change keeps do not read back as kept";
    if (lines.size() >= 9) {
        const auto written = files::default_method_lines(lines[4], lines[5], lines[8]);
        const auto again = files::lines_of_text(files::bytes_of_lines(written));
        if (again.size() != 9 || again[8] != lines[8] || again[4] != files::trimmed_line(lines[4]) ||
            again[5] != files::trimmed_line(lines[5]))
            return "a written default method reads back otherwise";
    }
    return {};
}

// The glossary: whatever the rich text holds, paragraphs of runs as the window shows them, each run
// holding characters, no paragraph break and no NUL character, in a font no larger than the largest
// one shown (toolkit::largest_half_points), and a blank paragraph only last.
inline std::string check_rtf(const QByteArray& bytes) {
    const toolkit::RichText page = toolkit::readRtf(bytes);
    for (const toolkit::TextParagraph& paragraph : page) {
        if (paragraph.runs.empty() && &paragraph != &page.back())
            return "a blank paragraph takes room";
        for (const toolkit::TextRun& run : paragraph.runs) {
            if (run.text.isEmpty())
                return "a run holds no character";
            if (run.look.fontPointSize() > toolkit::largest_half_points / 2.0)
                return "a run is larger than the largest font";
            for (const QChar c : run.text)
                if (c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
                    c == QChar(QChar::ParagraphSeparator) || c == QChar(0xFDD0) || c == QChar(0xFDD1))
                    return "a run holds a paragraph break";
                else if (c.isNull())
                    return "a run holds a NUL character";
        }
    }
    return {};
}

} // namespace data_file_checks
