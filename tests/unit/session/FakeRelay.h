#pragma once
// A scripted relay for the tests, on 127.0.0.1: plays the relay's side of the join handshake
// with the session wire layer (XPacketZipAes) and OpenSSL for the keys, records what each
// joining connection sent, and then lets the test exchange messages on every joined
// connection with its session key. Handshakes run one after another on the relay's thread;
// after its handshake a connection belongs to the test thread.

#include "CryptoOracle.h"
#include "tests/support/SessionTestSupport.h"
#include "tests/support/WaitUntil.h"

#include "foundation/net/Socket.h"
#include "foundation/net/SocketAddress.h"
#include "foundation/xml/XmlNode.h"
#include "session/wire/XPacketZipAes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace velmio::test {

// The session password as the handshake uses it: 4 upper-case hex digits per UTF-16 unit
// (ASCII test passwords only).
inline std::string hexName(const std::string& text) {
    std::string out;
    char buffer[8];
    for (unsigned char c : text) {
        std::snprintf(buffer, sizeof buffer, "%04X", c);
        out += buffer;
    }
    return out;
}

class FakeRelay {
public:
    struct Options {
        int firstRefusal = 0;  // non-zero: the first answer refuses with this code
        int secondRefusal = 0; // non-zero: the second answer refuses with this code
        std::string reason = "refused";
        int randomKeyLength = 32;
        int encryptionKeyLength = -1; // -1: as long as the temporary key
        int partyId = 17;
        bool silent = false;  // read the opening messages, never answer
        std::string password; // the session password the keys are derived from
    };

    // One connection that went through the handshake (or was refused).
    struct Joined {
        std::string first;        // message 1 as received (type byte, XML, 0)
        std::string second;       // message 3, decrypted
        std::string secondHeader; // the 8 header bytes of message 3's packet
        int opening = -1;         // the first raw byte
        int channel = -1;         // "channel_type"
        bool refused = false;
        std::string randomKey; // base64, as sent
        std::string encryptionKey;
        int socket = -1;
        std::unique_ptr<XPacketZipAes> codec;
        XmlNode firstXml;
        XmlNode secondXml;
    };

    FakeRelay() {
        m_listener.create();
        SocketAddress address;
        address.set("127.0.0.1", 0);
        bindSocket(m_listener.handle, address);
        listenSocket(m_listener.handle, 16);
        m_thread = std::thread([this] { loop(); });
    }
    ~FakeRelay() {
        m_stop = true;
        m_thread.join();
        m_listener.close();
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& joined : m_joined)
            if (joined->socket >= 0)
                closeSocket(joined->socket);
        for (int fd : m_silent)
            closeSocket(fd);
    }

    int port() const { return getLocalAddress(m_listener.handle).port(); }

    void setOptions(const Options& options) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_options = options;
    }
    Options options() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_options;
    }

    // Waits until count connections were handled (joined or refused).
    bool waitHandled(int count) {
        return waitUntil([&] { return handled() >= count; });
    }
    int handled() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_joined.size());
    }
    int accepted() const { return m_accepted; }
    // Waits until every connection made before the call is handled and returns how many
    // there were: a connection of the test's own, hung up at once, goes behind them (the
    // relay takes connections in order) and is handled last. It stays recorded, refused
    // without an opening byte.
    int handledUpToNow() {
        const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool connected = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        int before = -1;
        if (connected)
            waitUntil([&] {
                std::lock_guard<std::mutex> lock(m_mutex);
                for (size_t i = 0; i < m_joined.size(); ++i)
                    if (m_joined[i]->opening < 0 && m_joined[i]->first.empty()) {
                        before = static_cast<int>(i);
                        return true;
                    }
                return false;
            });
        return before;
    }
    // The record of connection i (stays valid while the relay lives).
    Joined& at(int i) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return *m_joined[static_cast<size_t>(i)];
    }

    // Test thread, on a joined connection.
    void send(int i, const std::string& message) {
        Joined& joined = at(i);
        joined.codec->write(message.data(), static_cast<int>(message.size()));
    }
    // Bytes as they are, on a joined connection: half a packet, or packets made ahead.
    void sendRaw(int i, const std::string& bytes) {
        sendAll(at(i).socket, bytes.data(), static_cast<int>(bytes.size()));
    }
    // The packet of a message whose zlib stream was made ahead (a flood costs the test only
    // its encryption), in the connection's packet form.
    std::string compressedPacket(int i, const Array<char>& message, const Array<char>& zlib) {
        Array<char> packet;
        at(i).codec->encodeCompressed(message.data, message.count, XPacketFilterZipAes::ModeZlibDefault,
                                      XPacket::FlagZlib, zlib.data, zlib.count, &packet);
        return toString(packet);
    }
    // One message within ms; false when none came (or the connection ended).
    bool receive(int i, std::string* out, int ms = kPatience.count()) {
        Joined& joined = at(i);
        Array<char> bytes;
        joined.codec->setTimeout(ms);
        try {
            joined.codec->read(&bytes);
        } catch (const Exception&) {
            return false;
        }
        *out = toString(bytes);
        return true;
    }
    // Receives until a message with the code arrives (others are dropped); false on time-out.
    bool receiveCode(int i, int code, std::string* out, int ms = kPatience.count()) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            std::string message;
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
                    .count());
            if (!receive(i, &message, left > 0 ? left : 0))
                return false;
            if (!message.empty() && static_cast<uint8_t>(message[0]) == code) {
                *out = message;
                return true;
            }
        }
        return false;
    }
    // True when the peer closed connection i within ms.
    bool waitClosed(int i, int ms = kPatience.count()) {
        Joined& joined = at(i);
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            Array<char> bytes;
            joined.codec->setTimeout(50);
            try {
                joined.codec->read(&bytes);
            } catch (const NoConnectionException&) {
                return true;
            } catch (const TimeoutException&) {
            } catch (const Exception&) {
                return true;
            }
        }
        return false;
    }
    void close(int i) {
        Joined& joined = at(i);
        closeSocket(joined.socket);
        joined.socket = -1;
        joined.codec->setSocket(kNoSocket);
    }

