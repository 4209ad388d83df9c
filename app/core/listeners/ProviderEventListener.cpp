#include "app/core/listeners/ProviderEventListener.h"

#include "app/core/controller/events/ClickPointerPayload.h"
#include "app/core/curtain/ICurtain.h"
#include "app/messages/HexTextPayload.h"
#include "app/messages/ModuleSenderPolicy.h"
#include "app/messages/ModuleSubtype.h"

namespace velmio {

ProviderEventListener::ProviderEventListener(IListenerHost& host) : SessionEventListener(host), m_filter(host) {}

bool ProviderEventListener::takesModuleMessage(int subtype) const {
    return ModuleSubtype::isHandledByPresenter(subtype);
}

bool ProviderEventListener::handleModuleMessage(int sender, int subtype, const char* data, int length) {
    switch (subtype) {
    case ModuleSubtype::PRESENTER_ROLE_REFUSED:
        post(EventType::PresenterRefused, sender, 0, sender);
        return true;
    case ModuleSubtype::REMOTE_CONTROL_REFUSED:
        post(EventType::RemoteControlRefused, sender, 0, sender);
        return true;
    case ModuleSubtype::WATCH_ALREADY_CONFIRMED:
        post(EventType::PauseCleared, sender, 0, sender);
        return true;
    case ModuleSubtype::CLIPBOARD:
        // Only the viewer that holds remote control may fill this computer's clipboard.
        if (ModuleSenderPolicy::clipboardFrom(sender, m_host.remoteControllerId()) &&
            HexTextPayload::decode(data, length))
            m_host.setRemoteClipboardText(String(data, length));
        return true;
    case ModuleSubtype::GROUP_CHAT_STATE_ASKED:
        m_host.sendRoutedMessage(m_host.groupChatAllowed() ? ModuleSubtype::GROUP_CHAT_ALLOWED
                                                           : ModuleSubtype::GROUP_CHAT_NOT_ALLOWED,
                                 sender, nullptr, 0);
        return true;
    default:
        return false;
    }
}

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
