#include "session/driver/ServerConnector.h"

#include "foundation/base/Clock.h"
#include "foundation/base/Log.h"
#include "foundation/base/SecureWipe.h"
#include "foundation/crypto/Base64.h"
#include "foundation/text/TextHelpers.h"
#include "session/driver/ChallengeKey.h"
#include "session/driver/SessionExceptions.h"
#include "session/driver/SocketAborter.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace velmio {

namespace {

const char* channelName(int channel) { return channel == ServerConnector::ControlChannel ? "CONTROL" : "SCREEN"; }

int positiveNumber(const String& text) {
    int64_t value = text.toInt64();
    return value > 0 && value <= INT_MAX ? static_cast<int>(value) : 0;
}

} // namespace

ServerConnector::ServerConnector() { m_proxyClient.listener = &m_watch; }

ServerConnector::~ServerConnector() {
    m_proxyClient.listener = &ProxyClient::NullEventListener::instance();
    closeChannels();
    wipeSecret(m_controlKey);
    wipeSecret(m_screenKey);
}

void ServerConnector::setSession(const QString& sessionKey, const QString& sessionPassword, const QString& screenName) {
    m_sessionKey = sessionKey;
    m_sessionPassword = sessionPassword;
    m_screenName = screenName;
}

void ServerConnector::setConnection(const ProxyInfo& configuration) {
    m_proxyType = configuration.type;
    m_proxyHost = configuration.host;
    m_proxyPort = configuration.port;
    m_proxyUser = configuration.user;
    m_proxyPassword = configuration.password;
    m_proxyDomain = configuration.domain;
}

