#pragma once
// What the threads of this process wait in now, as the kernel reports it: conditions for
// waitUntil when a step must come while another thread waits (a message queued while the
// relay loop sleeps in its poll, data that arrives while a read blocks), so that the step
// tests the waking and not the case of a wait that has not begun. Linux (/proc). Any thread;
// nothing is thrown.
//
// A thread may also sleep for a moment in a wait of its own (a lock, the allocator); a step
// taken then comes before the wait meant, which the test must still pass with (it then
// tests the other case). Used with a wait that only the step can end, that cannot happen.

namespace velmio::test {

// The calling thread's id as the kernel counts it (the main thread's is the process id).
int currentThreadId();

// Whether that thread of this process sleeps in the kernel now (blocked in a wait).
bool isAsleep(int threadId);

// Whether some thread of this process sleeps in poll() with a time-out of at least minMs
// (a wait that only input or a wake-up ends in the time a test runs).
bool someThreadPollsFor(int minMs);

} // namespace velmio::test
