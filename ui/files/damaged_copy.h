// The copy a damaged list is set aside in before it is rewritten: a new file beside the list, made
// whole on the disk before it gets its name, that never replaces a file already there and is open to
// no more users than the list.
#pragma once

#include <QByteArray>
#include <QString>

namespace files {

// Writes the bytes as they are into a new file of that name, a copy of the file `like` of the same
// folder: under a temporary name of `like` (as its saves make one), through the disk calls of every
// save, forced onto the disk, and only then put in place, so that a program stopped on the way leaves
// no part of the copy under its name. The copy is open to no more users than `like`: it gets its
// permissions, and its group where the system lets this user give it; otherwise the group's
// permissions are taken away. A file that is already there is never replaced (the answer then says
// so), and a failure leaves no part of the file. An empty text on success.
QString write_new_file(const QString& name, const QByteArray& bytes, const QString& like);

} // namespace files
