// Reading and writing the text files of the data folder, whole. A write goes to a temporary file
// beside the old one, is synced to the disk and checked for every error before it replaces the old
// file, so that a full disk or a failing drive never costs the user a saved method.
#include "files/data_files.h"

#include "toolkit/busywait.h"
#include "toolkit/text_encoding.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace files {
namespace {

disk_calls& calls() {
    static disk_calls current = system_disk_calls();
    return current;
}

QString quoted(const QString& text) {
    return QStringLiteral("\"%1\"").arg(text);
}

// The system's own words for an error nothing below foresees.
QString system_words(int error) {
    return QStringLiteral("the system reported \"%1\" (error %2)")
        .arg(QString::fromLocal8Bit(std::strerror(error)))
        .arg(error);
}

// Why a file could not be read, in words for the user.
QString read_reason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("this user is not allowed to read it");
    case EIO:
        return QStringLiteral("the disk reported a read error");
    case EISDIR:
        return QStringLiteral("it is a folder, not a file");
    case ELOOP:
        return QStringLiteral("it is a link that leads back to itself");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("too many files are open");
    default:
        return system_words(error);
    }
}

// The folder a file is written in, as the user is told of it: the data folder, or the folder that
// holds the file a link of the data folder leads to ("the folder "/mnt/lab/methods"").
QString folder_words(const QByteArray& folder) {
    if (folder != ".") {
        // The same folder is known by its device and number, not by its name, which need be no UTF-8.
        struct stat there {};
        struct stat here {};
        const bool same = ::stat(folder.constData(), &there) == 0 && ::stat(".", &here) == 0 &&
                          there.st_dev == here.st_dev && there.st_ino == here.st_ino;
        if (!same) {
            char* real = ::realpath(folder.constData(), nullptr);
            const QByteArray shown = real ? QByteArray(real) : folder;
            std::free(real);
            return QStringLiteral("the folder %1").arg(quoted(QFile::decodeName(shown)));
        }
    }
    return QStringLiteral("the data folder %1").arg(quoted(data_folder()));
}

// Why a file of `folder` could not be written, in words for the user.
QString write_reason(int error, const QString& name, const QByteArray& folder) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case EROFS:
        return QStringLiteral("%1 is on a read-only disk").arg(folder_words(folder));
    case ENOENT:
        return QStringLiteral("%1 no longer exists").arg(folder_words(folder));
    case EACCES:
    case EPERM:
        return QStringLiteral("this user is not allowed to write in %1").arg(folder_words(folder));
    case EIO:
        return QStringLiteral("the disk reported a write error");
    case EISDIR:
        return QStringLiteral("%1 in the data folder is a folder, not a file").arg(quoted(name));
    case EMFILE:
    case ENFILE:
        return QStringLiteral("too many files are open");
    default:
        return system_words(error);
    }
}

// A file size for the user: bytes, or MB (of 1 048 576 bytes) with one decimal.
QString size_words(qint64 bytes) {
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 bytes").arg(bytes);
    return QStringLiteral("%1 MB").arg(
        QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1));
}

// A size past a limit: "70.2 MB, more than the 64.0 MB that are read". Just past the limit both sizes
// round to the same MB: then they are said in bytes.
QString over_limit_words(qint64 bytes, qint64 max_bytes) {
    QString size = size_words(bytes), limit = size_words(max_bytes);
    if (size == limit) {
        size = QStringLiteral("%1 bytes").arg(bytes);
        limit = QStringLiteral("%1 bytes").arg(max_bytes);
    }
    return QStringLiteral("%1, more than the %2 that are read").arg(size, limit);
}

