#include "testservice/WebService.h"

#include "foundation/base/ByteReader.h"
#include "foundation/base/Log.h"
#include "foundation/crypto/AES.h"
#include "foundation/crypto/Base64.h"
#include "foundation/text/TextHelpers.h"
#include "session/driver/ChallengeKey.h"
#include "testservice/QueryString.h"
#include "testservice/SecureRandom.h"
#include "testservice/SessionRegistry.h"

#include <QString>

namespace velmio {

namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

String upper(const String& text) {
    String copy(text);
    copy.toUpper();
    return copy;
}

// The value of one cookie in a Cookie header ("a=1; b=2").
String cookieValue(const String& header, const char* name) {
    NameValueList pairs;
    header.parsePairs(';', '=', pairs, true);
    for (const NameValue& pair : pairs)
        if (pair.name == name)
            return pair.value;
    return String();
}

String decimal(int value) { return intToString(value); }

} // namespace

String WebService::decodeHexName(const String& text) {
    if (text.length() % 4 != 0)
        return text;
    for (int i = 0; i < text.length(); ++i)
        if (!isHexDigit(text[i]))
            return text;
    QByteArray utf8 = hexToQString(text).toUtf8();
    return String(utf8.constData(), static_cast<int>(utf8.size()));
}

WebService::WebService(const TestServiceOptions& options, SessionRegistry& sessions)
    : m_options(options), m_sessions(sessions), m_relayHost(options.relayHost), m_silent(options.webSilent) {
    for (const TestServiceOptions::Account& account : m_options.accounts)
        m_accountUids.add(upper(qStringToHex(QString::fromUtf8(account.name.c_str()))));
}

void WebService::setRelay(const String& host, int port) {
    m_relayHost = host;
    m_relayPort = port;
}

void WebService::addError(const TestServiceOptions::WebError& error) {
    // A newer error for the same command replaces the older one.
    for (int i = 0; i < m_options.webErrors.count; ++i) {
        if (m_options.webErrors[i].command == error.command) {
            m_options.webErrors[i] = error;
            return;
        }
    }
    m_options.webErrors.add(error);
}

const TestServiceOptions::WebError* WebService::errorFor(const String& command) const {
    for (const TestServiceOptions::WebError& error : m_options.webErrors)
        if (error.command == command)
            return &error;
    for (const TestServiceOptions::WebError& error : m_options.webErrors)
        if (error.command.isEmpty())
            return &error;
    return nullptr;
}

String WebService::keyTextFor(const String& uid) const {
    String wanted = upper(uid);
    if (wanted.isEmpty())
        return String();
    for (int i = 0; i < m_accountUids.count; ++i)
        if (m_accountUids[i] == wanted)
            return m_options.accounts[i].keyText;
    return String();
}

bool WebService::deriveKey(const Array<char>& random, const String& keyText, Array<char>& key) {
    if (random.count != 32) {
        key.setCount(0);
        return false;
    }
    return deriveChallengeKey(random.data, random.count, keyText, key);
}

void WebService::encryptBody(const Array<char>& key, const char* data, int length, Array<char>& out) {
    AES aes;
    aes.makeKey(reinterpret_cast<const uint8_t*>(key.data), key.count, 16);
    Array<char> cipher;
    aes.encrypt(data, length, &cipher);
    out.setCount(0);
    ByteWriter writer(out);
    writer.writeU32(static_cast<uint32_t>(length));
    writer.writeBytes(cipher.data, cipher.count);
}

bool WebService::decryptBody(const Array<char>& key, const char* data, int length, Array<char>& out) {
    out.setCount(0);
    try {
        ByteReader reader(data, length);
        uint32_t plainLength = reader.readU32();
        int cipherLength = reader.remaining();
        // Whole blocks, and no more padding than one block's worth.
        if (cipherLength % 16 != 0 || plainLength > static_cast<uint32_t>(cipherLength) ||
            static_cast<uint32_t>(cipherLength) - plainLength >= 16)
            return false;
        AES aes;
        aes.makeKey(reinterpret_cast<const uint8_t*>(key.data), key.count, 16);
        aes.decrypt(reinterpret_cast<const char*>(reader.current()), cipherLength, &out);
        out.setCount(static_cast<int>(plainLength));
        return true;
    } catch (const Exception&) {
        out.setCount(0);
        return false;
    }
}

