#include "app/core/controller/RequestWorkerHost.h"

#include "app/core/controller/CredentialExchange.h"
#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/events/IControllerLoop.h"
#include "app/core/handlers/HandlerFamilies.h"
#include "app/core/session/FileNameJoin.h"
#include "app/core/settings/AccountState.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"
#include "app/core/ui/ControllerOutlets.h"
#include "app/core/update/AutoUpdate.h"
#include "app/core/update/DownloadManager.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/text/TextHelpers.h"
#include "foundation/xml/XmlNode.h"
#include "session/driver/WorkingConnectionList.h"

namespace velmio {

// --- ICommThreadHost ---

ICommThreadHost::Account RequestWorkerHost::account() {
    const InstallationSettings& installation = m_c.config.installation();
    const AccountState::Credentials own = m_c.account.credentials();
    Account account;
    account.userName = own.userName;
    account.passwordHash = own.passwordHash;
    account.isDefault = m_c.account.isDefault(installation);
    account.defaultUserName = installation.defaultAccountUser;
    account.defaultPasswordHash = AccountState::passwordHashOf(installation.defaultAccountPassword);
    return account;
}

QString RequestWorkerHost::webDbAddress() { return m_c.config.webDbAddress(); }

QString RequestWorkerHost::webDbMirrorAddress() { return m_c.config.webDbMirrorAddress(); }

std::vector<ProxyInfo> RequestWorkerHost::workingConnections() {
    std::vector<ProxyInfo> entries;
    for (int i = 0;; ++i) {
        std::optional<ProxyInfo> entry = m_c.connections.at(i);
        if (!entry)
            break;
        entries.push_back(*entry);
    }
    return entries;
}

void RequestWorkerHost::saveWorkingConnection(const ProxyInfo& configuration) {
    std::optional<ProxyInfo> first = m_c.connections.at(0);
    if (first && first->equals(&configuration))
        return;
    m_c.connections.addToFront(&configuration);
    m_c.connections.save();
    ConfigurationManager& config = m_c.config;
    bool keep = config.saveAccountInfo();
    config.set(Settings::WEB_PROXY_TYPE, configuration.type);
    config.set(Settings::WEB_PROXY_HOST, QString::fromUtf8(configuration.host.c_str()));
    config.set(Settings::WEB_PROXY_PORT, QString::number(configuration.port));
    config.set(Settings::WEB_PROXY_USERNAME, keep ? QString::fromUtf8(configuration.user.c_str()) : QString());
    config.set(Settings::WEB_PROXY_PASSWORD, keep ? QString::fromUtf8(configuration.password.c_str()) : QString());
    config.set(Settings::WEB_PROXY_DOMAIN, keep ? QString::fromUtf8(configuration.domain.c_str()) : QString());
}

bool RequestWorkerHost::proxySettingsChanged() {
    return m_c.config.takeProxySettingsChanged(ConfigurationManager::ProxyReader::RequestWorker);
}

ProxyInfo RequestWorkerHost::takeSavedProxySettings() {
    ConfigurationManager& config = m_c.config;
    ProxyInfo info;
    info.type = config.get(Settings::WEB_PROXY_TYPE_FOR_REQUESTS);
    if (info.type == -1)
        return info;
    info.set(info.type, toLocalString(config.get(Settings::WEB_PROXY_HOST)).c_str(),
             config.get(Settings::WEB_PROXY_PORT).toInt(),
             toLocalString(config.take(Settings::WEB_PROXY_USERNAME)).c_str(),
             toLocalString(config.take(Settings::WEB_PROXY_PASSWORD)).c_str(),
             toLocalString(config.take(Settings::WEB_PROXY_DOMAIN)).c_str());
    return info;
}

bool RequestWorkerHost::isQuitting() { return m_c.loop.isQuitting(); }

void RequestWorkerHost::requestProxyCredentials(const char* host, int port, int type, char* user, int userSize,
                                                char* password, int passwordSize, char* domain, int domainSize) {
    m_c.credentials.request(host, port, type, user, userSize, password, passwordSize, domain, domainSize);
}

void RequestWorkerHost::showBusy(const QString& text) { m_out.ui().showBusy(text); }

void RequestWorkerHost::postRequestDone(std::unique_ptr<CommThreadRequest> request, int result) {
    auto event = std::make_unique<ControllerEvent>(EventType::WebRequestDone, 0, result);
    event->carry(std::move(request));
    m_c.loop.post(std::move(event));
}

// --- ICommResultHandler ---

void RequestWorkerHost::onReservationsReply(int, const XmlNode&, int64_t) {}

void RequestWorkerHost::onReservationsFailed(int, const XmlNode&, int64_t, int) {}

void RequestWorkerHost::onProfilesReply(int type, const XmlNode& answer, int profileId) {
    m_out.log("profiles answer (request %d, profile %d): err_code %s", type, profileId,
              answer.child("err_code").text.c_str());
    m_c.families.profileAnswers.onReply(type, answer, profileId);
}

void RequestWorkerHost::onProfilesRequestFailed(int type, const XmlNode&, int result) {
    m_out.log("profiles request %d failed: %d", type, result);
    m_out.ui().closeAllPanels();
}

void RequestWorkerHost::onAccountDataLoaded() {
    m_out.log("account data loaded");
    // The branding addresses kept in the settings.
    onAccountDataLoaded(m_c.config.get(Settings::URL_WAITING_LOUNGE), m_c.config.get(Settings::URL_WELCOME_SCREEN),
                        m_c.config.get(Settings::URL_COMPANY_LOGO));
    // The join that came with the program's file name runs once, not at every later
    // arrival of the account data.
    if (m_c.fileNameJoin.take())
        m_c.families.lifecycle.autoJoin();
}

void RequestWorkerHost::onAccountDataLoaded(const QString& waitingLounge, const QString& welcomeScreen,
                                            const QString& companyLogo) {
    // "...?...:N" on the welcome address: show the welcome image for N seconds.
    int query = welcomeScreen.indexOf(QLatin1Char('?'));
    if (query >= 0) {
        QString rest = welcomeScreen.mid(query + 1);
        int colon = rest.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            QByteArray digits = rest.mid(colon + 1).trimmed().toLatin1();
            if (std::optional<int64_t> seconds = parseDecimal(digits.constData(), static_cast<int>(digits.size()), 0,
                                                              MaxWelcomeSeconds))
                m_c.config.set(Settings::WELCOME_SCREEN_TIME_TO_SHOW, static_cast<int>(*seconds));
        }
    }
    DownloadManager& downloads = m_c.downloads;
    downloads.setWaitingLoungeUrl(waitingLounge);
    downloads.setWelcomeScreenUrl(welcomeScreen);
    downloads.setCompanyLogoUrl(companyLogo);
    downloads.start();
}

