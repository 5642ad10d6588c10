// The steps every write of a data file goes through: a temporary file beside the file, named so that no
// copy a user keeps is taken for one; the bytes written, forced onto the disk and the file closed, each
// step checked; the finished file put in place under its name and the folder's new entry made lasting;
// and the temporary files of saves that were stopped (the program killed, the machine off) removed.
#pragma once

#include "files/disk_calls.h"

#include <QByteArray>

#include <functional>

#include <sys/stat.h>

namespace files {

// The folder a file name lies in, for the system calls.
QByteArray folder_of(const QByteArray& path);

// Whether a file's or folder's permissions let no one write it.
bool read_only(const struct stat& st);

// The temporary file of a save: the file's own name, a marker that no copy a user keeps carries, and
// six letters or digits chosen by the system (mkstemp): "Tamrel_mt.ldr.unfinished-save-a1B2c3".
constexpr const char* temporary_marker = ".unfinished-save-";
constexpr qsizetype temporary_random = 6;

// Whether a folder entry is a temporary file of a save of the file `base`.
bool is_temporary_name(const QByteArray& entry, const QByteArray& base);

// Deletes the temporary files that saves of `path` left behind when they were stopped before their
// rename (the program killed, the machine off): plain files of this user whose name is the file's
// own followed by the temporary marker, and which no running save holds. Anything else is left: a
// user's own copy ("Tamrel_mt.ldr.backup", "Tamrel_mt.ldr.201612") never carries the marker.
void remove_leftovers(const QByteArray& path);

// Writes all the bytes through the disk calls; 0, or the error that stopped them.
int write_all(disk_calls& disk, int fd, const QByteArray& bytes);

// Writes all the bytes, forces them onto the disk and closes the file, through the disk calls; 0, or
// the error that stopped them (the file is closed either way).
int put_on_disk(disk_calls& disk, int fd, const QByteArray& bytes);

// Makes the folder's entry for a new file last, through the disk calls' sync: not every file system can
// do this, and none is told of it. The folder's descriptor is whatever the system gives, 0 too where
// the program has no standard input.
void sync_folder(const QByteArray& folder);

// How a finished file takes its name: in place of the file of that name, through the disk calls' rename
// (a save), or only where there is none, which is never replaced (the copy of a damaged list), through
// their rename_new; on a file system that cannot rename so, through their link as a second name of
// the finished file, whose temporary name then goes.
enum class placing { replace, only_new };

// What became of a write: 0, or the error that stopped it, and whether that error came from putting
// the finished file in place (the bytes were whole on the disk by then).
struct placed {
    int error = 0;
    bool at_rename = false;
};

// Every write of a data file, in one place: the bytes go into a temporary file of the folder of
// `path`, named after `stem` (a file name, whose folder part is passed over) with the temporary marker
// and six letters or digits chosen by the system, held locked while it is written so that no other
// start or save takes it for a leftover; `give_access` gives it its permissions and group; the bytes
// are written, forced onto the disk and the file closed; only then does it take the name `path` (see
// placing), and the folder's entry is made lasting. A failure removes the temporary file, so that no
// part of the bytes stands under `path`; a program stopped on the way leaves at most the temporary
// file, which the next save or start removes (remove_leftovers).
placed write_and_place(const QByteArray& stem, const QByteArray& path, const QByteArray& bytes,
                       const std::function<void(int fd)>& give_access, placing how);

} // namespace files
