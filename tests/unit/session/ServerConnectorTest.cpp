// The relay join: the bytes of both handshake exchanges per channel (checked by a scripted
// relay that derives the keys with OpenSSL), the re-join of one channel, the refusals and key
// length checks, the one deadline, the abort and the fall-back to the tunnel.

#include "FakeRelay.h"
#include "tests/support/PosixListener.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/WaitUntil.h"

#include "foundation/base/Clock.h"
#include "session/driver/ChallengeKey.h"
#include "session/driver/ServerConnector.h"
#include "session/driver/SessionExceptions.h"
#include "session/driver/SocketAborter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace velmio;
using namespace velmio::test;

namespace {

struct Connector {
    ServerConnector connector;
    RecordingLog log;
    explicit Connector(int establishmentSeconds = 5) {
        connector.setLog(&log);
        connector.setSession("123456789", "pw", "Ann");
        connector.setApplicationId("Velmio");
        connector.setEstablishmentSeconds(establishmentSeconds);
        connector.setConnection(ProxyInfo());
    }
    ~Connector() {
        for (int channel : {0, 1})
            closeSocket(connector.takeSocket(channel));
    }
};

std::string keyOf(const ServerConnector& connector, int channel) { return toString(connector.key(channel)); }

FakeRelay::Options relayOptions() {
    FakeRelay::Options options;
    options.password = "pw";
    return options;
}

} // namespace

TEST(ServerConnector, JoinsBothChannelsWithTheHandshakeBytes) {
    FakeRelay relay;
    relay.setOptions(relayOptions());
    Connector c;
    ASSERT_TRUE(c.connector.join("127.0.0.1", relay.port(), 123456789, false, true, true));
    ASSERT_TRUE(relay.waitHandled(2));

    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        FakeRelay::Joined& joined = relay.at(i);
        ASSERT_FALSE(joined.refused);
        EXPECT_EQ(0x23, joined.opening);
        ASSERT_FALSE(joined.first.empty());
        EXPECT_EQ(5, joined.first[0]);
        EXPECT_EQ('\0', joined.first.back());
        EXPECT_STREQ("123456789", joined.firstXml.child("session_key").text.c_str());
        EXPECT_STREQ("123456789", joined.firstXml.child("session_id").text.c_str());
        EXPECT_STREQ("no", joined.firstXml.child("reconnecting").text.c_str());

        // Message 3: AES with the temporary key, the type byte left plain, no compression.
        const unsigned char* header = reinterpret_cast<const unsigned char*>(joined.secondHeader.data());
        EXPECT_EQ(0x80, header[5] & 0xE0);
        EXPECT_EQ(1, header[6] << 8 | header[7]);
        ASSERT_FALSE(joined.second.empty());
        EXPECT_EQ(1, joined.second[0]);
        const XmlNode& xml = joined.secondXml;
        EXPECT_EQ(i, joined.channel);
        EXPECT_STREQ("123456789", xml.child("session_id").text.c_str());
        EXPECT_STREQ("no", xml.child("reconnecting").text.c_str());
        EXPECT_EQ(joined.randomKey, std::string(xml.child("random_key").text.c_str()));
        EXPECT_STREQ("0041006E006E", xml.child("screen_name").text.c_str());
        EXPECT_STREQ("Velmio", xml.child("application_id").text.c_str());
        EXPECT_STREQ("no", xml.child("invisible").text.c_str());
        // The control channel joins first with no id; the screen channel names the id it got.
        EXPECT_STREQ(i == 0 ? "0" : "17", xml.child("party_id").text.c_str());
        EXPECT_STREQ("0", xml.child("proxy_type").text.c_str());
        EXPECT_STREQ("yes", xml.child("features").child("can_multi_user_whiteboard").text.c_str());
        EXPECT_EQ(joined.encryptionKey, keyOf(c.connector, i));
        EXPECT_EQ(32u, joined.encryptionKey.size());
    }
    EXPECT_NE(relay.at(0).encryptionKey, relay.at(1).encryptionKey);
    EXPECT_EQ(17, c.connector.partyId());

    // The sockets carry the session's packets with the session keys.
    int control = c.connector.takeSocket(ServerConnector::ControlChannel);
    ASSERT_GE(control, 0);
    EXPECT_EQ(kNoSocket, c.connector.takeSocket(ServerConnector::ControlChannel));
    XPacketZipAes codec;
    codec.setSocket(control);
    codec.zipAes().setKey(relay.at(0).encryptionKey.data(), 32);
    codec.write("\x03", 1);
    std::string message;
    ASSERT_TRUE(relay.receive(0, &message));
    EXPECT_EQ("\x03", message);
    closeSocket(control);
}

TEST(ServerConnector, RejoinOfOneChannelCarriesTheOldPartyId) {
    FakeRelay relay;
    auto options = relayOptions();
    options.randomKeyLength = 16; // a short challenge gives a 16-byte key
    options.partyId = 23;
    relay.setOptions(options);
    Connector c;
    c.connector.setPartyId(17);
    ASSERT_TRUE(c.connector.join("127.0.0.1", relay.port(), 123456789, true, false, true));
    EXPECT_EQ(1, relay.handledUpToNow()); // one channel joined, no second connection
    FakeRelay::Joined& joined = relay.at(0);
    EXPECT_STREQ("yes", joined.firstXml.child("reconnecting").text.c_str());
    EXPECT_STREQ("yes", joined.secondXml.child("reconnecting").text.c_str());
    EXPECT_STREQ("17", joined.secondXml.child("party_id").text.c_str());
    EXPECT_EQ(1, joined.channel);
    EXPECT_EQ(16u, keyOf(c.connector, 1).size());
    EXPECT_EQ(joined.encryptionKey, keyOf(c.connector, 1));
    EXPECT_EQ(kNoSocket, c.connector.takeSocket(ServerConnector::ControlChannel));
}

