#include "foundation/proxy/NTLMAuthResponse.h"

#include "foundation/base/ByteReader.h"
#include "foundation/crypto/Base64.h"
#include "foundation/proxy/NTLMAuthRequest.h"
#include "foundation/proxy/NTLMMessageText.h"

#include <ntlm.h>

#include <cstring>

namespace velmio {

struct NTLMAuthResponse::Messages {
    tSmbNtlmAuthChallenge challenge;
    tSmbNtlmAuthResponse response;
};

static_assert(sizeof(tSmbNtlmAuthChallenge) == 1076, "libntlm type-2 layout");
static_assert(sizeof(tSmbNtlmAuthResponse) == 1092, "libntlm type-3 layout");

NTLMAuthResponse::NTLMAuthResponse() : m_messages(new Messages) {
    std::memset(&m_messages->challenge, 0, sizeof m_messages->challenge);
    std::memset(&m_messages->response, 0, sizeof m_messages->response);
}

NTLMAuthResponse::~NTLMAuthResponse() = default;

bool NTLMAuthResponse::setChallenge(const String& base64) {
    std::memset(&m_messages->challenge, 0, sizeof m_messages->challenge);
    Array<char> bytes;
    base64Decode(base64.c_str(), bytes);
    constexpr int kHeader = offsetof(tSmbNtlmAuthChallenge, buffer); // 48
    if (bytes.count < kHeader || bytes.count > static_cast<int>(sizeof(tSmbNtlmAuthChallenge)))
        return false;
    bool domainInside = true;
    try {
        ByteReader reader(bytes);
        const unsigned char* ident = reader.readBytes(8);
        if (std::memcmp(ident, "NTLMSSP", 8) != 0 || reader.readU32LE() != 2)
            return false;
        uint32_t length = reader.readU16LE();
        reader.readU16LE(); // maximum length
        uint32_t offset = reader.readU32LE();
        domainInside = length == 0 || (offset <= static_cast<uint32_t>(bytes.count) && length <= bytes.count - offset);
    } catch (const FormatException&) {
        return false;
    }
    if (!domainInside) {
        // libntlm would read the domain from wherever the offset points: take none instead.
        // (Some proxies send garbage there; the challenge itself is still good.)
        std::memset(bytes.data + offsetof(tSmbNtlmAuthChallenge, uDomain), 0, sizeof(tSmbStrHeader));
    }
    std::memcpy(&m_messages->challenge, bytes.data, static_cast<size_t>(bytes.count));
    return true;
}

void NTLMAuthResponse::build(const String& user, const String& password) {
    std::lock_guard<std::mutex> guard(NTLMAuthRequest::libraryMutex());
    std::memset(&m_messages->response, 0, sizeof m_messages->response);
    buildSmbNtlmAuthResponse(&m_messages->challenge, &m_messages->response, user.c_str(), password.c_str());
}

String NTLMAuthResponse::toBase64() const {
    static_assert(offsetof(tSmbNtlmAuthResponse, buffer) == 64, "libntlm type-3 header");
    return ntlmMessageBase64(m_messages->response);
}

} // namespace velmio
