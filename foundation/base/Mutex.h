#pragma once
// Mutex: a recursive lock that counts its holds. MutexLocker: a scope guard over it.
// Any thread may use them, including threads not started through Thread.

#include <atomic>
#include <mutex>

namespace velmio {

class Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock() {
        m_mutex.lock();
        ++m_lockCount;
    }
    void unlock() {
        --m_lockCount;
        m_mutex.unlock();
    }
    bool tryLock() {
        if (!m_mutex.try_lock())
            return false;
        ++m_lockCount;
        return true;
    }
    // Number of holds; meaningful to the thread that holds the lock.
    int lockCount() const { return m_lockCount.load(std::memory_order_relaxed); }

protected:
    std::recursive_mutex m_mutex;
    std::atomic<int> m_lockCount{0};
};

class MutexLocker {
public:
    explicit MutexLocker(Mutex* mutex) : m_mutex(mutex) { m_mutex->lock(); }
    explicit MutexLocker(Mutex& mutex) : m_mutex(&mutex) { m_mutex->lock(); }
    ~MutexLocker() { m_mutex->unlock(); }
    MutexLocker(const MutexLocker&) = delete;
    MutexLocker& operator=(const MutexLocker&) = delete;

private:
    Mutex* m_mutex;
};

} // namespace velmio
