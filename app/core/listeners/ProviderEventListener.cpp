#include "app/core/listeners/ProviderEventListener.h"

#include "app/core/curtain/ICurtain.h"
#include "app/core/events/ClickPointerPayload.h"

namespace velmio {

ProviderEventListener::ProviderEventListener(IListenerHost& host) : SessionEventListener(host), m_filter(host) {}

void ProviderEventListener::onFilterScreen(VideoFrame* frame, Array<Rect>* rectangles) {
    if (!frame || !rectangles)
        return;
    m_filter.filter(*frame, *rectangles);
}

bool ProviderEventListener::isPointShared(int x, int y) { return m_host.curtain().isPointShared(x, y); }

bool ProviderEventListener::isKeyInputShared() { return m_host.curtain().isKeyInputShared(); }

void ProviderEventListener::addOwnWindow(WindowId window) { m_host.curtain().addAlwaysVisibleWindow(window); }

void ProviderEventListener::removeOwnWindow(WindowId window) { m_host.curtain().removeAlwaysVisibleWindow(window); }

void ProviderEventListener::onClickPointer(int type, ClickPointerEvent* clickEvent) {
    auto event = std::make_unique<ControllerEvent>(EventType::ClickPointer, type);
    event->carry(ClickPointerPayload(clickEvent));
    post(std::move(event));
}

} // namespace velmio
