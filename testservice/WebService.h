#pragma once
// WebService: the session web service of the test service, at "/db/getServer.aspx".
//
// GET ?cmd=GET_RANDOM_KEY&uid=U answers, in plain mode, an empty body; in encrypted mode the
// base64 text of a random value (32 bytes unless configured otherwise) and a cookie
// (CookieName) that ties the next request to that value. A POST carries the request XML:
// plain, or in encrypted mode as the 4-byte big-endian plain length followed by the AES-ECB
// ciphertext (zero padding) under the 32-byte key MD5(R[0..16] ":" K) MD5(R[16..32] ":" K),
// where R is the random value and K the key text of the account whose hex user name is U
// (empty for an unknown or empty uid). The answer has the same form as the request.
//
// Commands: CREATE_SESSION, GET_ANOTHER_SERVER, JOIN_SESSION, CLEAR_SESSION, and the
// account's PROFILES (ProfileStore) (see
// testservice/README.md for every field). Errors of the request itself are HTTP statuses
// (400 malformed, 403 unknown or missing key in encrypted mode, 405 method); errors of the
// command are "err_code" answers.
//
// Used by the service thread only. Throws nothing out of handle().

#include "foundation/base/Array.h"
#include "foundation/base/PrefixedLog.h"
#include "foundation/http/HttpRequest.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/text/String.h"
#include "foundation/xml/XmlNode.h"
#include "testservice/ProfileStore.h"
#include "testservice/RandomKeyTable.h"
#include "testservice/TestServiceOptions.h"

#include <cstdint>
#include <functional>

namespace velmio {

class Log;
class SessionRecord;
class SessionRegistry;

class WebService {
public:
    static constexpr const char* Path = "/db/getServer.aspx";
    static constexpr const char* CookieName = "VELMIO_RK";
    // A request body above this is refused (413) before it is read.
    static constexpr int MaxBodyBytes = 1024 * 1024;

    struct Stats {
        int requests = 0;       // answered requests of every kind
        int randomKeys = 0;     // GET_RANDOM_KEY answered with a value
        int encryptedPosts = 0; // POSTs that came encrypted and decrypted
        int plainPosts = 0;
        int refused = 0;  // HTTP errors
        int silenced = 0; // requests read whole and left unanswered while silent
    };

    WebService(const TestServiceOptions& options, SessionRegistry& sessions);

    // The relay's address, named in "server_info". Set once the relay is bound.
    void setRelay(const String& host, int port);
    // Called with a session id before CLEAR_SESSION forgets it, so that the relay can close
    // what is joined to it.
    void setClearHandler(std::function<void(int)> handler) { m_onClear = std::move(handler); }
    void setLog(Log* sink) { log.setSink(sink); }

    // Fills response (status, headers, body) for a complete request to Path.
    void handle(const HttpRequest& request, HttpResponse& response, int64_t now);

    // Run-time switches (the admin commands).
    void setSilent(bool on) { m_silent = on; }
    bool isSilent() const { return m_silent; }
    // A request read whole and left unanswered (the service is silent).
    void countSilenced() { ++m_stats.silenced; }
    void setEncrypted(bool on) { m_options.webEncrypted = on; }
    bool isEncrypted() const { return m_options.webEncrypted; }
    void addError(const TestServiceOptions::WebError& error);
    void clearErrors() { m_options.webErrors.clear(); }

    const Stats& stats() const { return m_stats; }

    // The 32-byte AES key of a random value and a key text; false when the value is not
    // 32 bytes long.
    static bool deriveKey(const Array<char>& random, const String& keyText, Array<char>& key);
    // The encrypted body form: 4-byte length, then the ciphertext.
    static void encryptBody(const Array<char>& key, const char* data, int length, Array<char>& out);
    // Its inverse; false for a body that is not that form.
    static bool decryptBody(const Array<char>& key, const char* data, int length, Array<char>& out);
    // Decodes the hex UTF-16 form of a text into UTF-8; text that is not that form (a length
    // not a multiple of 4, a character that is not a hexadecimal digit) is returned as it is.
    static String decodeHexName(const String& text);

private:
    void answerRandomKey(const String& query, HttpResponse& response, int64_t now);
    void answerPost(const HttpRequest& request, HttpResponse& response, int64_t now);
    // The reply document of one parsed request.
    void runCommand(const XmlNode& request, XmlNode& reply, int64_t now);
    void createSession(const XmlNode& request, XmlNode& reply, bool retry, int64_t now);
    void joinSession(const XmlNode& request, XmlNode& reply);
    void clearSession(const XmlNode& request, XmlNode& reply);
    void addSessionFields(const SessionRecord& session, XmlNode& reply, const String& host, int port);
    const TestServiceOptions::WebError* errorFor(const String& command) const;
    String keyTextFor(const String& uid) const;
    void fail(HttpResponse& response, int status, const char* reason);

    TestServiceOptions m_options;
    SessionRegistry& m_sessions;
    RandomKeyTable m_keys;
    ProfileStore m_profiles;
    Array<String> m_accountUids; // hex user name of each account, upper case
    String m_relayHost;
    int m_relayPort = 0;
    bool m_silent = false;
    Stats m_stats;
    std::function<void(int)> m_onClear;
    PrefixedLog log{"WEB: "};
};

} // namespace velmio
