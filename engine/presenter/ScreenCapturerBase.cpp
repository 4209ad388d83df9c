#include "engine/presenter/ScreenCapturerBase.h"

#include "engine/presenter/CaptureTimer.h"
#include "foundation/base/Thread.h"

#include <QCoreApplication>

#include <chrono>
#include <exception>
#include <utility>

namespace velmio {

ScreenCapturerBase::ScreenCapturerBase() : m_guiThread(std::this_thread::get_id()) {}

ScreenCapturerBase::~ScreenCapturerBase() = default;

bool ScreenCapturerBase::runOnGuiThread(const std::function<void()>& job) {
    if (isGuiThread()) {
        job();
        return true;
    }
    std::lock_guard<std::mutex> one(m_requestLock);
    std::unique_lock<std::mutex> lock(m_lock);
    if (!m_timerRunning)
        return false;
    m_job = &job;
    m_jobDone = false;
    m_jobError = nullptr;
    if (m_qtTimer) // the user-interface thread fires its timer for this request
        QMetaObject::invokeMethod(
            m_qtTimer, [this] { scheduleTick(); }, Qt::QueuedConnection);
    Thread* self = Thread::currentThread();
    while (!m_jobDone && m_timerRunning && !(self && self->stopRequested()))
        m_done.wait_for(lock, std::chrono::milliseconds(20));
    m_job = nullptr; // a tick that comes later finds nothing to do
    if (m_jobError)
        std::rethrow_exception(std::exchange(m_jobError, nullptr));
    return m_jobDone;
}

void ScreenCapturerBase::startTimer() {
    if (QCoreApplication::instance() && isGuiThread() && !m_timer)
        m_timer = std::make_unique<CaptureTimer>([this] { onTimer(); });
    std::lock_guard<std::mutex> lock(m_lock);
    m_qtTimer = m_timer.get();
    m_timerRunning = true;
}

void ScreenCapturerBase::stopTimer() {
    if (m_timer)
        m_timer->stop();
    std::lock_guard<std::mutex> lock(m_lock);
    m_timerRunning = false;
    m_done.notify_all();
}

void ScreenCapturerBase::scheduleTick() {
    if (!m_timer || !isRequestWaiting() || !isTimerRunning())
        return;
    using namespace std::chrono;
    const auto left = m_lastCapture + milliseconds(CapturePeriodMs) - steady_clock::now();
    // Whole milliseconds, rounded up: never before the period is over.
    m_timer->schedule(left <= steady_clock::duration::zero()
                          ? 0
                          : static_cast<int>(duration_cast<milliseconds>(left + microseconds(999)).count()));
}

bool ScreenCapturerBase::isTimerRunning() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_timerRunning;
}

bool ScreenCapturerBase::isRequestWaiting() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_job != nullptr && !m_jobDone;
}

void ScreenCapturerBase::onTimer() {
    std::unique_lock<std::mutex> lock(m_lock);
    if (!m_job || m_jobDone)
        return;
    // The requester waits under m_lock's condition; the job runs while it stays blocked.
    m_lastCapture = std::chrono::steady_clock::now();
    try {
        (*m_job)();
    } catch (...) {
        m_jobError = std::current_exception();
    }
    m_jobDone = true;
    m_done.notify_all();
}

} // namespace velmio
