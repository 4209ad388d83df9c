#pragma once
// RequestWorkerHost: what the web-request worker (CommThread) asks of the program and where
// its answers go: the account, the web database's addresses, the working connection
// configurations and the saved proxy settings, the proxy-credential question, the busy
// popup, the finished requests (posted to the controller's queue); on the GUI thread the
// answers about profiles, downloads, sign-up and updates, and the connection-failure
// question. The account's data arriving starts the branding downloads and the join that
// came with the program's file name.
//
// Threads: the ICommThreadHost side runs on the worker thread (what it reads is the
// account's copies under their lock, the configuration's own lock, the working list's);
// the ICommResultHandler side and onAccountDataLoaded on the GUI thread. Nothing throws.

#include "session/worker/CommThread.h"
#include "session/worker/ICommResultHandler.h"

namespace velmio {

class AccountState;
class AutoUpdate;
class ConfigurationManager;
class ControllerOutlets;
class CredentialExchange;
class DownloadManager;
class FileNameJoin;
class IControllerLoop;
struct HandlerFamilies;
class WorkingConnectionList;

class RequestWorkerHost : public ICommThreadHost, public ICommResultHandler {
public:
    // The longest welcome time an address may set.
    static constexpr int MaxWelcomeSeconds = 24 * 3600;

    struct Collaborators {
        IControllerLoop& loop;
        ConfigurationManager& config;
        WorkingConnectionList& connections;
        AccountState& account;
        CredentialExchange& credentials;
        DownloadManager& downloads;
        AutoUpdate& autoUpdate;
        FileNameJoin& fileNameJoin;
        // The profile answers and the session lifecycle live in the controller's handler
        // families, which are built after this host (they need it): only the whole is bound
        // here, its members are reached once answers arrive.
        HandlerFamilies& families;
    };

    RequestWorkerHost(ControllerOutlets& out, Collaborators collaborators) : m_out(out), m_c(collaborators) {}

    // The account's data arrived (the profile list): the branding downloads start, and a
    // join that came with the program's file name starts now, once.
    void onAccountDataLoaded();
    // The account's branding addresses: the welcome time a welcome address may carry after
    // "?...:" is stored (at most MaxWelcomeSeconds), and the downloads start.
    void onAccountDataLoaded(const QString& waitingLounge, const QString& welcomeScreen, const QString& companyLogo);

    // --- ICommThreadHost (worker thread) ---
    Account account() override;
    QString webDbAddress() override;
    QString webDbMirrorAddress() override;
    std::vector<ProxyInfo> workingConnections() override;
    // A configuration that worked goes first in the working list (saved) and into the
    // saved proxy settings (its credentials only when the account's data is kept). Any thread.
    void saveWorkingConnection(const ProxyInfo& configuration) override;
    bool proxySettingsChanged() override;
    ProxyInfo takeSavedProxySettings() override;
    bool isQuitting() override;
    void requestProxyCredentials(const char* host, int port, int type, char* user, int userSize, char* password,
                                 int passwordSize, char* domain, int domainSize) override;
    void showBusy(const QString& text) override;
    void postRequestDone(std::unique_ptr<CommThreadRequest> request, int result) override;

    // --- ICommResultHandler (GUI thread) ---
    void onReservationsReply(int type, const XmlNode& answer, int64_t tag) override;
    void onReservationsFailed(int type, const XmlNode& answer, int64_t tag, int result) override;
    void onProfilesReply(int type, const XmlNode& answer, int profileId) override;
    void onProfilesRequestFailed(int type, const XmlNode& answer, int result) override;
    void onDownloadFinished(int64_t tag, const char* data, int length) override;
    void onRegistrationReply(const XmlNode& answer) override;
    void onRegistrationFailed(int result) override;
    void onVersionInfo(const XmlNode& answer) override;
    void onUpdateCheckFailed(int result) override;
    bool askConnectionFailure(std::function<void(bool retry)> done) override;

private:
    ControllerOutlets& m_out;
    Collaborators m_c;
};

} // namespace velmio
