#include "app/core/handlers/SessionEventHandlers.h"

#include "app/core/curtain/CurtainChoiceStore.h"
#include "app/core/curtain/WhiteboardImage.h"
#include "app/core/desktop/AeroManager.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/events/IControllerLoop.h"
#include "app/core/handlers/ParticipantEventHandlers.h"
#include "app/core/handlers/RecordingCommands.h"
#include "app/core/handlers/SessionLifecycle.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionErrorTexts.h"
#include "app/core/session/SessionIdText.h"
#include "app/core/session/SessionState.h"
#include "app/core/session/TimedSessions.h"
#include "app/core/settings/ApplicationSettings.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"
#include "app/core/ui/ControllerOutlets.h"
#include "app/messages/Profile.h"
#include "engine/presenter/DesktopMonitor.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/text/ForeignText.h"
#include "session/driver/SessionCommunicator.h"

#include <QPixmap>

namespace velmio {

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
        m_out.log("OnSessionReconnected: %s", m_c.state.sessionId().toUtf8().constData());
        m_c.viewerWindow.setDimmed(false);
        m_out.ui().trayChanged();
        return;
    case CannotConnect:
        m_c.lifecycle.clearSession(false, QString());
        //: <app_name> is replaced by the product name.
        m_out.ui().notice(SessionErrorTexts::withProductName(tr("Unable to connect to the <app_name> server.")));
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
        onCannotJoin();
        return;
    case DisconnectedByPresenter: {
        QString text = tr("Session ended.\nYou have been disconnected by the presenter.");
        m_out.ui().notice(text);
        m_c.lifecycle.disconnectedByPresenter(text); // shown again when the session is left
        return;
    }
    case ConnectCancelled:
        onJoinCancelled();
        return;
    case ReconnectFailed:
        onReconnectFailed(event);
        return;
    case TestingConnection:
        m_out.log("OnTestingConnection");
        return;
    case TestingConnectionCompleted:
        m_out.log("OnTestingConnectionCompleted");
        return;
    case TestingConnectionFailed:
        m_out.log("OnTestingConnectionFailed");
        m_c.lifecycle.clearSession(false, QString());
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
        m_c.driver.leaveSession();
        m_c.lifecycle.detachViewer();
        m_out.ui().joinPanelMode(1, false);
        return;
    default:
        notHandled(event, "session");
        return;
    }
}

void SessionEventHandlers::takeServerError(ControllerEvent& event) {
    QString* text = event.payloadAs<QString>();
    m_c.lifecycle.serverErrorReceived(static_cast<int>(event.a), text ? *text : QString());
}

void SessionEventHandlers::quitSoon() { m_c.loop.exitApplicationSoon(); }

void SessionEventHandlers::onSessionCreated(ControllerEvent& event) {
    const QString* key = event.payloadAs<QString>();
    m_c.lifecycle.created(key ? *key : QString());
    m_out.log("OnSessionCreated: %s", m_c.state.sessionId().toUtf8().constData());
    m_c.lifecycle.saveWorkingConnection();
    m_c.participantHandlers.ensureOwnParticipant();
    SessionCommunicator& driver = m_c.driver;
    if (m_c.state.startMode() == 0) {
        driver.sendGivePresenterRole(driver.ownPartyId());
        m_c.desktop.startCaptureTimer();
    }
    m_out.ui().trayChanged();
    QString notice = tr("Session started.");
    m_c.recording.prepare(m_c.state.sessionId());
    // A created session is organized by its creator: with start mode 0 it presents it.
    if (m_c.state.startMode() == 0) {
        // The curtain starts from the profile's choices (this program's own windows are
        // hidden unless it shows them), else from the controller's.
        if (Profile* profile = m_c.config.selectedProfile())
            m_c.curtainChoices.applySelection(profile->applicationSelection(), true);
        else
            m_c.curtain.init(m_c.curtainChoices.choices());
        m_c.aero.saveState();
        const bool composition = !m_c.applicationSettings.disableAeroEffect();
        m_c.aero.setCompositionEnabled(composition);
        m_c.curtain.setCompositionEnabled(composition);
        // The first viewers see the welcome image.
        m_c.lifecycle.startWelcomeImage();
    }
    if (Profile* profile = m_c.config.selectedProfile();
        profile && profile->configuration().automaticallyStartRecording()) {
        m_c.recording.start(m_c.config.recorderFolder());
        notice = tr("Session started.\nCurrently recording the session.");
    }
    m_out.ui().notice(notice);
    m_out.ui().sessionStateChanged();
}

void SessionEventHandlers::onSessionNotCreated(ControllerEvent& event) {
    takeServerError(event);
    m_out.log("OnSessionNotCreated");
    m_c.lifecycle.clearSession(false, QString());
    m_out.ui().trayChanged();
    m_out.ui().notice(SessionErrorTexts::sessionNotCreated(m_c.lifecycle.takeErrorText()));
}

