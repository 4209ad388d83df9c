#include "app/core/controller/SessionEngines.h"

#include "app/core/messages/ModuleKindTable.h"
#include "foundation/base/LogFile.h"
#include "platform/DesktopPlatform.h"

#include <QImage>
#include <QPixmap>

namespace velmio {

SessionEngines::SessionEngines(DesktopPlatform& platform, LogFile& log, SessionRecorder* given)
    : desktop(platform.grabber(), platform.monitors(), &log), curtain(platform.windows(), desktop, &log),
      recorder(given ? *given : ownRecorder), presenterLink(driver, &recorder), viewerLink(driver, &recorder),
      presenter(platform.injector(), platform.cursors(), platform.hotkeys(), &log) {
    presenter.setScreenProducer(&desktop);
    driver.setRecorder(&recorder);
    // What another participant sends costs what its kind may hold: a chat line that would
    // inflate to 32 MiB is dropped once it passes a line's bound.
    driver.setModulePayloadLimit(&ModuleKindTable::maxPayload);
}

void SessionEngines::start(const std::string& applicationId, const std::string& tunnelUrl, LogFile& log,
                           IFileReceive& receiveListener, ViewerCommunicator::IEventListener& viewerListener,
                           ProviderCommunicator::EventListener& presenterListener, bool clickPointersAllowed) {
    // Each engine's attach makes its role's listener the driver's (after the engine's steps).
    presenterLink.setRoleListener(&presenterListener);
    viewerLink.setRoleListener(&viewerListener);
    driver.setApplicationId(applicationId.c_str());
    fileTransfer.setListeners(&fileSend, &receiveListener);
    fileTransfer.setOwnNameSource([this] { return driver.screenName(); });
    fileTransfer.startThread();
    driver.setFileTransferHandler(&fileTransfer);
    driver.setLog(&log);
    driver.setTunnelUrl(tunnelUrl.c_str());
    driver.start();

    viewerWindow.setWindowIcons(QPixmap(QStringLiteral(":/images/viewer_48x48.png")),
                                QPixmap(QStringLiteral(":/images/viewer_16x16.png")));
    viewerWindow.setDefaultCursorImage(QImage(QStringLiteral(":/images/default_cursor.png")));
    viewerWindow.setDisconnectedPixmap(QPixmap(QStringLiteral(":/images/disconnected.png")));
    viewerWindow.hide();
    viewer.setLog(&log);
    viewer.setEventListener(&viewerListener);
    viewer.setView(&viewerWindow);
    viewer.startThreads();

    log.log("applySessionSettings");
    presenter.setClickPointersAllowed(clickPointersAllowed);
    presenter.setListener(&presenterListener);
    presenter.startThreads();
    // Until the picture exists, a null image keeps the engine's own arrow.
    presenter.clickPointers().setArrowImage(QImage(QStringLiteral(":/images/viewer_arrow.png")));
}

} // namespace velmio
