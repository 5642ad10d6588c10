// The copy a damaged list is set aside in before it is rewritten: a new file beside the list, whole on
// the disk before it gets its name, that never replaces a file already there.
#include "files/damaged_copy.h"

#include "files/file_messages.h"
#include "files/mode_and_group.h"
#include "files/save_steps.h"

#include <QFile>

namespace files {

QString write_new_file(const QString& name, const QByteArray& bytes, const QString& like) {
    const QByteArray path = QFile::encodeName(name);
    const QByteArray original = QFile::encodeName(like);
    const placed done = write_and_place(
        original, path, bytes, [&original](int fd) { give_copy_access(fd, original); }, placing::only_new);
    return done.error == 0 ? QString() : write_reason(done.error, name, folder_of(path));
}

} // namespace files
