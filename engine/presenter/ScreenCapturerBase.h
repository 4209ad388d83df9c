#pragma once
// ScreenCapturerBase: makes every capture run on the user-interface thread.
//
// The thread that makes the object is taken as the user-interface thread. A capture asked
// for there runs at once. A capture asked for by another thread (the presenter's screen
// channel) is handed to the capture timer: the asking thread waits, in 20 ms steps, until
// the next timer tick on the user-interface thread has run it. While no timer runs, or
// when the asking thread is told to stop, the request is given up and reported as not
// done. Requests of several threads are served one after the other.

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace velmio {

class CaptureTimer;

class ScreenCapturerBase {
public:
    ScreenCapturerBase();
    ~ScreenCapturerBase();
    ScreenCapturerBase(const ScreenCapturerBase&) = delete;
    ScreenCapturerBase& operator=(const ScreenCapturerBase&) = delete;

    bool isGuiThread() const { return std::this_thread::get_id() == m_guiThread; }

    // Runs job on the user-interface thread and returns true when it ran; false when it
    // could not (no timer, or the calling Thread is stopping). Any thread. job may throw;
    // the exception reaches the caller on its own thread.
    bool runOnGuiThread(const std::function<void()>& job);

    // User-interface thread. Starts the 30 ms Qt timer when a Qt application object exists
    // (otherwise the owner calls onTimer itself, as tests do); marks the timer running.
    void startTimer();
    // User-interface thread. Stops the timer; waiting requests give up.
    void stopTimer();
    bool isTimerRunning() const;
    // Whether another thread's capture waits for the next tick. Any thread.
    bool isRequestWaiting() const;
    // User-interface thread: runs the waiting request, if any.
    void onTimer();

private:
    std::thread::id m_guiThread;
    std::unique_ptr<CaptureTimer> m_timer;
    std::mutex m_requestLock; // one request at a time
    mutable std::mutex m_lock;
    std::condition_variable m_done;
    const std::function<void()>* m_job = nullptr;
    bool m_jobDone = false;
    std::exception_ptr m_jobError;
    bool m_timerRunning = false;
};

} // namespace velmio
