// The steps every write of a data file goes through: the temporary file beside it, the bytes forced
// onto the disk, the folder's entry made lasting, and the leftovers of stopped saves removed.
#include "files/save_steps.h"

#include <QByteArray>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <vector>

namespace files {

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

void sync_folder(const QByteArray& folder) {
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        calls().sync(dir); // a file system that cannot is no fault of the save
        ::close(dir);
    }
}

} // namespace files
