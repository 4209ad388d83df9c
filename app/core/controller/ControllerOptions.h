#pragma once
// ControllerOptions: what the program and the tests choose when they build the controller
// (Jux::Options): the configuration's files, the platform objects, the folders, the web
// timeout, the start-up log, the key injector, the recorder, the timed sessions' tick, the
// browser, the loop's exit and the viewers' click pointers. Read by the controller on the
// GUI thread.

#include "app/core/settings/ConfigurationManager.h"
#include "engine/presenter/ViewerClicksThread.h"
#include "platform/DesktopPlatform.h"
#include "platform/IInputInjector.h"
#include "platform/x11/X11DesktopPlatform.h"
#include "session/worker/CommThread.h"

#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace velmio {

class Log;
class SessionRecorder;

struct ControllerOptions {
    // The configuration's files: who builds the controller builds the ConfigurationManager
    // from them first and hands it to the controller's constructor.
    ConfigurationManager::Options configuration;
    // Makes the platform objects (null: X11). Called once by the constructor.
    std::function<std::unique_ptr<DesktopPlatform>(Log*)> platform;
    // The terminate socket's folder (empty: the user's runtime folder).
    QString runtimeFolder;
    // Seconds of each web-database exchange.
    int webTimeoutSeconds = CommThread::DefaultTimeoutSeconds;
    // Where the platform objects log (may be null: the connection log).
    Log* startupLog = nullptr;
    // The folder searched for provisioning files (empty: the program's folder).
    QString programFolder;
    // Makes the injector of the key combinations viewers send (null: XTest on the
    // display). Called once by the constructor.
    std::function<std::unique_ptr<IInputInjector>(Log*)> keyInjector;
    // Whether init starts the one-second tick of the timed start and join (the tray's
    // tick, until the tray exists).
    bool autoSessionTick = true;
    // The recorder of the sessions (null: the controller's own); not owned, outlives the
    // controller.
    SessionRecorder* recorder = nullptr;
    // The arrow of the viewers' click pointers (null: the program's picture) and how long a
    // pointer stays shown, in ms (0: the engine's own time).
    QImage clickPointerArrow;
    int clickPointerMs = 0;
    // Opens a web page in the browser (null: the desktop's browser).
    std::function<bool(const QUrl&)> openUrl;
    // Leaves the event loop once the exit thread has ended (null: the application's
    // main loop, QCoreApplication::exit).
    std::function<void(int code)> quit;

    // The platform objects and the key injector as chosen (null choices: X11), logging to log.
    std::unique_ptr<DesktopPlatform> makePlatform(Log* log) const {
        return platform ? platform(log) : makeX11DesktopPlatform(log);
    }
    std::unique_ptr<IInputInjector> makeKeyInjector(Log* log) const {
        return keyInjector ? keyInjector(log) : makeX11InputInjector(log);
    }
    // Gives the click pointers the arrow and the time chosen here (when the engines start).
    void applyClickPointers(ViewerClicksThread& clicks) const {
        if (!clickPointerArrow.isNull())
            clicks.setArrowImage(clickPointerArrow);
        if (clickPointerMs > 0)
            clicks.setDisplayTime(clickPointerMs);
    }
};

} // namespace velmio
