// Who may read and write a data file after a save: a file that is replaced keeps its permissions and,
// where the system lets this user give it, its group, so that the members of a group sharing a data
// folder go on saving; a new file gets the usual permissions, and a copy is open to no more users than
// its original. A folder shared with the sticky bit lets a user replace only her own files there.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

namespace files {

// A group by its name, or by its number where the system knows no name for it.
QString group_words(gid_t group);

// Gives the open file the group `group` where the system lets this user give it (a user who is no
// member of it may not; in a folder shared by a group, the file has the folder's group from the
// start). Whether the file has that group now.
bool give_group(int fd, gid_t group);

// Why this user may not replace the file `path` of `folder` although she may write in the folder: the
// folder's sticky bit (a data folder shared by a laboratory, mode 3777) lets only a file's owner, or
// the folder's, replace or delete it, and the file belongs to another user. Empty when that is not
// the cause.
QString sticky_refusal(const QByteArray& path, const QByteArray& folder);

// Gives the new content `fd` of a file the permissions and group of the file it replaces (`old`), or
// the usual permissions of a new file of this user where there is none (`old` null). The group comes
// first: a change of group can take away the set-group-ID bit. Where the group could not be kept (this
// user is no member of it), the words that say so, naming the group lost; empty otherwise.
QString keep_mode_and_group(int fd, const struct stat* old);

// Gives a copy `fd` of the file `original` its permissions, and its group where the system lets this
// user give it; otherwise the group's permissions are taken away. With the original gone, only this
// user reads the copy.
void give_copy_access(int fd, const QByteArray& original);

} // namespace files
