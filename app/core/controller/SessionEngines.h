#pragma once
// SessionEngines: the session driver and what works beside it: both engines with their
// links to the driver, the viewer window, the desktop monitor and the curtain, the recorder
// (built before the driver and the engines, which offer it their messages; or one given)
// and the file-transfer adapters. Built together in that order from the platform objects;
// owned by the controller, which wires them to its listeners, starts their threads at
// start-up and stops them in its exit steps.
//
// Each part's own header says its threads; the aggregate adds nothing. Nothing throws.

#include "app/core/curtain/CurtainManager.h"
#include "engine/presenter/DesktopMonitor.h"
#include "engine/presenter/DriverPresenterSession.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/viewer/DriverViewerSession.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerDlg.h"
#include "session/driver/SessionCommunicator.h"
#include "session/recorder/SessionRecorder.h"
#include "session/transfer/FileReceive.h"
#include "session/transfer/FileSend.h"
#include "session/transfer/FileTransferDispatcher.h"

#include <string>

namespace velmio {

class DesktopPlatform;
class LogFile;

struct SessionEngines {
    // recorder: the one to use instead of the engines' own (null: their own); not owned,
    // outlives the engines.
    SessionEngines(DesktopPlatform& platform, LogFile& log, SessionRecorder* recorder);
    SessionEngines(const SessionEngines&) = delete;
    SessionEngines& operator=(const SessionEngines&) = delete;

    // Starts the threads (GUI thread, once): the file transfer (its receiving side reporting
    // to receiveListener, which outlives the engines) and the driver (under applicationId,
    // through tunnelUrl when not empty), the viewer engine with its window (hidden) and
    // listener, the presenter engine with its listener. Each listener is also its role's
    // listener of the driver: attaching an engine makes it the one the driver tells every
    // session callback (after the engine's own steps). The pictures come from the program's
    // resources.
    void start(const std::string& applicationId, const std::string& tunnelUrl, LogFile& log,
               IFileReceive& receiveListener, ViewerCommunicator::IEventListener& viewerListener,
               ProviderCommunicator::EventListener& presenterListener, bool clickPointersAllowed);

    DesktopMonitor desktop;
    CurtainManager curtain;
    SessionRecorder ownRecorder;
    SessionRecorder& recorder; // ownRecorder or the one given
    SessionCommunicator driver;
    FileReceive fileReceive; // file-transfer callbacks as Qt signals
    FileSend fileSend;
    FileTransferDispatcher fileTransfer{driver};
    DriverPresenterSession presenterLink;
    DriverViewerSession viewerLink;
    ProviderCommunicator presenter;
    ViewerCommunicator viewer;
    ViewerDlg viewerWindow;
};

} // namespace velmio
