// Who may read and write a data file after a save: the permissions and group a replaced file keeps,
// those of a new file, and those of a copy.
#include "files/mode_and_group.h"

#include "files/disk_calls.h"
#include "files/file_messages.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstddef>
#include <vector>

namespace files {

namespace {

// A user or group by its name, or by its number where the system knows no name for it: `find` is the
// system's look-up of the one (getpwuid_r, getgrgid_r), `name` the entry's field that holds the name.
template <typename Id, typename Entry>
QString account_words(Id id, int (*find)(Id, Entry*, char*, std::size_t, Entry**), char* Entry::*name) {
    std::vector<char> buffer(16384);
    Entry entry{};
    Entry* found = nullptr;
    if (find(id, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return quoted(QString::fromLocal8Bit(found->*name));
    return QString::number(id);
}

QString user_words(uid_t user) {
    return account_words(user, &::getpwuid_r, &passwd::pw_name);
}

} // namespace

QString group_words(gid_t gid) {
    return account_words(gid, &::getgrgid_r, &group::gr_name);
}

bool give_group(int fd, gid_t group) {
    [[maybe_unused]] const int given = ::fchown(fd, static_cast<uid_t>(-1), group);
    struct stat now {};
    return ::fstat(fd, &now) == 0 && now.st_gid == group;
}

QString sticky_refusal(const QByteArray& path, const QByteArray& folder) {
    struct stat there {};
    struct stat file {};
    if (::stat(folder.constData(), &there) != 0 || (there.st_mode & S_ISVTX) == 0 ||
        ::stat(path.constData(), &file) != 0)
        return {};
    const uid_t me = ::geteuid();
    if (file.st_uid == me || there.st_uid == me)
        return {};
    return QStringLiteral("the file belongs to the user %1, and %2 has its sticky bit set, which lets only "
                          "a file's owner (or the folder's) replace it")
        .arg(user_words(file.st_uid), folder_words(folder));
}

QString keep_mode_and_group(int fd, const struct stat* old) {
    mode_t mode = 0;
    QString group_lost;
    if (old != nullptr) {
        // Refused for a group this user is not a member of: the file keeps the user's own, as any new
        // file of the user gets, and the user is told.
        if (!give_group(fd, old->st_gid)) {
            struct stat now {};
            const QString lost = group_words(old->st_gid);
            group_lost =
                QStringLiteral("could not keep its group %1 (this user is no member of it): it now "
                               "belongs to the group %2, and members of %1 have only the access "
                               "every user has")
                    .arg(lost, ::fstat(fd, &now) == 0 ? group_words(now.st_gid) : QStringLiteral("?"));
        }
        mode = old->st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    return group_lost;
}

void give_copy_access(int fd, const QByteArray& original) {
    mode_t mode = 0600; // the original is gone: only this user reads the copy
    if (struct stat st{}; calls().stat(original.constData(), &st) == 0) {
        mode = st.st_mode & 0777;
        if (!give_group(fd, st.st_gid))
            mode &= ~static_cast<mode_t>(070);
    }
    ::fchmod(fd, mode);
}

} // namespace files
