// Timed displays on a single-shot timer: the window handles its events while one is shown; the busy
// cursor as the application's override cursor.
#include "toolkit/busywait.h"

#include <QCursor>
#include <QGuiApplication>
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

BusyCursor::BusyCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (shown_)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    if (shown_)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace toolkit
