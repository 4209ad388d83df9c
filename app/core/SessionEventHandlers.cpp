#include "app/core/SessionEventHandlers.h"

#include "app/core/ControllerEventType.h"
#include "app/core/Jux.h"
#include "app/core/ParticipantEventHandlers.h"
#include "app/core/ParticipantList.h"
#include "app/core/SessionErrorTexts.h"
#include "app/core/SessionIdText.h"
#include "app/core/SessionLifecycle.h"
#include "app/core/SettingsKeys.h"
#include "app/messages/Profile.h"

#include <QMetaObject>

namespace velmio {

namespace {

using K = SettingsKeys;

} // namespace

void SessionEventHandlers::handle(ControllerEvent& event) {
    using namespace EventType;
    switch (event.type) {
    case SessionCreated:
        onSessionCreated(event);
        return;
    case SessionNotCreated:
        onSessionNotCreated(event);
        return;
    case SessionLeft:
        onSessionLeft();
        return;
    case SessionReconnected:
        m_jux.log("OnSessionReconnected: %s", m_jux.m_sessionId.toUtf8().constData());
        m_jux.m_viewerWindow.setDimmed(false);
        m_jux.ui().trayChanged();
        return;
    case CannotConnect:
        m_jux.sessions().clearSession(false, QString());
        //: <app_name> is replaced by the product name.
        m_jux.ui().notice(SessionErrorTexts::withProductName(tr("Unable to connect to the <app_name> server.")));
        return;
    case ConnectionLostPresenter:
        onConnectionLost(true);
        return;
    case ConnectionLostViewer:
        onConnectionLost(false);
        return;
    case PasswordRequired:
        onPasswordRequired();
        return;
    case JoinFailed:
        onJoinFailed(event);
        return;
    case Joined:
        onJoined();
        return;
    case CannotJoin:
        m_jux.sessions().clearSession(false, QString());
        m_jux.ui().notice(tr("Failed to join the session.\nUnable to communicate with the server."));
        return;
    case DisconnectedByPresenter: {
        QString text = tr("Session ended.\nYou have been disconnected by the presenter.");
        m_jux.ui().notice(text);
        m_jux.m_statusText = text; // shown again when the session is left
        return;
    }
    case ConnectCancelled:
        onJoinCancelled();
        return;
    case ReconnectFailed:
        onReconnectFailed(event);
        return;
    case TestingConnection:
        m_jux.log("OnTestingConnection");
        return;
    case TestingConnectionCompleted:
        m_jux.log("OnTestingConnectionCompleted");
        return;
    case TestingConnectionFailed:
        m_jux.log("OnTestingConnectionFailed");
        m_jux.sessions().clearSession(false, QString());
        return;
    case FirstScreenReceived:
        onFirstScreenReceived();
        return;
    case ViewerWindowClose:
        onViewerWindowClose();
        return;
    case ServerError:
        onServerError(static_cast<int>(event.a));
        return;
    case UserCancelledJoin:
        m_jux.m_driver.leaveSession();
        m_jux.detachViewer();
        m_jux.ui().joinPanelMode(1, false);
        return;
    default:
        notHandled(event, "session");
        return;
    }
}

void SessionEventHandlers::takeServerError(ControllerEvent& event) {
    QString* text = event.payloadAs<QString>();
    m_jux.setServerErrorText(static_cast<int>(event.a), text ? *text : QString());
}

void SessionEventHandlers::quitSoon() {
    Jux* jux = &m_jux;
    QMetaObject::invokeMethod(
        jux, [jux] { jux->exitApplication(); }, Qt::QueuedConnection);
}

void SessionEventHandlers::onSessionCreated(ControllerEvent& event) {
    if (QString* key = event.payloadAs<QString>(); key && !key->isEmpty())
        m_jux.m_sessionId = *key;
    m_jux.setSessionMode(1);
    m_jux.log("OnSessionCreated: %s", m_jux.m_sessionId.toUtf8().constData());
    m_jux.sessions().saveWorkingConnection();
    m_jux.participants().ensureOwnParticipant();
    SessionCommunicator& driver = m_jux.m_driver;
    if (m_jux.m_startMode == 0) {
        driver.sendGivePresenterRole(driver.ownPartyId());
        m_jux.m_desktop.startCaptureTimer();
    }
    m_jux.ui().trayChanged();
    QString notice = tr("Session started.");
    m_jux.prepareRecorder(m_jux.m_sessionId);
    // A created session is organized by its creator: with start mode 0 it presents it.
    if (m_jux.m_startMode == 0) {
        // The curtain starts from the profile's choices (this program's own windows are
        // hidden unless it shows them), else from the controller's.
        if (Profile* profile = m_jux.m_config.selectedProfile())
            m_jux.applyApplicationSelection(profile->applicationSelection(), true);
        else
            m_jux.curtainManager().init(m_jux.curtainChoices());
        m_jux.m_settingsRefresh = true;
        m_jux.m_aero.saveState();
        const bool composition = !m_jux.m_applicationSettings.disableAeroEffect();
        m_jux.m_aero.setCompositionEnabled(composition);
        m_jux.curtainManager().setCompositionEnabled(composition);
        // The first viewers see the welcome image.
        m_jux.startWelcomeImage();
    }
    if (Profile* profile = m_jux.m_config.selectedProfile();
        profile && profile->configuration().automaticallyStartRecording()) {
        m_jux.startRecording(m_jux.m_config.recorderFolder());
        notice = tr("Session started.\nCurrently recording the session.");
    }
    m_jux.ui().notice(notice);
    m_jux.ui().sessionStateChanged();
}

void SessionEventHandlers::onSessionNotCreated(ControllerEvent& event) {
    takeServerError(event);
    m_jux.log("OnSessionNotCreated");
    m_jux.sessions().clearSession(false, QString());
    m_jux.ui().trayChanged();
    m_jux.ui().notice(SessionErrorTexts::sessionNotCreated(m_jux.takeErrorText()));
}

void SessionEventHandlers::onSessionLeft() {
    m_jux.log("OnSessionLeft");
    if (m_jux.isRecording())
        m_jux.stopRecording();
    const QString status = m_jux.m_statusText;
    Jux* jux = &m_jux;
    // The program ends with the session: once the session-end notice (when one is shown)
    // is closed, through the sign-up form when it is offered, else at once.
    auto quit = [this, jux] {
        if (!jux->offerSignUp(true))
            quitSoon();
    };
    if (m_jux.isViewer() && !m_jux.m_driver.isOrganizer())
        m_jux.sessions().clearSession(!status.isEmpty(), status, quit);
    else
        m_jux.sessions().clearSession(false, status, quit);
    jux->m_autoSessionStarted = false;
    jux->m_desktop.stopCaptureTimer();
    jux->detachPresenter();
    jux->detachViewer();
    jux->m_whiteboard.clear();
    jux->ui().trayChanged();
}

void SessionEventHandlers::onConnectionLost(bool presenter) {
    m_jux.log(presenter ? "OnConnectionLost Presenter" : "OnConnectionLost Viewer");
    m_jux.ui().connectionLost(presenter);
    m_jux.ui().trayChanged();
    m_jux.m_presenterKnown = false;
}

void SessionEventHandlers::onPasswordRequired() {
    m_jux.log("OnViewerAskPassword");
    Jux* jux = &m_jux;
    auto cancel = [jux] {
        jux->m_driver.leaveSession();
        jux->m_failureDialogOnCancel = false;
        jux->sessions().clearSession(false, QString());
        jux->exitApplication();
    };
    if (!m_jux.m_prompts) {
        cancel();
        return;
    }
    m_jux.m_prompts->askSessionPassword(formatSessionId(m_jux.m_sessionId),
                                        [jux, cancel](bool accepted, QString password) {
                                            if (!accepted) {
                                                cancel();
                                                return;
                                            }
                                            if (!SessionCommunicator::isConnecting(jux->m_driver.sessionState()))
                                                return; // the join ended meanwhile
                                            jux->m_sessionPassword = password;
                                            jux->m_driver.supplySessionPassword(password);
                                        });
}

void SessionEventHandlers::onJoinFailed(ControllerEvent& event) {
    takeServerError(event);
    m_jux.log("OnViewerJoinFailed");
    m_jux.sessions().clearSession(false, QString());
    const QString text = SessionErrorTexts::joinFailed(m_jux.takeErrorText());
    m_jux.ui().notice(text);
    m_jux.ui().joinFailed(text);
}

void SessionEventHandlers::onJoined() {
    m_jux.log("OnViewerJoinSuccess");
    m_jux.sessions().saveWorkingConnection();
    m_jux.setRoles(m_jux.isPresenter(), true);
    if (m_jux.m_awaitingPresenter) {
        m_jux.m_awaitingPresenter = false;
        m_jux.ui().sessionStateChanged();
    }
    m_jux.ui().awaitingPresenterChanged(false);
    m_jux.ui().trayChanged();
}

void SessionEventHandlers::onJoinCancelled() {
    m_jux.log("OnJoinCancelled");
    m_jux.sessions().clearSession(false, QString());
    if (m_jux.m_awaitingPresenter) {
        m_jux.m_awaitingPresenter = false;
        m_jux.ui().sessionStateChanged();
    }
    if (m_jux.m_failureDialogOnCancel && !m_jux.isQuitting()) {
        m_jux.ui().closeAllPanels();
        showConnectionFailureDialog();
    }
    m_jux.m_failureDialogOnCancel = true;
    m_jux.ui().trayChanged();
}

void SessionEventHandlers::onReconnectFailed(ControllerEvent& event) {
    takeServerError(event);
    m_jux.log("OnSessionReconnectFailed: %s", m_jux.m_sessionId.toUtf8().constData());
    m_jux.ui().notice(m_jux.takeErrorText());
    m_jux.sessions().clearSession(false, QString());
    m_jux.ui().trayChanged();
    m_jux.exitApplication();
}

void SessionEventHandlers::onFirstScreenReceived() {
    m_jux.log("OnFirstScreenReceived");
    // A picture that was under way when this client became the presenter shows nothing.
    if (m_jux.isPresenter() && !m_jux.isViewer())
        return;
    ParticipantList& list = ParticipantList::instance();
    const int ownId = m_jux.m_driver.ownPartyId();
    if (ownId != 0 && !list.find(ownId)) {
        auto* own = new ParticipantInfo(ownId, m_jux.m_driver.screenName());
        own->color = m_jux.m_colors->getColor(ownId);
        own->connected = true;
        list.add(own);
    }
    updateViewerTitle();
    ViewerDlg& window = m_jux.m_viewerWindow;
    window.placeOnDesktop(m_jux.m_mainWindowWidget);
    window.leaveFullScreen();
    window.show();
    window.raise();
    window.activateWindow();
    m_jux.setSessionMode(2);
    if (m_jux.m_config.getInt(K::TIME, 0, K::AUTO_JOIN_SESSION) == 0)
        m_jux.ui().joinPanelMode(1, false);
    m_jux.ui().sessionStateChanged();
}

void SessionEventHandlers::onViewerWindowClose() {
    if (m_jux.m_driver.isOrganizer()) {
        m_jux.sessions().leaveSession(); // asks the organizer first
        return;
    }
    if (!m_jux.m_prompts)
        return;
    Jux* jux = &m_jux;
    m_jux.m_prompts->askQuitSession([jux](bool yes) {
        if (yes && SessionCommunicator::isInSession(jux->m_driver.sessionState()))
            jux->sessions().leaveSession();
    });
}

void SessionEventHandlers::onServerError(int code) {
    m_jux.log("OnServerError: %d", code);
    const bool wasJoining = m_jux.isViewer() && !m_jux.isPresenter();
    m_jux.sessions().clearSession(false, QString());
    if (code == 6) {
        if (!m_jux.m_prompts)
            return;
        Jux* jux = &m_jux;
        m_jux.m_prompts->askFreeAccount([jux](bool accepted) {
            if (accepted && jux->m_driver.sessionState() == SessionCommunicator::CS_IDLE)
                jux->sessions().useDefaultAccountAndStart();
        });
        return;
    }
    if (code == 3)
        m_jux.detachViewer();
    QString notice = SessionErrorTexts::serverErrorNotice(code);
    if (!notice.isEmpty()) {
        m_jux.ui().notice(notice);
        // Without a tray the notice alone would leave the join panel silent: a refused
        // join shows the reason in its error line too.
        if (wasJoining)
            m_jux.ui().joinFailed(notice);
    }
}

void SessionEventHandlers::showConnectionFailureDialog() {
    if (!m_jux.m_prompts || m_jux.isQuitting())
        return;
    ConfigurationManager& config = m_jux.m_config;
    const QString group = QString::fromLatin1(K::LAST_CONFIG_SETTINGS);
    IPrompts::ProxySettings current;
    current.host = config.getString(K::WEB_PROXY_HOST, QString(), group);
    current.port = config.getString(K::WEB_PROXY_PORT, QString(), group);
    current.type = config.getInt(K::WEB_PROXY_TYPE, 0, group);
    Jux* jux = &m_jux;
    m_jux.m_prompts->askConnectionFailure(current, [jux, group](bool accepted, IPrompts::ProxySettings settings) {
        if (!accepted)
            return;
        ConfigurationManager& store = jux->configuration();
        store.setString(K::WEB_PROXY_HOST, settings.host, group);
        store.setString(K::WEB_PROXY_PORT, settings.port, group);
        store.setInt(K::WEB_PROXY_TYPE, settings.type, group);
        store.markProxySettingsChanged();
    });
}

void SessionEventHandlers::showRemoteScreenUnavailableText() {
    m_jux.m_viewerWindow.setUnavailableText(
        tr("Please wait...\nYou are unable to view the remote computer's screen.\nThe remote computer may require "
           "local input in order to continue."));
}

void SessionEventHandlers::updateViewerTitle() {
    ParticipantInfo* presenter = ParticipantList::instance().presenter();
    //: Follows the product name in the viewer window's title.
    QString title = tr(" - <presenter_name> / <session_id>");
    title.replace(QStringLiteral("<presenter_name>"), presenter ? presenter->name : QString());
    title.replace(QStringLiteral("<session_id>"), formatSessionId(m_jux.m_sessionId));
    ViewerDlg& window = m_jux.m_viewerWindow;
    window.setTitle(SessionErrorTexts::productName() + title);
    window.setHeaderColors(QColor(255, 255, 255), QColor(131, 44, 12), QColor(201, 126, 34), QColor(170, 27, 26),
                           QColor(216, 161, 95), QColor(170, 27, 26));
    window.setHeaderText(presenter ? presenter->name : QString());
}

} // namespace velmio
