// The copy a damaged list is set aside in before it is rewritten: a new file beside the list, whole on
// the disk before it gets its name, that never replaces a file already there.
#include "files/damaged_copy.h"

#include "files/disk_calls.h"
#include "files/file_messages.h"
#include "files/mode_and_group.h"
#include "files/save_steps.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

namespace files {
namespace {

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
    give_copy_access(fd, original);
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

QString write_new_file(const QString& name, const QByteArray& bytes, const QString& like) {
    return write_new_bytes(name, bytes, like);
}

} // namespace files
