#pragma once
// A scripted client of the test service, written from the client's side of the protocol and
// built on the wire layer alone (packets, messages, XML): web-service requests in plain and
// AES form, the relay join of one channel, and blocking sends and reads with deadlines.
// Everything talks to 127.0.0.1 only.

#include "foundation/base/ByteReader.h"
#include "foundation/base/Exception.h"
#include "foundation/crypto/AES.h"
#include "foundation/crypto/Base64.h"
#include "foundation/http/HttpClient.h"
#include "foundation/net/Socket.h"
#include "foundation/net/SocketAddress.h"
#include "foundation/text/StringMap.h"
#include "foundation/xml/XmlNode.h"
#include "session/driver/ChallengeKey.h"
#include "session/wire/SessionMessage.h"
#include "session/wire/XPacketZipAes.h"

#include "tests/support/SessionTestSupport.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace velmio::test {

// The deadline of every wait of the raw clients.
inline constexpr int kPatienceMs = static_cast<int>(kPatience.count());

inline int codeOf(const Array<char>& message) { return message.count > 0 ? static_cast<uint8_t>(message[0]) : -1; }

// Hex UTF-16 of ASCII text, as the client writes names and passwords.
inline String hexName(const char* ascii) {
    String out;
    for (const char* p = ascii; *p; ++p)
        out.append(String::formatted("%04X", static_cast<unsigned char>(*p)));
    return out;
}

// The key the service derives from a challenge and a secret (checked against an independent
// digest in the session tests).
inline Array<char> challengeKey(const Array<char>& random, const String& secret) {
    Array<char> key;
    deriveChallengeKey(random.data, random.count, secret, key);
    return key;
}

// GET_RANDOM_KEY on the web service at url; the random bytes, decoded. http keeps the session
// cookie for the request that follows. Throws what HttpClient throws.
inline Array<char> getRandomKey(HttpClient& http, const char* url, const char* uid) {
    StringMap params;
    params["cmd"] = "GET_RANDOM_KEY";
    params["uid"] = uid;
    Array<char> answer;
    http.getWithParams(url, params, &answer);
    answer.add('\0');
    Array<char> random;
    base64Decode(answer.data, random);
    return random;
}

// An encrypted request body: the plain text's length (4 bytes, big-endian), then the text
// under aes.
inline Array<char> encryptedRequest(const AES& aes, const String& text) {
    Array<char> cipher;
    aes.encrypt(text.c_str(), text.length(), &cipher);
    Array<char> body;
    ByteWriter writer(body);
    writer.writeU32(static_cast<uint32_t>(text.length()));
    writer.writeBytes(cipher.data, cipher.count);
    return body;
}

// The session web service, as the client's secure web client uses it.
class WebClient {
public:
    explicit WebClient(int port) : m_url(String::formatted("http://127.0.0.1:%d/db/getServer.aspx", port)) {}

    // Asks GET_RANDOM_KEY, then posts the request plain or encrypted (by the answer). keyText
    // is the account's key text ("" for joins). Throws what HttpClient throws.
    XmlNode request(const XmlNode& request, const char* uid = "", const char* keyText = "") {
        HttpClient http;
        http.cookiesEnabled = true;
        http.timeoutSeconds = kPatienceMs / 1000;
        Array<char> random = getRandomKey(http, m_url.c_str(), uid);
        lastRandomLength = random.count;

        String text;
        request.toString(text, 0, false);
        Array<char> body;
        XmlNode reply;
        if (random.count == 0) {
            http.post(m_url.c_str(), toArray(std::string(text.c_str(), text.length())), &body);
            body.add('\0');
            reply.parse(body.data);
            return reply;
        }
        Array<char> key = challengeKey(random, String(keyText));
        AES aes;
        aes.makeKey(reinterpret_cast<const uint8_t*>(key.data), key.count, 16);
        Array<char> posted = encryptedRequest(aes, text);
        http.setHeader("Content-Type", "application/octet-stream");
        http.post(m_url.c_str(), posted, &body);
        lastStatus = http.response.statusCode;
        ByteReader reader(body.data, body.count);
        uint32_t length = reader.readU32();
        Array<char> plain;
        aes.decrypt(reinterpret_cast<const char*>(reader.current()), reader.remaining(), &plain);
        if (length > static_cast<uint32_t>(plain.count))
            throw FormatException();
        plain.setCount(static_cast<int>(length));
        plain.add('\0');
        reply.parse(plain.data);
        return reply;
    }

