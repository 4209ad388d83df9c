// The parsers of control and routed messages and of their XML payloads on arbitrary bytes
// (an exact heap copy, so a read past the end is caught), and the routed message rebuilt
// from what was parsed.

#include "session/wire/ControlMessage.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/RoutedXml.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace velmio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 16))
        return 0;
    std::vector<char> bytes(data, data + size);
    const char* d = bytes.empty() ? nullptr : bytes.data();
    int n = static_cast<int>(bytes.size());

    ControlMessage::parseParticipantNotice(d, n);
    ControlMessage::parseRoleInfo(d, n);
    ControlMessage::parseSessionTime(d, n);
    ControlMessage::parseId(d, n);
    ControlMessage::parsePing(d, n);
    RoutedXml::parseBecomePresenterRequest(d, n);
    RoutedXml::parseBecomePresenterDeclined(d, n);
    RoutedXml::parseTransfersEnded(d, n);
    if (auto pong = ControlMessage::makePong(d, n))
        if (pong->length() != n)
            std::abort();

    auto routed = RoutedMessage::parse(d, n);
    if (!routed)
        return 0;
    if (routed->payloadOffset + routed->payloadLength != n || routed->payloadOffset < 4)
        std::abort();
    auto again = RoutedMessage::build(routed->subtype, routed->senderId, routed->targets, routed->payload,
                                      routed->payloadLength);
    auto reparsed = RoutedMessage::parse(again->data.data, again->data.count);
    if (!reparsed || reparsed->subtype != routed->subtype || reparsed->senderId != routed->senderId ||
        reparsed->targets.count != routed->targets.count || reparsed->payloadLength != routed->payloadLength ||
        (routed->payloadLength &&
         std::memcmp(reparsed->payload, routed->payload, static_cast<size_t>(routed->payloadLength)) != 0))
        std::abort();
    return 0;
}
