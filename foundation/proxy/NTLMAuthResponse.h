#pragma once
// NTLMAuthResponse: the NTLM type-3 (authenticate) message that answers a proxy's type-2
// challenge, built by libntlm (under NTLMAuthRequest::libraryMutex()). Used on the caller's
// thread.

#include "foundation/text/String.h"

#include <memory>

namespace velmio {

class NTLMAuthResponse {
public:
    NTLMAuthResponse();
    virtual ~NTLMAuthResponse();
    NTLMAuthResponse(const NTLMAuthResponse&) = delete;
    NTLMAuthResponse& operator=(const NTLMAuthResponse&) = delete;

    // Decodes the proxy's base64 type-2 message into the challenge structure (1076 bytes).
    // False, with the structure left zero, when it does not fit or is not a type-2 message.
    // A domain field that points outside the message is emptied (libntlm would read the
    // domain from there).
    bool setChallenge(const String& base64);
    // libntlm's buildSmbNtlmAuthResponse with the challenge, user and password.
    void build(const String& user, const String& password);
    // base64 of the fixed 64-byte header and the used part of the message buffer.
    String toBase64() const;

private:
    struct Messages;
    std::unique_ptr<Messages> m_messages;
};

} // namespace velmio
