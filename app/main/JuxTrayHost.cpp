#include "app/main/JuxTrayHost.h"

#include "app/core/controller/Jux.h"
#include "app/core/session/ParticipantList.h"
#include "app/dialogs/WaitingDialog.h"

namespace velmio {

int JuxTrayHost::sessionState() const { return m_jux.sessionState(); }

bool JuxTrayHost::isBusy() const { return m_busy.isBusy(); }

bool JuxTrayHost::isAwaitingPresenter() const { return m_jux.isAwaitingPresenter(); }

bool JuxTrayHost::notificationsEnabled() const {
    if (m_jux.isPresenter())
        return m_jux.sessionSettings().presenterFeatures().notifications();
    if (m_jux.isViewer())
        return m_jux.sessionSettings().viewerFeatures().notifications();
    return true;
}

int64_t JuxTrayHost::sessionExpiryTime() const { return m_jux.sessionInfo().expiryTime(); }

QString JuxTrayHost::switchTargetName() const { return m_jux.participantList().switchTarget().name; }

void JuxTrayHost::resetSwitchTarget() { m_jux.commands().forgetSwitchTarget(); }

void JuxTrayHost::checkAutoSession(int64_t now) { m_jux.commands().checkAutoSession(now); }

void JuxTrayHost::setViewerDimmed(bool dimmed) { m_jux.commands().setViewerDimmed(dimmed); }

void JuxTrayHost::setViewerBlinkCounter(int counter) { m_jux.commands().setViewerBlinkCounter(counter); }

void JuxTrayHost::showBusyAgain() { m_busy.showMessage(QString()); }

void JuxTrayHost::hideBusy() {
    if (m_busy.isVisible())
        m_busy.hide();
}

bool JuxTrayHost::isBackMonitorVisible() const { return m_jux.isBackMonitorVisible(); }

// Through the controller: shown, the window becomes a curtain listener and gets the pictures
// viewers get; hidden, it stops being one.
void JuxTrayHost::toggleBackMonitor() { m_jux.toggleBackMonitor(); }

void JuxTrayHost::hideBackMonitor() { m_jux.hideBackMonitor(); }

void JuxTrayHost::log(const QString& line) { m_jux.log("%s", line.toUtf8().constData()); }

} // namespace velmio