bool read_only(const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The folder a file name lies in, for the system calls.
QByteArray folder_of(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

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

// Where the symbolic link `path` points, as the bytes the link holds; empty when it is no link.
QByteArray link_bytes(const QByteArray& path) {
    QByteArray target(4096, '\0');
    const ssize_t n = ::readlink(path.constData(), target.data(), static_cast<std::size_t>(target.size()));
    return n <= 0 ? QByteArray() : target.left(n);
}

// The path a write goes to: the file a symbolic link points to (through a chain of links), so that the
// link stays. The links are followed by the bytes they hold, a relative one from the folder it lies in,
// never through a folder's name made into text and back: a data folder on an old share may be named
// in bytes that are no UTF-8 ("donn\xe9es"), and its path must reach it as it is. A name that is no
// link, or a chain that never ends, is the name itself.
QByteArray write_target(const QString& name) {
    constexpr int most_links = 40; // as the system follows them before it says "too many levels"
    const QByteArray own = QFile::encodeName(name);
    QByteArray path = own;
    for (int links = 0; links < most_links; ++links) {
        struct stat entry {};
        if (::lstat(path.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode))
            return path;
        const QByteArray target = link_bytes(path);
        if (target.isEmpty())
            return own;
        path = target.startsWith('/') ? target : folder_of(path) + '/' + target;
    }
    return own;
}

// What a file that is not an ordinary one is, in words for the user.
QString kind_words(mode_t mode) {
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("no file");
}

// Where the symbolic link `path` points, as it is written in the link, for the user's eyes.
QString link_text(const QByteArray& path) {
    return QFile::decodeName(link_bytes(path));
}

// Why a file that is `st`, named directly, is no ordinary file, or empty when it is one.
QString not_ordinary_file(const struct stat& st) {
    if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return {};
    return QStringLiteral("it is not an ordinary file but %1").arg(kind_words(st.st_mode));
}

// Why a name whose file (the one its link points to, for a link) is `st` is no ordinary file, or
// empty when it is one.
QString not_ordinary(const QByteArray& path, const struct stat& st) {
    QString why = not_ordinary_file(st);
    if (why.isEmpty())
        return why;
    struct stat entry {};
    if (::lstat(path.constData(), &entry) == 0 && S_ISLNK(entry.st_mode))
        return QStringLiteral("it is a link to %1, which is %2, not an ordinary file")
            .arg(quoted(link_text(path)), kind_words(st.st_mode));
    return why;
}

// Why the name is a symbolic link that leads to no file (the folder it names is not there, as when a
// shared drive is not mounted), or empty when it is none.
QString link_to_nothing(const QByteArray& path) {
    struct stat entry {};
    if (::lstat(path.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode))
        return {};
    return QStringLiteral("it is a link to %1, where there is no file").arg(quoted(link_text(path)));
}

// Whether a save may put its file in the name's place. Never in place of a link that leads to no file
// (the link would be lost, and with it the place it names), nor of a named pipe, a device or anything
// else that is no ordinary file, whether named directly or through a link. An empty text when it may.
QString place_refusal(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        if (errno == ELOOP)
            return read_reason(ELOOP);
        return link_to_nothing(path); // nothing there: a new file is made
    }
    return not_ordinary(path, st);
}

// The temporary file of a save: the file's own name, a marker that no copy a user keeps carries, and
// six letters or digits chosen by the system (mkstemp): "Tamrel_mt.ldr.unfinished-save-a1B2c3".
constexpr const char* temporary_marker = ".unfinished-save-";
constexpr qsizetype temporary_random = 6;

bool is_temporary_name(const QByteArray& entry, const QByteArray& base) {
    const QByteArray stem = base + temporary_marker;
    if (entry.size() != stem.size() + temporary_random || !entry.startsWith(stem))
        return false;
    for (qsizetype i = stem.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Deletes the temporary files that saves of `path` left behind when they were stopped before their
// rename (the program killed, the machine off): plain files of this user whose name is the file's
// own followed by the temporary marker, and which no running save holds. Anything else is left: a
// user's own copy ("Tamrel_mt.ldr.backup", "Tamrel_mt.ldr.201612") never carries the marker.
void remove_leftovers(const QByteArray& path) {
    const QByteArray folder = folder_of(path);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray base = slash < 0 ? path : path.mid(slash + 1);
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return;
    std::vector<QByteArray> found;
    while (const dirent* entry = ::readdir(dir))
        if (is_temporary_name(QByteArray(entry->d_name), base))
            found.push_back(folder + '/' + entry->d_name);
    ::closedir(dir);
    for (const QByteArray& leftover : found) {
        const int fd = ::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(leftover.constData());
        ::close(fd);
    }
}

// Writes all the bytes through the disk calls; 0, or the error that stopped them.
int write_all(disk_calls& disk, int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const long n =
            disk.write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            return ENOSPC; // nothing more goes onto the disk
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Writes all the bytes, forces them onto the disk and closes the file, through the disk calls; 0, or
// the error that stopped them (the file is closed either way).
int put_on_disk(disk_calls& disk, int fd, const QByteArray& bytes) {
    int error = write_all(disk, fd, bytes);
    // Buffered data meets the disk here: a full disk or a failing drive can first show now.
    if (error == 0 && disk.sync(fd) != 0)
        error = errno;
    if (error == 0) {
        if (disk.close(fd) != 0)
            error = errno;
    } else {
        ::close(fd);
    }
    return error;
}

// A group by its name, or by its number where the system knows no name for it.
QString group_words(gid_t group) {
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return quoted(QString::fromLocal8Bit(found->gr_name));
    return QString::number(group);
}

// Gives the open file the group `group` where the system lets this user give it (a user who is no
// member of it may not; in a folder shared by a group, the file has the folder's group from the
// start). Whether the file has that group now.
bool give_group(int fd, gid_t group) {
    [[maybe_unused]] const int given = ::fchown(fd, static_cast<uid_t>(-1), group);
    struct stat now {};
    return ::fstat(fd, &now) == 0 && now.st_gid == group;
}

// Makes the folder's entry for a new file last: not every file system can do this.
void sync_folder(const QByteArray& folder) {
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Puts the temporary file under the name, unless a file of that name is there by then; 0, or why not.
int rename_to_new_name(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename so: the new name is given as a second name, which is refused
    // when the name is taken, and the temporary one goes.
    if (::link(from, to) != 0)
        return errno;
    ::unlink(from);
    return 0;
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
    QByteArray temporary = path + temporary_marker + QByteArray(temporary_random, 'X');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return write_reason(errno, name, folder);
    // Held while the new content is written, so that no other start or save takes it for a leftover.
    ::flock(fd, LOCK_EX);
    // The new file keeps the permissions of the one it replaces, and its group where the system lets
    // this user give it (in a folder shared by a group, the others go on saving); a new one gets the
    // usual ones. The group comes first: a change of group can take away the set-group-ID bit.
    mode_t mode = 0;
    QString group_lost;
    if (exists) {
        // Refused for a group this user is not a member of: the file keeps the user's own, as any new
        // file of the user gets, and the user is told.
        if (!give_group(fd, old.st_gid)) {
            struct stat now {};
            const QString lost = group_words(old.st_gid);
            group_lost =
                QStringLiteral("could not keep its group %1 (this user is no member of it): it now "
                               "belongs to the group %2, and members of %1 have only the access "
                               "every user has")
                    .arg(lost, ::fstat(fd, &now) == 0 ? group_words(now.st_gid) : QStringLiteral("?"));
        }
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    disk_calls& disk = calls();
    int error = put_on_disk(disk, fd, bytes);
    if (error == 0 && disk.rename(temporary.constData(), path.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return write_reason(error, name, folder);
    }
    sync_folder(folder);
    if (notice != nullptr)
        *notice = group_lost;
    return {};
}

// Puts the bytes into a file that is made new for them, a copy of the file `like` (of the same folder):
// written under a temporary name beside it, through the same disk calls as every save, and put in
// place under its own name only once it is whole on the disk, so that a program killed on the way
// leaves at most a temporary file, which the next save or start removes. The copy is never open to
// more users than `like`: it gets its permissions, and its group where the system lets this user give
// it; otherwise the group's permissions are taken from it. An existing file of that name is never
// touched. A failure removes what was begun.
QString write_new_bytes(const QString& name, const QByteArray& bytes, const QString& like) {
    const QByteArray path = QFile::encodeName(name);
    const QByteArray folder = folder_of(path);
    const QByteArray original = QFile::encodeName(like);
    const qsizetype slash = original.lastIndexOf('/');
    QByteArray temporary = folder + '/' + (slash < 0 ? original : original.mid(slash + 1)) +
                           temporary_marker + QByteArray(temporary_random, 'X');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return write_reason(errno, name, folder);
    ::flock(fd, LOCK_EX); // no other start or save takes it for a leftover meanwhile
    mode_t mode = 0600;   // the original is gone: only this user reads the copy
    if (struct stat st{}; ::stat(original.constData(), &st) == 0) {
        mode = st.st_mode & 0777;
        if (!give_group(fd, st.st_gid))
            mode &= ~static_cast<mode_t>(070);
    }
    ::fchmod(fd, mode);
    int error = put_on_disk(calls(), fd, bytes);
    if (error == 0)
        error = rename_to_new_name(temporary.constData(), path.constData());
    if (error != 0) {
        ::unlink(temporary.constData());
        return write_reason(error, name, folder);
    }
    sync_folder(folder);
    return {};
}

} // namespace

QByteArray current_folder_path() {
    QByteArray path;
    if (char* here = ::getcwd(nullptr, 0)) { // as long as the path is, past 4096 bytes too
        path = here;
        std::free(here);
    }
    return path;
}

QString data_folder() {
    static QString known;
    if (const QByteArray now = current_folder_path(); !now.isEmpty())
        known = QFile::decodeName(now);
    return known.isEmpty() ? QStringLiteral(".") : known;
}

QString enter_folder(const QString& folder) {
    if (::chdir(QFile::encodeName(folder).constData()) == 0)
        return {};
    switch (errno) {
    case EACCES:
    case EPERM:
        return QStringLiteral("this user is not allowed to open it");
    case ENOTDIR:
        return QStringLiteral("it is not a folder");
    default:
        return system_words(errno);
    }
}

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

QString write_new_file(const QString& name, const QByteArray& bytes, const QString& like) {
    return write_new_bytes(name, bytes, like);
}

folder_lock::folder_lock(const QString& name, int wait_ms) {
    const QByteArray folder = folder_of(write_target(name));
    // Descriptor 0 is a descriptor like any other: with no standard input, open gives it out.
    fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return; // a folder that cannot be opened cannot be written either: the write says why
    disk_calls& disk = calls();
    constexpr std::chrono::milliseconds step{10};
    const std::chrono::steady_clock::time_point deadline = disk.now() + std::chrono::milliseconds(wait_ms);
    std::optional<toolkit::BusyCursor> waiting; // the window answers nothing meanwhile
    for (;;) {
        if (disk.lock(fd_, LOCK_EX | LOCK_NB) == 0)
            return;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return; // a file system without locks: nothing to wait for
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - disk.now());
        if (left <= std::chrono::milliseconds::zero()) {
            busy_ = true;
            return;
        }
        if (!waiting)
            waiting.emplace();
        disk.pause(static_cast<int>(std::min(step, left).count()));
    }
}

folder_lock::~folder_lock() {
    if (fd_ >= 0)
        ::close(fd_); // lets go of the lock
}

disk_calls system_disk_calls() {
    return {[](int fd, const char* data, std::size_t size) -> long { return ::write(fd, data, size); },
            [](int fd) { return ::fsync(fd); },
            [](int fd) { return ::close(fd); },
            [](const char* from, const char* to) { return ::rename(from, to); },
            [](int fd, int operation) { return ::flock(fd, operation); },
            [](int ms) { ::usleep(static_cast<useconds_t>(ms) * 1000); },
            [] { return std::chrono::steady_clock::now(); }};
}

disk_calls set_disk_calls(disk_calls replacement) {
    disk_calls previous = std::move(calls());
    calls() = std::move(replacement);
    return previous;
}

// "line 3", "lines 3 and 20", "lines 3, 20 and 25"; past ten lines, the first ten and how many more.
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
