#pragma once
// PanelUiNotifier: the core's notices carried to the main window and its panels: session
// state and profile changes are broadcast to every panel (a changed session mode also
// gives the window its task-bar entry in a session and takes it away outside), attention makes a panel's
// button blink (and the task-bar entry flash when the window is out of sight), closing
// panels goes to the window; the join panel follows the join (connecting form, entry
// form with its error line); the logo strip shows the organizer's logo during a session and
// the own one (or none) again after it. Tray notices and the busy text stay with the logging
// notifier until the tray exists. GUI thread, except showBusy (any thread, logged).

#include "app/core/LoggingUiNotifier.h"
#include "app/panels/BlinkingManager.h"

#include <functional>

namespace velmio {

class MainWindow;

class PanelUiNotifier : public IUiNotifier {
public:
    static constexpr int kAttentionMs = 10000;

    // sessionMode reads the application's session mode (0 none, 1 presenting, 2 viewing).
    PanelUiNotifier(MainWindow& window, LoggingUiNotifier& fallback, std::function<int()> sessionMode)
        : m_window(window), m_fallback(fallback), m_sessionMode(std::move(sessionMode)) {}

    void sessionStateChanged() override;
    void participantAdded(int id) override;
    void participantRemoved(int id) override;
    void profilesChanged() override;
    void attention(int panelId) override;
    void trayChanged() override { m_fallback.trayChanged(); }
    void notice(const QString& text) override { m_fallback.notice(text); }
    void showBusy(const QString& text) override { m_fallback.showBusy(text); }
    void closeAllPanels() override;
    bool isMainWindowVisible() const override;
    void joinPanelMode(int mode, bool show) override;
    void joinFailed(const QString& text) override;
    void awaitingPresenterChanged(bool awaiting) override;
    void presenterLogoReceived() override;

    void startPanelBlinking(int panelId, int durationMs = kAttentionMs);
    void stopPanelBlinking(int panelId);
    BlinkingManager& blinking() { return m_blinking; }

private:
    MainWindow& m_window;
    LoggingUiNotifier& m_fallback;
    BlinkingManager m_blinking;
    std::function<int()> m_sessionMode;
    int m_lastMode = 0;
};

} // namespace velmio
