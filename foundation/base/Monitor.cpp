#include "foundation/base/Monitor.h"

#include "foundation/base/Thread.h"
#include "foundation/base/ThreadEvent.h"

#include <chrono>

namespace velmio {

void Monitor::enter() {
    m_lock.lock();
    m_owner.store(std::this_thread::get_id());
}

void Monitor::leave() {
    if (!isHeldByCurrentThread())
        return;
    if (m_lock.lockCount() == 1)
        m_owner.store(std::thread::id{});
    m_lock.unlock();
}

int Monitor::wait(int ms) {
    if (!isHeldByCurrentThread())
        return WaitNotOwner;

    ThreadEvent& event = Thread::currentMonitorEvent();
    Waiter waiter;
    waiter.event = &event;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        append(&waiter);
    }

    const int holds = m_lock.lockCount();
    m_owner.store(std::thread::id{});
    for (int i = 0; i < holds; ++i)
        m_lock.unlock();

    const bool limited = ms >= 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limited ? ms : 0);
    int result = WaitTimedOut;
    for (;;) {
        int remaining = -1;
        if (limited) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            remaining = left.count() > 0 ? static_cast<int>(left.count()) : 0;
        }
        const bool signalled = event.wait(remaining);
        std::lock_guard<std::mutex> guard(m_queueLock);
        if (waiter.notified) {
            // Chosen by notify (perhaps just as the time ran out): the signal is this
            // wait's; consume it so the next wait does not end early.
            event.reset();
            result = WaitSignalled;
            break;
        }
        if (!signalled) {
            // Timed out and not chosen: withdraw before any notify can pick this waiter.
            unlink(&waiter);
            result = WaitTimedOut;
            break;
        }
        // A signal meant for nobody (cannot come from a notify): keep waiting.
    }

    for (int i = 0; i < holds; ++i)
        m_lock.lock();
    m_owner.store(std::this_thread::get_id());
    return result;
}

bool Monitor::notify() {
    if (!isHeldByCurrentThread())
        return false;
    std::lock_guard<std::mutex> guard(m_queueLock);
    Waiter* waiter = m_head;
    if (waiter == nullptr)
        return true;
    unlink(waiter);
    waiter->notified = true;
    // Set while the queue lock is held: the waiter cannot finish its wait (and free the node
    // or its event) before this returns.
    waiter->event->set();
    return true;
}

int Monitor::waiterCount() const {
    std::lock_guard<std::mutex> guard(m_queueLock);
    return m_waiterCount;
}

void Monitor::append(Waiter* waiter) {
    waiter->previous = m_tail;
    waiter->next = nullptr;
    if (m_tail != nullptr)
        m_tail->next = waiter;
    else
        m_head = waiter;
    m_tail = waiter;
    ++m_waiterCount;
}

void Monitor::unlink(Waiter* waiter) {
    if (waiter->previous != nullptr)
        waiter->previous->next = waiter->next;
    else
        m_head = waiter->next;
    if (waiter->next != nullptr)
        waiter->next->previous = waiter->previous;
    else
        m_tail = waiter->previous;
    waiter->next = waiter->previous = nullptr;
    --m_waiterCount;
}

} // namespace velmio
