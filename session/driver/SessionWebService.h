#pragma once
// SessionWebService: the session driver's side of the session web service. It asks the
// service which relay server carries a session (CREATE_SESSION for a presenter, JOIN_SESSION
// for a viewer, GET_ANOTHER_SERVER for a presenter's later attempts), walks the server
// addresses and connection configurations until one answers, handles the proxy credential
// prompts, and clears an abandoned session (CLEAR_SESSION).
//
// Everything runs on the session driver thread. The callbacks named below are the slots of
// SessionCommunicator::CallbackListener: 8 onTestingConnection, 9
// onTestingConnectionCompleted, 10 onTestingConnectionFailed, 11 onServerError, 12-14 the
// proxy prompts, 16 onSessionReserved. Every exchange can be broken off at once from another
// thread through the SocketAborter given to the constructor.
//
// Log lines never carry a password: proxy passwords appear as "***" ("-" when empty), the
// session password and the account's password hash not at all.

#include "foundation/base/Array.h"
#include "foundation/base/PrefixedLog.h"
#include "foundation/proxy/ProxyInfo.h"
#include "foundation/text/String.h"
#include "foundation/xml/XmlNode.h"
#include "session/driver/SessionCommunicator.h"
#include "session/driver/SessionExceptions.h"

#include <QString>

#include <functional>
#include <memory>

namespace velmio {

class IConnectionConfigurations;
class Log;
class SocketAborter;

// What the answers said. A field is replaced only when an answer carries it, so values
// of an earlier answer stay.
struct SessionServerInfo {
    int sessionId = 0;
    QString sessionKey;
    int maxSessionTime = 0;
    int maxSessionIdleTime = 0;
    int maxReconnectSeconds = 120;
    int establishmentSeconds = 40;
    String host;
    int port = 0;
    String tunnelUrl;
    bool passwordProtected = false;
};

class SessionWebService {
public:
    // What one lookup asks for.
    struct Request {
        bool create = false; // true: CREATE_SESSION (presenter); false: JOIN_SESSION (viewer)
        String applicationId;
        QString userName;     // create: the account
        QString passwordHash; // create: the account's password hash (the key text)
        QString sessionKey;
        QString sessionPassword;
        QString screenName;
        QString group;
        bool strictKey = false;
        bool showParticipants = true;
        int screenWidth = 0;
        int screenHeight = 0;
    };

    using ServerInfo = SessionServerInfo;

    // Bounds applied to the times the service sends.
    static constexpr int MaxEstablishmentSeconds = 600;
    static constexpr int MaxReconnectSeconds = 24 * 3600;

    using ListenerSource = std::function<SessionCommunicator::CallbackListener&()>;
    using CancelCheck = std::function<bool()>;

    // listener: gives the listener to call (on this thread); cancelled: true when the
    // connection process is to end (a cancel or a stop). aborter is not owned.
    SessionWebService(ListenerSource listener, CancelCheck cancelled, SocketAborter* aborter);
    ~SessionWebService();
    SessionWebService(const SessionWebService&) = delete;
    SessionWebService& operator=(const SessionWebService&) = delete;

    // Configuration, on the driver thread or before it starts.
    void addServerUrl(const char* url);
    void setProxyInfo(const char* host, int port, int type, const char* user, const char* password, const char* domain);
    // Not owned; null: what proxy discovery finds (DiscoveredConnectionConfigurations).
    void setConfigurations(IConnectionConfigurations* configurations);
    void setLog(Log* sink) { log.setSink(sink); }
    void setTimeoutSeconds(int seconds) { m_timeoutSeconds = seconds; }
    int timeoutSeconds() const { return m_timeoutSeconds; }

    // A new connection process (a create or a join): back to the configuration the
    // controller gave, credentials asked before are forgotten, discovery starts over.
    void startConnectionProcess();

    // Asks for the relay server (attempt 0: CREATE_SESSION or JOIN_SESSION; later attempts of
    // a create: GET_ANOTHER_SERVER with "retry_number" = attempt) and stores the answer in
    // info. Throws CancelConnectProcessException (cancelled, no address, no server, refused
    // credentials, bad server information), CancelJoinException (session reserved, after
    // callback 16), DistributedServersException (the service's error, after callback 11),
    // UnknownHostException or HttpClient::BadResponseException when no address is left.
    void prepareServerAddress(int attempt, const Request& request, ServerInfo& info);
    // CLEAR_SESSION for sessionId over the current configuration and address; the answer is
    // not read. Never throws.
    void clearCreatedSession(const Request& request, int sessionId);
    // Moves on to the next connection configuration, or to the next address when all were
    // tried. Throws CancelConnectProcessException after callback 10 when no address is left.
    void testWebConnection();

    // The state of the walk, for the driver and tests.
    const String& serverUrl() const { return m_serverUrl; }
    int serverIndex() const { return m_serverIndex; }
    const ProxyInfo& currentProxy() const { return m_proxy; }
    int configurationAttempts() const { return m_attempts; }

    // The request document of a lookup, as it is sent (for tests and for the request worker).
    static void buildRequest(int attempt, const Request& request, const ServerInfo& info, XmlNode& out);

private:
    void logTrying();
    void checkCancel();
    // Moves to the next server address; false when none is left.
    bool nextServerUrl();
    // Fills the current configuration from the listener's prompt; false: the user gave none.
    bool askCredentials(bool ntlm);
    String authenticationText() const;
    void storeReply(const XmlNode& reply, bool create, ServerInfo& info);

    ListenerSource m_listener;
    CancelCheck m_cancelled;
    SocketAborter* m_aborter;
    PrefixedLog log;
    Array<String> m_serverUrls;
    int m_serverIndex = 0;
    String m_serverUrl;
    ProxyInfo m_proxy;      // in use
    ProxyInfo m_givenProxy; // as the controller gave it
    enum AskedScheme { AskedNone, AskedBasic, AskedNtlm };
    AskedScheme m_askedScheme = AskedNone; // what the proxy asked for during this process
    int m_attempts = 0;
    int m_timeoutSeconds = 30;
    IConnectionConfigurations* m_configurations = nullptr;
    std::unique_ptr<IConnectionConfigurations> m_defaultConfigurations;
};

} // namespace velmio
