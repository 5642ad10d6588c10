// Saved translations and the default method file on disk: line 0 the count of saved LC methods, eight
// lines per method; nine lines for the default method. Damaged files are refused whole.
#include "files/saved_solutions.h"

#include "state/display_statics.h"

#include <QFile>

#include <algorithm>
#include <charconv>

using namespace engine;

namespace files {
namespace {

// Store lists of the eight fields, in file order.
constexpr saved_field field_order[] = {saved_field_title,     saved_field_note,       saved_field_library,
                                       saved_field_date,      saved_field_caption_1,  saved_field_caption_2,
                                       saved_field_caption_3, saved_field_tagged_text};

std::string* field_of(saved_entry& e, int j) {
    std::string* const fields[] = {&e.title,     &e.note,      &e.library,   &e.date,
                                   &e.caption_1, &e.caption_2, &e.caption_3, &e.text};
    return fields[j];
}

bool unread = false; // the last reading found the file but could not read it

QString saved_file_name() {
    return QString::fromLatin1(saved_solutions_file);
}

QString unread_message(const QString& reason) {
    return QStringLiteral(
               "The saved translations file \"%1\" in the data folder \"%2\" could not be read: %3. "
               "Its translations are not listed, and nothing is saved over the file while it "
               "cannot be read.")
        .arg(saved_file_name(), data_folder(), reason);
}

// A free name beside the damaged file for keeping it.
QString aside_name(const QString& name) {
    QString aside = name + QStringLiteral(".damaged");
    for (int n = 2; QFile::exists(aside) && n < 1000; ++n)
        aside = name + QStringLiteral(".damaged-%1").arg(n);
    return aside;
}

} // namespace

std::vector<saved_entry> saved_entries() {
    std::vector<saved_entry> entries(
        static_cast<std::size_t>(std::clamp(saved_count, 0, max_saved_solutions)));
    for (std::size_t k = 0; k < entries.size(); ++k)
        for (int j = 0; j < 8; ++j)
            *field_of(entries[k], j) = saved_solutions[field_order[j]][static_cast<int>(k) + 1];
    return entries;
}

void set_saved_entries(const std::vector<saved_entry>& entries) {
    const int n = std::min(static_cast<int>(entries.size()), max_saved_solutions);
    for (int k = 1; k <= n; ++k) {
        saved_entry e = entries[static_cast<std::size_t>(k - 1)];
        for (int j = 0; j < 8; ++j)
            saved_solutions[field_order[j]][k] = file_line(*field_of(e, j));
    }
    saved_count = n;
}

std::vector<std::string> saved_solutions_lines(const std::vector<saved_entry>& entries) {
    std::vector<std::string> lines;
    lines.reserve(1 + 8 * entries.size());
    lines.push_back(std::to_string(entries.size()));
    for (saved_entry e : entries)
        for (int j = 0; j < 8; ++j)
            lines.push_back(file_line(*field_of(e, j)));
    return lines;
}

saved_parse parse_saved_solutions(const std::vector<std::string>& lines) {
    saved_parse out;
    const std::string first = lines.empty() ? std::string() : trimmed_line(lines.front());
    const bool digits = !first.empty() && first.size() <= 9 &&
                        std::all_of(first.begin(), first.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        out.problem = QStringLiteral("its first line, \"%1\", is not the number of saved translations")
                          .arg(qtext(first.substr(0, 40)));
        return out;
    }
    int count = 0;
    std::from_chars(first.data(), first.data() + first.size(), count); // at most 9 digits: always fits
    if (count > max_saved_solutions) {
        out.problem = QStringLiteral("it announces %1 saved translations, more than the %2 that can be kept")
                          .arg(count)
                          .arg(max_saved_solutions);
        return out;
    }
    // Blank lines after the last entry hold nothing; any other line there is an entry the count
    // does not announce, and reading past it would lose it at the next save.
    std::size_t used = lines.size();
    while (used > 1 + 8 * static_cast<std::size_t>(count) && trimmed_line(lines[used - 1]).empty())
        --used;
    const int complete = static_cast<int>((used - 1) / 8);
    if (complete < count) {
        out.problem = QStringLiteral("it announces %1 saved translations but holds only %2 complete ones")
                          .arg(count)
                          .arg(complete);
        return out;
    }
    if (used > 1 + 8 * static_cast<std::size_t>(count)) {
        out.problem = QStringLiteral("its count line announces %1 saved translations of eight lines each, "
                                     "but %2 lines follow it")
                          .arg(count)
                          .arg(used - 1);
        return out;
    }
    out.entries.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        for (int j = 0; j < 8; ++j)
            *field_of(out.entries[static_cast<std::size_t>(k)], j) =
                lines[static_cast<std::size_t>(8 * k + 1 + j)];
    return out;
}

read_outcome read_saved_solutions() {
    const QString name = saved_file_name();
    remove_save_leftovers(name);
    const data_file file = load_data_file(name);
    unread = file.state == read_result::unreadable;
    if (unread)
        return {file_state::unreadable, unread_message(file.reason)};
    if (file.state == read_result::absent)
        return {};
    const saved_parse parsed = parse_saved_solutions(file.lines);
    if (parsed.problem.isEmpty()) {
        set_saved_entries(parsed.entries);
        return {file_state::read, {}};
    }
    QString message =
        QStringLiteral("The saved translations file \"%1\" is damaged: %2. It has not been read.")
            .arg(name, parsed.problem);
    const QString aside = aside_name(name);
    if (QFile::rename(name, aside)) {
        message +=
            QStringLiteral(" It is kept unchanged as \"%1\"; new translations are saved in a new list.")
                .arg(aside);
    } else {
        // Left where it is, it must not be written over either.
        unread = true;
        message +=
            QStringLiteral(" It could not be set aside as \"%1\", and nothing is saved over it.").arg(aside);
    }
    return {file_state::damaged, message};
}

bool saved_file_unread() {
    return unread;
}

read_outcome read_again_if_unread() {
    if (!unread)
        return {};
    return read_saved_solutions();
}

QString write_saved_solutions(const std::vector<saved_entry>& entries) {
    const QString name = saved_file_name();
    // What the file holds must already be in the list, or writing it would lose it.
    const data_file now = load_data_file(name);
    if (unread || now.state == read_result::unreadable)
        return QStringLiteral("The saved translations file \"%1\" could not be read%2, so nothing has been "
                              "written over it: the translations it holds are kept as they were.")
            .arg(name,
                 now.state == read_result::unreadable ? QStringLiteral(" (%1)").arg(now.reason) : QString());
    const QString why =
        entries.empty() ? remove_file(name) : write_lines(name, saved_solutions_lines(entries));
    if (why.isEmpty())
        return {};
    return QStringLiteral("The saved translations could not be written to \"%1\": %2. Nothing has been "
                          "changed; the translations saved before are kept as they were.")
        .arg(name, why);
}

default_method_read read_default_method_line() {
    const QString name = QString::fromLatin1(default_method_file);
    remove_save_leftovers(name);
    const data_file file = load_data_file(name);
    if (file.state == read_result::unreadable)
        return {file_state::unreadable,
                {},
                QStringLiteral("The default method file \"%1\" could not be read: %2. The file has not "
                               "been used.")
                    .arg(name, file.reason)};
    if (file.state == read_result::absent)
        return {};
    const auto lines = &file.lines;
    if (lines->size() < 9)
        return {file_state::damaged,
                {},
                QStringLiteral("The default method file \"%1\" holds %2 lines; its method is on the ninth "
                               "line. The file has not been used.")
                    .arg(name)
                    .arg(lines->size())};
    if (trimmed_line((*lines)[8]).empty())
        return {file_state::damaged,
                {},
                QStringLiteral("The default method file \"%1\" is damaged: its ninth line, where the "
                               "method is kept, is empty. The file has not been used.")
                    .arg(name)};
    return {file_state::read, (*lines)[8], {}};
}

std::vector<std::string> default_method_lines(const std::string& caption_1, const std::string& caption_2,
                                              const std::string& text) {
    return {"1",
            "default",
            "",
            "all compounds",
            file_line(trimmed_line(caption_1)),
            file_line(trimmed_line(caption_2)),
            "",
            "",
            file_line(text)};
}

} // namespace files
