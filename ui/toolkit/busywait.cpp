// Timed displays on a single-shot timer: the window handles its events while one is shown.
#include "toolkit/busywait.h"

#include <QTimer>
#include <utility>

namespace toolkit {
namespace {
BusyWaitHook& busy_wait_hook() {
    static BusyWaitHook current;
    return current;
}
} // namespace

void showFor(int ms, const QObject* context, std::function<void()> done) {
    if (busy_wait_hook()) {
        busy_wait_hook()(ms);
        done();
        return;
    }
    QTimer::singleShot(std::max(ms, 0), context, std::move(done));
}

BusyWaitHook setBusyWaitHook(BusyWaitHook next) {
    return std::exchange(busy_wait_hook(), std::move(next));
}

} // namespace toolkit
