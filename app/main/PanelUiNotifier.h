#pragma once
// PanelUiNotifier: the core's notices carried to the main window and its panels: session
// state and profile changes are broadcast to every panel (a changed session mode also
// gives the window its task-bar entry in a session and takes it away outside), attention makes a panel's
// button blink (and the task-bar entry flash when the window is out of sight), closing
// panels goes to the window; the join panel follows the join (connecting form, entry
// form with its error line); the logo strip shows the organizer's logo during a session and
// the own one (or none) again after it; the busy texts go to the busy popup. Renamed
// participants are renamed in the participant list, chat and file-transfer panels; files
// dropped on the viewer window join the file-transfer list; selection previews reach the
// application selection; the presenter's preview window is shown (a curtain listener
// while shown) and hidden here, and hidden when the session or the presenter role ends.
// Tray notices, refreshes and the connection watch go to the tray once it is set (the
// logging notifier before); a tray refresh sets the icon and tooltip at once and builds the
// menus again within kRefreshIntervalMs, once for any number of refreshes (participants
// joining one after the other cost the tray no rebuild each). GUI thread, except showBusy
// (any thread) and notice (queued by the tray).

#include "app/core/ui/LoggingUiNotifier.h"
#include "app/panels/BlinkingManager.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <functional>

namespace velmio {

class BackMonitorDialog;
class ICurtainControls;
class MainWindow;
class TrayManager;

class PanelUiNotifier : public IUiNotifier {
public:
    static constexpr int kAttentionMs = 10000;
    // Session-state refreshes of the panels come at most once in this time: a change of the
    // session mode is shown at once, others within it (one refresh for any number of them).
    static constexpr int kRefreshIntervalMs = 100;
    // Attention a panel got is not asked for again within this time: its button blinks for
    // kAttentionMs anyway, and a participant's flood of lines costs one look at the window
    // (which asks the X server) per interval, not one per line.
    static constexpr int kAttentionIntervalMs = 1000;

    // sessionMode reads the application's session mode (0 none, 1 presenting, 2 viewing).
    PanelUiNotifier(MainWindow& window, LoggingUiNotifier& fallback, std::function<int()> sessionMode)
        : m_window(window), m_fallback(fallback), m_sessionMode(std::move(sessionMode)) {}

    void sessionStateChanged() override;
    void participantAdded(int id) override;
    void participantRemoved(int id) override;
    void profilesChanged() override;
    void attention(PanelId panel) override;
    void trayChanged() override;
    void notice(const QString& text) override;
    void connectionLost(bool presenter) override;
    void showBusy(const QString& text) override {
        if (m_busy)
            m_busy(text);
        else
            m_fallback.showBusy(text);
    }
    void closeAllPanels() override;
    bool isMainWindowVisible() const override;
    void restoreMinimizedMainWindow() override;
    void showHiddenMainWindow() override;
    void remoteControlChanged(int participantId, bool holds) override;
    void remoteControlState(int participantId, bool holds, const QString& systemCode) override;
    void chatLine(int senderId, const QString& colour, const QString& sender, const QString& text) override;
    void groupChatChanged(bool allowed) override;
    void joinPanelMode(int mode, bool show) override;
    void joinFailed(const QString& text) override;
    void awaitingPresenterChanged(bool awaiting) override;
    void switchBoxesReset(bool empty) override;
    void presenterLogoReceived() override;
    void participantRenamed(int id, const QString& name) override;
    void filesDropped(const QStringList& paths) override;
    void selectionPreview(const QImage& image) override;
    void setBackMonitorVisible(bool visible) override;
    bool isBackMonitorVisible() const override;

    void startPanelBlinking(int panelId, int durationMs = kAttentionMs);
    void stopPanelBlinking(int panelId);
    BlinkingManager& blinking() { return m_blinking; }
    // Told after each session-state change has reached the panels (the dialogs outside the
    // main window follow it); may be null.
    void setSessionStateObserver(std::function<void()> observer) { m_sessionStateObserver = std::move(observer); }
    // Where the busy texts go (any thread may call it); set before the controller starts.
    void setBusySink(std::function<void(const QString&)> sink) { m_busy = std::move(sink); }
    // Told the new session mode when it changes.
    void setModeHook(std::function<void(int mode)> hook) { m_modeHook = std::move(hook); }
    // While a viewer waits for a presenter the control bar's buttons are off.
    bool isAwaitingPresenter() const { return m_awaitingPresenter; }
    // The presenter's preview window and the curtain that feeds it while shown (both may be
    // null: no preview window). Neither is owned.
    void setBackMonitor(BackMonitorDialog* window, ICurtainControls* curtain) {
        m_backMonitor = window;
        m_curtain = curtain;
    }
    // Whether the running session was begun by the timed start (null: never).
    void setAutomaticSessionQuery(std::function<bool()> query) { m_automaticSession = std::move(query); }
    // Where tray calls go (null: the logging notifier); not owned.
    void setTray(TrayManager* tray) { m_tray = tray; }

private:
    // The panels follow the session state now.
    void refreshSessionState();

    MainWindow& m_window;
    LoggingUiNotifier& m_fallback;
    BlinkingManager m_blinking;
    std::function<int()> m_sessionMode;
    int m_lastMode = 0;
    bool m_awaitingPresenter = false;
    std::function<void()> m_sessionStateObserver;
    std::function<void(const QString&)> m_busy;
    std::function<void(int)> m_modeHook;
    std::function<bool()> m_automaticSession;
    BackMonitorDialog* m_backMonitor = nullptr;
    ICurtainControls* m_curtain = nullptr;
    TrayManager* m_tray = nullptr;
    QElapsedTimer m_sinceRefresh; // since the last refresh
    QElapsedTimer m_clock;        // runs from the start: when each panel last got attention
    QHash<int, qint64> m_lastAttention;
    QTimer m_refreshTimer; // single shot: the refresh that was held back
    bool m_refreshTimerWired = false;
    QTimer m_trayMenuTimer; // single shot: the tray's menus built again
    bool m_trayMenuTimerWired = false;
};

} // namespace velmio
