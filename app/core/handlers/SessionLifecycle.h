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
// It writes the session's state, the presenter switch's reset and the timed sessions' start
// times through their operations; the collaborators are the controller's, held by reference.
//
// GUI thread only. Questions (the organizer's leave, the session-end notice) go through
// the prompts and continue when answered. Nothing throws.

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
class ParticipantList;
class PresenterSwitch;
class ProviderCommunicator;
class RecordingCommands;
class SessionColours;
class SessionCommunicator;
class SessionInfo;
class SessionSettings;
class SessionState;
class TimedSessions;
class ViewerCommunicator;
class ViewerDlg;
class WelcomeInfo;
class WorkingConnectionList;

class SessionLifecycle {
public:
    struct Collaborators {
        IControllerLoop& loop;
        SessionState& state;
        PresenterSwitch& presenterSwitch;
        TimedSessions& timed;
        AccountState& account;
        ParticipantList& participants;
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

    SessionLifecycle(ControllerOutlets& out, Collaborators collaborators) : m_out(out), m_c(collaborators) {}
    SessionLifecycle(const SessionLifecycle&) = delete;
    SessionLifecycle& operator=(const SessionLifecycle&) = delete;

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

    // The presenter-switch and remote-control fields of a new session.
    void resetSwitchState();

private:
    // The primary monitor (the first one when none is marked; empty without monitors): its
    // size goes to the web service with a session's creation.
    Rect primaryMonitor() const;

    ControllerOutlets& m_out;
    Collaborators m_c;
};

} // namespace velmio
