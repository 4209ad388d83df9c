#include "app/core/listeners/ViewerEventListener.h"

#include "app/messages/HexTextPayload.h"
#include "app/messages/ModuleSenderPolicy.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/XmlPayload.h"

#include <QByteArray>

#include <cstring>

namespace velmio {

void ViewerEventListener::onSessionReserved(const char* sessionXml) {
    auto event = std::make_unique<ControllerEvent>(EventType::SessionReserved);
    event->carry(QByteArray(sessionXml ? sessionXml : ""));
    post(std::move(event));
}

void ViewerEventListener::onScreenReceived(bool first) {
    if (first)
        post(EventType::FirstScreenReceived);
}

void ViewerEventListener::onFileListReceived(const QStringList& files) {
    auto event = std::make_unique<ControllerEvent>(EventType::FilesDropped);
    event->carry(files);
    post(std::move(event));
}

bool ViewerEventListener::takesModuleMessage(int subtype) const { return ModuleSubtype::isHandledByViewer(subtype); }

bool ViewerEventListener::handleModuleMessage(int sender, int subtype, const char* data, int length) {
    switch (subtype) {
    case ModuleSubtype::PRESENTER_ACTIVE:
        post(EventType::PresenterAnnounced, sender, 0, sender);
        return true;
    case ModuleSubtype::WATCH_REQUEST:
    case ModuleSubtype::WATCH_AND_CONTROL_REQUEST: {
        // The colour mode travels with the event: it is taken only once the sender is checked.
        auto event = std::make_unique<ControllerEvent>(EventType::WatchAnswer, subtype, sender, sender);
        XmlNode request;
        if (XmlPayload::decode(data, length, request)) {
            if (std::optional<int> colours = XmlPayload::screenColors(request))
                event->carry(*colours);
        }
        post(std::move(event));
        return true;
    }
    case ModuleSubtype::CLIPBOARD:
        // Only from the presenter, and only while this viewer holds remote control.
        if (m_host.hasRemoteControlGrant() && ModuleSenderPolicy::clipboardFrom(sender, m_host.presenterId()) &&
            HexTextPayload::decode(data, length))
            m_host.setRemoteClipboardText(String(data, length));
        return true;
    default:
        return false;
    }
}

} // namespace velmio
