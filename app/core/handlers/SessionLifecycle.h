#pragma once
// SessionLifecycle: the controller's operations that begin and end a session on the
// user's behalf: start a session as its creator (the tray's start, a scheduled session, the
// timed start), join one as a viewer (join panel, timed join, the program's file name),
// leave, end for everybody, and the reset after every session (clearSession). They pick the
// profile, prepare the connection configuration, attach the right engine to the session
// driver and ask the driver to create or join; everything after that arrives as events
// (SessionEventHandlers).
//
// A start or join is accepted only while the driver is idle (state 0). clearSession runs
// before every start and join and after every way a session ends; each of its steps is
// harmless when there was no session.
//
// It owns the session's state (SessionState): the only writable instance is its member, and
// the other families, the controller and the user interface read it through state() and
// change it only through the named transitions below. It writes the presenter switch's reset
// and the timed sessions' start times through their operations, and the participant list
// through the participant family's; the collaborators are the controller's, held by
// reference.
//
// GUI thread only. Questions (the organizer's leave, the session-end notice) go through
// the prompts and continue when answered. Nothing throws.

#include "app/core/session/SessionState.h"
#include "platform/Rect.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace velmio {

class AccountState;
class ApplicationSettings;
class CommThread;
class ConfigurationManager;
class ControllerOutlets;
class DriverPresenterSession;
class DriverViewerSession;
class ICommThreadHost;
class IControllerLoop;
class IMonitorSource;
class ParticipantEventHandlers;
class PresenterSwitch;
class ProviderCommunicator;
class RecordingCommands;
class SessionColours;
class SessionCommunicator;
class SessionInfo;
class SessionSettings;
class TimedSessions;
class ViewerCommunicator;
class ViewerDlg;
class WelcomeInfo;
class WorkingConnectionList;

class SessionLifecycle {
public:
    struct Collaborators {
        IControllerLoop& loop;
        PresenterSwitch& presenterSwitch;
        TimedSessions& timed;
        AccountState& account;
        // The participant list's owner (built after this family: used only once all are).
        ParticipantEventHandlers& participantEvents;
        SessionColours& colours;
        ConfigurationManager& config;
        WorkingConnectionList& connections;
        ApplicationSettings& applicationSettings;
        SessionSettings& sessionSettings;
        SessionInfo& sessionInfo;
        WelcomeInfo& welcome;
        SessionCommunicator& driver;
        ProviderCommunicator& presenter;
        ViewerCommunicator& viewer;
        DriverPresenterSession& presenterLink;
        DriverViewerSession& viewerLink;
        ViewerDlg& viewerWindow;
        CommThread& worker;
        ICommThreadHost& workerHost;
        IMonitorSource& monitors;
        RecordingCommands& recording;
    };

    SessionLifecycle(ControllerOutlets& out, Collaborators collaborators)
        : m_out(out), m_c(collaborators), m_state(out) {}
    SessionLifecycle(const SessionLifecycle&) = delete;
    SessionLifecycle& operator=(const SessionLifecycle&) = delete;

    // --- The session's state: read by everyone, written only through what follows ---
    const SessionState& state() const { return m_state; }