int ServerConnector::remainingMs() const {
    int64_t left = m_deadline - currentTimeMillis();
    if (left <= 0)
        return 0;
    return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

bool ServerConnector::aborted() const { return m_aborter && m_aborter->isAborted(); }

void ServerConnector::watchSocket() {
    if (m_aborter && m_connecting && !m_aborter->watch(m_connecting->handle))
        throw CancelConnectProcessException();
}

void ServerConnector::closeChannels() {
    m_controlSocket.close();
    m_screenSocket.close();
    m_codec.setSocket(kNoSocket);
}

int ServerConnector::takeSocket(int channel) {
    Socket& socket = socketOf(channel);
    int handle = socket.handle;
    socket.handle = kNoSocket;
    return handle;
}

bool ServerConnector::join(const char* host, int port, int sessionId, bool reconnecting, bool connectControl,
                           bool connectScreen) {
    m_host = host;
    m_port = port;
    m_sessionId = sessionId;
    m_reconnecting = reconnecting;
    m_deadline = currentTimeMillis() + static_cast<int64_t>(m_establishmentSeconds) * 1000;
    m_failureCode = 0;
    m_failureText = String();
    try {
        if (!reconnecting || connectControl)
            connectToServer(ControlChannel);
        if (!reconnecting || connectScreen)
            connectToServer(ScreenChannel);
    } catch (...) {
        if (m_aborter)
            m_aborter->release();
        throw;
    }
    if (m_aborter)
        m_aborter->release();
    return true;
}

void ServerConnector::connectToServer(int channel) {
    const char* name = channelName(channel);
    Socket& socket = socketOf(channel);
    bool httpsForWeb = false;
    int type = m_proxyType;
    if (type == ProxyClient::kTunnel && !m_proxyHost.isEmpty() && m_proxyPort != 0) {
        log("ServerConnector::connectToServer(): Requested to use Web Proxy (HTTP). We will try it as a HTTPS "
            "proxy first.");
        type = ProxyClient::kHttpConnect;
        httpsForWeb = true;
    }
    for (;;) {
        log("Try connect %s to: %s:%d via %s:%d %d [%s:%s/%s]", name, m_host.c_str(), m_port, m_proxyHost.c_str(),
            m_proxyPort, type, maskedSecret(m_proxyUser), maskedSecret(m_proxyPassword), maskedSecret(m_proxyDomain));
        m_proxyClient.user = m_proxyUser;
        m_proxyClient.password = m_proxyPassword;
        m_proxyClient.domain = m_proxyDomain;
        try {
            if (aborted())
                throw CancelConnectProcessException();
            socket.close();
            socket.create();
            m_connecting = &socket;
            watchSocket();
            socket.timeoutMs = remainingMs();
            m_proxyClient.timeoutMs = remainingMs();
            m_proxyClient.connect(&socket, m_host.c_str(), m_port, m_proxyHost.c_str(), m_proxyPort, type);
            watchSocket();
            log("ServerConnector::connectToServer(): %s CONNECTED", name);
            joinChannel(channel);
            m_connecting = nullptr;
            return;
        } catch (const CancelConnectProcessException&) {
            m_connecting = nullptr;
            socket.close();
            log("ServerConnector::connectToServer(): NOT CONNECTED: cancelled");
            throw;
        } catch (const JoinFailedException&) {
            m_connecting = nullptr;
            throw;
        } catch (const ProxyClient::ProxyException&) {
            m_connecting = nullptr;
            if (aborted()) {
                socket.close();
                throw CancelConnectProcessException();
            }
            log("ServerConnector::connectToServer(): NOT CONNECTED: ProxyException");
            if (!httpsForWeb) {
                socket.close();
                throw;
            }
        } catch (const ProxyClient::HostException&) {
            m_connecting = nullptr;
            if (aborted()) {
                socket.close();
                throw CancelConnectProcessException();
            }
            log("ServerConnector::connectToServer(): NOT CONNECTED: HostException");
            if (!httpsForWeb) {
                socket.close();
                throw;
            }
        } catch (const TimeoutException&) {
            m_connecting = nullptr;
            socket.close();
            if (aborted())
                throw CancelConnectProcessException();
            log("ServerConnector::connectToServer(): NOT CONNECTED: TimeoutException");
            throw TimeoutException(ETIMEDOUT);
        } catch (const Exception&) {
            m_connecting = nullptr;
            if (aborted()) {
                socket.close();
                throw CancelConnectProcessException();
            }
            log("ServerConnector::connectToServer(): NOT CONNECTED: Exception");
            if (!httpsForWeb) {
                if (type != ProxyClient::kDirect) {
                    socket.close();
                    throw Exception();
                }
                log("ServerConnector::connectToServer(): Original proxy type was NONE.prepareServeAddress() "
                    "succeeded but connectToServer() failed.");
                m_proxyType = ProxyClient::kTunnel;
                m_proxyHost = String();
                m_proxyPort = 0;
                type = ProxyClient::kTunnel;
                continue;
            }
        }
        // HTTPS was tried in place of the web proxy and failed: once more as a web proxy.
        log("ServerConnector::connectToServer(): Original proxy type was Web, we tryed HTTPS and failed. Switch "
            "back to Web Proxy and try again.");
        httpsForWeb = false;
        type = ProxyClient::kTunnel;
    }
}

void ServerConnector::writeMessage(uint8_t type, const XmlNode& xml) {
    String text;
    xml.toCompactString(text, true);
    m_message.setCount(0);
    m_message.add(static_cast<char>(type));
    m_message.append(text.c_str(), text.length());
    m_message.add('\0');
    Array<char> packet;
    m_codec.encode(m_message.data, m_message.count, &packet);
    int sent = sendWithTimeout(m_codec.socket(), packet.data, packet.count, remainingMs());
    if (sent < packet.count)
        throw TimeoutException(ETIMEDOUT);
}

void ServerConnector::readReply(XmlNode& reply) {
    Array<char> message;
    m_codec.setTimeout(remainingMs());
    m_codec.read(&message);
    // XML text up to its terminating 0; anything before the first '<' (a type byte) is skipped.
    int start = 0;
    while (start < message.count && message.data[start] != '<' && message.data[start] != 0)
        ++start;
    int end = start;
    while (end < message.count && message.data[end] != 0)
        ++end;
    String text(message.data ? message.data + start : "", end - start);
    reply.clear();
    reply.parse(text.c_str());
}

void ServerConnector::refuse(int code, const String& text) {
    closeChannels();
    m_failureCode = code;
    m_failureText = text.length() > MaxReasonLength ? text.substring(0, MaxReasonLength) : text;
    throw JoinFailedException(m_failureCode, m_failureText);
}

void ServerConnector::checkStatus(const XmlNode& reply) {
    String status = reply.child("status").text;
    status.trim();
    if (status == "1")
        return;
    String code = reply.child("reason_code").text;
    code.trim();
    int64_t value = code.toInt64();
    refuse(value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0, reply.child("reason").text);
}

void ServerConnector::joinChannel(int channel) {
    Socket& socket = socketOf(channel);
    Array<char>& key = keyOf(channel);

    const char opening = static_cast<char>(OpeningByte);
    if (sendWithTimeout(socket.handle, &opening, 1, remainingMs()) != 1)
        throw TimeoutException(ETIMEDOUT);
    m_codec.setSocket(socket.handle);
    m_codec.setPlainPrefix(0);
    m_codec.zipAes().setAesEnabled(false);
    m_codec.zipAes().setMode(XPacketFilterZipAes::ModeLzo);

    XmlNode first;
    first.addChild("session_key", toLocalString(m_sessionKey).c_str());
    first.addChild("session_id", intToString(m_sessionId).c_str());
    first.addChild("reconnecting", boolToString(m_reconnecting).c_str());
    writeMessage(FirstMessageType, first);

    XmlNode reply;
    readReply(reply);
    checkStatus(reply);

    String randomText = reply.child("random_key").text;
    randomText.trim();
    Array<char> random;
    base64Decode(randomText.c_str(), random);
    if (!deriveChallengeKey(random.data, random.count, qStringToHex(m_sessionPassword), key)) {
        log("ServerConnector::joinChannel(): %s: challenge of %d bytes refused", channelName(channel), random.count);
        refuse(BadAnswerCode, String("Invalid random key"));
    }
    m_codec.setPlainPrefix(1);
    m_codec.zipAes().setAesEnabled(true);
    m_codec.zipAes().setKey(key.data, key.count);

    XmlNode second;
    second.addChild("session_id", intToString(m_sessionId).c_str());
    second.addChild("reconnecting", boolToString(m_reconnecting).c_str());
    second.addChild("random_key", randomText.c_str());
    second.addChild("screen_name", qStringToHex(m_screenName).c_str());
    second.addChild("application_id", m_applicationId.c_str());
    second.addChild("invisible", boolToString(m_invisible).c_str());
    second.addChild("channel_type", channel == ControlChannel ? "0" : "1");
    second.addChild("party_id", intToString(m_partyId).c_str());
    second.addChild("proxy_type", intToString(m_proxyType).c_str());
    XmlNode& features = second.addChild("features");
    for (const char* right : {"can_presenter", "can_organizer", "can_remote_control", "can_file_transfer", "can_chat",
                              "can_multi_user_whiteboard", "can_url_push"})
        features.addChild(right, "yes");
    m_codec.zipAes().setMode(XPacketFilterZipAes::ModeZlibStored);
    writeMessage(SecondMessageType, second);
    m_codec.zipAes().setMode(XPacketFilterZipAes::ModeLzo);

    readReply(reply);
    checkStatus(reply);
    // The channel's AES key from here on: a secret, never the public session key (the Session
    // ID sent as "session_key" above).
    String encryptionKeyText = reply.child("session_encryption_key").text;
    if (encryptionKeyText.isEmpty())
        encryptionKeyText = reply.child("params").child("session_encryption_key").text;
    encryptionKeyText.trim();
    Array<char> encryptionKey;
    base64Decode(encryptionKeyText.c_str(), encryptionKey);
    if (encryptionKey.count != key.count) {
        log("ServerConnector::joinChannel(): %s: encryption key of %d bytes refused, %d expected", channelName(channel),
            encryptionKey.count, key.count);
        wipeSecret(encryptionKey);
        refuse(BadAnswerCode, String("Invalid session encryption key"));
    }
    std::memcpy(key.data, encryptionKey.data, static_cast<size_t>(key.count));
    wipeSecret(encryptionKey);
    m_partyId = positiveNumber(reply.child("params").child("party_id").text);
    m_codec.setPlainPrefix(0);
    m_codec.zipAes().setKey(key.data, key.count);
    m_codec.setSocket(kNoSocket);
}

} // namespace velmio