void SessionEventHandlers::onSessionLeft() {
    m_out.log("OnSessionLeft");
    if (m_c.recording.isRecording())
        m_c.recording.stop();
    const QString status = m_c.state.statusText();
    // The program ends with the session: once the session-end notice (when one is shown)
    // is closed, through the sign-up form when it is offered, else at once.
    auto quit = [this] {
        if (!m_c.lifecycle.offerSignUp(true))
            quitSoon();
    };
    if (m_c.state.isViewer() && !m_c.driver.isOrganizer())
        m_c.lifecycle.clearSession(!status.isEmpty(), status, quit);
    else
        m_c.lifecycle.clearSession(false, status, quit);
    m_c.timed.setSessionStarted(false);
    m_c.desktop.stopCaptureTimer();
    m_c.lifecycle.detachPresenter();
    m_c.lifecycle.detachViewer();
    m_c.whiteboardLayer.clear();
    m_out.ui().trayChanged();
}

void SessionEventHandlers::onConnectionLost(bool presenter) {
    m_out.log(presenter ? "OnConnectionLost Presenter" : "OnConnectionLost Viewer");
    m_out.ui().connectionLost(presenter);
    m_out.ui().trayChanged();
    m_c.lifecycle.connectionLost();
}

void SessionEventHandlers::onPasswordRequired() {
    m_out.log("OnViewerAskPassword");
    auto cancel = [this] {
        m_c.driver.leaveSession();
        m_c.lifecycle.passwordCancelled();
        m_c.lifecycle.clearSession(false, QString());
        m_c.loop.exitApplication();
    };
    if (!m_out.prompts()) {
        cancel();
        return;
    }
    withdrawPasswordQuestion(); // a second request replaces the first question
    m_passwordQuestion = m_out.prompts()->askSessionPassword(
        formatSessionId(m_c.state.sessionId()), [this, cancel](bool accepted, QString password) {
            m_passwordQuestion = 0;
            if (!accepted) {
                cancel();
                return;
            }
            if (!SessionCommunicator::isConnecting(m_c.driver.sessionState()))
                return; // the join ended meanwhile
            m_c.lifecycle.passwordSupplied(password);
            m_c.driver.supplySessionPassword(password);
        });
}

void SessionEventHandlers::withdrawPasswordQuestion() {
    const IPrompts::Ticket ticket = m_passwordQuestion;
    m_passwordQuestion = 0;
    if (ticket && m_out.prompts())
        m_out.prompts()->withdraw(ticket);
}

void SessionEventHandlers::onJoinFailed(ControllerEvent& event) {
    withdrawPasswordQuestion();
    takeServerError(event);
    m_out.log("OnViewerJoinFailed");
    m_c.lifecycle.clearSession(false, QString());
    const QString text = SessionErrorTexts::joinFailed(m_c.lifecycle.takeErrorText());
    m_out.ui().notice(text);
    m_out.ui().joinFailed(text);
}

void SessionEventHandlers::onJoined() {
    m_out.log("OnViewerJoinSuccess");
    m_c.lifecycle.saveWorkingConnection();
    if (m_c.lifecycle.joined()) // no presenter is awaited any more
        m_out.ui().sessionStateChanged();
    m_out.ui().awaitingPresenterChanged(false);
    m_out.ui().trayChanged();
}

void SessionEventHandlers::onJoinCancelled() {
    m_out.log("OnJoinCancelled");
    withdrawPasswordQuestion();
    m_c.lifecycle.clearSession(false, QString());
    if (m_c.lifecycle.awaitPresenter(false))
        m_out.ui().sessionStateChanged();
    if (m_c.lifecycle.takeFailureQuestionOnCancel() && !m_c.loop.isQuitting()) {
        m_out.ui().closeAllPanels();
        showConnectionFailureDialog();
    }
    m_out.ui().trayChanged();
}

void SessionEventHandlers::onCannotJoin() {
    m_c.lifecycle.clearSession(false, QString());
    const int proxyFailure = m_c.driver.joinProxyFailure();
    if (proxyFailure == SessionCommunicator::NoProxyFailure) {
        m_out.ui().notice(tr("Failed to join the session.\nUnable to communicate with the server."));
        return;
    }
    // The relay connection failed on the proxy: the user is told why, with the proxy's
    // settings at hand.
    const bool unreachable = proxyFailure == SessionCommunicator::ProxyUnreachable;
    m_out.log("OnCannotJoin: the proxy %s", unreachable ? "could not be reached" : "refused the connection");
    showConnectionFailureDialog(unreachable ? IPrompts::ProxyUnreachable : IPrompts::ProxyRefused);
}

void SessionEventHandlers::onReconnectFailed(ControllerEvent& event) {
    takeServerError(event);
    m_out.log("OnSessionReconnectFailed: %s", m_c.state.sessionId().toUtf8().constData());
    m_out.ui().notice(m_c.lifecycle.takeErrorText());
    m_c.lifecycle.clearSession(false, QString());
    m_out.ui().trayChanged();
    m_c.loop.exitApplication();
}

