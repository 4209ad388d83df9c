#pragma once
// NTLMAuthRequest: the NTLM type-1 (negotiate) message, built by libntlm. Used by the proxy
// authentication of HttpClient and ProxyClient on the caller's thread. Every libntlm call of
// the program runs under libraryMutex(), since the library keeps static scratch buffers.

#include "foundation/text/String.h"

#include <memory>
#include <mutex>

namespace velmio {

class NTLMAuthRequest {
public:
    NTLMAuthRequest();
    virtual ~NTLMAuthRequest();
    NTLMAuthRequest(const NTLMAuthRequest&) = delete;
    NTLMAuthRequest& operator=(const NTLMAuthRequest&) = delete;

    // Both texts are upper-cased and handed to libntlm's buildSmbNtlmAuthRequest.
    void build(const String& user, const String& domain);
    // base64 of the fixed 32-byte header and the used part of the message buffer.
    String toBase64() const;

    static std::mutex& libraryMutex();

private:
    struct Message;
    std::unique_ptr<Message> m_message; // libntlm's 1060-byte type-1 structure, zero-filled
};

} // namespace velmio
