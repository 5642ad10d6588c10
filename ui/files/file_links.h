// Files of the data folder reached through symbolic links (a list kept on a shared drive, say): where a
// write goes, and what a name that leads to no ordinary file is, in words for the user. A save writes
// where a link points and the link stays; it never puts a file in place of a link that leads nowhere,
// a named pipe or a device.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace files {

// Where the symbolic link `path` points, as the bytes the link holds; empty when it is no link.
QByteArray link_bytes(const QByteArray& path);

// The path a write goes to: the file a symbolic link points to (through a chain of links), so that the
// link stays. The links are followed by the bytes they hold, a relative one from the folder it lies in,
// never through a folder's name made into text and back: a data folder on an old share may be named
// in bytes that are no UTF-8 ("donn\xe9es"), and its path must reach it as it is. A name that is no
// link, or a chain that never ends, is the name itself.
QByteArray write_target(const QString& name);

// What a file that is not an ordinary one is, in words for the user ("a named pipe").
QString kind_words(mode_t mode);

// Where the symbolic link `path` points, as it is written in the link, for the user's eyes.
QString link_text(const QByteArray& path);

// Why a file that is `st`, named directly, is no ordinary file, or empty when it is one.
QString not_ordinary_file(const struct stat& st);

// Why a name whose file (the one its link points to, for a link) is `st` is no ordinary file, or
// empty when it is one.
QString not_ordinary(const QByteArray& path, const struct stat& st);

// Why the name is a symbolic link that leads to no file (the folder it names is not there, as when a
// shared drive is not mounted), or empty when it is none.
QString link_to_nothing(const QByteArray& path);

// Whether a save may put its file in the name's place. Never in place of a link that leads to no file
// (the link would be lost, and with it the place it names), nor of a named pipe, a device or anything
// else that is no ordinary file, whether named directly or through a link. An empty text when it may.
QString place_refusal(const QString& name);

} // namespace files
