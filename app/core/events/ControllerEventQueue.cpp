#include "app/core/events/ControllerEventQueue.h"

#include "foundation/base/Log.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <chrono>

namespace velmio {

ControllerEventQueue::ControllerEventQueue(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {}

ControllerEventQueue::~ControllerEventQueue() = default;

void ControllerEventQueue::wakeLocked() {
    if (m_wakePosted)
        return;
    m_wakePosted = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

bool ControllerEventQueue::refusesLocked(SenderBacklog& backlog, int64_t bytes) {
    bytes = std::max<int64_t>(0, bytes);
    if (backlog.waiting < MaxWaitingPerSender &&
        (backlog.waiting == 0 || bytes <= MaxWaitingBytesPerSender - backlog.waitingBytes))
        return false;
    ++backlog.dropped;
    wakeLocked(); // the drain tells the start of the drops
    return true;
}

bool ControllerEventQueue::admit(int sender, int64_t bytes) {
    if (sender == 0)
        return true;
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_backlogs.find(sender);
    // A sender with nothing waiting is always taken (and needs no entry yet).
    return it == m_backlogs.end() || !refusesLocked(it->second, bytes);
}

bool ControllerEventQueue::post(std::unique_ptr<ControllerEvent> event) {
    if (!event)
        return false;
    std::unique_ptr<ControllerEvent> refused;
    std::lock_guard<std::mutex> lock(m_lock);
    if (const int sender = event->sender; sender != 0) {
        SenderBacklog& backlog = m_backlogs[sender];
        if (refusesLocked(backlog, event->bytes)) {
            refused = std::move(event); // freed after the lock is left
            return false;
        }
        ++backlog.waiting;
        backlog.waitingBytes += std::max<int64_t>(0, event->bytes);
    }
    m_records.push_back(std::move(event));
    wakeLocked();
    return true;
}

int ControllerEventQueue::pending() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_records.size());
}

std::unique_ptr<ControllerEvent> ControllerEventQueue::takeFirst(std::vector<DropReport>& reports) {
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto it = m_backlogs.begin(); it != m_backlogs.end(); ++it) {
        if (it->second.dropped > 0 && !it->second.startReported) {
            it->second.startReported = true;
            reports.push_back({it->first, 0});
        }
    }
    if (m_records.empty())
        return nullptr;
    std::unique_ptr<ControllerEvent> first = std::move(m_records.front());
    m_records.pop_front();
    if (first->sender != 0) {
        auto it = m_backlogs.find(first->sender);
        if (it != m_backlogs.end())
            it->second.waitingBytes -= std::max<int64_t>(0, first->bytes);
        if (it != m_backlogs.end() && --it->second.waiting <= 0) {
            if (it->second.dropped > 0)
                reports.push_back({it->first, it->second.dropped});
            m_backlogs.erase(it);
        }
    }
    return first;
}

void ControllerEventQueue::customEvent(QEvent* event) {
    if (event->type() != QEvent::User)
        return;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_wakePosted = false;
    }
    drain();
}

void ControllerEventQueue::drain() {
    if (m_draining)
        return;
    m_draining = true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(DrainSliceMs);
    std::vector<DropReport> reports;
    for (;;) {
        std::unique_ptr<ControllerEvent> record = takeFirst(reports);
        for (const DropReport& report : reports)
            if (m_onDrop)
                m_onDrop(report.sender, report.dropped);
        reports.clear();
        if (!record)
            break;
        if (m_handler) {
            try {
                m_handler(*record);
            } catch (...) {
                // A failing handler loses its own record only; the queue goes on.
                if (m_onFailure)
                    m_onFailure(record->type);
            }
        }
        record.reset();
        if (std::chrono::steady_clock::now() >= until) {
            // The rest after the event loop has had its turn.
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_records.empty()) {
                wakeLocked();
                break;
            }
        }
    }
    m_draining = false;
}

void ControllerEventQueue::reportTo(Log* log) {
    setFailureHandler([log](int type) { log->log("the handler of event %d failed", type); });
    setDropReporter([log](int sender, long long dropped) {
        if (dropped == 0)
            log->log("participant %d sends faster than its messages are handled: while %d of them wait, its further "
                     "messages are dropped",
                     sender, MaxWaitingPerSender);
        else
            log->log("participant %d: %lld message(s) dropped", sender, dropped);
    });
}

} // namespace velmio
