#pragma once
// PollWakeup: a descriptor that a poll() loop adds to its set so that other threads can end
// its wait. The session driver's relay loop polls it next to the two relay sockets; the
// channels notify it when a message is queued while the driver may be waiting, so queued
// output never waits out the loop's time-out.
//
// Built on an eventfd (non-blocking, close-on-exec). notify() may be called from any thread
// at any time, also while the owner polls; clear() belongs to the thread that polls. When
// the eventfd cannot be made, handle() is -1 and the loop falls back to its time-out (the
// constructor logs nothing; callers may check isValid()).

namespace velmio {

class PollWakeup {
public:
    PollWakeup();
    ~PollWakeup();
    PollWakeup(const PollWakeup&) = delete;
    PollWakeup& operator=(const PollWakeup&) = delete;

    // The descriptor to poll for readability; -1 when none could be made.
    int handle() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }

    // Any thread: makes the descriptor readable until the next clear().
    void notify();
    // The polling thread: consumes every notification so far (the descriptor is no longer
    // readable). Cheap when nothing was notified.
    void clear();

private:
    int m_fd = -1;
};

} // namespace velmio
