#pragma once
// SessionState: the session as the user interface sees it: the own roles, the session mode
// the panels read, the start mode and what it decided, the session's id, password and own
// screen name, the texts kept for the user (the last server error, the status at the end),
// the waiting for a presenter and whether group chat is allowed (the picture quality is the
// session settings').
//
// One writer: the session's life (SessionLifecycle) holds the only writable instance and
// changes it through its named transitions; everyone else, the other handler families
// included, reads it through a const SessionState&.
//
// Threads: the roles and the group-chat flag are atomics (engine threads
// read them); everything else is the GUI thread's. A change of the session mode is told to
// the user interface. Nothing throws.

#include <QString>

#include <atomic>

namespace velmio {

class ControllerOutlets;

class SessionState {
public:
    explicit SessionState(ControllerOutlets& out) : m_out(out) {}
    SessionState(const SessionState&) = delete;
    SessionState& operator=(const SessionState&) = delete;

    // What a fresh controller and the end of the start-up hold: no role, start mode 0,
    // the failure question on a cancel.
    void reset();

    bool isPresenter() const { return m_isPresenter.load(); }
    bool isViewer() const { return m_isViewer.load(); }
    void setRoles(bool presenter, bool viewer);
    // 0 no session, 1 presenting, 2 viewing.
    int sessionMode() const { return m_sessionMode; }
    void setSessionMode(int mode);
    // 0 the starter presents; 1 it views and hands the role to the first who may present;
    // 2 the same with remote control for the starter.
    int startMode() const { return m_startMode; }
    void setStartMode(int mode) { m_startMode = mode; }
    // Whether the presenter was announced once (later announcements are told to the user).
    bool presenterKnown() const { return m_presenterKnown; }
    void setPresenterKnown(bool known) { m_presenterKnown = known; }
    bool groupChatAllowed() const { return m_groupChatAllowed.load(); }
    void setGroupChatAllowed(bool allowed) { m_groupChatAllowed.store(allowed); }

    QString sessionId() const { return m_sessionId; }
    QString sessionPassword() const { return m_sessionPassword; }
    QString screenName() const { return m_screenName; }
    void setSession(const QString& id, const QString& password, const QString& screenName);
    void setSessionId(const QString& id) { m_sessionId = id; }
    void setSessionPassword(const QString& password) { m_sessionPassword = password; }
    void setScreenName(const QString& name) { m_screenName = name; }

    // The error text kept for a server error code (see SessionErrorTexts); taken once.
    void setServerErrorText(int code, const QString& text);
    QString takeErrorText();
    // The text of the last session end, shown when the session is left.
    QString statusText() const { return m_statusText; }
    void setStatusText(const QString& text) { m_statusText = text; }
    bool sessionEnded() const { return m_sessionEnded; }
    void setSessionEnded(bool ended) { m_sessionEnded = ended; }
    bool isAwaitingPresenter() const { return m_awaitingPresenter; }
    // Returns whether it changed.
    bool setAwaitingPresenter(bool awaiting);
    // Whether a cancelled connection attempt shows the connection-failure question.
    bool failureDialogOnCancel() const { return m_failureDialogOnCancel; }
    void setFailureDialogOnCancel(bool show) { m_failureDialogOnCancel = show; }

private:
    ControllerOutlets& m_out;
    std::atomic<bool> m_isPresenter{false};
    std::atomic<bool> m_isViewer{false};
    std::atomic<bool> m_groupChatAllowed{true};
    int m_sessionMode = 0;
    int m_startMode = 0;
    bool m_presenterKnown = false;
    QString m_sessionId;
    QString m_sessionPassword;
    QString m_screenName;
    QString m_errorText;
    QString m_statusText;
    bool m_sessionEnded = false;
    bool m_awaitingPresenter = false;
    bool m_failureDialogOnCancel = true;
};

} // namespace velmio