void SessionEventHandlers::onFirstScreenReceived() {
    m_out.log("OnFirstScreenReceived");
    // A picture that was under way when this client became the presenter shows nothing.
    if (m_c.state.isPresenter() && !m_c.state.isViewer())
        return;
    m_c.participantHandlers.ensureOwnViewer();
    updateViewerTitle();
    ViewerDlg& window = m_c.viewerWindow;
    window.placeOnDesktop(m_out.mainWindowWidget());
    window.leaveFullScreen();
    window.show();
    window.raise();
    window.activateWindow();
    m_c.lifecycle.firstScreenShown();
    if (m_c.config.get(Settings::TIMED_JOIN.time) == 0)
        m_out.ui().joinPanelMode(1, false);
    m_out.ui().sessionStateChanged();
}

void SessionEventHandlers::onViewerWindowClose() {
    if (m_c.driver.isOrganizer()) {
        m_c.lifecycle.leaveSession(); // asks the organizer first
        return;
    }
    if (!m_out.prompts())
        return;
    m_out.prompts()->askQuitSession([this](bool yes) {
        if (yes && SessionCommunicator::isInSession(m_c.driver.sessionState()))
            m_c.lifecycle.leaveSession();
    });
}

void SessionEventHandlers::onServerError(int code) {
    m_out.log("OnServerError: %d", code);
    const bool wasJoining = m_c.state.isViewer() && !m_c.state.isPresenter();
    m_c.lifecycle.clearSession(false, QString());
    if (code == 6) {
        if (!m_out.prompts())
            return;
        m_out.prompts()->askFreeAccount([this](bool accepted) {
            if (accepted && m_c.driver.sessionState() == SessionCommunicator::CS_IDLE)
                m_c.lifecycle.useDefaultAccountAndStart();
        });
        return;
    }
    if (code == 3)
        m_c.lifecycle.detachViewer();
    QString notice = SessionErrorTexts::serverErrorNotice(code);
    if (!notice.isEmpty()) {
        m_out.ui().notice(notice);
        // Without a tray the notice alone would leave the join panel silent: a refused
        // join shows the reason in its error line too.
        if (wasJoining)
            m_out.ui().joinFailed(notice);
    }
}

void SessionEventHandlers::showConnectionFailureDialog(int failure) {
    if (!m_out.prompts() || m_c.loop.isQuitting())
        return;
    ConfigurationManager& config = m_c.config;
    IPrompts::ProxySettings current;
    current.host = config.get(Settings::WEB_PROXY_HOST);
    current.port = config.get(Settings::WEB_PROXY_PORT);
    current.type = config.get(Settings::WEB_PROXY_TYPE);
    current.failure = failure;
    m_out.prompts()->askConnectionFailure(current, [this](bool accepted, IPrompts::ProxySettings settings) {
        if (!accepted)
            return;
        ConfigurationManager& store = m_c.config;
        store.set(Settings::WEB_PROXY_HOST, settings.host);
        store.set(Settings::WEB_PROXY_PORT, settings.port);
        store.set(Settings::WEB_PROXY_TYPE, settings.type);
        store.markProxySettingsChanged();
    });
}

void SessionEventHandlers::showRemoteScreenUnavailableText() {
    m_c.viewerWindow.setUnavailableText(
        tr("Please wait...\nYou are unable to view the remote computer's screen.\nThe remote computer may require "
           "local input in order to continue."));
}

void SessionEventHandlers::updateViewerTitle() {
    const ParticipantInfo* presenter = m_c.participants.presenter();
    // The name and the ID are put into the whole title: it starts with the product's Latin
    // name, so it reads left to right in every language, and so do they within it.
    //: Follows the product name in the viewer window's title.
    QString title = SessionErrorTexts::productName() + tr(" - <presenter_name> / <session_id>");
    title = ForeignText::inSentence(title, u"<session_id>", formatSessionId(m_c.state.sessionId()));
    title = ForeignText::inSentence(title, u"<presenter_name>", presenter ? presenter->name : QString());
    ViewerDlg& window = m_c.viewerWindow;
    window.setTitle(title);
    window.setHeaderColors(QColor(255, 255, 255), QColor(131, 44, 12), QColor(201, 126, 34), QColor(170, 27, 26),
                           QColor(216, 161, 95), QColor(170, 27, 26));
    window.setHeaderText(presenter ? presenter->name : QString());
}

void SessionEventHandlers::setViewerDimmed(bool dimmed) { m_c.viewerWindow.setDimmed(dimmed); }

void SessionEventHandlers::placeOverViewerWindow(QWidget* overlay) {
    overlay->setParent(&m_c.viewerWindow);
    overlay->setGeometry(m_c.viewerWindow.rect());
}

void SessionEventHandlers::setViewerBlinkCounter(int counter) { m_c.viewerWindow.setBlinkCounter(counter); }

void SessionEventHandlers::setViewerStretched(bool stretched) { m_c.viewerWindow.setStretched(stretched); }

QImage SessionEventHandlers::viewerWindowPicture() { return m_c.viewerWindow.grab().toImage(); }

} // namespace velmio
