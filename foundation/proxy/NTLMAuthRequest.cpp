#include "foundation/proxy/NTLMAuthRequest.h"

#include "foundation/proxy/NTLMMessageText.h"

#include <ntlm.h>

#include <cstring>

namespace velmio {

struct NTLMAuthRequest::Message {
    tSmbNtlmAuthRequest request;
};

static_assert(sizeof(tSmbNtlmAuthRequest) == 1060, "libntlm type-1 layout");

NTLMAuthRequest::NTLMAuthRequest() : m_message(new Message) {
    std::memset(&m_message->request, 0, sizeof m_message->request);
}

NTLMAuthRequest::~NTLMAuthRequest() = default;

std::mutex& NTLMAuthRequest::libraryMutex() {
    static std::mutex lock;
    return lock;
}

void NTLMAuthRequest::build(const String& user, const String& domain) {
    String upperUser(user);
    String upperDomain(domain);
    upperUser.toUpper();
    upperDomain.toUpper();
    std::lock_guard<std::mutex> guard(libraryMutex());
    std::memset(&m_message->request, 0, sizeof m_message->request);
    buildSmbNtlmAuthRequest(&m_message->request, upperUser.c_str(), upperDomain.c_str());
}

String NTLMAuthRequest::toBase64() const {
    static_assert(offsetof(tSmbNtlmAuthRequest, buffer) == 32, "libntlm type-1 header");
    return ntlmMessageBase64(m_message->request);
}

} // namespace velmio
