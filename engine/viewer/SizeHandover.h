#pragma once
// SizeHandover: how a new screen size announced on the screen thread reaches the viewer
// window's user-interface thread. The screen thread posts the size and waits until the GUI
// thread has resized the picture, so that no box of the new size is drawn into the old
// bitmap. The wait is cut into short steps (50 ms); after each one the caller's abandon
// test runs, and a closed hand-over (the window goes) ends every wait, so that leaving the
// session never hangs on a GUI thread that is busy elsewhere.
//
// Threads: request comes from the screen thread, answer and close from the GUI thread (close
// may come from any thread). Requests and answers are counted under the hand-over's lock:
// one answer settles every request posted before it.
//
// Errors: request throws ThreadStopException when it gives up waiting (abandoned or
// closed); whatever post or apply throws passes through, the lock released.

#include <condition_variable>
#include <functional>
#include <mutex>

namespace velmio {

class SizeHandover {
public:
    static constexpr int kWaitStepMs = 50;

    // Screen thread: post (called once, under the lock) hands the size to the GUI thread;
    // then the wait until an answer. abandon: true when the wait should end (may be null).
    void request(const std::function<void()>& post, const std::function<bool()>& abandon);
    // GUI thread: apply (called under the lock) resizes the picture; every waiting request
    // is then answered.
    void answer(const std::function<void()>& apply);
    // Ends every wait now and every later one at once.
    void close();
    bool isClosed() const;
    // How many requests wait for their answer now (their screen threads stand in the wait).
    // Any thread.
    int waiting() const;

private:
    mutable std::mutex m_lock;
    std::condition_variable m_answered;
    int m_requested = 0;
    int m_answeredUpTo = 0;
    int m_waiting = 0;
    bool m_closed = false;
};

} // namespace velmio
