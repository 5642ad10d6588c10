// The data folder and how it is named to the user: its path as the system gives it, the folder entered
// at start, and the words that name the folder a file is written in.
#include "files/data_folder.h"

#include "files/file_messages.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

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

} // namespace files
