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
    Thread* self = Thread::currentThread();
    while (!m_jobDone && m_timerRunning && !(self && self->stopRequested()))
        m_done.wait_for(lock, std::chrono::milliseconds(20));
    m_job = nullptr; // a tick that comes later finds nothing to do
    if (m_jobError)
        std::rethrow_exception(std::exchange(m_jobError, nullptr));
    return m_jobDone;
}

void ScreenCapturerBase::startTimer() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_timerRunning = true;
    }
    if (QCoreApplication::instance() && isGuiThread()) {
        if (!m_timer)
            m_timer = std::make_unique<CaptureTimer>([this] { onTimer(); });
        m_timer->start(30);
    }
}

void ScreenCapturerBase::stopTimer() {
    if (m_timer)
        m_timer->stop();
    std::lock_guard<std::mutex> lock(m_lock);
    m_timerRunning = false;
    m_done.notify_all();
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
    try {
        (*m_job)();
    } catch (...) {
        m_jobError = std::current_exception();
    }
    m_jobDone = true;
    m_done.notify_all();
}

} // namespace velmio
