#pragma once
// ControllerOutlets: where the controller and its handler families reach the user and the
// program around them: the user interface's notices (a logging stand-in until the program
// sets its own), the questions to the user, the connection log, the program's dialog hooks,
// the whiteboard panel's lookup, the main window (the viewer window is placed beside it)
// and the browser.
//
// Owned by the controller; the families hold a reference. The program sets the links on the
// GUI thread before init; ui() and log() may be used from any thread (IUiNotifier and the
// log are thread-safe), everything else on the GUI thread. Nothing throws.

#include "app/core/ui/DialogHooks.h"
#include "app/core/ui/IPrompts.h"
#include "app/core/ui/IUiNotifier.h"
#include "app/core/ui/LoggingUiNotifier.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace velmio {

class IWhiteboardPanel;
class LogFile;

class ControllerOutlets {
public:
    // log: the connection log (not owned, outlives this). noticeLog: where the logging
    // stand-in writes notices for the user as well (may be null). openUrl: opens a web page
    // (null: the desktop's browser).
    ControllerOutlets(LogFile& log, Log* noticeLog, std::function<bool(const QUrl&)> openUrl);
    ControllerOutlets(const ControllerOutlets&) = delete;
    ControllerOutlets& operator=(const ControllerOutlets&) = delete;

    // Not owned. A null notifier logs; null prompts answer every question with a cancel.
    void setUi(IUiNotifier* ui) { m_ui = ui ? ui : &m_loggingUi; }
    void setPrompts(IPrompts* prompts) { m_prompts = prompts; }
    IUiNotifier& ui() const { return *m_ui; }
    // Whether the logging stand-in reports the main window as shown (while no user interface
    // is set: the program started without its window says no).
    void setStandInMainWindowVisible(bool visible) { m_loggingUi.setMainWindowVisible(visible); }
    IPrompts* prompts() const { return m_prompts; }

    void log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    LogFile& logFile() const { return m_log; }

    void setDialogHooks(DialogHooks hooks) { m_dialogHooks = std::move(hooks); }
    const DialogHooks& dialogHooks() const { return m_dialogHooks; }
    void setWhiteboardPanelLookup(std::function<IWhiteboardPanel*()> lookup) { m_whiteboard = std::move(lookup); }
    // Null when the program has no whiteboard panel.
    IWhiteboardPanel* whiteboardPanel() const { return m_whiteboard ? m_whiteboard() : nullptr; }
    void setMainWindowWidget(QWidget* window) { m_mainWindow = window; }
    QWidget* mainWindowWidget() const { return m_mainWindow; }

    // Opens an http or https address in the browser; anything else is refused (and logged).
    bool openWebPage(const QString& address);
    // Hides the presenter's preview window when it is shown.
    void hideBackMonitor();
    // Hides the back monitor when shown, else shows it while presenting.
    void toggleBackMonitor(bool presenting);

private:
    LogFile& m_log;
    LoggingUiNotifier m_loggingUi;
    IUiNotifier* m_ui;
    IPrompts* m_prompts = nullptr;
    DialogHooks m_dialogHooks;
    std::function<IWhiteboardPanel*()> m_whiteboard;
    QPointer<QWidget> m_mainWindow;
    std::function<bool(const QUrl&)> m_openUrl;
};

} // namespace velmio