    // A POST of raw bytes without GET_RANDOM_KEY; the HTTP status.
    int postRaw(const std::string& body) {
        HttpClient http;
        http.timeoutSeconds = kPatienceMs / 1000;
        Array<char> answer;
        try {
            http.post(m_url.c_str(), toArray(body), &answer);
        } catch (const HttpClient::BadResponseException&) {
        }
        return http.response.statusCode;
    }

    int lastRandomLength = 0;
    int lastStatus = 0;

private:
    String m_url;
};

inline XmlNode createRequest(const String& passwordHex, const char* command = "CREATE_SESSION",
                             const String& sessionKeyHex = String(), bool strict = false) {
    XmlNode request;
    request.addChild("cmd", command);
    request.addChild("protocol_version", "4.0");
    request.addChild("application_id", "Velmio");
    request.addChild("username", hexName("alice").c_str());
    request.addChild("session_key", sessionKeyHex.c_str());
    request.addChild("session_password", passwordHex.c_str());
    request.addChild("strict_key", strict ? "yes" : "no");
    request.addChild("show_participants", "1");
    request.addChild("screen_name", hexName("Alice").c_str());
    request.addChild("group", "");
    request.addChild("screen_width", "1280");
    request.addChild("screen_height", "1024");
    return request;
}

inline XmlNode joinRequest(const String& key) {
    XmlNode request;
    request.addChild("cmd", "JOIN_SESSION");
    request.addChild("protocol_version", "4.0");
    request.addChild("application_id", "Velmio");
    request.addChild("session_key", hexName(key.c_str()).c_str());
    return request;
}

// What a join of one channel needs.
struct JoinParams {
    int sessionId = 0;
    String sessionKey;
    String passwordHex; // the password the client uses (hex)
    String nameHex = hexName("Viewer");
    int channel = 0;
    int partyId = 0;
    bool reconnecting = false;
};

struct JoinResult {
    bool ok = false;
    int partyId = 0;
    int reasonCode = 0;
    String reason;
    int keyLength = 0;
};

// One relay connection, joined like the client joins it.
class RawChannel {
public:
    RawChannel() = default;
    ~RawChannel() { socket.close(); }
    RawChannel(const RawChannel&) = delete;
    RawChannel& operator=(const RawChannel&) = delete;

    void connect(int port) {
        socket.close();
        socket.create();
        SocketAddress address;
        address.set("127.0.0.1", port);
        connectWithTimeout(socket.handle, address, kPatienceMs);
        codec.setSocket(socket.handle);
        codec.setTimeout(kPatienceMs);
    }

    JoinResult join(int port, const JoinParams& params) {
        connect(port);
        char magic = 0x23;
        sendAll(socket.handle, &magic, 1);
        XPacketFilterZipAes& filter = codec.zipAes();
        filter.setAesEnabled(false);
        filter.setMode(XPacketFilterZipAes::ModeLzo);
        codec.setPlainPrefix(0);

        XmlNode first;
        first.addChild("session_key", params.sessionKey.c_str());
        first.addChild("session_id", intToString(params.sessionId).c_str());
        first.addChild("reconnecting", params.reconnecting ? "yes" : "no");
        writeJoin(5, first);
        XmlNode answer = readXml();
        JoinResult result;
        if (answer.child("status").text != "1")
            return refused(answer);

        Array<char> random;
        base64Decode(answer.child("random_key").text.c_str(), random);
        Array<char> key = challengeKey(random, params.passwordHex);
        filter.setKey(key.data, key.count);
        filter.setAesEnabled(true);
        codec.setPlainPrefix(1);
        XmlNode second;
        second.addChild("session_id", intToString(params.sessionId).c_str());
        second.addChild("reconnecting", params.reconnecting ? "yes" : "no");
        second.addChild("random_key", answer.child("random_key").text.c_str());
        second.addChild("screen_name", params.nameHex.c_str());
        second.addChild("application_id", "Velmio");
        second.addChild("invisible", "no");
        second.addChild("channel_type", params.channel ? "1" : "0");
        second.addChild("party_id", intToString(params.partyId).c_str());
        second.addChild("proxy_type", "0");
        XmlNode& features = second.addChild("features");
        for (const char* name : {"can_presenter", "can_organizer", "can_remote_control", "can_file_transfer",
                                 "can_chat", "can_multi_user_whiteboard", "can_url_push"})
            features.addChild(name, "yes");
        filter.setMode(XPacketFilterZipAes::ModeZlibStored);
        writeJoin(1, second);
        filter.setMode(XPacketFilterZipAes::ModeLzo);
        XmlNode done = readXml();
        if (done.child("status").text != "1")
            return refused(done);
        Array<char> channelKey;
        base64Decode(done.child("session_encryption_key").text.c_str(), channelKey);
        result.ok = true;
        result.partyId = parseInt(done.child("params").child("party_id").text);
        result.keyLength = channelKey.count;
        filter.setKey(channelKey.data, channelKey.count);
        filter.setMode(XPacketFilterZipAes::ModeZlibDefault);
        codec.setPlainPrefix(0);
        partyId = result.partyId;
        return result;
    }