void WebService::fail(HttpResponse& response, int status, const char* reason) {
    ++m_stats.refused;
    response.statusCode = status;
    response.reason = reason;
    response.headers.set("Content-Type", "text/plain");
    String text = String(reason) + "\r\n";
    response.setBody(text.c_str(), text.length());
    log("HTTP %d %s", status, reason);
}

void WebService::handle(const HttpRequest& request, HttpResponse& response, int64_t now) {
    ++m_stats.requests;
    response.version = "HTTP/1.1";
    response.statusCode = 200;
    response.reason = "OK";
    String path, query;
    QueryString::split(request.path, path, query);
    try {
        if (request.method == "GET")
            answerRandomKey(query, response, now);
        else if (request.method == "POST")
            answerPost(request, response, now);
        else
            fail(response, 405, "Method Not Allowed");
    } catch (const Exception&) {
        fail(response, 500, "Internal Server Error");
    }
}

void WebService::answerRandomKey(const String& query, HttpResponse& response, int64_t now) {
    String command = QueryString::value(query, "cmd");
    if (command != "GET_RANDOM_KEY") {
        fail(response, 400, "Bad Request");
        return;
    }
    response.headers.set("Content-Type", "text/plain");
    if (!m_options.webEncrypted) {
        log("GET_RANDOM_KEY: plain mode");
        response.setBody(nullptr, 0);
        return;
    }
    Array<char> value;
    SecureRandom::bytes(m_options.webRandomKeyBytes, value);
    String token = m_keys.add(QueryString::value(query, "uid"), value, now);
    String text;
    base64Encode(value.data, value.count, text);
    response.headers.add("Set-Cookie", (String(CookieName) + "=" + token + "; path=/").c_str());
    response.setBody(text.c_str(), text.length());
    ++m_stats.randomKeys;
    log("GET_RANDOM_KEY: %d bytes", value.count);
}

void WebService::answerPost(const HttpRequest& request, HttpResponse& response, int64_t now) {
    Array<char> key;
    Array<char> text;
    if (m_options.webEncrypted) {
        RandomKeyTable::Entry entry;
        String token = cookieValue(request.headers.value("Cookie"), CookieName);
        if (token.isEmpty() || !m_keys.take(token, now, entry)) {
            fail(response, 403, "Forbidden");
            return;
        }
        if (!deriveKey(entry.value, keyTextFor(entry.uid), key)) {
            fail(response, 403, "Forbidden");
            return;
        }
        if (!decryptBody(key, request.body.data, request.body.count, text)) {
            fail(response, 400, "Bad Request");
            return;
        }
        ++m_stats.encryptedPosts;
    } else {
        text.append(request.body.data, request.body.count);
        ++m_stats.plainPosts;
    }
    text.add('\0');

    XmlNode document;
    XmlNode reply;
    if (!document.parse(text.data) || document.indexOfChild("cmd") < 0) {
        // A wrong key text decrypts to noise: in encrypted mode that is a failed login.
        reply.addChild("err_code", m_options.webEncrypted ? "6" : "1");
        reply.addChild("reason", m_options.webEncrypted ? "Authentication failed." : "Incorrect server request.");
        log("request: not a request document");
    } else {
        runCommand(document, reply, now);
    }

    String out;
    reply.toString(out, 0, false);
    if (m_options.webEncrypted) {
        Array<char> body;
        encryptBody(key, out.c_str(), out.length(), body);
        response.headers.set("Content-Type", "application/octet-stream");
        response.setBody(body.data, body.count);
    } else {
        response.headers.set("Content-Type", "text/xml");
        response.setBody(out.c_str(), out.length());
    }
}

void WebService::runCommand(const XmlNode& request, XmlNode& reply, int64_t now) {
    String command = request.child("cmd").text;
    command.trim();
    log("request: %s", command.c_str());
    if (const TestServiceOptions::WebError* error = errorFor(command)) {
        reply.addChild("err_code", decimal(error->code).c_str());
        reply.addChild("reason", error->reason.c_str());
        if (error->code == 4) {
            // The waiting lounge reads the session's ID from "key" of the description.
            XmlNode& session = reply.addChild("session");
            session.addChild("key", decodeHexName(request.child("session_key").text).c_str());
        }
        log("answered with the configured error %d", error->code);
        return;
    }
    if (command == "PROFILES") {
        m_profiles.handle(request, reply);
        return;
    }
    String version = request.child("protocol_version").text;
    if (!version.startsWith("4")) {
        reply.addChild("err_code", "2");
        reply.addChild("reason", "Unsupported protocol version.");
        return;
    }
    if (command == "CREATE_SESSION")
        createSession(request, reply, false, now);
    else if (command == "GET_ANOTHER_SERVER")
        createSession(request, reply, true, now);
    else if (command == "JOIN_SESSION")
        joinSession(request, reply);
    else if (command == "CLEAR_SESSION")
        clearSession(request, reply);
    else {
        reply.addChild("err_code", "1");
        reply.addChild("reason", "Incorrect server request.");
    }
}

