// Why a file of the data folder could not be read or written, or a folder entered, and how large a file
// is, in words for the user.
#include "files/file_messages.h"

#include "files/data_folder.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace files {

// Wraps the text in straight double quotes as it stands, so folder and link names appear the same
// way in every message.
QString quoted(const QString& text) {
    return QStringLiteral("\"%1\"").arg(text);
}

// The system's own text for the error, decoded from the local encoding, followed by its number.
// This is the fallback for every error without words of its own.
QString system_words(int error) {
    return QStringLiteral("the system reported \"%1\" (error %2)")
        .arg(QString::fromLocal8Bit(std::strerror(error)))
        .arg(error);
}

// Maps the errors a read commonly meets to plain words. EACCES and EPERM both become a permission
// refusal, and EMFILE and ENFILE both become too many open files.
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

// Gives the words for the error number returned by enter_folder.
QString enter_reason(int error) {
    if (error == EACCES || error == EPERM)
        return QStringLiteral("this user is not allowed to open it");
    if (error == ENOTDIR)
        return QStringLiteral("it is not a folder");
    return system_words(error);
}

// Names the folder where a write failed. When that folder is "." or is the current folder, the
// data folder is named as the user knows it.
QString folder_words(const QByteArray& folder) {
    if (folder != ".") {
        // The same folder is known by its device and number, not by its name, which need be no UTF-8.
        struct stat there {};
        struct stat here {};
        // Two paths are the same folder only when both stat calls succeed and the device and inode
        // numbers match. A failed stat counts as a different folder.
        const bool same = ::stat(folder.constData(), &there) == 0 && ::stat(".", &here) == 0 &&
                          there.st_dev == here.st_dev && there.st_ino == here.st_ino;
        if (!same) {
            // Resolves links and relative parts into an absolute path. If resolving fails, the
            // bytes as given are shown instead.
            char* real = ::realpath(folder.constData(), nullptr);
            const QByteArray shown = real ? QByteArray(real) : folder;
            std::free(real);
            return QStringLiteral("the folder %1").arg(quoted(QFile::decodeName(shown)));
        }
    }
    return QStringLiteral("the data folder %1").arg(quoted(data_folder()));
}

// ENOSPC and EDQUOT are both reported as a full disk. A read-only disk, a vanished folder and a
// missing permission all name the folder involved.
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

// Sizes below 1048576 bytes are given exactly in bytes. From there up they are given in MiB with
// one decimal, so 1572864 bytes reads "1.5 MiB".
QString size_words(qint64 bytes) {
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 bytes").arg(bytes);
    return QStringLiteral("%1 MiB").arg(
        QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1));
}

QString over_limit_words(qint64 bytes, qint64 max_bytes) {
    QString size = size_words(bytes), limit = size_words(max_bytes);
    // When both round to the same text, exact byte counts are shown so the file does not seem to
    // equal the limit. For example, 5010000 against 5000000 would both read "4.8 MiB".
    if (size == limit) {
        size = QStringLiteral("%1 bytes").arg(bytes);
        limit = QStringLiteral("%1 bytes").arg(max_bytes);
    }
    return QStringLiteral("%1, more than the %2 that are read").arg(size, limit);
}

} // namespace files
