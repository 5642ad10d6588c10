// Saved translations and the default method file on disk: line 0 the count of saved LC methods, eight
// lines per method; nine lines for the default method. A damaged list is kept aside untouched and
// goes on with the methods that read cleanly; a damaged default method is not used.
#include "files/saved_solutions.h"

#include "state/display_statics.h"

#include "toolkit/text_encoding.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

#include <sys/stat.h>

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

const std::string& field_of(const saved_entry& e, int j) {
    const std::string* const fields[] = {&e.title,     &e.note,      &e.library,   &e.date,
                                         &e.caption_1, &e.caption_2, &e.caption_3, &e.text};
    return *fields[j];
}

// "1 saved translation", "2 saved translations".
QString saved_translations(long long n) {
    return n == 1 ? QStringLiteral("1 saved translation") : QStringLiteral("%1 saved translations").arg(n);
}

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

// Where the untouched original of a damaged list is kept: a copy of the same bytes already made
// (by an earlier start or another window), or else the first free name.
struct aside_place {
    QString name;
    bool made = false; // the copy is there already
};
aside_place aside_name(const QString& name, const QByteArray& bytes) {
    const auto candidate = [&name](int n) {
        return n == 1 ? name + QStringLiteral(".damaged") : name + QStringLiteral(".damaged-%1").arg(n);
    };
    for (int n = 1; n < 1000; ++n) {
        const QString aside = candidate(n);
        if (!QFileInfo::exists(aside) && !QFileInfo(aside).isSymLink())
            return {aside, false};
        QFile copy(aside);
        if (QFileInfo(aside).isFile() && QFileInfo(aside).size() == bytes.size() &&
            copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes)
            return {aside, true};
    }
    return {candidate(1000), false};
}

bool starts_with(const std::string& line, std::string_view start) {
    return trimmed_line(line).rfind(start, 0) == 0;
}

// The list as "Tamrel_mt.ldr" holds it now. A damaged one is copied aside and rewritten with the
// entries that read cleanly, when `may_repair`; otherwise, or when the copy cannot be made, it may not
// be written over.
struct list_read {
    file_state state = file_state::absent;
    std::vector<saved_entry> entries;
    QString message;
    QString reason; // unreadable: why
    bool may_write = true;
    QString aside; // damaged: the copy that keeps it
};

list_read read_list(bool may_repair) {
    const QString name = saved_file_name();
    remove_save_leftovers(name);
    const data_bytes file = load_data_bytes(name, largest_saved_list);
    list_read out;
    if (file.state == read_result::unreadable) {
        out.state = file_state::unreadable;
        out.message = unread_message(file.reason);
        out.reason = file.reason;
        out.may_write = false;
        return out;
    }
    if (file.state == read_result::absent || file.bytes.size() <= 10)
        return out; // too small to hold anything: taken as absent
    saved_text text = read_saved_text(file.bytes);
    out.entries = std::move(text.entries);
    if (text.problem.isEmpty()) {
        out.state = file_state::read;
        return out;
    }
    out.state = file_state::damaged;
    out.message =
        QStringLiteral("The saved translations file \"%1\" is damaged: %2.").arg(name, text.problem);
    const aside_place aside = aside_name(name, file.bytes);
    QString why;
    if (!may_repair)
        why = QStringLiteral("another window of the program is saving in the data folder");
    else if (!aside.made)
        why = write_new_file(aside.name, file.bytes, name);
    if (!why.isEmpty()) {
        out.may_write = false;
        out.message += QStringLiteral(" It could not be kept as \"%1\" (%2), so nothing is saved over it.")
                           .arg(aside.name, why);
        return out;
    }
    out.message += QStringLiteral(" It is kept unchanged as \"%1\".").arg(aside.name);
    out.aside = aside.name;
    if (out.entries.empty()) {
        // Nothing to go on with: the list stays as it is (and a link to it stays a link) until a save
        // puts a new list in its place.
        out.message += QStringLiteral(" No translation could be read from it; the next translation saved "
                                      "begins a new list in its place.");
        return out;
    }
    // The original is safe in its copy: the list now holds what could be read.
    QString group_lost;
    const QString rewrite =
        write_line_bytes(name, saved_list_bytes(out.entries), largest_saved_list, &group_lost);
    if (out.entries.size() == 1)
        out.message += QStringLiteral(" The one translation that could be read from it is listed, and the "
                                      "list goes on with it.");
    else
        out.message += QStringLiteral(" The %1 translations that could be read from it are listed, and "
                                      "the list goes on with them.")
                           .arg(out.entries.size());
    if (!rewrite.isEmpty())
        out.message += QStringLiteral(" \"%1\" itself could not be rewritten yet: %2.").arg(name, rewrite);
    else if (!group_lost.isEmpty())
        out.message += QStringLiteral(" The rewritten \"%1\" %2.").arg(name, group_lost);
    return out;
}

