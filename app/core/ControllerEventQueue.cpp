#include "app/core/ControllerEventQueue.h"

#include <QCoreApplication>
#include <QEvent>

namespace velmio {

ControllerEventQueue::ControllerEventQueue(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {}

ControllerEventQueue::~ControllerEventQueue() = default;

void ControllerEventQueue::post(std::unique_ptr<ControllerEvent> event) {
    if (!event)
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    m_records.push_back(std::move(event));
    // Under the lock: one Qt event per record, never one too few.
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

int ControllerEventQueue::pending() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_records.size());
}

std::unique_ptr<ControllerEvent> ControllerEventQueue::takeFirst() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_records.empty())
        return nullptr;
    std::unique_ptr<ControllerEvent> first = std::move(m_records.front());
    m_records.pop_front();
    return first;
}

void ControllerEventQueue::customEvent(QEvent* event) {
    if (event->type() == QEvent::User)
        drain();
}

void ControllerEventQueue::drain() {
    if (m_draining)
        return;
    m_draining = true;
    while (std::unique_ptr<ControllerEvent> record = takeFirst()) {
        if (!m_handler)
            continue;
        try {
            m_handler(*record);
        } catch (...) {
            // A failing handler loses its own record only; the queue goes on.
            if (m_onFailure)
                m_onFailure(record->type);
        }
    }
    m_draining = false;
}

} // namespace velmio