    void send(const Array<char>& message) { codec.write(message.data, message.count); }
    void send(const std::unique_ptr<SessionMessage>& message) { send(message->data); }
    void send(std::initializer_list<int> bytes) {
        Array<char> message;
        for (int b : bytes)
            message.add(static_cast<char>(b));
        send(message);
    }

    // The next message within ms; nothing on time-out. Fails the test when the connection ends.
    std::optional<Array<char>> receive(int ms = kPatienceMs) {
        codec.setTimeout(ms);
        Array<char> out;
        try {
            codec.read(&out);
        } catch (const TimeoutException&) {
            return std::nullopt;
        } catch (const SocketException& e) {
            ADD_FAILURE() << "connection ended (error " << e.errorCode << ")";
            return std::nullopt;
        }
        return out;
    }

    // The next message, which must have this code.
    Array<char> expect(int code, int ms = kPatienceMs) {
        std::optional<Array<char>> message = receive(ms);
        if (!message) {
            ADD_FAILURE() << "no message, expected code " << code;
            return Array<char>();
        }
        EXPECT_EQ(code, codeOf(*message)) << "payload: " << toString(*message).substr(1);
        return *message;
    }

    // The first message with this code, skipping others.
    Array<char> waitFor(int code, int ms = kPatienceMs) {
        for (;;) {
            std::optional<Array<char>> message = receive(ms);
            if (!message) {
                ADD_FAILURE() << "no message with code " << code;
                return Array<char>();
            }
            if (codeOf(*message) == code)
                return *message;
        }
    }

    // True when the relay closes the connection within ms (whatever arrives first is read).
    bool closedByPeer(int ms = kPatienceMs) {
        codec.setTimeout(ms);
        Array<char> out;
        for (;;) {
            try {
                codec.read(&out);
            } catch (const TimeoutException&) {
                return false;
            } catch (const SocketException&) {
                return true;
            } catch (const Exception&) {
                return false;
            }
        }
    }

    Socket socket;
    XPacketZipAes codec;
    int partyId = 0;

private:
    void writeJoin(int type, const XmlNode& xml) {
        String text;
        xml.toCompactString(text, true);
        Array<char> message;
        message.add(static_cast<char>(type));
        message.append(text.c_str(), text.length() + 1);
        codec.write(message.data, message.count);
    }

    XmlNode readXml() {
        codec.setTimeout(kPatienceMs);
        Array<char> out;
        codec.read(&out);
        out.add('\0');
        XmlNode xml;
        xml.parse(out.data);
        return xml;
    }

    static JoinResult refused(const XmlNode& answer) {
        JoinResult result;
        result.reasonCode = parseInt(answer.child("reason_code").text);
        result.reason = answer.child("reason").text;
        return result;
    }
};

// A participant: both channels joined, control first, as the client does.
struct RawParticipant {
    RawChannel control;
    RawChannel screen;
    int id = 0;

    JoinResult join(int port, JoinParams params) {
        params.channel = 0;
        JoinResult first = control.join(port, params);
        if (!first.ok)
            return first;
        id = first.partyId;
        params.channel = 1;
        params.partyId = id;
        JoinResult second = screen.join(port, params);
        EXPECT_TRUE(second.ok) << second.reasonCode;
        EXPECT_EQ(id, second.partyId);
        return first;
    }
};

} // namespace velmio::test
