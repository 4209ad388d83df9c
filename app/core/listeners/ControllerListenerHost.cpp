#include "app/core/listeners/ControllerListenerHost.h"

#include "app/core/controller/CredentialExchange.h"
#include "app/core/curtain/CurtainManager.h"
#include "app/core/curtain/WhiteboardImage.h"
#include "app/core/events/IControllerLoop.h"
#include "app/core/messages/ModuleSender.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionState.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/SessionSettings.h"
#include "engine/presenter/DesktopMonitor.h"
#include "engine/presenter/InputDesktop.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "foundation/base/LogFile.h"
#include "platform/DesktopPlatform.h"
#include "platform/IMonitorSource.h"
#include "platform/IScreenGrabber.h"
#include "session/driver/SessionCommunicator.h"

namespace velmio {

void ControllerListenerHost::post(std::unique_ptr<ControllerEvent> event) { m_c.loop.post(std::move(event)); }

bool ControllerListenerHost::admits(int sender, int64_t bytes) { return m_c.loop.admits(sender, bytes); }

void ControllerListenerHost::requestProxyCredentials(const char* host, int port, int type, char* user, int userSize,
                                                     char* password, int passwordSize, char* domain, int domainSize) {
    m_c.credentials.request(host, port, type, user, userSize, password, passwordSize, domain, domainSize);
}

int ControllerListenerHost::sessionState() const { return m_c.driver.sessionState(); }

bool ControllerListenerHost::isPresenter() const { return m_c.state.isPresenter(); }

int ControllerListenerHost::participantCount() const { return m_c.participants.atomicCount(); }

int ControllerListenerHost::presenterId() const { return m_c.driver.presenterId(); }

int ControllerListenerHost::remoteControllerId() const { return m_c.presenter.remoteController(); }

bool ControllerListenerHost::hasRemoteControlGrant() const { return m_c.viewer.isRemoteControlled(); }

bool ControllerListenerHost::groupChatAllowed() const { return m_c.state.groupChatAllowed(); }

int ControllerListenerHost::pictureQuality() const { return m_c.sessionSettings.pictureQuality(); }

ICurtain& ControllerListenerHost::curtain() { return m_c.curtain; }

QImage ControllerListenerHost::whiteboardImage() const { return m_c.whiteboardLayer.take(); }

QRect ControllerListenerHost::whiteboardSource() const {
    Rect shared = m_c.desktop.sharedArea();
    Rect desktop = m_c.platform.monitors().desktopBounds();
    int dx = desktop.left < 0 ? -desktop.left : 0;
    int dy = desktop.top < 0 ? -desktop.top : 0;
    return QRect(shared.left + dx, shared.top + dy, shared.width(), shared.height());
}

bool ControllerListenerHost::isInputDesktopOurs() const { return lastInputDesktopOurs(); }

bool ControllerListenerHost::whiteboardInGrab() const {
    return m_c.whiteboardLayer.isShownOnScreen() && m_c.platform.grabber().showsOwnWindows();
}

void ControllerListenerHost::setRemoteClipboardText(const QString& text) {
    if (m_clipboardSink)
        m_clipboardSink(text);
}

void ControllerListenerHost::sendClipboard(const QString& text) {
    if (!SessionCommunicator::isInSession(m_c.driver.sessionState()))
        return;
    int peer = 0;
    if (m_c.state.isPresenter()) {
        peer = m_c.presenter.remoteController();
    } else if (m_c.viewer.isRemoteControlled()) {
        const ParticipantInfo* presenter = m_c.participants.presenter();
        peer = presenter ? presenter->id : 0;
    }
    if (peer != 0)
        ModuleSender(*this).send(ModuleSubtype::CLIPBOARD, peer, text);
}

void ControllerListenerHost::sendRoutedMessage(int subtype, int targetId, const char* data, int length) {
    m_c.driver.sendRoutedMessage(subtype, targetId, data, length);
}

Log* ControllerListenerHost::log() const { return &m_c.log; }

} // namespace velmio
