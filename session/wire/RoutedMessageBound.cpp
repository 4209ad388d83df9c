#include "session/wire/RoutedMessageBound.h"

#include "foundation/base/ByteReader.h"
#include "foundation/text/String.h"
#include "session/wire/SessionCodes.h"

#include <algorithm>
#include <cstdint>

namespace velmio {

namespace {

// A routed message's subtype, sender and where its payload starts, as far as head shows
// them: payloadAt 0 when the envelope goes on beyond the head.
struct Envelope {
    int subtype = -1;
    int sender = 0;
    int payloadAt = 0;
};

Envelope envelopeOf(const char* head, int length) {
    Envelope envelope;
    if (length < 2 || static_cast<uint8_t>(head[0]) != ControlCode::REQ_ROUTED_MESSAGE)
        return envelope;
    envelope.subtype = static_cast<uint8_t>(head[1]);
    ByteReader reader(head, length);
    try {
        reader.skip(2);
        envelope.sender = parseInt(reader.readCString());
        while (!reader.readCString().isEmpty()) {
        }
        envelope.payloadAt = reader.position();
    } catch (const FormatException&) {
        // The envelope goes on beyond the head.
    }
    return envelope;
}

} // namespace

int RoutedMessageBound::maxLength(const char* head, int headLength) {
    const Envelope envelope = envelopeOf(head, headLength);
    if (envelope.subtype < 0 || envelope.subtype >= RoutedSubtype::FirstSessionSubtype || !m_limit)
        return XPacket::MaxBodyLength;
    const int payload = m_limit(envelope.subtype);
    if (payload >= XPacket::MaxBodyLength)
        return XPacket::MaxBodyLength;
    const int64_t room = static_cast<int64_t>(envelope.payloadAt > 0 ? envelope.payloadAt : MaxEnvelope) +
                         std::max(payload, 0);
    return static_cast<int>(std::min<int64_t>(room, XPacket::MaxBodyLength));
}

void RoutedMessageBound::onDropped(const char* head, int headLength, int limit) {
    m_dropped.store(m_dropped.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    const Envelope envelope = envelopeOf(head, headLength);
    if (m_told.size() >= MaxToldSenders || !m_told.insert(envelope.sender).second)
        return;
    log("readMessage(): routed message %d of participant %d dropped: longer than its %d bytes "
        "(its further ones are dropped unlogged)",
        envelope.subtype, envelope.sender, limit);
}

} // namespace velmio