private:
    static void sendXml(XPacketZipAes& codec, const std::string& xml) {
        std::string text = xml + '\0';
        codec.write(text.data(), static_cast<int>(text.size()));
    }
    static std::string xmlText(const std::string& message) {
        size_t start = message.find('<');
        size_t end = message.find('\0', start == std::string::npos ? 0 : start);
        return start == std::string::npos ? std::string() : message.substr(start, end - start);
    }
    // One packet read raw (so the header can be checked) and decoded.
    static std::string readRaw(XPacketZipAes& codec, int fd, std::string* header) {
        auto readExactly = [fd](size_t n) {
            std::string out(n, '\0');
            size_t got = 0;
            while (got < n) {
                int r = receiveWithTimeout(fd, out.data() + got, static_cast<int>(n - got), 3000);
                if (r == 0)
                    throw TimeoutException(ETIMEDOUT);
                got += static_cast<size_t>(r);
            }
            return out;
        };
        *header = readExactly(8);
        const unsigned char* h = reinterpret_cast<const unsigned char*>(header->data());
        size_t length = size_t(h[1]) << 24 | size_t(h[2]) << 16 | size_t(h[3]) << 8 | h[4];
        std::string packet = *header + readExactly(length);
        Array<char> out;
        codec.decode(packet.data(), static_cast<int>(packet.size()), &out);
        return toString(out);
    }

    void handshake(int fd) {
        Options options = this->options();
        auto joined = std::make_unique<Joined>();
        joined->codec = std::make_unique<XPacketZipAes>();
        XPacketZipAes& codec = *joined->codec;
        joined->socket = fd;
        codec.setSocket(fd);
        codec.setTimeout(3000);
        codec.zipAes().setAesEnabled(false);
        try {
            joined->opening = codec.readByte();
            Array<char> first;
            codec.read(&first);
            joined->first = toString(first);
            joined->firstXml.parse(xmlText(joined->first).c_str());
            if (options.silent) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_silent.push_back(fd);
                joined->socket = -1;
                joined->refused = true;
                m_joined.push_back(std::move(joined));
                return;
            }
            if (options.firstRefusal) {
                sendXml(codec, "<xml status=\"0\" reason_code=\"" + std::to_string(options.firstRefusal) +
                                   "\" reason=\"" + options.reason + "\"/>");
                joined->refused = true;
            } else {
                std::string random(static_cast<size_t>(options.randomKeyLength), '\0');
                for (char& c : random)
                    c = static_cast<char>(m_random());
                joined->randomKey = base64(random);
                sendXml(codec, "<xml status=\"1\" random_key=\"" + joined->randomKey + "\"/>");
                std::string temporary = deriveKey(random, hexName(options.password));
                if (options.randomKeyLength == 0 || (options.randomKeyLength > 16 && options.randomKeyLength != 32)) {
                    joined->refused = true; // the client must give up; nothing more to read
                } else {
                    codec.zipAes().setKey(temporary.data(), static_cast<int>(temporary.size()));
                    codec.zipAes().setAesEnabled(true);
                    joined->second = readRaw(codec, fd, &joined->secondHeader);
                    joined->secondXml.parse(xmlText(joined->second).c_str());
                    joined->channel = static_cast<int>(joined->secondXml.child("channel_type").text.toInt64());
                    if (options.secondRefusal) {
                        sendXml(codec, "<xml status=\"0\" reason_code=\"" + std::to_string(options.secondRefusal) +
                                           "\" reason=\"" + options.reason + "\"/>");
                        joined->refused = true;
                    } else {
                        size_t keyLength = options.encryptionKeyLength < 0
                                               ? temporary.size()
                                               : static_cast<size_t>(options.encryptionKeyLength);
                        std::string key(keyLength, '\0');
                        for (char& c : key)
                            c = static_cast<char>(m_random());
                        sendXml(codec, "<xml status=\"1\" session_encryption_key=\"" + base64(key) +
                                           "\"><params party_id=\"" + std::to_string(options.partyId) + "\"/></xml>");
                        joined->encryptionKey = key;
                        if (key.size() == 16 || key.size() == 32) {
                            codec.zipAes().setKey(key.data(), static_cast<int>(key.size()));
                            codec.zipAes().setMode(XPacketFilterZipAes::ModeZlibDefault);
                        } else {
                            joined->refused = true;
                        }
                    }
                }
            }
        } catch (const Exception&) {
            joined->refused = true;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_joined.push_back(std::move(joined));
    }

    void loop() {
        while (!m_stop) {
            int fd = acceptWithTimeout(m_listener.handle, nullptr, 20);
            if (fd < 0)
                continue;
            ++m_accepted;
            handshake(fd);
        }
    }

    Socket m_listener;
    mutable std::mutex m_mutex;
    Options m_options;
    std::vector<std::unique_ptr<Joined>> m_joined;
    std::vector<int> m_silent;
    std::mt19937 m_random{4242};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_accepted{0};
    std::thread m_thread;
};

} // namespace velmio::test
