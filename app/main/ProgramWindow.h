#pragma once
// ProgramWindow: the program's main window with its panels, wired to the controller: the
// panels' view of the controller (JuxPanelCore), the notices that reach the panels
// (PanelUiNotifier, with a logging fallback for tray notices), the panel lookups, the
// whiteboard's host, the blinking hook and the company logo; the busy popup, the presenter's
// preview window, and the dialogs the controller hands events to (sign-up, waiting lounge,
// update); the tray with its notice popup. The main window and the popup count among the
// program's own windows for the curtain. When the screen or its work area changes, the main
// window and the program's other windows come back inside it (WorkAreaFollower). The
// shipping velmio and its scripted test build both start their window through it.
//
// Build it after the application object and before Application::init; call show after
// init. The destructor takes everything it handed to the controller back. GUI thread;
// the application (and its controller) outlives this object.

#include "app/main/JuxPanelCore.h"
#include "app/main/JuxWhiteboardHost.h"
#include "app/main/PanelUiNotifier.h"

#include "app/main/JuxDialogServices.h"
#include "app/main/JuxTrayHost.h"
#include "app/main/MainWindowCurtainLink.h"

#include "app/core/ui/LoggingUiNotifier.h"
#include "app/dialogs/AccountRegistrationDialog.h"
#include "app/dialogs/ApplicationSelectionSlot.h"
#include "app/dialogs/WaitingDialog.h"
#include "app/dialogs/WaitingLoungeDialog.h"
#include "app/panels/BackMonitorDialog.h"
#include "app/panels/MainWindow.h"
#include "app/widgets/WorkAreaFollower.h"

#include <memory>

namespace velmio {

class Application;
class Log;
class TrayManager;
class X11WindowShell;

class ProgramWindow {
public:
    // startupLog (not owned, may be null) hears what the window manager cannot do and the
    // notices that have no tray yet.
    ProgramWindow(Application& app, Log* startupLog);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // After the controller's init: on top as configured, a task-bar entry, and unless the
    // program starts hidden the window with the join panel open.
    void show();

    MainWindow& window() { return m_window; }
    // What the controller is told by default (a test build may wrap it and set its own).
    PanelUiNotifier& notifier() { return m_notifier; }
    WaitingDialog& busyPopup() { return m_busy; }
    JuxPanelCore& panelCore() { return m_panelCore; }
    TrayManager& tray() { return *m_tray; }
    // How the become-presenter dialog borrows the application-selection panel's widget.
    ApplicationSelectionSlot applicationSelectionSlot();

private:
    // The screen or its work area changed: the windows that place themselves do it again.
    void placeOwnWindows();

    Application& m_app;
    JuxWhiteboardHost m_whiteboardHost;      // outlives the window and its whiteboard panel
    std::unique_ptr<X11WindowShell> m_shell; // held by pointer: Xlib's header clashes with Qt's
    JuxPanelCore m_panelCore;
    MainWindow m_window;
    MainWindowCurtainLink m_curtainLink; // hidden from viewers unless shared
    LoggingUiNotifier m_fallback;
    PanelUiNotifier m_notifier;
    WaitingDialog m_busy;
    JuxDialogServices m_dialogServices;
    QWidget m_previewOwner; // the preview window's parent, never shown
    BackMonitorDialog m_preview;
    AccountRegistrationDialog m_signUp;
    WaitingLoungeDialog m_lounge;
    JuxTrayHost m_trayHost;
    std::unique_ptr<TrayManager> m_tray; // goes before the window and the busy popup
    WorkAreaFollower m_workAreaFollower; // last: stops following before any window goes
};

} // namespace velmio
