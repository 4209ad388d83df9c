#pragma once
// ServerConnector: opens the two relay connections of a participant (the control channel and
// the screen channel) and joins each to the session with the relay's handshake:
//
//   client -> relay  one raw byte 0x23
//   client -> relay  packet, type 5: "session_key", "session_id", "reconnecting"
//                    (LZO when it saves bytes, no AES)
//   relay -> client  "status" 1 and "random_key" (base64); else "reason_code", "reason"
//   client -> relay  packet, type 1: "session_id", "reconnecting", "random_key" (echoed),
//                    "screen_name", "application_id", "invisible", "channel_type", "party_id",
//                    "proxy_type", "features" (AES with the temporary key, the type byte
//                    left plain)
//   relay -> client  "status" 1 with "params"/"party_id" and "session_encryption_key"
//                    (base64); else "reason_code", "reason"
//
// The temporary key is built from the challenge R and the session password P (as hex name)
// by deriveChallengeKey (ChallengeKey.h). It is made at run time and never stored. The session
// key that replaces it must have exactly its length.
//
// Refusals become JoinFailedException with the relay's code and reason; an answer whose keys
// have unusable lengths is refused the same way with code BadAnswerCode. Every wait (connect,
// sends, both answers of both channels) shares one deadline on the monotonic clock:
// establishmentSeconds after join() started; running out raises TimeoutException. With a
// SocketAborter set, another thread can break a join off at once; it then raises
// CancelConnectProcessException.
//
// Runs on the session driver thread only. Log lines start with "CONNECTOR: " and never carry
// a credential (the proxy's user name, password and domain show as "***", or "-" when
// empty) or a key.

#include "foundation/base/Array.h"
#include "foundation/base/Exception.h"
#include "foundation/base/PrefixedLog.h"
#include "foundation/net/Socket.h"
#include "foundation/proxy/ProxyClient.h"
#include "foundation/proxy/ProxyInfo.h"
#include "foundation/text/String.h"
#include "foundation/xml/XmlNode.h"
#include "session/driver/SessionExceptions.h"
#include "session/wire/XPacketZipAes.h"

#include <QString>

#include <cstdint>

namespace velmio {

class Log;
class SocketAborter;

class ServerConnector {
public:
    // The relay refused the join (or answered with keys that cannot be used).
    class JoinFailedException : public Exception {
    public:
        JoinFailedException(int code, const String& text) : code(code), text(text) {}
        int code;
        String text;
    };

    enum Channel : int { ControlChannel = 0, ScreenChannel = 1 };

    static constexpr uint8_t OpeningByte = 0x23;
    static constexpr uint8_t FirstMessageType = 5;
    static constexpr uint8_t SecondMessageType = 1;
    static constexpr int DefaultEstablishmentSeconds = 40;
    // Code of a refusal made here: the relay's answer carried an unusable key.
    static constexpr int BadAnswerCode = 0;
    // Longest reason text kept from a refusal.
    static constexpr int MaxReasonLength = 512;

    ServerConnector();
    ~ServerConnector(); // closes any socket not taken
    ServerConnector(const ServerConnector&) = delete;
    ServerConnector& operator=(const ServerConnector&) = delete;

    // What the driver gives before a join.
    void setLog(Log* sink) { log.setSink(sink); }
    void setPartyId(int id) { m_partyId = id; }
    void setSession(const QString& sessionKey, const QString& sessionPassword, const QString& screenName);
    void setInvisible(bool invisible) { m_invisible = invisible; }
    void setApplicationId(const String& id) { m_applicationId = id; }
    void setEstablishmentSeconds(int seconds) { m_establishmentSeconds = seconds; }
    void setConnection(const ProxyInfo& configuration);
    // The local HTTP tunnel's address (the web service's "tcp_http_url").
    void setTunnelUrl(const String& url) { m_proxyClient.tunnelUrl = url; }
    // Not owned; null: a join cannot be aborted from outside.
    void setAborter(SocketAborter* aborter) { m_aborter = aborter; }

    // Connects and joins the channels: both without reconnecting; with reconnecting only
    // those asked for. Returns true (failures raise JoinFailedException, TimeoutException,
    // CancelConnectProcessException, the ProxyClient exceptions or Exception). On failure a
    // channel that did join keeps its socket here until closeChannels().
    bool join(const char* host, int port, int sessionId, bool reconnecting, bool connectControl, bool connectScreen);
    // One channel: connect (with the fall-backs between proxy types) and join.
    void connectToServer(int channel);
    // The handshake on the channel's connected socket.
    void joinChannel(int channel);
    void closeChannels();

    // After a successful join: the channel's socket (the caller owns it from now on; the
    // connector forgets it) and key (16 or 32 bytes).
    int takeSocket(int channel);
    const Array<char>& key(int channel) const { return channel == ControlChannel ? m_controlKey : m_screenKey; }
    int partyId() const { return m_partyId; }
    // The type in use: a fall-back from direct to the tunnel stays for later joins.
    int proxyType() const { return m_proxyType; }
    int failureCode() const { return m_failureCode; }
    const String& failureText() const { return m_failureText; }

private:
    class SocketWatch : public ProxyClient::EventListener {
    public:
        explicit SocketWatch(ServerConnector& owner) : m_owner(owner) {}
        void beforeProxyConnect() override { m_owner.watchSocket(); }
        void afterProxyConnect() override { m_owner.watchSocket(); }
        void beforeDestinationRequest() override { m_owner.watchSocket(); }
        void afterDestinationRequest() override { m_owner.watchSocket(); }

    private:
        ServerConnector& m_owner;
    };

    Socket& socketOf(int channel) { return channel == ControlChannel ? m_controlSocket : m_screenSocket; }
    Array<char>& keyOf(int channel) { return channel == ControlChannel ? m_controlKey : m_screenKey; }
    int remainingMs() const;
    void watchSocket();
    bool aborted() const;
    void writeMessage(uint8_t type, const XmlNode& xml);
    void readReply(XmlNode& reply);
    [[noreturn]] void refuse(int code, const String& text);
    void checkStatus(const XmlNode& reply);

    int m_partyId = 0;
    QString m_sessionKey;
    QString m_sessionPassword;
    QString m_screenName;
    bool m_invisible = false;
    String m_applicationId;
    Array<char> m_controlKey;
    Array<char> m_screenKey;
    String m_host;
    int m_port = 0;
    int m_sessionId = 0;
    bool m_reconnecting = false;
    int m_establishmentSeconds = DefaultEstablishmentSeconds;
    int64_t m_deadline = 0; // currentTimeMillis()
    int m_proxyType = ProxyClient::kDirect;
    String m_proxyHost;
    int m_proxyPort = 0;
    String m_proxyUser;
    String m_proxyPassword;
    String m_proxyDomain;
    ProxyClient m_proxyClient;
    Socket m_controlSocket;
    Socket m_screenSocket;
    Socket* m_connecting = nullptr; // the socket of the connect in progress
    XPacketZipAes m_codec;
    Array<char> m_message;
    PrefixedLog log{"CONNECTOR: "};
    int m_failureCode = 0;
    String m_failureText;
    SocketAborter* m_aborter = nullptr;
    SocketWatch m_watch{*this};
};

} // namespace velmio
