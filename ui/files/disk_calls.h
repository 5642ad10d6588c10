// The system calls a save, the copy of a damaged list and the wait for the data folder's lock go
// through, in one place, so that tests can make the disk fail (a full disk, an input/output error) or
// another window hold the folder's lock, and run the clock of the wait.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

#include <sys/stat.h>

namespace files {

// Each returns as its system call does, with errno set on failure.
struct disk_calls {
    std::function<long(int fd, const char* data, std::size_t size)> write;
    std::function<int(int fd)> sync; // a file's bytes, or a folder's entry for a new file
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(int fd, int operation)> lock;             // flock
    std::function<void(int ms)> pause;                          // between two tries of a held lock
    std::function<std::chrono::steady_clock::time_point()> now; // the clock the wait is measured by
    std::function<int(const char* path, struct stat* st)> stat; // the file a copy is made of
    // A rename that never replaces a file of the new name (renameat2 with RENAME_NOREPLACE): a file
    // system that cannot rename so refuses it with EINVAL, a system without the call with ENOSYS.
    std::function<int(const char* from, const char* to)> rename_new;
    std::function<int(const char* from, const char* to)> link; // a second name for a file
};
disk_calls system_disk_calls();
// Puts the calls in place and returns those that were.
disk_calls set_disk_calls(disk_calls calls);

// The calls in place.
disk_calls& calls();

} // namespace files
