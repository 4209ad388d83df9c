// Feeds arbitrary bytes, as the payload of a module message from another participant, to
// every payload decoder of the messages library, and to the readers of the settings that
// travel as XML. Whatever a decoder accepts must encode to a payload that decodes to the
// same message. Any crash, leak, hang, sanitizer report or abort is a finding.
#include "app/messages/ChatLineMessage.h"
#include "app/messages/CompanyLogoMessage.h"
#include "app/messages/HexTextPayload.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ParticipantColorMessage.h"
#include "app/messages/Profile.h"
#include "app/messages/RemoteControlStateMessage.h"
#include "app/messages/ScreenNameMessage.h"
#include "app/messages/SessionSettings.h"
#include "app/messages/StatusSignMessage.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "app/messages/WideText.h"
#include "app/messages/XmlPayload.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace velmio;

namespace {

template <typename Message>
std::optional<Message> again(const Message& message) {
    QByteArray bytes = message.encode();
    std::vector<char> exact(bytes.begin(), bytes.end());
    return Message::decode(exact.data(), static_cast<int>(exact.size()));
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size > 1 << 20)
        return 0;
    // An exact copy, so that a read past the payload is caught.
    std::vector<char> payload(bytes, bytes + size);
    const char* data = payload.empty() ? nullptr : payload.data();
    const int length = static_cast<int>(payload.size());

    WideText::decode(data, length);
    HexTextPayload::decode(data, length);

    if (auto chat = ChatLineMessage::decode(data, length)) {
        auto back = again(*chat);
        check(back && back->colorName == chat->colorName && back->prefix == chat->prefix && back->text == chat->text);
    }
    if (auto status = StatusSignMessage::decode(data, length)) {
        auto back = again(*status);
        check(back && back->participantId == status->participantId && back->status == status->status &&
              back->notify == status->notify);
    }
    if (auto name = ScreenNameMessage::decode(data, length)) {
        auto back = again(*name);
        check(back && back->participantId == name->participantId && back->notify == name->notify &&
              back->name == name->name);
    }
    if (auto state = RemoteControlStateMessage::decode(data, length)) {
        auto back = again(*state);
        check(back && back->viewerId == state->viewerId && back->started == state->started &&
              back->systemCode == state->systemCode);
    }
    if (auto key = KeyCombinationMessage::decode(data, length))
        check(key->encode() == QByteArray(data, 4));
    if (auto colour = ParticipantColorMessage::decode(data, length))
        check(colour->encode() == QByteArray(data, ParticipantColorMessage::Length));
    if (auto logo = CompanyLogoMessage::decode(data, length)) {
        check(static_cast<int64_t>(logo->pixels.size()) == static_cast<int64_t>(logo->width) * logo->height);
        auto back = again(*logo);
        check(back && back->width == logo->width && back->pixels == logo->pixels);
    }
    if (auto shape = WhiteboardShapeMessage::decode(data, length)) {
        QByteArray encoded = shape->encode();
        check(encoded.size() <= length);
        auto back = again(*shape);
        check(back && back->encode() == encoded);
    }

    XmlNode node;
    if (XmlPayload::decode(data, length, node)) {
        XmlPayload::screenColors(node);
        SessionSettings settings;
        settings.fromXml(node);
        check(settings.pictureQuality() >= 0 && settings.pictureQuality() <= 4);
        // What was read survives its own compact form.
        XmlNode written;
        settings.toXml(written);
        QByteArray compact = XmlPayload::encode(written);
        XmlNode reread;
        check(XmlPayload::decode(compact.constData(), static_cast<int>(compact.size()), reread));
        SessionSettings copy;
        copy.fromXml(reread);
        check(copy.presenterFeatures() == settings.presenterFeatures() &&
              copy.viewerFeatures() == settings.viewerFeatures() && copy.userFeatures() == settings.userFeatures() &&
              copy.pictureQuality() == settings.pictureQuality());
        Profile profile;
        profile.fromXml(node);
    }
    return 0;
}
