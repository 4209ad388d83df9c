#pragma once
// SecureWebClient: sends one XML request to a session web service and reads its XML answer,
// wrapped in AES when the service hands out a random key.
//
// Every request first asks the service for a random key (GET with "cmd" = "GET_RANDOM_KEY"
// and "uid"). An empty answer means plain mode: the XML text is posted as it is. A 32-byte
// key (base64 in the answer) means encrypted mode: the AES-256 key is the MD5 digest of (the
// first 16 key bytes, ":", keyText) followed by that of (the last 16 bytes, ":", keyText),
// built for the request and never stored anywhere else; the posted body and the answer are
// a 4-byte big-endian plain length and the ECB ciphertext of the zero-padded text. Cookies
// are on, so a service may tie the post to its key.
//
// Time-outs: each HTTP exchange has timeoutSeconds (30 by default, never unlimited) for the
// whole exchange. With an aborter set, another thread can break a request off at once
// (SocketAborter); the request then raises CancelConnectProcessException.
//
// What request() raises: the HttpClient exceptions (UnknownHostException and the other
// socket exceptions, TimeoutException, HttpClient::BadResponseException, the proxy
// exceptions of ProxyClient); HttpClient::BadResponseException also for an answer that is
// not XML or not a well-formed encrypted body; Exception for a random key that is neither
// empty nor 32 bytes long; CancelConnectProcessException after an abort.
//
// Used by one thread at a time (the session driver, or the web-request worker).

#include "foundation/base/Array.h"
#include "foundation/crypto/AES.h"
#include "foundation/http/HttpClient.h"
#include "foundation/proxy/ProxyClient.h"
#include "foundation/text/String.h"
#include "foundation/xml/XmlNode.h"
#include "session/driver/SessionExceptions.h"

namespace velmio {

class SocketAborter;

class SecureWebClient {
public:
    static constexpr int RandomKeyLength = 32;
    static constexpr int DefaultTimeoutSeconds = 30;

    SecureWebClient();
    virtual ~SecureWebClient();
    SecureWebClient(const SecureWebClient&) = delete;
    SecureWebClient& operator=(const SecureWebClient&) = delete;

    void setUrl(const char* url) { m_url = url; }
    void setUid(const char* uid) { m_uid = uid; }
    // The shared secret of encrypted mode (the account's password hash, or empty).
    void setKeyText(const char* keyText) { m_keyText = keyText; }
    const String& url() const { return m_url; }

    // The connection configuration (ProxyClient types; 4 is a plain HTTP proxy here).
    void setProxy(const char* host, int port, int type, const char* user, const char* password, const char* domain);
    void setKeepAlive(bool on) { m_http.keepAliveRequested = on; }
    // Seconds for each HTTP exchange; values below 1 count as 1.
    void setTimeoutSeconds(int seconds) { m_timeoutSeconds = seconds < 1 ? 1 : seconds; }
    int timeoutSeconds() const { return m_timeoutSeconds; }
    // Not owned; null: requests cannot be aborted from outside.
    void setAborter(SocketAborter* aborter) { m_aborter = aborter; }

    // Writes request (indented form), sends it and parses the answer into reply (emptied
    // first). Throws as the header says.
    void request(const XmlNode& request, XmlNode& reply);

    // A plain GET of url (no key exchange, no encryption) on the same watched connection
    // path, with the same time-out; the whole body into body. Throws as request() does.
    void fetch(const char* url, Array<char>& body);

    // The two halves of request(): the key exchange, and the exchange of body for answer.
    void getRandomKey();
    void send(const Array<char>& body, Array<char>& answer);

    // The key of the last exchange (empty in plain mode).
    const Array<char>& randomKey() const { return m_randomKey; }
    HttpClient& httpClient() { return m_http; }

private:
    // Follows every connection the HTTP client opens through its ProxyClient.
    class ConnectionWatch : public ProxyClient::EventListener {
    public:
        explicit ConnectionWatch(SecureWebClient& owner) : m_owner(owner) {}
        void beforeProxyConnect() override { m_owner.watchConnection(); }
        void afterProxyConnect() override { m_owner.watchConnection(); }
        void beforeDestinationRequest() override { m_owner.watchConnection(); }
        void afterDestinationRequest() override { m_owner.watchConnection(); }

    private:
        SecureWebClient& m_owner;
    };

    // Hands the HTTP client's socket to the aborter; raises CancelConnectProcessException
    // when an abort is pending.
    void watchConnection();
    // A plain HTTP proxy is reached without the ProxyClient: open that connection here so
    // that it is watched too.
    void openWebProxyConnection();
    void get(const StringMap& params, Array<char>& body);
    void post(const Array<char>& data, Array<char>& body);
    void checkAborted() const;
    void makeCipher();
    void decryptAnswer(const Array<char>& answer, Array<char>& plain);

    String m_url;
    String m_uid;
    String m_keyText;
    HttpClient m_http;
    AES m_aes;
    Array<char> m_randomKey;
    Array<char> m_encryptedRequest;
    Array<char> m_response;
    int m_timeoutSeconds = DefaultTimeoutSeconds;
    SocketAborter* m_aborter = nullptr;
    ConnectionWatch m_watch{*this};
};

} // namespace velmio