void RequestWorkerHost::onDownloadFinished(int64_t tag, const char* data, int length) {
    m_out.log("download %lld finished: %d bytes", static_cast<long long>(tag), length);
    if (tag >= DownloadManager::WaitingLounge && tag <= DownloadManager::CompanyLogo)
        m_c.downloads.onDownloadFinished(static_cast<int>(tag), data, length);
}

void RequestWorkerHost::onRegistrationReply(const XmlNode& answer) {
    m_out.log("sign-up answered");
    if (m_out.dialogHooks().registrationReply)
        m_out.dialogHooks().registrationReply(answer);
}

void RequestWorkerHost::onRegistrationFailed(int result) {
    m_out.log("sign-up failed: %d", result);
    if (m_out.dialogHooks().registrationFailed)
        m_out.dialogHooks().registrationFailed(result);
}

void RequestWorkerHost::onVersionInfo(const XmlNode& answer) {
    m_out.log("update information received");
    m_c.autoUpdate.onVersionInfo(answer);
}

void RequestWorkerHost::onUpdateCheckFailed(int result) {
    m_out.log("update check failed: %d", result);
    m_c.autoUpdate.onCheckFailed(result);
}

bool RequestWorkerHost::askConnectionFailure(std::function<void(bool)> done) {
    IPrompts* prompts = m_out.prompts();
    if (m_c.loop.isQuitting() || !prompts || !m_out.ui().isMainWindowVisible())
        return false;
    ConfigurationManager& config = m_c.config;
    IPrompts::ProxySettings current;
    current.host = config.get(Settings::WEB_PROXY_HOST);
    current.port = config.get(Settings::WEB_PROXY_PORT);
    current.type = config.get(Settings::WEB_PROXY_TYPE);
    prompts->askConnectionFailure(current, [this, done](bool accepted, IPrompts::ProxySettings settings) {
        if (accepted) {
            m_c.config.set(Settings::WEB_PROXY_HOST, settings.host);
            m_c.config.set(Settings::WEB_PROXY_PORT, settings.port);
            m_c.config.set(Settings::WEB_PROXY_TYPE, settings.type);
            m_c.config.markProxySettingsChanged();
        }
        done(accepted);
    });
    return true;
}

} // namespace velmio