// The list written; with no entry left, an empty list ("0"), which keeps the permissions and the group
// of a list shared by a laboratory, and the link that leads to a list kept elsewhere.
QString put_list(const QString& name, const std::vector<saved_entry>& entries, QString* group_lost) {
    return write_line_bytes(name, saved_list_bytes(entries), largest_saved_list, group_lost);
}

// The damaged list this window's user was told of at start, by its message and the copy that keeps it.
// A save that finds the list so still (nothing could be read from it, or it could not be rewritten
// yet) does what the message said without saying it again; a list damaged since, or kept in another
// copy, is told of.
struct told_damage {
    QString message;
    QByteArray folder; // the data folder's path
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const told_damage&) const = default;
};
told_damage told_at_start;

told_damage damage_told(const list_read& list) {
    struct stat st {};
    if (list.state != file_state::damaged || list.aside.isEmpty() ||
        ::stat(QFile::encodeName(list.aside).constData(), &st) != 0)
        return {};
    return {list.message, current_folder_path(), st.st_dev, st.st_ino};
}

QString busy_message() {
    static_assert(list_lock_wait_ms == 1000, "the message says how long the window waited");
    return QStringLiteral("Another window of the program kept the saved translations in the data folder "
                          "\"%1\" busy for a second. Nothing has been changed; please try again.")
        .arg(data_folder());
}

// The entry of the eight lines from line `first` on, moved out of `taken` when it is given (the lines
// themselves, so that a list of 40 MB is not copied once more), copied otherwise.
saved_entry entry_of_lines(const std::vector<std::string>& lines, std::size_t first,
                           std::vector<std::string>* taken) {
    saved_entry e;
    for (int j = 0; j < 8; ++j) {
        const std::size_t line = first + static_cast<std::size_t>(j);
        if (taken != nullptr)
            *field_of(e, j) = std::move((*taken)[line]);
        else
            *field_of(e, j) = lines[line];
    }
    return e;
}

// The entries of the lines (see parse_saved_solutions); those of a list that is read are moved out of
// `taken` when it is given (see entry_of_lines).
saved_parse parse_lines(const std::vector<std::string>& lines, std::vector<std::string>* taken) {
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
        out.problem = QStringLiteral("it announces %1 but holds only %2 complete %3")
                          .arg(saved_translations(count))
                          .arg(complete)
                          .arg(complete == 1 ? QStringLiteral("one") : QStringLiteral("ones"));
        return out;
    }
    if (used > 1 + 8 * static_cast<std::size_t>(count)) {
        out.problem =
            QStringLiteral("its count line announces %1 of eight lines each, but %2 lines follow it")
                .arg(saved_translations(count))
                .arg(used - 1);
        return out;
    }
    out.entries.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        out.entries.push_back(entry_of_lines(lines, static_cast<std::size_t>(8 * k + 1), taken));
    return out;
}

// Where the entries of a damaged list that read cleanly begin: every eight lines in a row that hold a
// title, the two column captions in their places and a method text, and no NUL byte; at most 1000.
std::vector<std::size_t> recovered_lines(const std::vector<std::string>& lines) {
    std::vector<std::size_t> out;
    std::size_t p = 0;
    while (p + 8 <= lines.size() && static_cast<int>(out.size()) < max_saved_solutions) {
        const bool clean =
            !trimmed_line(lines[p]).empty() && starts_with(lines[p + 4], "Original") &&
            starts_with(lines[p + 5], "Translation") && !trimmed_line(lines[p + 7]).empty() &&
            std::none_of(lines.begin() + static_cast<std::ptrdiff_t>(p),
                         lines.begin() + static_cast<std::ptrdiff_t>(p + 8), toolkit::holdsNul);
        if (!clean) {
            ++p;
            continue;
        }
        out.push_back(p);
        p += 8;
    }
    return out;
}