TEST(ServerConnector, RefusalsAndUnusableKeys) {
    struct Case {
        const char* name;
        int firstRefusal, secondRefusal, randomKeyLength, encryptionKeyLength;
        int code;
    } cases[] = {
        {"locked", 106, 0, 32, -1, 106},
        {"full, second answer", 0, 104, 32, -1, 104},
        {"challenge of 24 bytes", 0, 0, 24, -1, ServerConnector::BadAnswerCode},
        {"no challenge", 0, 0, 0, -1, ServerConnector::BadAnswerCode},
        {"encryption key shorter than the temporary key", 0, 0, 32, 16, ServerConnector::BadAnswerCode},
        {"encryption key longer than the temporary key", 0, 0, 16, 32, ServerConnector::BadAnswerCode},
        {"encryption key of 24 bytes", 0, 0, 32, 24, ServerConnector::BadAnswerCode},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FakeRelay relay;
        auto options = relayOptions();
        options.firstRefusal = k.firstRefusal;
        options.secondRefusal = k.secondRefusal;
        options.randomKeyLength = k.randomKeyLength;
        options.encryptionKeyLength = k.encryptionKeyLength;
        options.reason = "no entry";
        relay.setOptions(options);
        Connector c;
        try {
            c.connector.join("127.0.0.1", relay.port(), 123456789, false, true, true);
            ADD_FAILURE() << "joined";
        } catch (const ServerConnector::JoinFailedException& e) {
            EXPECT_EQ(k.code, e.code);
            EXPECT_EQ(k.code, c.connector.failureCode());
            if (k.code != ServerConnector::BadAnswerCode) {
                EXPECT_STREQ("no entry", e.text.c_str());
            }
        }
        EXPECT_EQ(1, relay.accepted()); // the screen channel is never tried
        EXPECT_EQ(kNoSocket, c.connector.takeSocket(ServerConnector::ControlChannel));
    }
}

TEST(ServerConnector, SilentRelayRunsIntoTheDeadline) {
    FakeRelay relay;
    auto options = relayOptions();
    options.silent = true;
    relay.setOptions(options);
    Connector c(1);
    int64_t start = currentTimeMillis();
    EXPECT_THROW(c.connector.join("127.0.0.1", relay.port(), 1, false, true, true), TimeoutException);
    int64_t took = currentTimeMillis() - start;
    EXPECT_GE(took, 900);
    EXPECT_LT(took, kPatience.count());
    EXPECT_TRUE(c.log.contains("CONNECTOR: ServerConnector::connectToServer(): NOT CONNECTED: TimeoutException"));
}

TEST(ServerConnector, AbortBreaksOffAJoin) {
    FakeRelay relay;
    auto options = relayOptions();
    options.silent = true;
    relay.setOptions(options);
    SocketAborter aborter;
    Connector c(30);
    c.connector.setAborter(&aborter);
    std::thread stopper([&] {
        // The silent relay has the join's opening: the join waits for its answer.
        EXPECT_TRUE(relay.waitHandled(1));
        aborter.abort();
    });
    int64_t start = currentTimeMillis();
    EXPECT_THROW(c.connector.join("127.0.0.1", relay.port(), 1, false, true, true), CancelConnectProcessException);
    EXPECT_LT(currentTimeMillis() - start, kPatience.count()); // not at the 30 s deadline
    stopper.join();
}

TEST(ServerConnector, DirectFailureFallsBackToTheTunnel) {
    int port = closedLoopbackPort();
    Connector c(2);
    EXPECT_THROW(c.connector.join("127.0.0.1", port, 1, false, true, true), Exception);
    EXPECT_EQ(ProxyClient::kTunnel, c.connector.proxyType()); // the switch stays for later joins
    EXPECT_TRUE(c.log.contains("Original proxy type was NONE"));
}

// A relay connection through an HTTPS proxy nobody answers on fails as the proxy's, not the
// relay's, and says it could not be reached (what the user is told); the credentials stay
// out of the log.
TEST(ServerConnector, AnUnreachableProxySaysSo) {
    FakeRelay relay;
    relay.setOptions(relayOptions());
    Connector c(2);
    ProxyInfo proxy;
    proxy.set(ProxyClient::kHttpConnect, "127.0.0.1", closedLoopbackPort(), "proxyUser", "pxSecret", "pxDomain");
    c.connector.setConnection(proxy);
    EXPECT_THROW(c.connector.join("127.0.0.1", relay.port(), 1, false, true, true),
                 ProxyClient::ProxyUnreachableException);
    EXPECT_TRUE(c.log.contains("[***:***/***]"));
    for (const char* credential : {"proxyUser", "pxSecret", "pxDomain"})
        EXPECT_FALSE(c.log.contains(credential)) << credential;
}

TEST(ChallengeKey, MatchesTheDigestOracle) {
    const std::string random16 = "0123456789abcdef";
    const std::string random32 = random16 + "FEDCBA9876543210";
    Array<char> key;
    ASSERT_TRUE(deriveChallengeKey(random16.data(), 16, "00700077", key));
    EXPECT_EQ(deriveKey(random16, "00700077"), toString(key));
    ASSERT_TRUE(deriveChallengeKey(random16.data(), 5, "", key));
    EXPECT_EQ(md5(random16.substr(0, 5) + ":"), toString(key));
    ASSERT_TRUE(deriveChallengeKey(random32.data(), 32, "00700077", key));
    EXPECT_EQ(deriveKey(random32, "00700077"), toString(key));
    for (int length : {0, 17, 31, 33, 64})
        EXPECT_FALSE(deriveChallengeKey(random32.data(), length, "", key)) << length;
    EXPECT_EQ(0, key.count);
}
