#pragma once
// CommThread: the one worker through which the program talks to its account web database
// and fetches plain HTTP resources outside a session (profiles, reservations, sign-up, the
// update information, branding images).
//
// Callers queue a request and return at once (the builders take the queue's lock only). The
// worker performs the requests one at a time in queue order: it tries the working
// connection configurations first, then the saved proxy settings, and when neither is known
// it runs the connection test over what proxy discovery finds (no WPAD, no PAC script). It
// asks for proxy credentials through the host when a proxy wants them and hands every
// result back through ICommThreadHost::postRequestDone; the GUI thread then calls
// onRequestDone, which passes the answer to the ICommResultHandler.
//
// Result codes: 0 answer, 1 unreachable (the queue is suspended until the user answered
// the connection-failure question), 2 bad response, 3 other failure, 4 proxy credentials
// refused, -1 no working configuration found.
//
// Threads: builders, clearRequests and addRequestCopy from any thread; onRequestDone on the
// GUI thread; everything else on the worker. Every network exchange has a deadline
// (timeoutSeconds) and stop() breaks an exchange in progress off at once. Log lines never
// carry a password, a key or the sign-up address (it holds the password).

#include "foundation/base/Thread.h"
#include "foundation/proxy/InternetSettings.h"
#include "foundation/proxy/ProxyInfo.h"
#include "foundation/proxy/TestConnection.h"
#include "session/driver/SecureWebClient.h"
#include "session/driver/SocketAborter.h"
#include "session/worker/CommThreadRequest.h"
#include "session/worker/ICommResultHandler.h"
#include "session/worker/ICommThreadHost.h"
#include "session/worker/RegistrationData.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

namespace velmio {

class Log;

class CommThread : public Thread {
public:
    using Request = CommThreadRequest;

    enum RequestType : int {
        ReservationsList = 0,
        ReservationCreate = 1,
        ReservationUpdate = 2,
        ReservationDelete = 3,
        ProfilesLoad = 10,
        ProfileSave = 11,
        ProfileDelete = 12,
        Download = 20,
        AccountRegistration = 30,
        UpdateCheck = 40,
    };
    enum Result : int {
        NoConfiguration = -1,
        Answered = 0,
        Unreachable = 1,
        BadResponse = 2,
        OtherFailure = 3,
        CredentialsRefused = 4,
    };

    static constexpr int CredentialBufferSize = 512;
    static constexpr int DefaultTimeoutSeconds = 30;
    // Largest answer kept: an XML answer, and a download.
    static constexpr int MaxAnswerBytes = 4 * 1024 * 1024;
    static constexpr int MaxDownloadBytes = 32 * 1024 * 1024;

    // host must outlive the thread; it is not owned.
    explicit CommThread(ICommThreadHost& host);
    // Stops and joins the thread; queued requests are deleted.
    ~CommThread() override;

    // Set-up, before start().
    void setLog(Log* log) { m_log = log; } // not owned; null: silent
    void setTimeoutSeconds(int seconds);
    // Where proxy discovery reads the user's proxies (tests pass their own).
    void setDiscoveryEnvironment(InternetSettings::Environment environment);
    // The sign-up endpoint (".../gateway/").
    void setGatewayAddress(const QString& address);

    // --- Builders: any thread; each appends one request at the end of the queue. ---
    void requestReservationsList();
    void requestProfilesLoad();
    // profile: the profile's own XML children (name, standard, options); id 0 for a profile
    // not yet on the server.
    void requestProfileSave(int profileId, const XmlNode& profile);
    void requestProfileDelete(int profileId);
    void requestDownload(const QString& url, int64_t tag);
    void requestAccountRegistration(const RegistrationData& form);
    // Any request built by its caller (the update check).
    void addRequest(std::unique_ptr<Request> request);
    void addRequestCopy(const Request& request);
    // Deletes every queued request.
    void clearRequests();
    int queuedRequests() const;
    bool isSuspended() const { return m_suspended.load(); }

    // The sign-up address for a form: the gateway address with the query, each value
    // percent-encoded as UTF-8.
    QString registrationUrl(const RegistrationData& form) const;

    // GUI thread: hands a finished request to the handler and deletes it. A result of 1
    // asks the user (through the handler) whether to try again; the queue stays suspended
    // until the answer, which queues the request once more or empties the queue.
    void onRequestDone(std::unique_ptr<Request> request, int result, ICommResultHandler& handler);

protected:
    void run() override;
    bool isAutoDelete() override { return false; }
    void onStopRequested() override;

    // Performs one request over one configuration (the retry count chooses the mirror
    // address for XML commands) and stores the answer in request.response. Throws what the
    // network raises. Virtual so that tests can script the outcomes.
    virtual void performRequest(Request& request, const ProxyInfo& configuration, int retryCount);

    // Worker thread: runs one request to its end (tests call it directly).
    void executeRequest(std::unique_ptr<Request> request);

private:
    enum class Outcome { Done, Abandoned };

    std::unique_ptr<Request> takeFirst();
    // The connection test; code gets the result; current the configuration that worked.
    Outcome executeWithConnectionTest(Request& request, int& code, ProxyInfo& current);
    bool askProxyCredentials(ProxyInfo& configuration, bool withDomain);
    void normalizeConfiguration(ProxyInfo& configuration);
    void finish(std::unique_ptr<Request> request, int result);
    bool mustEnd() const;
    void addXmlCommand(int type, const XmlNode& command, int64_t tag = 0);
    void log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    ICommThreadHost& m_host;
    mutable std::mutex m_queueLock;
    std::deque<std::unique_ptr<Request>> m_queue;
    std::atomic<bool> m_suspended{false};
    SecureWebClient m_web;      // XML commands
    SecureWebClient m_download; // URL requests (its HTTP client fetches plain GETs)
    SocketAborter m_aborter;
    TestConnection m_test;
    QString m_gateway;
    Log* m_log = nullptr;
};

} // namespace velmio
