// The lock a window holds on the data folder while it reads and rewrites one of its files, so that two
// windows (or two programs) on one folder change it one after the other, and the wait for it while
// another holds it.
#pragma once

#include <QString>

namespace files {

// Held while a window reads and rewrites a file of the data folder, so that two windows (or two
// programs) on one folder change it one after the other. It locks the folder the file lies in, makes
// no file of its own, and is let go however the program ends. Another holder is waited for up to
// `wait_ms` (0: not at all) by the clock, however long each try and pause take, with the busy cursor
// shown meanwhile; `busy` tells that it did not let go in that time. Reading alone needs no lock: a
// save replaces a file whole, in one rename.
class folder_lock {
public:
    folder_lock(const QString& name, int wait_ms);
    ~folder_lock();
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;
    bool busy() const { return busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
};

} // namespace files
