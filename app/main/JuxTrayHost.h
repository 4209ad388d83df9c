#pragma once
// JuxTrayHost: the tray's view of the controller (ITrayHost over Jux): session state, busy
// popup, the session's expiry and Notifications switches, the switch target, the timed
// start, the viewer window's disconnection indication and the presenter's preview window
// (shown and hidden through the controller, which makes it a curtain listener while shown).
//
// GUI thread. The controller and the busy popup are not owned and must outlive this object.
// Nothing is thrown.

#include "app/tray/ITrayHost.h"

namespace velmio {

class Jux;
class WaitingDialog;

class JuxTrayHost : public ITrayHost {
public:
    JuxTrayHost(Jux& jux, WaitingDialog& busy) : m_jux(jux), m_busy(busy) {}

    int sessionState() const override;
    bool isBusy() const override;
    bool isAwaitingPresenter() const override;
    bool notificationsEnabled() const override;
    int64_t sessionExpiryTime() const override;
    QString switchTargetName() const override;
    void resetSwitchTarget() override;
    void checkAutoSession(int64_t now) override;
    void setViewerDimmed(bool dimmed) override;
    void setViewerBlinkCounter(int counter) override;
    void showBusyAgain() override;
    void hideBusy() override;
    bool hasBackMonitor() const override { return true; }
    bool isBackMonitorVisible() const override;
    void toggleBackMonitor() override;
    void hideBackMonitor() override;
    void log(const QString& line) override;

private:
    Jux& m_jux;
    WaitingDialog& m_busy;
};

} // namespace velmio
