#pragma once
// ITrayHost: what the tray needs of the controller beyond the panels' IPanelCore: the
// session state, the busy flag, the session's limits and switches, the timed start, the
// viewer window's disconnection indication and the main window's panels. The program
// implements it over the controller (app/main); tests use a fake.
//
// GUI thread only. Nothing is thrown.

#include <QString>

#include <cstdint>

namespace velmio {

class ITrayHost {
public:
    virtual ~ITrayHost() = default;

    // The driver's session state: 0 idle, 1 relaying, 2 creating, 3 joining,
    // 4 reconnecting, 5 cancelling, 6 leaving.
    virtual int sessionState() const = 0;
    // The busy popup stands (the tray offers only Panel and Exit).
    virtual bool isBusy() const = 0;
    // A viewer whose session has no presenter yet.
    virtual bool isAwaitingPresenter() const = 0;
    // The current role's Notifications switch (presenter or viewer features); true without
    // a role.
    virtual bool notificationsEnabled() const = 0;
    // The session's end in seconds since 1970; 0 or less: no limit known.
    virtual int64_t sessionExpiryTime() const = 0;
    // The name of the participant a pending presenter switch goes to.
    virtual QString switchTargetName() const = 0;
    // Forgets the pending switch's target (the switch ended or was cancelled).
    virtual void resetSwitchTarget() = 0;
    // Starts or joins the configured timed session when it is due (now in seconds since 1970).
    virtual void checkAutoSession(int64_t now) = 0;
    // The viewer window's disconnection indication and its step counter (0: none).
    virtual void setViewerDimmed(bool dimmed) = 0;
    virtual void setViewerBlinkCounter(int counter) = 0;
    // The busy popup comes back with the main window, or goes with it.
    virtual void showBusyAgain() = 0;
    virtual void hideBusy() = 0;
    // The presenter's preview window (Back Monitor): exists, visible, toggle.
    virtual bool hasBackMonitor() const { return false; }
    virtual bool isBackMonitorVisible() const { return false; }
    virtual void toggleBackMonitor() {}
    virtual void hideBackMonitor() {}
    // The controller's log.
    virtual void log(const QString& line) { (void)line; }
};

} // namespace velmio
