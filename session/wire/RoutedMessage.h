#pragma once
// RoutedMessage: a message (control code 40) that the relay forwards from one participant to
// others. Layout: 40, subtype byte, the sender id text, the target id texts, an empty text
// (the single 0 byte that ends the target list), then the payload to the end of the message.
//
// Subtypes below 224 carry module messages; 224 and above belong to the session layer
// (RoutedSubtype in SessionCodes.h). Thread-safe functions; results own their data except
// payload, which points into the parsed bytes.

#include "foundation/base/Array.h"
#include "session/wire/SessionMessage.h"

#include <memory>
#include <optional>

namespace velmio {

class RoutedMessage {
public:
    int subtype = 0;
    int senderId = 0;
    Array<int> targets;
    // The payload inside the parsed bytes (null when empty): valid as long as they are.
    const char* payload = nullptr;
    int payloadOffset = 0;
    int payloadLength = 0;

    // A routed message to one target; a null payload or a length of 0 or less sends none.
    static std::unique_ptr<SessionMessage> build(int subtype, int senderId, int targetId, const char* payload,
                                                 int length);
    static std::unique_ptr<SessionMessage> build(int subtype, int senderId, const Array<int>& targetIds,
                                                 const char* payload, int length);

    // Nothing when the message is not code 40, lacks the subtype or the sender, or its
    // target list does not end in an empty text inside the message.
    static std::optional<RoutedMessage> parse(const char* data, int length);
};

} // namespace velmio
