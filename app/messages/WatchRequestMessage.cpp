#include "app/messages/WatchRequestMessage.h"

#include "app/messages/XmlPayload.h"

namespace velmio {

QByteArray WatchRequestMessage::encode() const {
    XmlNode request;
    if (screenColors)
        request.addChild("screen_colors", std::to_string(*screenColors).c_str());
    return XmlPayload::encode(request);
}

std::optional<WatchRequestMessage> WatchRequestMessage::decode(const char* data, int length) {
    WatchRequestMessage message;
    XmlNode request;
    if (XmlPayload::decode(data, length, request))
        message.screenColors = XmlPayload::screenColors(request);
    return message;
}

} // namespace velmio
