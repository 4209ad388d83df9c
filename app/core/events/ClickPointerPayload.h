#pragma once
// ClickPointerPayload: a click-pointer event of the presenter engine on its way to the GUI
// thread in a controller event. It owns the event; when it is dropped unhandled, the event
// is deleted and a pointer window it carries is deleted on the GUI thread (deleteLater).
// Movable, not copyable.

#include "engine/presenter/ClickPointerEvent.h"
#include "engine/presenter/ViewerClickPointer.h"

#include <utility>

namespace velmio {

class ClickPointerPayload {
public:
    explicit ClickPointerPayload(ClickPointerEvent* event = nullptr) : m_event(event) {}
    ClickPointerPayload(ClickPointerPayload&& other) noexcept : m_event(std::exchange(other.m_event, nullptr)) {}
    ClickPointerPayload& operator=(ClickPointerPayload&& other) noexcept {
        if (this != &other) {
            dispose();
            m_event = std::exchange(other.m_event, nullptr);
        }
        return *this;
    }
    ClickPointerPayload(const ClickPointerPayload&) = delete;
    ClickPointerPayload& operator=(const ClickPointerPayload&) = delete;
    ~ClickPointerPayload() { dispose(); }

    // Hands the event over (to ProviderCommunicator::handleClickPointerEvent).
    ClickPointerEvent* release() { return std::exchange(m_event, nullptr); }

private:
    void dispose() {
        if (!m_event)
            return;
        if (m_event->pointer)
            m_event->pointer->deleteLater();
        delete m_event;
        m_event = nullptr;
    }

    ClickPointerEvent* m_event;
};

} // namespace velmio
