// The data folder: its path as the system gives it, as the user knows it, and the folder entered at
// start.
#include "files/data_folder.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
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

int enter_folder(const QString& folder) {
    return ::chdir(QFile::encodeName(folder).constData()) == 0 ? 0 : errno;
}

} // namespace files
