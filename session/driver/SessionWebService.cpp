#include "session/driver/SessionWebService.h"

#include "foundation/base/Exception.h"
#include "foundation/base/Log.h"
#include "foundation/base/SecureWipe.h"
#include "foundation/http/HttpClient.h"
#include "foundation/proxy/ProxyClient.h"
#include "foundation/text/TextHelpers.h"
#include "session/driver/DiscoveredConnectionConfigurations.h"
#include "session/driver/SecureWebClient.h"
#include "session/driver/SessionExceptions.h"

#include <cstring>

namespace velmio {

namespace {

// A decimal number from the service, clamped to [low, high].
int boundedNumber(const String& text, int low, int high) {
    int64_t value = text.toInt64();
    if (value < low)
        return low;
    if (value > high)
        return high;
    return static_cast<int>(value);
}

// Copies a NUL-terminated credential buffer of size bytes into a String.
String fromBuffer(const char* buffer, int size) {
    int length = 0;
    while (length < size && buffer[length] != 0)
        ++length;
    return String(buffer, length);
}

} // namespace

SessionWebService::SessionWebService(ListenerSource listener, CancelCheck cancelled, SocketAborter* aborter)
    : m_listener(std::move(listener)), m_cancelled(std::move(cancelled)), m_aborter(aborter),
      m_defaultConfigurations(std::make_unique<DiscoveredConnectionConfigurations>()) {
    m_configurations = m_defaultConfigurations.get();
}

SessionWebService::~SessionWebService() = default;

void SessionWebService::addServerUrl(const char* url) {
    if (url && *url)
        m_serverUrls.add(String(url));
}

void SessionWebService::setProxyInfo(const char* host, int port, int type, const char* user, const char* password,
                                     const char* domain) {
    m_givenProxy.set(type, host, port, user, password, domain);
    m_proxy = m_givenProxy;
}

void SessionWebService::startConnectionProcess() {
    m_proxy = m_givenProxy;
    m_askedScheme = AskedNone;
    m_attempts = 0;
    m_configurations->clear();
}

void SessionWebService::setConfigurations(IConnectionConfigurations* configurations) {
    m_configurations = configurations ? configurations : m_defaultConfigurations.get();
}

void SessionWebService::checkCancel() {
    if (m_cancelled && m_cancelled()) {
        log("checkCancelConnect(): throw CancelConnectProcessException");
        throw CancelConnectProcessException();
    }
}

bool SessionWebService::nextServerUrl() {
    if (m_serverIndex + 1 >= m_serverUrls.count)
        return false;
    ++m_serverIndex;
    m_serverUrl = m_serverUrls[m_serverIndex];
    return true;
}

String SessionWebService::authenticationText() const {
    if (m_askedScheme == AskedNtlm)
        return String("NTLM q");
    if (m_askedScheme == AskedBasic)
        return String("Basic or Digest q");
    if (!m_proxy.domain.isEmpty())
        return String("NTLM");
    if (!m_proxy.user.isEmpty())
        return String("Basic or Digest");
    return String("no authentication");
}

void SessionWebService::logTrying() {
    log("Trying %s proxy: %s:%d %d [%s:%s/%s]", m_serverUrl.c_str(), m_proxy.host.c_str(), m_proxy.port, m_proxy.type,
        maskedSecret(m_proxy.user), maskedSecret(m_proxy.password), maskedSecret(m_proxy.domain));
}

void SessionWebService::buildRequest(int attempt, const Request& request, const ServerInfo& info, XmlNode& out) {
    out.clear();
    out.addChild("cmd", request.create ? "CREATE_SESSION" : "JOIN_SESSION");
    out.addChild("protocol_version", "4.0");
    out.addChild("application_id", request.applicationId.c_str());
    if (request.create) {
        out.addChild("username", qStringToHex(request.userName).c_str());
        out.addChild("session_key", qStringToHex(request.sessionKey).c_str());
        out.addChild("session_password", qStringToHex(request.sessionPassword).c_str());
        out.addChild("strict_key", boolToString(request.strictKey).c_str());
        out.addChild("show_participants", request.showParticipants ? "1" : "0");
        out.addChild("screen_name", qStringToHex(request.screenName).c_str());
        out.addChild("group", qStringToHex(request.group).c_str());
        out.addChild("screen_width", intToString(request.screenWidth).c_str());
        out.addChild("screen_height", intToString(request.screenHeight).c_str());
    } else {
        out.addChild("session_key", qStringToHex(request.sessionKey).c_str());
    }
    if (attempt > 0) {
        out.getOrAddChild("cmd").text = "GET_ANOTHER_SERVER";
        out.addChild("retry_number", intToString(attempt).c_str());
        out.addChild("failed_server", String::formatted("%s:%d", info.host.c_str(), info.port).c_str());
        out.addChild("proxy_info");
        out.addChild("proxy_authentication");
    }
}

bool SessionWebService::askCredentials(bool ntlm) {
    constexpr int size = SessionCommunicator::CredentialBufferSize;
    char user[size];
    char password[size];
    char domain[size];
    std::memset(user, 0, size);
    std::memset(password, 0, size);
    std::memset(domain, 0, size);
    auto& listener = m_listener();
    if (ntlm)
        listener.onProxyNtlmAuthenticationRequired(m_proxy.host.c_str(), m_proxy.port, m_proxy.type, user, size,
                                                   password, size, domain, size);
    else
        listener.onProxyAuthenticationRequired(m_proxy.host.c_str(), m_proxy.port, m_proxy.type, user, size, password,
                                               size);
    m_proxy.user = fromBuffer(user, size);
    m_proxy.password = fromBuffer(password, size);
    if (ntlm)
        m_proxy.domain = fromBuffer(domain, size);
    wipeSecret(password, size);
    if (ntlm)
        log("User supplied authentication: [%s:%s/%s]", maskedSecret(m_proxy.user), maskedSecret(m_proxy.password),
            maskedSecret(m_proxy.domain));
    else
        log("User supplied authentication: [%s:%s]", maskedSecret(m_proxy.user), maskedSecret(m_proxy.password));
    return !m_proxy.user.isEmpty();
}

void SessionWebService::prepareServerAddress(int attempt, const Request& request, ServerInfo& info) {
    checkCancel();
    m_attempts = 0;
    m_serverIndex = 0;
    m_serverUrl = m_serverUrls.count > 0 ? m_serverUrls[0] : String();
    if (m_serverUrl.isEmpty()) {
        log("Empty server URL. Stop session creation.");
        throw CancelConnectProcessException();
    }
    log("Get Session Server address retry: %d from %s", attempt, m_serverUrl.c_str());

    SecureWebClient client;
    client.setAborter(m_aborter);
    client.setTimeoutSeconds(m_timeoutSeconds);
    if (request.create) {
        client.setUid(qStringToHex(request.userName).c_str());
        client.setKeyText(toLocalString(request.passwordHash).c_str());
    }
    XmlNode document;
    buildRequest(attempt, request, info, document);

    XmlNode reply;
    for (;;) {
        checkCancel();
        if (attempt > 0) {
            document.getOrAddChild("proxy_info").text = String::formatted("%s:%d %d", m_proxy.host.c_str(),
                                                                          m_proxy.port, m_proxy.type);
            document.getOrAddChild("proxy_authentication").text = authenticationText();
        }
        logTrying();
        client.setProxy(m_proxy.host.c_str(), m_proxy.port, m_proxy.type, m_proxy.user.c_str(),
                        m_proxy.password.c_str(), m_proxy.domain.c_str());
        client.setUrl(m_serverUrl.c_str());
        try {
            client.request(document, reply);
            // An answer without an error code is not an answer of the service.
            if (reply.indexOfChild("err_code") < 0 || String(reply.child("err_code").text).trim().isEmpty())
                throw HttpClient::BadResponseException();
            break;
        } catch (const CancelConnectProcessException&) {
            log("checkCancelConnect(): throw CancelConnectProcessException");
            throw;
        } catch (const UnknownHostException&) {
            if (!nextServerUrl())
                throw;
            log("PrepareServerAddress(): UnknownHostException: New Server URL is: %s", m_serverUrl.c_str());
        } catch (const HttpClient::BadResponseException&) {
            if (!nextServerUrl())
                throw;
            log("PrepareServerAddress(): BadResponseException: New Server URL is: %s", m_serverUrl.c_str());
        } catch (const ProxyClient::ProxyUnknownAuthenticationRequiredException&) {
            log("Proxy requires Unknown authentication");
            m_listener().onProxyUnknownAuthentication(m_proxy.host.c_str(), m_proxy.port, m_proxy.type);
            throw CancelConnectProcessException();
        } catch (const ProxyClient::ProxyNTLMAuthenticationRequiredException&) {
            m_askedScheme = AskedNtlm;
            log("Proxy requires authentication: NTLM");
            if (!askCredentials(true))
                throw CancelConnectProcessException();
        } catch (const ProxyClient::ProxyAuthenticationRequiredException&) {
            m_askedScheme = AskedBasic;
            log("Proxy requires authentication: Basic or Digest");
            if (!askCredentials(false))
                throw CancelConnectProcessException();
        } catch (const Exception&) {
            checkCancel();
            log("prepareServerAddress(): Exception");
            if (m_proxy.type == ProxyClient::kHttpConnect) {
                log("prepareServerAddress(): We have tryed a GET through a HTTPS proxy and it failed. Try this proxy "
                    "as a Web Proxy (HTTP)");
                m_proxy.type = ProxyClient::kTunnel;
            } else {
                testWebConnection();
            }
        }
    }

    String codeText = reply.child("err_code").text;
    codeText.trim();
    m_listener().onTestingConnectionCompleted();
    int code = boundedNumber(codeText, INT32_MIN, INT32_MAX);
    if (code == 4) {
        String sessionText;
        reply.child("session").toString(sessionText, -1, true);
        m_listener().onSessionReserved(sessionText.c_str());
        log("Session is reserved. Waiting for the presenter.");
        throw CancelJoinException();
    }
    if (code != -1) {
        log("Distributed servers error: %d %s", code, reply.child("reason").text.c_str());
        m_listener().onServerError(code);
        throw DistributedServersException();
    }

    storeReply(reply, request.create, info);
    if (info.host.isEmpty() || info.port <= 0 || info.port > 65535) {
        log("Server information is incorrect: %s:%d", info.host.c_str(), info.port);
        throw CancelConnectProcessException();
    }
    log("Server Info: %s:%d %s", info.host.c_str(), info.port, info.tunnelUrl.c_str());
}

void SessionWebService::storeReply(const XmlNode& reply, bool create, ServerInfo& info) {
    auto text = [&](const char* name) {
        String value = reply.child(name).text;
        value.trim();
        return value;
    };
    String value = text("session_id");
    if (!value.isEmpty() && value.toInt64() > 0 && value.toInt64() <= INT32_MAX)
        info.sessionId = static_cast<int>(value.toInt64());
    value = text("session_key");
    if (!value.isEmpty())
        info.sessionKey = QString::fromUtf8(value.c_str(), value.length());
    value = text("max_session_time");
    if (!value.isEmpty())
        info.maxSessionTime = boundedNumber(value, 0, INT32_MAX);
    value = text("max_session_idle_time");
    if (!value.isEmpty())
        info.maxSessionIdleTime = boundedNumber(value, 0, INT32_MAX);
    value = text("max_reconnect_time");
    if (!value.isEmpty())
        info.maxReconnectSeconds = boundedNumber(value, 0, MaxReconnectSeconds);
    value = text("session_establishment_timeout");
    if (!value.isEmpty())
        info.establishmentSeconds = boundedNumber(value, 1, MaxEstablishmentSeconds);

    const XmlNode& server = reply.child("server_info");
    info.host = server.child("host").text;
    info.host.trim();
    String port = server.child("port").text;
    port.trim();
    info.port = boundedNumber(port, 0, 65536); // 65536: out of range, refused by the caller
    String tunnel = server.child("tcp_http_url").text;
    tunnel.trim();
    if (!tunnel.isEmpty())
        info.tunnelUrl = tunnel;
    info.passwordProtected = !create && reply.child("password_protected").getTextAsBool();
}

void SessionWebService::testWebConnection() {
    ++m_attempts;
    log("testWebConnection(): Get the next connection configuration. Attempt: %d", m_attempts);
    m_listener().onTestingConnection(m_attempts);
    log("testWebConnection(): Server URL is: %s", m_serverUrl.c_str());

    m_configurations->setTargetUrl(m_serverUrl.c_str());
    m_configurations->setLog(log.sink());
    if (const ProxyInfo* next = m_configurations->nextConfiguration()) {
        m_proxy.set(next->type, next->host.c_str(), next->port, next->user.c_str(), next->password.c_str(),
                    next->domain.c_str());
        log("testWebConnection(): Will try a new proxy configuration: %d %s:%d (%s:%s:%s)", m_proxy.type,
            m_proxy.host.c_str(), m_proxy.port, maskedSecret(m_proxy.user), maskedSecret(m_proxy.password),
            maskedSecret(m_proxy.domain));
        return;
    }
    log("testWebConnection(): All proxy configurations tried. Will try another server URL.");
    m_configurations->clear();
    m_proxy = m_givenProxy;
    if (!nextServerUrl()) {
        log("testWebConnection(): There are no more server URLs, we have to cancel connect process.");
        m_listener().onTestingConnectionFailed();
        throw CancelConnectProcessException();
    }
    log("testWebConnection(): New Server URL is: %s", m_serverUrl.c_str());
}

void SessionWebService::clearCreatedSession(const Request& request, int sessionId) {
    if (m_serverUrl.isEmpty())
        return;
    try {
        SecureWebClient client;
        client.setAborter(m_aborter);
        client.setTimeoutSeconds(m_timeoutSeconds);
        client.setUid(qStringToHex(request.userName).c_str());
        client.setKeyText(toLocalString(request.passwordHash).c_str());
        XmlNode document;
        document.addChild("cmd", "CLEAR_SESSION");
        document.addChild("protocol_version", "4.0");
        document.addChild("application_id", request.applicationId.c_str());
        document.addChild("session_id", intToString(sessionId).c_str());
        logTrying();
        client.setProxy(m_proxy.host.c_str(), m_proxy.port, m_proxy.type, m_proxy.user.c_str(),
                        m_proxy.password.c_str(), m_proxy.domain.c_str());
        client.setUrl(m_serverUrl.c_str());
        XmlNode reply;
        client.request(document, reply);
        log("clearCreatedSession(): SUCCESS");
    } catch (...) {
        log("clearCreatedSession(): FAILED");
    }
}

} // namespace velmio
