// Reading and writing the text files of the data folder, whole. A write goes to a temporary file
// beside the old one, is synced to the disk and checked for every error before it replaces the old
// file, so that a full disk or a failing drive never costs the user a saved method. The rules it
// follows have files of their own: the data folder's name (data_folder), links (file_links), the
// permissions and group a file keeps (mode_and_group), the steps of a write (save_steps), the words
// of a refusal (file_messages), the copy of a damaged list (damaged_copy) and the folder's lock
// (folder_lock).
#include "files/data_files.h"

#include "files/file_links.h"
#include "files/file_messages.h"
#include "files/mode_and_group.h"
#include "files/save_steps.h"
#include "toolkit/text_encoding.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace files {
namespace {

// Whether the folder a file is written in (the data folder, or the one a link leads to) can take a new
// file: neither its permissions nor the user forbid writing in it (a folder removed while the program
// runs is found when the new file cannot be made). An empty text when it can.
QString folder_refusal(const QByteArray& folder) {
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0)
        return write_reason(errno, {}, folder);
    if (read_only(st))
        return QStringLiteral("%1 is read-only").arg(folder_words(folder));
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return write_reason(errno, {}, folder);
    return {};
}

// Whether an existing file may be replaced or deleted: not when its permissions make it read-only,
// even for a user (such as root) whom the system would let write. An empty text when it may.
QString file_refusal(const QByteArray& path, const struct stat& st, const QString& name) {
    if (S_ISDIR(st.st_mode))
        return write_reason(EISDIR, name, folder_of(path));
    if (read_only(st))
        return QStringLiteral("the file is read-only");
    if (::access(path.constData(), W_OK) != 0)
        return QStringLiteral("the file is read-only for this user");
    return {};
}

QString write_bytes(const QString& name, const QByteArray& bytes, QString* notice) {
    if (QString why = place_refusal(name); !why.isEmpty())
        return why;
    const QByteArray path = write_target(name);
    const QByteArray folder = folder_of(path);
    if (QString why = folder_refusal(folder); !why.isEmpty())
        return why;
    struct stat old {};
    const bool exists = ::stat(path.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return write_reason(errno, name, folder);
    if (exists)
        if (QString why = file_refusal(path, old, name); !why.isEmpty())
            return why;

    remove_leftovers(path);
    // The new file keeps the permissions and group of the one it replaces (see keep_mode_and_group).
    QString group_lost;
    const placed done = write_and_place(
        path, path, bytes,
        [&group_lost, &old, exists](int fd) {
            group_lost = keep_mode_and_group(fd, exists ? &old : nullptr);
        },
        placing::replace);
    if (done.error != 0) {
        // A folder this user may write in can still forbid her to replace another user's file.
        if (done.at_rename && (done.error == EPERM || done.error == EACCES))
            if (QString why = sticky_refusal(path, folder); !why.isEmpty())
                return why;
        return write_reason(done.error, name, folder);
    }
    if (notice != nullptr)
        *notice = group_lost;
    return {};
}

} // namespace

bool data_file_present(const QString& name) {
    const QFileInfo info(name);
    return info.exists() && info.isFile() && info.size() > 10;
}

data_bytes load_data_bytes(const QString& name, qint64 max_bytes) {
    return load_data_bytes(QFile::encodeName(name), max_bytes);
}

