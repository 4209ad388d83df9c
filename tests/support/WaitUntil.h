#pragma once
// Waiting in tests: on a condition with a generous deadline, never on a guess of how long
// something takes. On the Qt application's thread (when there is an application object)
// both keep its event loop turning, since windows, timers and queued signals need it,
// unless the test asks for a still loop. Any thread.

#include <chrono>
#include <functional>

namespace velmio::test {

// The deadline of a wait for something that should happen soon: long enough for a loaded
// machine running the sanitizer build.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(20);

// Whether a wait on the application's thread processes its pending events (Turning), or
// leaves them for later (Still: for a test of what happens while that thread is busy).
enum class EventLoop { Turning, Still };

// Checks condition every millisecond or so until it holds or timeout passes; returns its
// last value.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kPatience,
               EventLoop loop = EventLoop::Turning);

// As waitUntil, for a condition that costs something to check (a question to another
// process, a screenshot, a file read): checked every `every` rather than every millisecond,
// so that the wait leaves the processor to the programs it waits for.
bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds every,
               std::chrono::milliseconds timeout = kPatience);

// Lets the other threads (and the event loop) run for a while: for checking that something
// does NOT happen, or for letting a late event arrive. Never use it to wait for something.
void settle(std::chrono::milliseconds time);

// Milliseconds since start on the monotonic clock: for lower bounds ("waited its full time"),
// which a busy machine cannot break. An upper bound is kPatience at the least.
inline long long msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

} // namespace velmio::test