void WebService::addSessionFields(const SessionRecord& session, XmlNode& reply, const String& host, int port) {
    reply.addChild("session_id", decimal(session.id).c_str());
    reply.addChild("session_key", session.key.c_str());
    reply.addChild("max_session_time", decimal(session.maxSessionTime).c_str());
    reply.addChild("max_session_idle_time", decimal(session.maxSessionIdleTime).c_str());
    reply.addChild("max_reconnect_time", decimal(session.maxReconnectTime).c_str());
    reply.addChild("session_establishment_timeout", decimal(session.establishmentTimeout).c_str());
    XmlNode& server = reply.addChild("server_info");
    server.addChild("host", host.c_str());
    server.addChild("port", decimal(port).c_str());
    server.addChild("tcp_http_url", m_options.tunnelUrl.c_str());
}

void WebService::createSession(const XmlNode& request, XmlNode& reply, bool retry, int64_t now) {
    String requested = decodeHexName(request.child("session_key").text);
    bool strict = request.child("strict_key").getTextAsBool();
    SessionRecord* session = nullptr;
    if (retry) {
        // A retry of a create names the key it was given: the session stays, the relay changes.
        SessionRecord* earlier = m_sessions.findByKey(requested);
        if (earlier && earlier->participants.empty() && !earlier->ending)
            session = earlier;
    }
    if (!session)
        session = m_sessions.create(requested, strict && !retry, now);
    if (!session) {
        reply.addChild("err_code", "9");
        reply.addChild("reason", "Session ID is not available.");
        log("create: the requested key is taken");
        return;
    }
    session->passwordHex = request.child("session_password").text;
    session->passwordHex.trim();
    session->maxSessionTime = m_options.maxSessionTime;
    session->maxSessionIdleTime = m_options.maxSessionIdleTime;
    session->maxReconnectTime = m_options.maxReconnectTime;
    session->establishmentTimeout = m_options.establishmentTimeout;

    reply.addChild("err_code", "-1");
    bool elsewhere = !retry && m_options.createServerPort > 0;
    addSessionFields(*session, reply, elsewhere ? m_options.createServerHost : m_relayHost,
                     elsewhere ? m_options.createServerPort : m_relayPort);
    log("%s: session %d, %s", retry ? "GET_ANOTHER_SERVER" : "CREATE_SESSION", session->id,
        session->passwordProtected() ? "with a password" : "without a password");
}

void WebService::joinSession(const XmlNode& request, XmlNode& reply) {
    String key = decodeHexName(request.child("session_key").text);
    SessionRecord* session = m_sessions.findByKey(key);
    if (!session || session->ending) {
        reply.addChild("err_code", "3");
        reply.addChild("reason", "Incorrect session ID.");
        log("join: no session with that key");
        return;
    }
    if (!session->hasAnnounced()) {
        // Created, but its presenter has not joined the relay yet.
        reply.addChild("err_code", "4");
        reply.addChild("reason", "Session has not yet started.");
        // The description the waiting lounge shows: a reservation's, whose ID is "key".
        XmlNode& element = reply.addChild("session");
        element.addChild("key", session->key.c_str());
        log("join: session %d is reserved", session->id);
        return;
    }
    reply.addChild("err_code", "-1");
    addSessionFields(*session, reply, m_relayHost, m_relayPort);
    reply.addChild("password_protected", session->passwordProtected() ? "yes" : "no");
    log("JOIN_SESSION: session %d", session->id);
}

void WebService::clearSession(const XmlNode& request, XmlNode& reply) {
    int id = parseInt(request.child("session_id").text);
    if (m_sessions.findById(id)) {
        if (m_onClear)
            m_onClear(id);
        m_sessions.remove(id);
        log("CLEAR_SESSION: session %d cleared", id);
    }
    reply.addChild("err_code", "-1");
}

} // namespace velmio
