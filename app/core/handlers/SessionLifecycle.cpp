#include "app/core/handlers/SessionLifecycle.h"

#include "app/core/curtain/WelcomeInfo.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/events/IControllerLoop.h"
#include "app/core/handlers/ParticipantEventHandlers.h"
#include "app/core/handlers/RecordingCommands.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/PresenterSwitch.h"
#include "app/core/session/SessionColours.h"
#include "app/core/session/SessionInfo.h"
#include "app/core/session/TimedSessions.h"
#include "app/core/settings/AccountState.h"
#include "app/core/settings/ApplicationSettings.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"
#include "app/core/ui/ControllerOutlets.h"
#include "app/messages/Profile.h"
#include "app/messages/SessionSettings.h"
#include "engine/presenter/DriverPresenterSession.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/viewer/DriverViewerSession.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/text/TextHelpers.h"
#include "platform/IMonitorSource.h"
#include "session/driver/SessionCommunicator.h"
#include "session/driver/WorkingConnectionList.h"
#include "session/worker/CommThread.h"

#include <QDateTime>
#include <QDir>

namespace velmio {

void SessionLifecycle::resetSwitchState() {
    m_c.presenterSwitch.reset();
    m_c.participantEvents.forgetSwitchTarget();
}

// --- The session's state ---

void SessionLifecycle::resetAtStartUp() {
    m_state.reset();
    resetSwitchState();
}

void SessionLifecycle::sessionNamed(const QString& sessionId, const QString& password, const QString& screenName) {
    m_state.setSession(sessionId, password, screenName);
}

void SessionLifecycle::created(const QString& key) {
    if (!key.isEmpty())
        m_state.setSessionId(key);
    m_state.setSessionMode(1);
}

bool SessionLifecycle::joined() {
    m_state.setRoles(m_state.isPresenter(), true);
    return m_state.setAwaitingPresenter(false);
}

void SessionLifecycle::firstScreenShown() { m_state.setSessionMode(2); }

void SessionLifecycle::roleSwitched(bool presenter) {
    m_state.setRoles(presenter, !presenter);
    // Everything that asks whether this client presents follows the mode.
    m_state.setSessionMode(presenter ? 1 : 2);
}

void SessionLifecycle::forgetPresenterRole() { m_state.setRoles(false, m_state.isViewer()); }

void SessionLifecycle::ended(const QString& statusText) {
    m_state.setStatusText(statusText);
    m_state.setSessionEnded(true);
}

void SessionLifecycle::disconnectedByPresenter(const QString& notice) { m_state.setStatusText(notice); }

void SessionLifecycle::serverErrorReceived(int code, const QString& text) { m_state.setServerErrorText(code, text); }

QString SessionLifecycle::takeErrorText() { return m_state.takeErrorText(); }

void SessionLifecycle::connectionLost() { m_state.setPresenterKnown(false); }

bool SessionLifecycle::presenterAnnounced() {
    const bool known = m_state.presenterKnown();
    m_state.setPresenterKnown(true);
    return known;
}

void SessionLifecycle::presenterHandedOver() { m_state.setStartMode(0); }

bool SessionLifecycle::awaitPresenter(bool awaiting) { return m_state.setAwaitingPresenter(awaiting); }

void SessionLifecycle::passwordSupplied(const QString& password) { m_state.setSessionPassword(password); }

void SessionLifecycle::passwordCancelled() { m_state.setFailureDialogOnCancel(false); }

bool SessionLifecycle::takeFailureQuestionOnCancel() {
    const bool due = m_state.failureDialogOnCancel();
    m_state.setFailureDialogOnCancel(true);
    return due;
}

void SessionLifecycle::groupChatSwitched(bool allowed) { m_state.setGroupChatAllowed(allowed); }

void SessionLifecycle::screenNameChanged(const QString& name) { m_state.setScreenName(name); }

void SessionLifecycle::detachPresenter() {
    if (!m_c.loop.isQuitting())
        m_c.presenter.detachSession();
}

void SessionLifecycle::detachViewer() {
    if (!m_c.loop.isQuitting())
        m_c.viewer.detachSession();
}

// Sign-up is for users without an account of their own.
bool SessionLifecycle::offerSignUp(bool quitAfter) {
    const DialogHooks& hooks = m_out.dialogHooks();
    if (!hooks.signUpOffer || !m_c.account.isDefault(m_c.config.installation()) || m_c.loop.isQuitting())
        return false;
    return hooks.signUpOffer(quitAfter);
}

void SessionLifecycle::startWelcomeImage() {
    m_c.applicationSettings.reload(m_c.config);
    m_c.welcome.setImageFile(m_c.applicationSettings.welcomeScreenImageFile());
    m_c.welcome.setShowSeconds(m_c.applicationSettings.welcomeScreenTimeToShow());
    m_c.welcome.start();
    m_out.log("welcome image started (%d s)", m_c.applicationSettings.welcomeScreenTimeToShow());
}

// --- Starting ---

void SessionLifecycle::startSession(const QString& key, const QString& password, const QString& screenName,
                                    bool strictKey) {
    m_state.setSessionEnded(false);
    if (m_c.driver.sessionState() != SessionCommunicator::CS_IDLE)
        return; // a session or a connection exists
    clearSession(false, QString());
    m_out.log("-------- START SESSION: %s", key.toUtf8().constData());
    ConfigurationManager& config = m_c.config;
    Profile* profile = config.selectedProfile();
    if (!profile)
        profile = config.defaultProfile();
    if (!profile)
        profile = config.standardProfile();
    if (!profile) {
        m_out.log("no profile to start a session with");
        return;
    }
    m_state.setRoles(true, false);
    resetSwitchState();
    config.setSelectedProfileId(profile->id());
    m_c.sessionSettings.applyProfile(*profile);
    m_c.colours.renew();
    doStartSession(key, password, screenName, strictKey, profile->initialViewingDirection());
}

void SessionLifecycle::doStartSession(const QString& key, const QString& password, const QString& screenName,
                                      bool strictKey, int startMode) {
    m_state.setStartMode(startMode);
    m_state.setPresenterKnown(startMode == 0);
    QString sessionKey = key;
    QString sessionPassword = password;
    QString name = screenName;
    sessionParametersFromSettings(sessionKey, sessionPassword, name);
    if (!m_c.connections.hasEntries())
        m_out.log("Need connection test");
    m_c.applicationSettings.reloadWithProfile(m_c.config);
    setProxySettingsToCommunicator();
    applySessionSettingsToEngine();
    m_state.setSession(sessionKey, sessionPassword, name);

    SessionCommunicator& driver = m_c.driver;
    driver.setShowParticipants(m_c.config.get(Settings::SHOW_PARTICIPANTS));
    driver.setScreenName(name);
    const Rect primary = primaryMonitor();
    driver.setScreenSize(primary.width(), primary.height());
    m_c.presenter.setPaused(false);
    if (startMode == 0) {
        m_state.setRoles(true, false);
        m_c.presenter.attachSession(&m_c.presenterLink);
    } else {
        m_state.setRoles(false, true);
        m_c.viewer.attachSession(&m_c.viewerLink);
    }
    m_c.sessionInfo.reset();
    m_out.log("Starting");

    const AccountState::Credentials account = m_c.account.sessionCredentials(m_c.config.installation());
    driver.createSession(account.userName, account.passwordHash, sessionKey, sessionPassword, strictKey);
    m_out.ui().trayChanged();
}

Rect SessionLifecycle::primaryMonitor() const {
    Array<MonitorGeometry> monitors;
    m_c.monitors.listMonitors(monitors);
    for (const MonitorGeometry& monitor : monitors)
        if (monitor.primary)
            return monitor.geometry;
    return monitors.count > 0 ? monitors[0].geometry : Rect::fromSize(0, 0, 0, 0);
}

void SessionLifecycle::quickStartSession(bool standardProfile) {
    ConfigurationManager& config = m_c.config;
    Profile* profile = standardProfile ? config.standardProfile() : config.selectedProfile();
    if (profile)
        config.setSelectedProfileId(profile->id());
    QString key;
    QString password;
    QString name;
    sessionParametersFromSettings(key, password, name);
    startSession(key, password, name, false);
}

void SessionLifecycle::sessionParametersFromSettings(QString& key, QString& password, QString& screenName) {
    ConfigurationManager& config = m_c.config;
    if (config.get(Settings::USE_PREFERRED_SESSION_KEY))
        key = config.get(Settings::PREFERRED_SESSION_KEY);
    if (config.get(Settings::USE_SESSION_PASSWORD))
        password = config.take(Settings::SESSION_PASSWORD);
    screenName = m_c.account.displayNameOrDefault();
}

void SessionLifecycle::useDefaultAccountAndStart() {
    m_c.config.setAccountPassword(QString());
    m_c.config.setAccountUserName(QString());
    m_c.account.clearCredentials();
    m_c.worker.requestProfilesLoad();
    m_c.account.load(m_c.config);
    quickStartSession(true);
}

// --- Joining ---

void SessionLifecycle::joinSession(const QString& sessionId, const QString& password, const QString& screenName) {
    m_state.setSessionEnded(false);
    if (m_c.driver.sessionState() != SessionCommunicator::CS_IDLE)
        return;
    clearSession(false, QString());
    m_out.log("-------- JOIN SESSION: %s", sessionId.toUtf8().constData());
    m_c.applicationSettings.reloadWithProfile(m_c.config);
    if (!m_c.connections.hasEntries())
        m_out.log("Need connection test");
    m_state.setRoles(false, true);
    m_state.setStartMode(0);
    m_state.setPresenterKnown(false);
    resetSwitchState();
    m_c.presenter.setPaused(false);
    setProxySettingsToCommunicator();
    // A join the user started shows the join panel's connecting form; the timed join does not.
    if (m_c.config.get(Settings::TIMED_JOIN.time) == 0)
        m_out.ui().joinPanelMode(0, true);
    m_state.setSession(sessionId, password, screenName);
    m_out.ui().trayChanged();
    m_c.recording.prepare(sessionId);
    m_out.log("Joining");
    m_c.viewer.attachSession(&m_c.viewerLink);
    m_c.driver.joinSession(sessionId, password, screenName);
}

void SessionLifecycle::autoJoin() {
    m_state.setRoles(m_state.isPresenter(), true);
    joinSession(m_state.sessionId(), m_state.sessionPassword(), m_state.screenName());
}

void SessionLifecycle::cancelJoin() {
    m_state.setFailureDialogOnCancel(false);
    m_c.loop.postEvent(EventType::UserCancelledJoin);
}

// --- Leaving and ending ---

void SessionLifecycle::leaveSession() {
    m_out.log("leaveSession");
    m_out.ui().restoreMinimizedMainWindow();
    SessionCommunicator& driver = m_c.driver;
    auto leaveNow = [this] {
        m_c.driver.leaveSession();
        m_state.setSessionMode(0);
        detachViewer();
    };
    if (!driver.isOrganizer()) {
        leaveNow();
        return;
    }
    if (!SessionCommunicator::isInSession(driver.sessionState()) || !m_out.prompts())
        return;
    // The organizer hands the role over or ends the session for everybody first.
    m_out.prompts()->askOrganizerSwitch(m_state.isPresenter(), [this, leaveNow](int choice, int participantId) {
        if (!SessionCommunicator::isInSession(m_c.driver.sessionState()))
            return; // the session ended meanwhile
        if (choice == IPrompts::EndForAll) {
            endSession();
        } else if (choice == IPrompts::HandOver) {
            // Without a participant chosen (or one who left meanwhile) the session is left
            // without a hand-over.
            if (m_c.participantEvents.participants().find(participantId))
                m_c.driver.sendOrganizerSwitch(participantId);
            leaveNow();
        }
    });
}

void SessionLifecycle::endSession() {
    m_out.log("endSession");
    SessionCommunicator& driver = m_c.driver;
    const int state = driver.sessionState();
    if (SessionCommunicator::isInSession(state)) {
        if (driver.isOrganizer()) {
            // Control 8 ends it for the others; then this client leaves, so that the
            // relay's close is not taken for a lost connection.
            m_out.log("organizerSendEndSession");
            driver.closeSession();
            m_out.ui().trayChanged();
        }
        driver.leaveSession();
    } else if (SessionCommunicator::isConnecting(state)) {
        driver.leaveSession();
    }
    m_state.setSessionMode(0);
}

void SessionLifecycle::clearSession(bool afterSession, const QString& message, std::function<void()> then) {
    m_out.log("clearSession");
    const bool wasViewer = m_state.isViewer();
    const bool wasOrganizer = m_c.driver.isOrganizer();
    const bool wasPresenter = m_state.isPresenter();
    m_state.setSessionMode(0);
    m_c.viewerWindow.hide();
    // The join panel goes back to its entry form: shown again after a viewer's session or
    // join, only prepared after presenting.
    if (wasPresenter || wasViewer)
        m_out.ui().joinPanelMode(1, !wasPresenter);
    m_state.setAwaitingPresenter(false);
    m_out.ui().awaitingPresenterChanged(false);
    m_out.ui().switchBoxesReset(true);
    if (IPrompts::Ticket question = m_c.presenterSwitch.takeQuestion(); question && m_out.prompts())
        m_out.prompts()->withdraw(question);
    m_c.presenter.revokeRemoteControl();
    m_c.participantEvents.sessionCleared();
    if (!message.isEmpty())
        m_out.ui().notice(message);

    // Everything of the session is reset before the end notice is shown: events that
    // arrive while it is open find no session.
    m_state.setStatusText(QString());
    m_state.setSessionPassword(QString());
    m_state.setRoles(false, false);
    m_out.ui().trayChanged();
    m_out.hideBackMonitor();
    m_out.ui().sessionStateChanged();

    const bool showEnd = afterSession && m_c.config.get(Settings::TIMED_JOIN.time) == 0 && m_out.prompts() &&
                         !m_c.loop.isQuitting();
    if (!showEnd) {
        if (then)
            then();
        return;
    }
    // A viewer who is not the organizer is offered an account after the notice.
    const bool offerAccount = wasViewer && !wasOrganizer;
    m_out.prompts()->showSessionEnd([this, offerAccount, then] {
        if (offerAccount)
            offerSignUp(false);
        if (then)
            then();
    });
}

// --- Connection set-up ---

void SessionLifecycle::setProxySettingsToCommunicator() {
    m_out.log("setProxySettingsToCommunicator");
    ConfigurationManager& config = m_c.config;
    std::optional<ProxyInfo> first = m_c.connections.at(0);
    ProxyInfo info = first ? *first : ProxyInfo();
    bool changed = config.takeProxySettingsChanged(ConfigurationManager::ProxyReader::SessionStart);
    if (changed || info.isUnset()) {
        info.set(config.get(Settings::WEB_PROXY_TYPE), toLocalString(config.get(Settings::WEB_PROXY_HOST)).c_str(),
                 config.get(Settings::WEB_PROXY_PORT).toInt(),
                 toLocalString(config.take(Settings::WEB_PROXY_USERNAME)).c_str(),
                 toLocalString(config.take(Settings::WEB_PROXY_PASSWORD)).c_str(),
                 toLocalString(config.take(Settings::WEB_PROXY_DOMAIN)).c_str());
    }
    SessionCommunicator& driver = m_c.driver;
    driver.setProxyInfo(info.host.c_str(), info.port, info.type, info.user.c_str(), info.password.c_str(),
                        info.domain.c_str());
    driver.clearServerUrls();
    driver.addServerUrl(toLocalString(config.webDbAddress()).c_str());
    driver.addServerUrl(toLocalString(config.webDbMirrorAddress()).c_str());
}

void SessionLifecycle::applySessionSettingsToEngine() {
    m_out.log("applySessionSettings");
    ProviderCommunicator& presenter = m_c.presenter;
    const SessionSettings& settings = m_c.sessionSettings;
    presenter.setClickPointersAllowed(settings.viewerFeatures().pointer());
    presenter.setInstantScreen(settings.profileConfigurationPreferences().instantScreenBuildup());
    presenter.setZoomPercent(m_c.applicationSettings.presenterScale());
}

void SessionLifecycle::saveWorkingConnection() {
    ProxyInfo connected = m_c.driver.connectedConfiguration();
    if (!connected.isUnset())
        m_c.workerHost.saveWorkingConnection(connected);
}

// --- The timed start and join ---

void SessionLifecycle::checkAutoSession(int64_t now) {
    if (!m_c.config.isAccountDataLoaded() || m_state.isPresenter() || m_state.isViewer())
        return;
    ConfigurationManager& config = m_c.config;
    const TimedSessions::Due due = m_c.timed.due(now, config);
    if (due == TimedSessions::Due::Start) {
        const TimedSessions::Entry& entry = m_c.timed.startEntry();
        startSession(entry.key, entry.password, entry.screenName, true);
    } else if (due == TimedSessions::Due::Join) {
        const TimedSessions::Entry& entry = m_c.timed.joinEntry();
        joinSession(entry.key, entry.password, entry.screenName);
    }
    m_c.timed.began(due, now);
}

} // namespace velmio