    // The start-up's reset: no role, start mode 0, the connection-failure question armed,
    // no presenter switch under way.
    void resetAtStartUp();
    // The program's file name named a session to join (joined once the account data arrive).
    void sessionNamed(const QString& sessionId, const QString& password, const QString& screenName);
    // The relay created the session: presenting (session mode 1); a key the server gave
    // (not empty) becomes the session id.
    void created(const QString& key);
    // The relay let this client in as a viewer (the presenter flag stays as it is). Returns
    // whether a presenter was awaited until now.
    bool joined();
    // A viewer's first picture arrived: viewing (session mode 2).
    void firstScreenShown();
    // This client took the presenter role (true: presenter only, session mode 1) or handed
    // it over (false: viewer only, session mode 2).
    void roleSwitched(bool presenter);
    // The tray's Join Session: a presenter role of a session not running is forgotten.
    void forgetPresenterRole();
    // The organizer ended the session: statusText is shown when it is left, and nobody's
    // leaving is told any more.
    void ended(const QString& statusText);
    // The presenter disconnected this viewer: the notice is shown again when it is left.
    void disconnectedByPresenter(const QString& notice);
    // A server's error code and text become the error text, kept until taken (emptied).
    void serverErrorReceived(int code, const QString& text);
    QString takeErrorText();
    // The connection was lost: the next presenter announcement counts as the first.
    void connectionLost();
    // The relay named the presenter. Returns whether one had been named before in this
    // session.
    bool presenterAnnounced();
    // The start mode's hand-over is done (the new presenter took the role).
    void presenterHandedOver();
    // The session waits for its presenter, or no longer. Returns whether that changed.
    bool awaitPresenter(bool awaiting);
    // The user's answer to the session-password question.
    void passwordSupplied(const QString& password);
    void passwordCancelled();
    // A connection attempt ended cancelled. Returns whether the connection-failure question
    // is due (no user cancelled it); the question is armed again for the next attempt.
    bool takeFailureQuestionOnCancel();
    // Whether participants may chat with each other (not only with the organizer).
    void groupChatSwitched(bool allowed);
    // The own screen name in the session.
    void screenNameChanged(const QString& name);

    // Starts a session as its creator with the selected, default or first standard profile
    // (no profile: nothing happens).
    void startSession(const QString& key, const QString& password, const QString& screenName, bool strictKey);
    void doStartSession(const QString& key, const QString& password, const QString& screenName, bool strictKey,
                        int startMode);
    // The tray's start: the first standard profile (true) or the selected one.
    void quickStartSession(bool standardProfile);
    // The preferred key and session password when the settings ask for them, and the own
    // screen name (the account's display name, else the home folder's name, else "User").
    void sessionParametersFromSettings(QString& key, QString& password, QString& screenName);
    // Forgets the own account and starts with the installation's default account.
    void useDefaultAccountAndStart();

    void joinSession(const QString& sessionId, const QString& password, const QString& screenName);
    // Joins with the controller's stored session id, password and screen name.
    void autoJoin();
    // The join panel was closed while connecting: no connection-failure question, and
    // event 92 leaves.
    void cancelJoin();

    // Leaves the session. The organizer in a session is asked first (hand over, end for
    // all, or stay); the viewer engine is detached only when this client really leaves.
    void leaveSession();
    // Ends the session: the organizer in a session ends it for everybody (control 8) and
    // then leaves; anyone else, or a connection in progress, just leaves.
    void endSession();
    // The reset after a session. message (when not empty) becomes a notice. With
    // afterSession set and no timed join configured, the session-end notice is shown;
    // then (when given) runs once the notice is closed, or at once when none was shown.
    void clearSession(bool afterSession, const QString& message, std::function<void()> then = {});

    // The connection configuration and the web service's addresses for the driver.
    void setProxySettingsToCommunicator();
    // The session settings the presenter engine needs.
    void applySessionSettingsToEngine();
    // The configuration of the last relay join goes first in the working list.
    void saveWorkingConnection();

    // The timed start and join (the tray's one-second tick): at most one of them, each at
    // most once per run, only once the account data arrived and while this client has no
    // role. now: seconds since 1970.
    void checkAutoSession(int64_t now);

    // The sign-up offer after a session (see DialogHooks::signUpOffer): false when sign-up
    // is not offered (an own account, no form, quitting), and then nothing was shown.
    bool offerSignUp(bool quitAfter);
    // Starts the welcome image with the file and the time of the settings (a presenter
    // session was created, or the organizer was left alone in it).
    void startWelcomeImage();
    // Detach an engine from the session driver, unless the program is quitting: then the
    // exit thread is stopping the engine's channel threads, and waiting here for them to
    // leave their relay could wait for ever.
    void detachPresenter();
    void detachViewer();

private:
    // The presenter-switch and remote-control fields of a new session.
    void resetSwitchState();

    // The primary monitor (the first one when none is marked; empty without monitors): its
    // size goes to the web service with a session's creation.
    Rect primaryMonitor() const;

    ControllerOutlets& m_out;
    Collaborators m_c;
    SessionState m_state;
};

} // namespace velmio
