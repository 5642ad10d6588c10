// Busy-wait: the thread sleeps, so no event of the window is handled until the time has passed.
#include "toolkit/busywait.h"

#include <QElapsedTimer>
#include <QThread>
#include <utility>

namespace toolkit {
namespace {
BusyWaitHook& hook() {
    static BusyWaitHook current;
    return current;
}
} // namespace

void busyWait(int ms) {
    if (hook()) {
        hook()(ms);
        return;
    }
    if (ms <= 0)
        return;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() <= ms)
        QThread::msleep(static_cast<unsigned long>(ms + 1 - timer.elapsed()));
}

BusyWaitHook setBusyWaitHook(BusyWaitHook next) {
    return std::exchange(hook(), std::move(next));
}

} // namespace toolkit
