// What is wrong with a library file, in the window's words: each code of the engine's reader becomes
// a sentence that names the line at fault and the value that cannot be. Also the reading of library
// files as text: whole up to a size no library reaches, or their first two lines alone.
#include "files/compound_library.h"

#include "toolkit/text_encoding.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

// Why text of two or four bytes a character is not read.
QString wide_reason(const toolkit::TextLines& text) {
    return QStringLiteral("%1 (save it as UTF-8, Windows-1252 or UTF-16 with a byte order mark)")
        .arg(toolkit::wideTextReason(text.wide, text.wide_mark));
}

const char* count_name(engine::library_count count) {
    using engine::library_count;
    switch (count) {
    case library_count::parts:
        return "the part count";
    case library_count::conditions:
        return "the condition count";
    case library_count::additives:
        return "the additive count";
    case library_count::temperatures:
        return "the temperature count";
    case library_count::gradients:
        return "the gradient count";
    case library_count::gradient_levels:
        return "the gradient level count";
    }
    return "";
}

// A header value in words, with its unit (empty for the pH).
struct value_words {
    const char* what;
    const char* unit;
};

value_words words_of(engine::library_value v) {
    using engine::library_value;
    switch (v) {
    case library_value::column_length:
        return {"the column length", " mm"};
    case library_value::column_diameter:
        return {"the internal diameter", " mm"};
    case library_value::particle_size:
        return {"the particle size", " \u00b5m"};
    case library_value::eluent_a_part:
        return {"a part of eluent A", " %"};
    case library_value::eluent_b_part:
        return {"a part of eluent B", " %"};
    case library_value::additive_concentration:
        return {"an additive concentration", " mM"};
    case library_value::additive_second:
        return {"an additive's second concentration", " mM"};
    case library_value::additive_ph:
        return {"a pH", ""};
    case library_value::temperature:
        return {"a temperature", " \u00b0C"};
    case library_value::dwell_volume:
        return {"the dwell volume", " mL"};
    case library_value::detector_volume:
        return {"the detector volume", " mL"};
    case library_value::gradient_time:
        return {"a level time of reference gradient %1", " min"};
    case library_value::gradient_b:
        return {"a %B of reference gradient %1", " %"};
    case library_value::gradient_flow:
        return {"a flow of reference gradient %1", " mL/min"};
    }
    return {"a value", ""};
}

// "line 10: the dwell volume is -1 mL, out of range (from 0 to 1000 mL)"; a field that is no number
// is quoted as written.
QString out_of_range_text(const engine::library_problem& p) {
    const value_words w = words_of(p.quantity);
    QString what = QString::fromUtf8(w.what);
    if (what.contains(QStringLiteral("%1")))
        what = what.arg(p.gradient);
    const QString unit = QString::fromUtf8(w.unit);
    const QString range =
        QStringLiteral("from %1 to %2%3").arg(value_as_read(p.range.low), value_as_read(p.range.high), unit);
    if (p.not_a_number)
        return QStringLiteral("line %1: %2 \"%3\" is not a number (%4)")
            .arg(p.line)
            .arg(what, QString::fromStdString(p.text), range);
    return QStringLiteral("line %1: %2 is %3%4, out of range (%5)")
        .arg(p.line)
        .arg(what, value_as_read(p.value), unit, range);
}

} // namespace

