#include "foundation/base/Thread.h"

#include "foundation/base/Exception.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cxxabi.h>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace velmio {

namespace {

// The Thread that runs on this OS thread; set by the thread entry.
thread_local Thread* t_current = nullptr;

constexpr int kNiceStepsPerPriority = 5;

} // namespace

Thread::Thread() = default;

Thread::~Thread() {
    bool started;
    pthread_t handle;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        started = m_started;
        handle = m_handle;
    }
    if (!started)
        return;
    if (pthread_equal(handle, pthread_self())) {
        // Deleted by its own thread (auto-delete): nobody will join it.
        pthread_detach(handle);
        return;
    }
    stop(true);
}

void Thread::createEvents() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_state.load() != StateNew)
        return;
    try {
        m_wakeEvent = std::make_unique<ThreadEvent>();
        m_monitorEvent = std::make_unique<ThreadEvent>();
    } catch (...) {
        m_wakeEvent.reset();
        m_monitorEvent.reset();
        throw ThreadCreateException();
    }
    m_state.store(StateEventsCreated);
}

void Thread::start() {
    createEvents();
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_started || m_state.load() != StateEventsCreated)
        return;
    m_autoDelete = isAutoDelete();
    m_priority = std::clamp(m_priority, -2, 2);

    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        throw ThreadCreateException();
    if (m_stackSize != 0) {
        const long page = sysconf(_SC_PAGESIZE);
        const std::size_t pageSize = page > 0 ? static_cast<std::size_t>(page) : 4096;
        std::size_t size = std::max<std::size_t>(m_stackSize, PTHREAD_STACK_MIN);
        size = (size + pageSize - 1) / pageSize * pageSize;
        if (pthread_attr_setstacksize(&attributes, size) != 0) {
            pthread_attr_destroy(&attributes);
            throw ThreadCreateException();
        }
    }
    // The entry may run (and finish) before pthread_create returns: the state says running
    // first. It cannot delete itself before this lock is released.
    m_state.store(StateRunning);
    const int result = pthread_create(&m_handle, &attributes, &Thread::entry, this);
    pthread_attr_destroy(&attributes);
    if (result != 0) {
        m_handle = pthread_t{};
        m_state.store(StateEventsCreated);
        throw ThreadCreateException();
    }
    m_started = true;
}

void* Thread::entry(void* argument) {
    Thread* self = static_cast<Thread*>(argument);
    t_current = self;
    if (!self->m_name.empty())
        pthread_setname_np(pthread_self(), self->m_name.c_str());
    self->applyPriority();
    try {
        self->run();
    } catch (const ThreadStopException&) {
        // The worker was asked to stop: a normal end.
    } catch (const Exception&) {
    } catch (const abi::__forced_unwind&) {
        // pthread_exit inside run(): must go on unwinding.
        self->m_state.store(StateFinished);
        t_current = nullptr;
        throw;
    } catch (...) {
    }
    self->m_state.store(StateFinished);
    t_current = nullptr;
    if (self->m_autoDelete)
        delete self;
    return nullptr;
}

void Thread::applyPriority() const {
    if (m_priority == 0)
        return;
    const pid_t tid = gettid();
    errno = 0;
    const int base = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
    if (base == -1 && errno != 0)
        return;
    const int nice = std::clamp(base - kNiceStepsPerPriority * m_priority, -20, 19);
    // Raising needs privileges; without them the thread keeps its nice value.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice);
}

void Thread::stop(bool wait) {
    m_stopRequested.store(true);
    pthread_t handle;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // A worker pausing in Thread::sleep wakes up at once and sees the request.
        if (m_wakeEvent)
            m_wakeEvent->set();
    }
    onStopRequested();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!wait || !m_started)
            return;
        handle = m_handle;
    }
    if (pthread_equal(handle, pthread_self()))
        return;
    std::lock_guard<std::mutex> join(m_joinLock);
    if (!m_joined) {
        pthread_join(handle, nullptr);
        m_joined = true;
    }
}

bool Thread::checkStop() const {
    if (m_stopRequested.load())
        throw ThreadStopException();
    return false;
}

Thread* Thread::currentThread() { return t_current; }

bool Thread::sleep(int ms) {
    if (ms < 0)
        ms = 0;
    Thread* self = t_current;
    if (self == nullptr || !self->m_wakeEvent) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return false;
    }
    if (self->m_stopRequested.load())
        return true;
    self->m_state.store(StateSleeping);
    const bool woken = self->m_wakeEvent->wait(ms);
    self->m_state.store(StateRunning);
    self->m_wakeEvent->reset();
    return woken;
}

ThreadEvent& Thread::currentMonitorEvent() {
    Thread* self = t_current;
    if (self != nullptr && self->m_monitorEvent)
        return *self->m_monitorEvent;
    // A thread not started through Thread (the GUI thread, a std::thread) is adopted here.
    thread_local ThreadEvent adopted;
    return adopted;
}

} // namespace velmio