// Whether the entry's fields are the eight lines its bytes read as, by the rule they were read with in
// its file, and it may go back whole: then the bytes are the entry, as another program wrote them.
bool reads_as_its_bytes(const saved_entry& e) {
    if (e.read_from.empty() || !e.read_from.whole)
        return false;
    const QByteArrayView kept = e.read_from.view();
    const std::vector<std::string> lines =
        toolkit::linesOfBytes(std::string_view(kept.data(), static_cast<std::size_t>(kept.size())));
    if (lines.size() != 8)
        return false;
    for (int j = 0; j < 8; ++j)
        if (lines[static_cast<std::size_t>(j)] != field_of(e, j))
            return false;
    return true;
}

// The lines of an entry written anew that keep their bytes: its note and third caption (lines 1 and 6),
// which no save sets, where they still read as the line of its bytes, each without its line end; an
// empty view with `kept` false for every other line.
struct kept_line {
    bool kept = false;
    QByteArrayView bytes;
};
std::array<kept_line, 8> kept_lines(const saved_entry& e) {
    std::array<kept_line, 8> out{};
    if (e.read_from.empty())
        return out;
    const QByteArrayView from = e.read_from.view();
    std::vector<std::size_t> starts;
    const std::vector<std::string> lines = toolkit::linesOfBytes(
        std::string_view(from.data(), static_cast<std::size_t>(from.size())), 8, &starts);
    if (lines.size() != 8)
        return out;
    for (const std::size_t j : {std::size_t{1}, std::size_t{6}}) {
        if (lines[j] != field_of(e, static_cast<int>(j)))
            continue;
        QByteArrayView line =
            from.sliced(static_cast<qsizetype>(starts[j]), static_cast<qsizetype>(starts[j + 1] - starts[j]));
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.chop(1);
        out[j] = {true, line};
    }
    return out;
}

// Whether the bytes begin with an LF, after CRs in a row or none: written after a line that ends in a
// CR alone, they would join that CR into one line end with them, and a line would be lost.
bool begins_with_line_feed(QByteArrayView bytes) {
    qsizetype i = 0;
    while (i < bytes.size() && bytes[i] == '\r')
        ++i;
    return i < bytes.size() && bytes[i] == '\n';
}

// The lines at the end of `bytes` that end in a CR alone (an entry read from a file of CR line ends)
// end in CR LF instead, so that an empty line after them stays a line of its own. Each of those CRs
// ends a line of its own: none is followed by an LF.
void end_lines_apart(QByteArray& bytes) {
    qsizetype crs = 0;
    while (crs < bytes.size() && bytes[bytes.size() - 1 - crs] == '\r')
        ++crs;
    bytes.chop(crs);
    for (qsizetype k = 0; k < crs; ++k)
        bytes.append("\r\n");
}

} // namespace

std::vector<saved_entry> saved_entries() {
    std::vector<saved_entry> entries;
    const int n = std::clamp(saved_count, 0, max_saved_solutions);
    entries.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k)
        entries.push_back(saved_entry_at(k));
    return entries;
}

saved_entry saved_entry_at(int k) {
    saved_entry e;
    for (int j = 0; j < 8; ++j)
        *field_of(e, j) = saved_solutions[field_order[j]][k];
    return e;
}

void set_saved_entries(const std::vector<saved_entry>& entries) {
    const int n = std::min(static_cast<int>(entries.size()), max_saved_solutions);
    for (int k = 1; k <= n; ++k) {
        const saved_entry& e = entries[static_cast<std::size_t>(k - 1)];
        for (int j = 0; j < 8; ++j) {
            // A field already as it is written goes into the store's own room for it.
            std::string& kept = saved_solutions[field_order[j]][k];
            if (const std::string& field = field_of(e, j); toolkit::isTextLine(field))
                kept.assign(field);
            else
                kept = file_line(field);
        }
    }
    saved_count = n;
}

