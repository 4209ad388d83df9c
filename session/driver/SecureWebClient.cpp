#include "session/driver/SecureWebClient.h"

#include "foundation/base/ByteReader.h"
#include "foundation/base/SecureWipe.h"
#include "foundation/crypto/Base64.h"
#include "foundation/http/HttpRequest.h"
#include "foundation/net/SocketAddress.h"
#include "foundation/text/StringMap.h"
#include "session/driver/ChallengeKey.h"
#include "session/driver/SessionExceptions.h"
#include "session/driver/SocketAborter.h"

#include <cstring>

namespace velmio {

SecureWebClient::SecureWebClient() { m_http.proxy.listener = &m_watch; }

SecureWebClient::~SecureWebClient() {
    m_http.proxy.listener = &ProxyClient::NullEventListener::instance();
    if (m_aborter)
        m_aborter->release();
}

void SecureWebClient::setProxy(const char* host, int port, int type, const char* user, const char* password,
                               const char* domain) {
    m_http.setProxy(host, port, type, user, password, domain);
}

void SecureWebClient::checkAborted() const {
    if (m_aborter && m_aborter->isAborted())
        throw CancelConnectProcessException();
}

void SecureWebClient::watchConnection() {
    if (m_aborter && !m_aborter->watch(m_http.connection.handle))
        throw CancelConnectProcessException();
}

void SecureWebClient::openWebProxyConnection() {
    if (m_http.proxy.type != ProxyClient::kTunnel || m_http.connection.isOpen())
        return;
    HttpRequest target;
    target.setUrl(m_url.c_str());
    String host = m_http.proxy.proxyHost;
    int port = m_http.proxy.proxyPort;
    if (host.isEmpty() || port == 0) {
        host = target.host;
        port = target.port;
    }
    SocketAddress address;
    address.set(host.c_str(), port);
    try {
        m_http.connection.create();
        watchConnection();
        connectWithTimeout(m_http.connection.handle, address, m_timeoutSeconds * 1000);
        watchConnection();
    } catch (const TimeoutException&) {
        m_http.closeConnection();
        throw;
    } catch (const SocketException&) {
        m_http.closeConnection();
        checkAborted();
        m_http.proxy.errorText = "Cannot connect HTTP Proxy";
        throw ProxyClient::ProxyException();
    } catch (...) {
        m_http.closeConnection();
        throw;
    }
    m_http.connectedHost = host;
    m_http.connectedPort = port;
}

void SecureWebClient::get(const StringMap& params, Array<char>& body) {
    checkAborted();
    try {
        openWebProxyConnection();
        m_http.getWithParams(m_url.c_str(), params, &body);
    } catch (const CancelConnectProcessException&) {
        throw;
    } catch (const Exception&) {
        checkAborted();
        throw;
    }
}

void SecureWebClient::post(const Array<char>& data, Array<char>& body) {
    checkAborted();
    try {
        openWebProxyConnection();
        m_http.post(m_url.c_str(), data, &body);
    } catch (const CancelConnectProcessException&) {
        throw;
    } catch (const Exception&) {
        checkAborted();
        throw;
    }
}

void SecureWebClient::fetch(const char* url, Array<char>& body) {
    m_http.timeoutSeconds = m_timeoutSeconds;
    m_http.setHeader("Content-Type", nullptr);
    body.setCount(0);
    m_url = url;
    checkAborted();
    try {
        openWebProxyConnection();
        m_http.get(url, &body);
    } catch (const CancelConnectProcessException&) {
        throw;
    } catch (const Exception&) {
        checkAborted();
        throw;
    }
}

void SecureWebClient::request(const XmlNode& request, XmlNode& reply) {
    reply.clear();
    String text;
    request.toString(text, 0, false);
    Array<char> body;
    body.append(text.c_str(), text.length());
    Array<char> answer;
    send(body, answer);
    // The answer is text: it ends at its first 0 byte, if any.
    int length = 0;
    while (length < answer.count && answer.data[length] != 0)
        ++length;
    String answerText(answer.data ? answer.data : "", length);
    if (!reply.parse(answerText.c_str()))
        throw HttpClient::BadResponseException();
}

void SecureWebClient::getRandomKey() {
    StringMap params;
    params["cmd"] = "GET_RANDOM_KEY";
    params["uid"] = m_uid;
    Array<char> answer;
    get(params, answer);
    String text(answer.data ? answer.data : "", answer.count);
    text.trim();
    wipeSecret(m_randomKey);
    base64Decode(text.c_str(), m_randomKey);
}

void SecureWebClient::makeCipher() {
    Array<char> key;
    deriveChallengeKey(m_randomKey.data, m_randomKey.count, m_keyText, key);
    try {
        m_aes.makeKey(reinterpret_cast<const uint8_t*>(key.data), key.count, 16);
    } catch (...) {
        wipeSecret(key);
        throw;
    }
    wipeSecret(key);
}

void SecureWebClient::decryptAnswer(const Array<char>& answer, Array<char>& plain) {
    ByteReader reader(answer);
    uint32_t plainLength = 0;
    try {
        plainLength = reader.readU32();
    } catch (const velmio::FormatException&) {
        throw HttpClient::BadResponseException();
    }
    int cipherLength = reader.remaining();
    if (cipherLength % 16 != 0 || plainLength > static_cast<uint32_t>(cipherLength))
        throw HttpClient::BadResponseException();
    m_aes.decrypt(answer.data + 4, cipherLength, &plain);
    plain.setCount(static_cast<int>(plainLength));
}

void SecureWebClient::send(const Array<char>& body, Array<char>& answer) {
    m_http.cookiesEnabled = true;
    m_http.timeoutSeconds = m_timeoutSeconds;
    answer.setCount(0);
    m_http.setHeader("Content-Type", nullptr);

    getRandomKey();
    if (m_randomKey.count == 0) {
        post(body, answer);
        return;
    }
    if (m_randomKey.count != RandomKeyLength)
        throw Exception();

    makeCipher();
    Array<char> cipherText;
    m_aes.encrypt(body.data, body.count, &cipherText);
    m_encryptedRequest.setCount(0);
    const uint32_t length = static_cast<uint32_t>(body.count);
    const char prefix[4] = {static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                            static_cast<char>(length >> 8), static_cast<char>(length)};
    m_encryptedRequest.append(prefix, 4);
    m_encryptedRequest.append(cipherText);
    m_http.setHeader("Content-Type", "application/octet-stream");
    m_response.setCount(0);
    post(m_encryptedRequest, m_response);
    decryptAnswer(m_response, answer);
}

} // namespace velmio