data_bytes load_data_bytes(const QByteArray& path, qint64 max_bytes) {
    data_folder(); // remembered while the folder is there
    data_bytes out;
    const auto unreadable = [&out](QString reason) {
        out.state = read_result::unreadable;
        out.reason = std::move(reason);
        return out;
    };
    // Opened without waiting, so that a pipe of that name cannot hold the window; only then is it
    // known what was opened.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return unreadable(read_reason(errno));
        // A link that leads nowhere is the user's file all the same (on a drive not mounted, say).
        QString nowhere = link_to_nothing(path);
        return nowhere.isEmpty() ? out : unreadable(std::move(nowhere));
    }
    struct stat st {};
    QString why;
    if (::fstat(fd, &st) != 0)
        why = read_reason(errno);
    else if (S_ISDIR(st.st_mode))
        why = read_reason(EISDIR);
    else if (!S_ISREG(st.st_mode))
        why = not_ordinary(path, st);
    else if (st.st_size > max_bytes)
        why = QStringLiteral("it holds %1").arg(over_limit_words(st.st_size, max_bytes));
    if (!why.isEmpty()) {
        ::close(fd);
        return unreadable(why);
    }
    // Read straight into a buffer of the file's size and one byte more, so that its end is found
    // without a second pass; a file that grows while it is read is taken up to the limit.
    QByteArray& bytes = out.bytes;
    bytes.resize(static_cast<qsizetype>(st.st_size) + 1);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size())
            bytes.resize(std::min<qsizetype>(2 * bytes.size() + 65536, max_bytes + 1));
        const ssize_t n = ::read(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
            if (done > max_bytes) { // grown while it was read
                ::close(fd);
                bytes.clear();
                return unreadable(
                    QStringLiteral("it holds more than the %1 that are read").arg(size_words(max_bytes)));
            }
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            bytes.clear();
            return unreadable(read_reason(error));
        }
    }
    ::close(fd);
    bytes.truncate(done);
    out.state = read_result::read;
    return out;
}

std::vector<std::string> lines_of_text(const QByteArray& bytes) {
    return toolkit::readTextLines(bytes).lines;
}

std::string file_line(std::string_view line) {
    if (toolkit::isTextLine(line))
        return std::string(line);
    std::string out = toolkit::validUtf8(line);
    for (char& c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

void append_line(QByteArray& bytes, std::string_view line) {
    if (toolkit::isTextLine(line)) {
        bytes.append(line.data(), static_cast<qsizetype>(line.size()));
    } else {
        const std::string written = file_line(line);
        bytes.append(written.data(), static_cast<qsizetype>(written.size()));
    }
    bytes.append("\r\n");
}

QByteArray bytes_of_lines(const std::vector<std::string>& lines) {
    qsizetype size = 0;
    for (const std::string& line : lines)
        size += static_cast<qsizetype>(line.size()) + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const std::string& line : lines)
        append_line(bytes, line);
    return bytes;
}

QString write_lines(const QString& name, const std::vector<std::string>& lines, qint64 max_bytes,
                    QString* notice) {
    return write_line_bytes(name, bytes_of_lines(lines), max_bytes, notice);
}

QString write_line_bytes(const QString& name, const QByteArray& bytes, qint64 max_bytes, QString* notice) {
    if (notice != nullptr)
        notice->clear();
    if (bytes.size() > max_bytes) // said as the reader says it
        return QStringLiteral("it would then hold %1, and could no longer be opened")
            .arg(over_limit_words(bytes.size(), max_bytes));
    return write_bytes(name, bytes, notice);
}

void remove_save_leftovers(const QString& name) {
    const QByteArray here = QFile::encodeName(name);
    const QByteArray target = write_target(name);
    remove_leftovers(target);
    // The copy of a damaged list reached through a link is made beside the link, in the data folder.
    if (target != here)
        remove_leftovers(here);
}

QString line_list(const std::vector<int>& lines) {
    constexpr std::size_t shown = 10;
    QStringList numbers;
    for (std::size_t k = 0; k < lines.size() && k < shown; ++k)
        numbers << QString::number(lines[k]);
    QString text = (lines.size() == 1 ? QStringLiteral("line ") : QStringLiteral("lines "));
    if (lines.size() > shown)
        return text + numbers.join(QStringLiteral(", ")) +
               QStringLiteral(" and %1 more").arg(lines.size() - shown);
    const QString last = numbers.takeLast();
    return text +
           (numbers.isEmpty() ? last : numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last);
}

QString lines_holding_nul(const std::vector<int>& lines) {
    return line_list(lines) +
           (lines.size() == 1 ? QStringLiteral(" holds a NUL byte") : QStringLiteral(" hold NUL bytes"));
}

QString qtext(std::string_view text) {
    // A zero-width no-break space in front is a character of the text here, not a byte order mark.
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace files
