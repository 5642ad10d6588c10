// The window's timed displays: "ERR" shown for 550 ms on a refused entry, the save confirmation for
// 950 ms. The window goes on answering meanwhile; the end of each comes from the event loop. And the
// busy cursor, shown while the window waits without answering (for another window's save).
#pragma once

#include <functional>

class QObject;

namespace toolkit {

using BusyWaitHook = std::function<void(int ms)>;

// Keeps something on the screen for `ms` milliseconds and returns at once: `done` (which takes it
// away) runs on the event loop once the time is up, unless `context` is gone by then. With a hook in
// place the hook takes the time and `done` runs at once.
void showFor(int ms, const QObject* context, std::function<void()> done);

// Replaces the timing of the displays (tests record the time and end the display at once); an
// empty hook restores the timer. Returns the hook that was in place.
BusyWaitHook setBusyWaitHook(BusyWaitHook hook);

// The busy cursor over every window of the program for as long as it lives; the cursor before it
// comes back when it ends. Without a window system (no application with a screen) it does nothing.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool shown_ = false;
};

} // namespace toolkit