QByteArray saved_list_bytes(const std::vector<saved_entry>& entries) {
    // Which entries go back as the bytes they were read from: those whose fields are still what these
    // bytes read as, line by line by the rule they were read with.
    std::vector<char> as_read(entries.size(), 0);
    qsizetype size = 16;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const saved_entry& e = entries[k];
        if (reads_as_its_bytes(e)) {
            as_read[k] = 1;
            size += e.read_from.end - e.read_from.begin + 2;
            continue;
        }
        for (int j = 0; j < 8; ++j)
            size += static_cast<qsizetype>(field_of(e, j).size()) + 2;
    }
    QByteArray bytes;
    bytes.reserve(size);
    append_line(bytes, std::to_string(entries.size()));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const saved_entry& e = entries[k];
        if (as_read[k] != 0) {
            const QByteArrayView kept = e.read_from.view();
            if (begins_with_line_feed(kept))
                end_lines_apart(bytes);
            bytes.append(kept);
            // The last line of a file may end without a line end; another line may follow it now.
            if (const char last = kept.back(); last != '\n' && last != '\r')
                bytes.append("\r\n");
            continue;
        }
        if (e.title.empty()) // its first line is written as CR LF alone
            end_lines_apart(bytes);
        const std::array<kept_line, 8> kept = kept_lines(e);
        for (int j = 0; j < 8; ++j) {
            if (const kept_line& line = kept[static_cast<std::size_t>(j)]; line.kept) {
                bytes.append(line.bytes);
                bytes.append("\r\n");
            } else {
                append_line(bytes, field_of(e, j));
            }
        }
    }
    return bytes;
}

saved_parse parse_saved_solutions(const std::vector<std::string>& lines) {
    return parse_lines(lines, nullptr);
}

std::vector<saved_entry> recover_saved_entries(const std::vector<std::string>& lines) {
    std::vector<saved_entry> out;
    for (const std::size_t p : recovered_lines(lines))
        out.push_back(entry_of_lines(lines, p, nullptr));
    return out;
}

saved_text read_saved_text(const QByteArray& bytes) {
    saved_text out;
    std::vector<std::size_t> starts;
    toolkit::TextLines text = toolkit::readTextLines(bytes, std::numeric_limits<std::size_t>::max(), &starts);
    // The bytes of the eight lines from line `first` on, when the lines were read byte by byte.
    const auto bytes_from = [&bytes, &starts](std::size_t first) {
        if (first + 8 >= starts.size())
            return entry_bytes{};
        return entry_bytes{bytes, static_cast<qsizetype>(starts[first]),
                           static_cast<qsizetype>(starts[first + 8])};
    };
    if (text.wide != toolkit::WideText::None) {
        out.problem =
            QStringLiteral("it is not text: %1").arg(toolkit::wideTextReason(text.wide, text.wide_mark));
        return out;
    }
    if (text.lines.empty() && text.nul_padding > 0) {
        out.problem = QStringLiteral("it holds nothing but %1 NUL bytes, as a write cut short by a crash can "
                                     "leave behind")
                          .arg(text.nul_padding);
        return out;
    }
    QStringList problems;
    std::vector<int> nul_lines;
    for (std::size_t i = 0; text.holds_nul && i < text.lines.size(); ++i)
        if (toolkit::holdsNul(text.lines[i]))
            nul_lines.push_back(static_cast<int>(i) + 1);
    saved_parse parsed = parse_lines(text.lines, &text.lines);
    if (parsed.problem.isEmpty()) {
        for (std::size_t k = 0; k < parsed.entries.size(); ++k)
            parsed.entries[k].read_from = bytes_from(1 + 8 * k);
        // A NUL byte costs the entry it lies in; the count line holds none that counts.
        if (!nul_lines.empty())
            std::erase_if(parsed.entries, [](const saved_entry& e) {
                for (int j = 0; j < 8; ++j)
                    if (toolkit::holdsNul(field_of(e, j)))
                        return true;
                return false;
            });
        out.entries = std::move(parsed.entries);
    } else {
        problems << parsed.problem;
        for (const std::size_t p : recovered_lines(text.lines)) {
            out.entries.push_back(entry_of_lines(text.lines, p, &text.lines));
            out.entries.back().read_from = bytes_from(p);
        }
    }
    if (!nul_lines.empty())
        problems << lines_holding_nul(nul_lines) + QStringLiteral(", which no text holds");
    if (text.nul_padding == 1)
        problems << QStringLiteral("it ends in a NUL byte, which was passed over");
    else if (text.nul_padding > 1)
        problems << QStringLiteral("it ends in %1 NUL bytes, as a write cut short by a crash can leave "
                                   "behind; they were passed over")
                        .arg(text.nul_padding);
    out.problem = problems.join(QStringLiteral("; "));
    return out;
}

