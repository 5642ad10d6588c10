// Files of the data folder reached through symbolic links: where a write goes, and what a name that
// leads to no ordinary file is, in words for the user.
#include "files/file_links.h"

#include "files/file_messages.h"
#include "files/save_steps.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace files {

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

QString kind_words(mode_t mode) {
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("no file");
}

QString link_text(const QByteArray& path) {
    return QFile::decodeName(link_bytes(path));
}

// Why a file that is `st`, named directly, is no ordinary file, or empty when it is one.
QString not_ordinary_file(const struct stat& st) {
    if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return {};
    return QStringLiteral("it is not an ordinary file but %1").arg(kind_words(st.st_mode));
}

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

QString link_to_nothing(const QByteArray& path) {
    struct stat entry {};
    if (::lstat(path.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode))
        return {};
    return QStringLiteral("it is a link to %1, where there is no file").arg(quoted(link_text(path)));
}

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

} // namespace files
