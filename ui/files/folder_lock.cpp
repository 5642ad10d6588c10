// The lock a window holds on the data folder while it reads and rewrites one of its files, and the
// wait for it, with the busy cursor shown, while another window holds it.
#include "files/folder_lock.h"

#include "files/disk_calls.h"
#include "files/file_links.h"
#include "files/save_steps.h"
#include "toolkit/busywait.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace files {

folder_lock::folder_lock(const QString& name, int wait_ms) {
    const QByteArray folder = folder_of(write_target(name));
    // Descriptor 0 is a descriptor like any other: with no standard input, open gives it out.
    fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return; // a folder that cannot be opened cannot be written either: the write says why
    disk_calls& disk = calls();
    constexpr std::chrono::milliseconds step{10};
    const std::chrono::steady_clock::time_point deadline = disk.now() + std::chrono::milliseconds(wait_ms);
    std::optional<toolkit::BusyCursor> waiting; // the window answers nothing meanwhile
    for (;;) {
        if (disk.lock(fd_, LOCK_EX | LOCK_NB) == 0)
            return;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return; // a file system without locks: nothing to wait for
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - disk.now());
        if (left <= std::chrono::milliseconds::zero()) {
            busy_ = true;
            return;
        }
        if (!waiting)
            waiting.emplace();
        disk.pause(static_cast<int>(std::min(step, left).count()));
    }
}

folder_lock::~folder_lock() {
    if (fd_ >= 0)
        ::close(fd_); // lets go of the lock
}

} // namespace files
