// The window's pauses that handle no input: "ERR" shown for 550 ms on a refused entry, 950 ms for
// the save confirmation, 350 ms after a method file is opened. All of them go through busyWait.
#pragma once

#include <functional>

namespace toolkit {

using BusyWaitHook = std::function<void(int ms)>;

// Waits `ms` milliseconds without handling any event; nothing for ms <= 0.
void busyWait(int ms);

// Replaces the wait (tests record the call and return at once); an empty hook restores the real
// wait. Returns the hook that was in place.
BusyWaitHook setBusyWaitHook(BusyWaitHook hook);

} // namespace toolkit
