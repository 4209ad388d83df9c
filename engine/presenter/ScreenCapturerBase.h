#pragma once
// ScreenCapturerBase: makes every capture run on the user-interface thread.
//
// The thread that makes the object is taken as the user-interface thread. A capture asked
// for there runs at once. A capture asked for by another thread (the presenter's screen
// channel) is handed to the capture timer: the asking thread waits, in 20 ms steps, until
// the timer has run it on the user-interface thread. While no timer runs, or when the
// asking thread is told to stop, the request is given up and reported as not done.
// Requests of several threads are served one after the other.
//
// The timer keeps captures for other threads CapturePeriodMs apart: a request fires it as
// soon as that much time has passed since the previous such capture, at once when it has
// (so a request never waits for a tick that a free-running timer would give at some other
// moment), and the timer does not fire while nobody asks.

#include <chrono>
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
    // Least time between two captures made for other threads.
    static constexpr int CapturePeriodMs = 30;

    ScreenCapturerBase();
    ~ScreenCapturerBase();
    ScreenCapturerBase(const ScreenCapturerBase&) = delete;
    ScreenCapturerBase& operator=(const ScreenCapturerBase&) = delete;

    bool isGuiThread() const { return std::this_thread::get_id() == m_guiThread; }

    // Runs job on the user-interface thread and returns true when it ran; false when it
    // could not (no timer, or the calling Thread is stopping). Any thread. job may throw;
    // the exception reaches the caller on its own thread.
    bool runOnGuiThread(const std::function<void()>& job);

    // User-interface thread. Marks the timer running; with a Qt application object the
    // requests of other threads fire the Qt timer (otherwise the owner calls onTimer itself,
    // as tests do).
    void startTimer();
    // User-interface thread. Stops the timer; waiting requests give up.
    void stopTimer();
    bool isTimerRunning() const;
    // Whether another thread's capture waits for the timer. Any thread.
    bool isRequestWaiting() const;
    // User-interface thread: runs the waiting request, if any.
    void onTimer();
    // User-interface thread: when the capture for another thread that runs now, or ran
    // last, began (the period is kept between these).
    std::chrono::steady_clock::time_point lastCaptureStart() const { return m_lastCapture; }

private:
    // User-interface thread: fires the Qt timer for a waiting request, keeping the period.
    void scheduleTick();

    std::thread::id m_guiThread;
    std::unique_ptr<CaptureTimer> m_timer;
    std::mutex m_requestLock; // one request at a time
    mutable std::mutex m_lock;
    std::condition_variable m_done;
    const std::function<void()>* m_job = nullptr;
    bool m_jobDone = false;
    std::exception_ptr m_jobError;
    bool m_timerRunning = false;
    CaptureTimer* m_qtTimer = nullptr; // m_timer once made; read by other threads under m_lock
    // When the last capture for another thread began; the user-interface thread's own.
    std::chrono::steady_clock::time_point m_lastCapture{};
};

} // namespace velmio
