// Why a file of the data folder could not be read or written, and how large it is, in words for the
// user.
#include "files/file_messages.h"

#include "files/data_folder.h"

#include <cerrno>
#include <cstring>

namespace files {

QString quoted(const QString& text) {
    return QStringLiteral("\"%1\"").arg(text);
}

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

} // namespace files