read_outcome read_saved_solutions() {
    // A save replaces the file whole in one rename, so the list is read as it stands, without the lock.
    list_read list = read_list(false);
    if (list.state == file_state::damaged) {
        // Setting a damaged list aside writes: only under the lock, taken if it is free at once, and
        // from the list as it is then (another window may have mended it meanwhile).
        const folder_lock lock(saved_file_name(), 0);
        if (!lock.busy())
            list = read_list(true);
    }
    if (list.state == file_state::read || list.state == file_state::damaged)
        set_saved_entries(list.entries);
    told_at_start = damage_told(list);
    return {list.state, list.message};
}

saved_change change_saved_solutions(const saved_edit& edit) {
    const QString name = saved_file_name();
    saved_change out;
    const folder_lock lock(name, list_lock_wait_ms);
    if (lock.busy()) {
        out.message = busy_message();
        return out;
    }
    list_read list = read_list(true);
    if (list.state == file_state::unreadable) {
        out.message = QStringLiteral("The saved translations file \"%1\" could not be read (%2), so nothing "
                                     "has been written over it: the translations it holds are kept as they "
                                     "were.")
                          .arg(name, list.reason);
        return out;
    }
    if (const told_damage now = damage_told(list); !now.message.isEmpty() && now == told_at_start)
        list.message.clear(); // said at start
    if (!list.may_write) {
        out.message = list.message;
        out.listed = true;
        out.entries = std::move(list.entries);
        return out;
    }
    const auto told = [&list](const QString& more) {
        return list.message.isEmpty() ? more : more.isEmpty() ? list.message : list.message + "\n\n" + more;
    };
    // The list is handed over, not copied: an edit that refuses leaves it as it got it.
    std::vector<saved_entry> entries = std::move(list.entries);
    if (const QString refusal = edit(entries); !refusal.isEmpty()) {
        out.listed = true;
        out.entries = std::move(entries);
        out.message = told(refusal);
        return out;
    }
    QString group_lost;
    const QString why = put_list(name, entries, &group_lost);
    if (!why.isEmpty()) {
        out.message = told(QStringLiteral("The saved translations could not be written to \"%1\": %2. "
                                          "Nothing has been changed; the translations saved before are kept "
                                          "as they were.")
                               .arg(name, why));
        return out;
    }
    out.written = true;
    out.listed = true;
    out.entries = std::move(entries);
    out.message = told(group_lost.isEmpty()
                           ? QString()
                           : QStringLiteral("The saved translations are written to \"%1\", but the file %2.")
                                 .arg(name, group_lost));
    return out;
}

default_method_read read_default_method_line() {
    const QString name = QString::fromLatin1(default_method_file);
    remove_save_leftovers(name);
    const data_bytes file = load_data_bytes(name, largest_default_method);
    if (file.state == read_result::unreadable)
        return {file_state::unreadable,
                {},
                QStringLiteral("The default method file \"%1\" could not be read: %2. The file has not "
                               "been used.")
                    .arg(name, file.reason)};
    if (file.state == read_result::absent || file.bytes.size() <= 10)
        return {}; // too small to hold anything: taken as absent
    const toolkit::TextLines text = toolkit::readTextLines(file.bytes);
    if (text.wide != toolkit::WideText::None)
        return {file_state::unreadable,
                {},
                QStringLiteral("The default method file \"%1\" is not text: %2. The file has not been used.")
                    .arg(name, toolkit::wideTextReason(text.wide, text.wide_mark))};
    const auto lines = &text.lines;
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
    if (toolkit::holdsNul((*lines)[8]))
        return {file_state::damaged,
                {},
                QStringLiteral("The default method file \"%1\" is damaged: its ninth line, where the "
                               "method is kept, holds a NUL byte, which no text holds. The file has not "
                               "been used.")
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