QString value_as_read(double x) {
    const double size = std::fabs(x);
    const bool plain = std::isfinite(x) && (size == 0 || (size >= 1e-5 && size < 1e15));
    return QString::number(x, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
}

QString library_problem_text(const engine::library_problem& p) {
    using engine::library_fault;
    switch (p.fault) {
    case library_fault::none:
        return {};
    case library_fault::ends_in_header:
        return QStringLiteral("it ends within its header");
    case library_fault::ends_in_gradients:
        return QStringLiteral("it ends within its gradients");
    case library_fault::short_line:
        return QStringLiteral("line %1: the line ends before its fields do").arg(p.line);
    case library_fault::count_beyond_tables:
        return QStringLiteral("line %1: %2")
            .arg(p.line)
            .arg(QStringLiteral("%1 %2 is beyond the %3 that can be held")
                     .arg(QString::fromLatin1(count_name(p.count)))
                     .arg(p.count_read)
                     .arg(p.count_limit));
    case library_fault::value_out_of_range:
        return out_of_range_text(p);
    case library_fault::no_library_line:
        return QStringLiteral("its header has no closing line \"Library\"");
    case library_fault::ends_before_condition_count:
        return QStringLiteral("it ends before its condition count");
    case library_fault::no_end_line:
        return QStringLiteral("its compound list has no closing line \"end\"");
    case library_fault::merged_no_library_line:
        return QStringLiteral("it has no line \"Library\"");
    case library_fault::nul_byte:
        return QStringLiteral("line %1 holds a NUL byte, which no text holds").arg(p.line);
    }
    return {};
}

library_file parse_library(const std::vector<std::string>& lines) {
    engine::library_read read = engine::read_compound_library(lines);
    return {std::move(read.header), std::move(read.compounds), library_problem_text(read.problem),
            std::move(read.notes)};
}

library_text library_text_of(const QByteArray& bytes) {
    library_text out;
    toolkit::TextLines text = toolkit::readTextLines(bytes);
    if (text.wide != toolkit::WideText::None) {
        out.state = read_result::unreadable;
        out.reason = wide_reason(text);
        return out;
    }
    out.state = read_result::read;
    out.lines = std::move(text.lines);
    return out;
}

std::vector<QByteArray> library_files_of_folder() {
    std::vector<QByteArray> names;
    DIR* dir = ::opendir(".");
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.') || !name.right(4).toLower().endsWith(".mlc"))
            continue;
        struct stat st {};
        if (::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(name);
    }
    ::closedir(dir);
    // By name as the user reads it, letter codes in order ("B" before "a"); names that read alike, as
    // two whose bytes are no UTF-8 may, by their bytes.
    std::sort(names.begin(), names.end(), [](const QByteArray& a, const QByteArray& b) {
        const int by_text = QFile::decodeName(a).compare(QFile::decodeName(b));
        return by_text != 0 ? by_text < 0 : a < b;
    });
    return names;
}

library_text read_library(const QByteArray& path) {
    const data_bytes file = load_data_bytes(path, largest_library);
    if (file.state == read_result::read && file.bytes.size() > 10)
        return library_text_of(file.bytes);
    library_text out;
    if (file.state == read_result::unreadable) {
        out.state = read_result::unreadable;
        out.reason = file.reason;
    }
    return out; // absent, or too small to hold anything
}

library_head read_library_head(const QByteArray& path) {
    library_head out;
    // Opened without waiting, so that a pipe of that name cannot hold the window.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return out;
    struct stat st {};
    QByteArray head;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 10) {
        head.resize(static_cast<qsizetype>(std::min<qint64>(st.st_size, library_head_size)));
        qsizetype done = 0;
        while (done < head.size()) {
            const ssize_t n = ::read(fd, head.data() + done, static_cast<std::size_t>(head.size() - done));
            if (n > 0)
                done += n;
            else if (n == 0 || errno != EINTR)
                break;
        }
        head.truncate(done);
    }
    ::close(fd);
    if (head.isEmpty())
        return out;
    // Wide text is decoded too, to tell the phase of a library that is then named as not read.
    const toolkit::TextLines text = toolkit::readTextLines(head, 2);
    const std::vector<std::string>& lines = text.lines;
    if (lines.size() < 2)
        return out; // the phase line alone is no library
    out.state = read_result::read;
    out.phase = trimmed_line(lines[0]);
    out.title = lines[1];
    if (text.wide != toolkit::WideText::None)
        out.reason = wide_reason(text);
    else if (st.st_size > largest_library)
        out.reason = load_data_bytes(path, largest_library).reason; // refused by its size, not read
    return out;
}

merged_file parse_merged_library(const std::vector<std::string>& lines, int conditions, int per_condition) {
    engine::merged_read read = engine::read_merged_library(lines, conditions, per_condition);
    return {std::move(read.compounds), library_problem_text(read.problem), std::move(read.notes)};
}

} // namespace files
