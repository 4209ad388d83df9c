#include "app/core/SessionLifecycle.h"

#include "app/core/ControllerEventType.h"
#include "app/core/DesktopPlatform.h"
#include "app/core/Jux.h"
#include "app/core/ParticipantList.h"
#include "app/core/SettingsKeys.h"
#include "app/messages/Profile.h"
#include "foundation/crypto/Md5.h"
#include "foundation/text/TextHelpers.h"
#include "platform/IMonitorSource.h"

#include <QDateTime>
#include <QDir>

namespace velmio {

namespace {

using K = SettingsKeys;

QString upperHexMd5(const QString& text) {
    return QString::fromLatin1(md5Hex(text.toUtf8().constData(), true).c_str()).toUpper();
}

int64_t secondsNow() { return QDateTime::currentSecsSinceEpoch(); }

} // namespace

// --- Starting ---

void SessionLifecycle::startSession(const QString& key, const QString& password, const QString& screenName,
                                    bool strictKey) {
    m_jux.m_sessionEnded = false;
    if (m_jux.m_driver.sessionState() != SessionCommunicator::CS_IDLE)
        return; // a session or a connection exists
    clearSession(false, QString());
    m_jux.log("-------- START SESSION: %s", key.toUtf8().constData());
    ConfigurationManager& config = m_jux.m_config;
    Profile* profile = config.selectedProfile();
    if (!profile)
        profile = config.defaultProfile();
    if (!profile)
        profile = config.standardProfile();
    if (!profile) {
        m_jux.log("no profile to start a session with");
        return;
    }
    m_jux.setRoles(true, false);
    m_jux.resetSwitchState();
    config.setSelectedProfileId(profile->id());
    m_jux.m_sessionSettings.applyProfile(*profile);
    m_jux.m_pictureQuality = profile->pictureQuality();
    m_jux.setColourMode(profile->pictureQuality());
    m_jux.m_colors = std::make_unique<ColorManager>();
    doStartSession(key, password, screenName, strictKey, profile->initialViewingDirection());
}

void SessionLifecycle::doStartSession(const QString& key, const QString& password, const QString& screenName,
                                      bool strictKey, int startMode) {
    m_jux.m_startMode = startMode;
    m_jux.m_presenterKnown = startMode == 0;
    QString sessionKey = key;
    QString sessionPassword = password;
    QString name = screenName;
    sessionParametersFromSettings(sessionKey, sessionPassword, name);
    if (!m_jux.m_connections.hasEntries())
        m_jux.log("Need connection test");
    m_jux.m_applicationSettings.reloadWithProfile(m_jux.m_config);
    setProxySettingsToCommunicator();
    applySessionSettingsToEngine();
    m_jux.m_sessionId = sessionKey;
    m_jux.m_sessionPassword = sessionPassword;
    m_jux.m_screenName = name;

    SessionCommunicator& driver = m_jux.m_driver;
    driver.setShowParticipants(m_jux.m_config.getBool(K::SHOW_PARTICIPANTS, true));
    driver.setScreenName(name);
    const Rect primary = primaryMonitor();
    driver.setScreenSize(primary.width(), primary.height());
    m_jux.m_presenter.setPaused(false);
    if (startMode == 0) {
        m_jux.setRoles(true, false);
        m_jux.m_presenter.attachSession(&m_jux.m_presenterLink);
    } else {
        m_jux.setRoles(false, true);
        m_jux.m_viewer.attachSession(&m_jux.m_viewerLink);
    }
    m_jux.m_sessionInfo.reset();
    m_jux.log("Starting");

    QString user;
    QString passwordHash;
    if (m_jux.isDefaultAccount()) {
        const InstallationSettings& installation = m_jux.m_config.installation();
        user = installation.defaultAccountUser;
        passwordHash = upperHexMd5(installation.defaultAccountPassword);
    } else {
        std::lock_guard<std::mutex> lock(m_jux.m_accountLock);
        user = m_jux.m_accountUserName;
        passwordHash = m_jux.m_accountPasswordHash;
    }
    driver.createSession(user, passwordHash, sessionKey, sessionPassword, strictKey);
    m_jux.ui().trayChanged();
}

Rect SessionLifecycle::primaryMonitor() const {
    Array<MonitorGeometry> monitors;
    m_jux.platform().monitors().listMonitors(monitors);
    for (const MonitorGeometry& monitor : monitors)
        if (monitor.primary)
            return monitor.geometry;
    return monitors.count > 0 ? monitors[0].geometry : Rect::fromSize(0, 0, 0, 0);
}

void SessionLifecycle::quickStartSession(bool standardProfile) {
    ConfigurationManager& config = m_jux.m_config;
    Profile* profile = standardProfile ? config.standardProfile() : config.selectedProfile();
    if (profile)
        config.setSelectedProfileId(profile->id());
    QString key;
    QString password;
    QString name;
    sessionParametersFromSettings(key, password, name);
    startSession(key, password, name, false);
}

void SessionLifecycle::startScheduledSession(const QString& key, const QString& password, const QString& screenName,
                                             const QString& scheduledKey) {
    startSession(key, password, screenName, true);
    m_jux.m_scheduledSessionKey = scheduledKey;
}

void SessionLifecycle::sessionParametersFromSettings(QString& key, QString& password, QString& screenName) {
    ConfigurationManager& config = m_jux.m_config;
    if (config.getBool(K::USE_PREFERRED_SESSION_KEY, false))
        key = config.getString(K::PREFERRED_SESSION_KEY, QString());
    if (config.getBool(K::USE_SESSION_PASSWORD, false))
        password = config.getString(K::SESSION_PASSWORD, QString());
    {
        std::lock_guard<std::mutex> lock(m_jux.m_accountLock);
        screenName = m_jux.m_displayName;
    }
    if (!screenName.isEmpty())
        return;
    screenName = QDir::home().dirName();
    if (screenName.isEmpty())
        screenName = QStringLiteral("User");
    std::lock_guard<std::mutex> lock(m_jux.m_accountLock);
    m_jux.m_displayName = screenName;
}

void SessionLifecycle::useDefaultAccountAndStart() {
    m_jux.m_config.setAccountPassword(QString());
    m_jux.m_config.setAccountUserName(QString());
    {
        std::lock_guard<std::mutex> lock(m_jux.m_accountLock);
        m_jux.m_accountPasswordHash.clear();
        m_jux.m_accountUserName.clear();
    }
    m_jux.m_worker.requestProfilesLoad();
    m_jux.loadAccount();
    quickStartSession(true);
}

// --- Joining ---

void SessionLifecycle::joinSession(const QString& sessionId, const QString& password, const QString& screenName) {
    m_jux.m_sessionEnded = false;
    if (m_jux.m_driver.sessionState() != SessionCommunicator::CS_IDLE)
        return;
    clearSession(false, QString());
    m_jux.log("-------- JOIN SESSION: %s", sessionId.toUtf8().constData());
    m_jux.m_applicationSettings.reloadWithProfile(m_jux.m_config);
    if (!m_jux.m_connections.hasEntries())
        m_jux.log("Need connection test");
    m_jux.setRoles(false, true);
    m_jux.m_startMode = 0;
    m_jux.m_presenterKnown = false;
    m_jux.resetSwitchState();
    m_jux.m_presenter.setPaused(false);
    setProxySettingsToCommunicator();
    // A join the user started shows the join panel's connecting form; the timed join does not.
    if (m_jux.m_config.getInt(K::TIME, 0, K::AUTO_JOIN_SESSION) == 0)
        m_jux.ui().joinPanelMode(0, true);
    m_jux.m_sessionId = sessionId;
    m_jux.m_sessionPassword = password;
    m_jux.m_screenName = screenName;
    m_jux.ui().trayChanged();
    m_jux.prepareRecorder(sessionId);
    m_jux.log("Joining");
    m_jux.m_viewer.attachSession(&m_jux.m_viewerLink);
    m_jux.m_driver.joinSession(sessionId, password, screenName);
    m_jux.m_autoJoinTimeStamp = secondsNow();
}

void SessionLifecycle::autoJoin() {
    m_jux.setRoles(m_jux.isPresenter(), true);
    joinSession(m_jux.m_sessionId, m_jux.m_sessionPassword, m_jux.m_screenName);
}

void SessionLifecycle::cancelJoin() {
    m_jux.m_failureDialogOnCancel = false;
    m_jux.postEvent(EventType::UserCancelledJoin);
}

// --- Leaving and ending ---

void SessionLifecycle::leaveSession() {
    m_jux.log("leaveSession");
    m_jux.ui().restoreMinimizedMainWindow();
    SessionCommunicator& driver = m_jux.m_driver;
    auto leaveNow = [this] {
        m_jux.m_driver.leaveSession();
        m_jux.setSessionMode(0);
        m_jux.detachViewer();
    };
    if (!driver.isOrganizer()) {
        leaveNow();
        return;
    }
    if (!SessionCommunicator::isInSession(driver.sessionState()) || !m_jux.m_prompts)
        return;
    // The organizer hands the role over or ends the session for everybody first.
    Jux* jux = &m_jux;
    m_jux.m_prompts->askOrganizerSwitch([this, jux, leaveNow](int choice, int participantId) {
        if (!SessionCommunicator::isInSession(jux->m_driver.sessionState()))
            return; // the session ended meanwhile
        if (choice == IPrompts::EndForAll) {
            endSession();
        } else if (choice == IPrompts::HandOver) {
            // Without a participant chosen (or one who left meanwhile) the session is left
            // without a hand-over.
            if (ParticipantList::instance().find(participantId))
                jux->m_driver.sendOrganizerSwitch(participantId);
            leaveNow();
        }
    });
}

void SessionLifecycle::endSession() {
    m_jux.log("endSession");
    SessionCommunicator& driver = m_jux.m_driver;
    const int state = driver.sessionState();
    if (SessionCommunicator::isInSession(state)) {
        if (driver.isOrganizer()) {
            // Control 8 ends it for the others; then this client leaves, so that the
            // relay's close is not taken for a lost connection.
            m_jux.log("organizerSendEndSession");
            driver.closeSession();
            m_jux.ui().trayChanged();
        }
        driver.leaveSession();
    } else if (SessionCommunicator::isConnecting(state)) {
        driver.leaveSession();
    }
    m_jux.setSessionMode(0);
}

void SessionLifecycle::clearSession(bool afterSession, const QString& message, std::function<void()> then) {
    m_jux.log("clearSession");
    const bool wasViewer = m_jux.isViewer();
    const bool wasOrganizer = m_jux.m_driver.isOrganizer();
    const bool wasPresenter = m_jux.isPresenter();
    m_jux.setSessionMode(0);
    m_jux.m_viewerWindow.hide();
    // The join panel goes back to its entry form: shown again after a viewer's session or
    // join, only prepared after presenting.
    if (wasPresenter || wasViewer)
        m_jux.ui().joinPanelMode(1, !wasPresenter);
    if (m_jux.m_awaitingPresenter)
        m_jux.m_awaitingPresenter = false;
    m_jux.ui().awaitingPresenterChanged(false);
    m_jux.ui().switchBoxesReset(true);
    if (m_jux.m_switchQuestion && m_jux.m_prompts)
        m_jux.m_prompts->withdraw(m_jux.m_switchQuestion);
    m_jux.m_switchQuestion = 0;
    m_jux.m_presenter.revokeRemoteControl();
    ParticipantList& list = ParticipantList::instance();
    list.setSwitchTarget(ParticipantInfo());
    list.clear();
    if (!message.isEmpty())
        m_jux.ui().notice(message);

    // Everything of the session is reset before the end notice is shown: events that
    // arrive while it is open find no session.
    m_jux.m_scheduledSessionKey.clear();
    m_jux.m_statusText.clear();
    m_jux.m_sessionPassword.clear();
    m_jux.setRoles(false, false);
    m_jux.ui().trayChanged();
    m_jux.hideBackMonitor();
    m_jux.ui().sessionStateChanged();

    const bool showEnd = afterSession && m_jux.m_config.getInt(K::TIME, 0, K::AUTO_JOIN_SESSION) == 0 &&
                         m_jux.m_prompts && !m_jux.isQuitting();
    if (!showEnd) {
        if (then)
            then();
        return;
    }
    // A viewer who is not the organizer is offered an account after the notice.
    const bool offerSignUp = wasViewer && !wasOrganizer;
    Jux* jux = &m_jux;
    m_jux.m_prompts->showSessionEnd([jux, offerSignUp, then] {
        if (offerSignUp)
            jux->offerSignUp(false);
        if (then)
            then();
    });
}

// --- Connection set-up ---

void SessionLifecycle::setProxySettingsToCommunicator() {
    m_jux.log("setProxySettingsToCommunicator");
    ConfigurationManager& config = m_jux.m_config;
    std::optional<ProxyInfo> first = m_jux.m_connections.at(0);
    ProxyInfo info = first ? *first : ProxyInfo();
    bool changed = config.takeProxySettingsChanged(ConfigurationManager::ProxyReader::SessionStart);
    if (changed || info.isUnset()) {
        const QString group = QString::fromLatin1(K::LAST_CONFIG_SETTINGS);
        info.set(config.getInt(K::WEB_PROXY_TYPE, 0, group),
                 toLocalString(config.getString(K::WEB_PROXY_HOST, QString(), group)).c_str(),
                 config.getInt(K::WEB_PROXY_PORT, 0, group),
                 toLocalString(config.getSecret(K::WEB_PROXY_USERNAME, group)).c_str(),
                 toLocalString(config.getSecret(K::WEB_PROXY_PASSWORD, group)).c_str(),
                 toLocalString(config.getSecret(K::WEB_PROXY_DOMAIN, group)).c_str());
    }
    SessionCommunicator& driver = m_jux.m_driver;
    driver.setProxyInfo(info.host.c_str(), info.port, info.type, info.user.c_str(), info.password.c_str(),
                        info.domain.c_str());
    driver.clearServerUrls();
    driver.addServerUrl(toLocalString(config.webDbAddress()).c_str());
    driver.addServerUrl(toLocalString(config.webDbMirrorAddress()).c_str());
}

void SessionLifecycle::applySessionSettingsToEngine() {
    m_jux.log("applySessionSettings");
    ProviderCommunicator& presenter = m_jux.m_presenter;
    const SessionSettings& settings = m_jux.m_sessionSettings;
    presenter.setClickPointersAllowed(settings.viewerFeatures().pointer());
    presenter.setInstantScreen(settings.profileConfigurationPreferences().instantScreenBuildup());
    presenter.setZoomPercent(m_jux.m_applicationSettings.presenterScale());
}

void SessionLifecycle::saveWorkingConnection() {
    ProxyInfo connected = m_jux.m_driver.connectedConfiguration();
    if (!connected.isUnset())
        m_jux.saveWorkingConnection(connected);
}

// --- The timed start and join ---

void SessionLifecycle::checkAutoSession(int64_t now) {
    if (!m_jux.m_config.isAccountDataLoaded() || m_jux.isPresenter() || m_jux.isViewer())
        return;
    ConfigurationManager& config = m_jux.m_config;
    m_jux.m_autoCreateTime = config.getInt(K::TIME, 0, K::AUTO_CREATE_SESSION);
    if (m_jux.m_autoCreateTime > 0 && m_jux.m_autoCreateTime + m_jux.m_autoCreateLastStart < now) {
        startSession(m_jux.m_autoCreateKey, m_jux.m_autoCreatePassword, m_jux.m_autoCreateScreenName, true);
        m_jux.m_autoSessionStarted = true;
        m_jux.m_autoCreateLastStart = now;
        return;
    }
    m_jux.m_autoJoinTime = config.getInt(K::TIME, 0, K::AUTO_JOIN_SESSION);
    if (m_jux.m_autoJoinTime > 0 && m_jux.m_autoJoinTime + m_jux.m_autoJoinLastStart < now) {
        joinSession(m_jux.m_autoJoinKey, m_jux.m_autoJoinPassword, m_jux.m_autoJoinScreenName);
        m_jux.m_autoSessionStarted = true;
        m_jux.m_autoJoinLastStart = now;
    }
}

} // namespace velmio
