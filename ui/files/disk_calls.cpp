// The system calls of a save, a copy and the wait for the data folder's lock, as the system makes them
// or as a test puts them in place.
#include "files/disk_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace files {

disk_calls& calls() {
    static disk_calls current = system_disk_calls();
    return current;
}

disk_calls system_disk_calls() {
    return {[](int fd, const char* data, std::size_t size) -> long { return ::write(fd, data, size); },
            [](int fd) { return ::fsync(fd); },
            [](int fd) { return ::close(fd); },
            [](const char* from, const char* to) { return ::rename(from, to); },
            [](int fd, int operation) { return ::flock(fd, operation); },
            [](int ms) { ::usleep(static_cast<useconds_t>(ms) * 1000); },
            [] { return std::chrono::steady_clock::now(); },
            [](const char* path, struct stat* st) { return ::stat(path, st); },
            [](const char* from, const char* to) {
                return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
            },
            [](const char* from, const char* to) { return ::link(from, to); }};
}

disk_calls set_disk_calls(disk_calls replacement) {
    disk_calls previous = std::move(calls());
    calls() = std::move(replacement);
    return previous;
}

} // namespace files
