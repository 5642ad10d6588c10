// The steps every write of a data file goes through: the temporary file beside it, the bytes forced
// onto the disk, the file put in place and the folder's entry made lasting, and the leftovers of
// stopped saves removed.
#include "files/save_steps.h"

#include <QByteArray>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <vector>

namespace files {
namespace {

// The name of a file without its folder.
QByteArray base_name(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.mid(slash + 1);
}

// Whether two names are those of one file (neither followed where it is a link).
bool same_file(const char* a, const char* b) {
    struct stat sa {};
    struct stat sb {};
    return ::lstat(a, &sa) == 0 && ::lstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Puts the temporary file under the name, through the disk calls, unless a file of that name is there
// by then; 0, or why not.
int rename_to_new_name(disk_calls& disk, const char* from, const char* to) {
    if (disk.rename_new(from, to) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename so: the new name is given as a second name, which is refused
    // when the name is taken, and the temporary one goes. A network disk whose answer was lost makes
    // the name and still reports it taken when the request is sent again: the name is the copy's
    // when it names the temporary file itself.
    if (disk.link(from, to) != 0) {
        const int error = errno;
        if (!same_file(from, to))
            return error;
    }
    ::unlink(from);
    return 0;
}

} // namespace

QByteArray folder_of(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

bool read_only(const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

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

void remove_leftovers(const QByteArray& path) {
    const QByteArray folder = folder_of(path);
    const QByteArray base = base_name(path);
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

void sync_folder(const QByteArray& folder) {
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        calls().sync(dir); // a file system that cannot is no fault of the save
        ::close(dir);
    }
}

placed write_and_place(const QByteArray& stem, const QByteArray& path, const QByteArray& bytes,
                       const std::function<void(int fd)>& give_access, placing how) {
    QByteArray temporary =
        folder_of(path) + '/' + base_name(stem) + temporary_marker + QByteArray(temporary_random, 'X');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return {errno, false};
    ::flock(fd, LOCK_EX);
    give_access(fd);
    disk_calls& disk = calls();
    placed out{put_on_disk(disk, fd, bytes), false};
    if (out.error == 0) {
        if (how == placing::replace)
            out.error = disk.rename(temporary.constData(), path.constData()) == 0 ? 0 : errno;
        else
            out.error = rename_to_new_name(disk, temporary.constData(), path.constData());
        out.at_rename = out.error != 0;
    }
    if (out.error != 0) {
        ::unlink(temporary.constData());
        return out;
    }
    sync_folder(folder_of(path));
    return out;
}

} // namespace files
