#pragma once
// The text form of a libntlm message as it goes into a Proxy-Authorization header: base64 of
// the message's fixed header (everything before its buffer) and the used part of the buffer
// (bufIndex, clipped to the buffer's size). Private to the NTLM message classes. Any
// thread; throws what base64Encode throws.

#include "foundation/crypto/Base64.h"
#include "foundation/text/String.h"

#include <cstddef>
#include <cstdint>

namespace velmio {

template <typename NtlmMessage>
String ntlmMessageBase64(const NtlmMessage& message) {
    constexpr int header = offsetof(NtlmMessage, buffer);
    uint32_t used = message.bufIndex;
    if (used > sizeof message.buffer)
        used = sizeof message.buffer;
    String out;
    base64Encode(&message, header + static_cast<int>(used), out);
    return out;
}

} // namespace velmio
