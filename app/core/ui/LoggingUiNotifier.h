#pragma once
// LoggingUiNotifier: the user-interface notices written as lines ("UI> " and the text) to a
// log's line writer. The controller's notifier while no user interface is set (its own log);
// in the program, where the main window's notifier sends what it has no receiver for yet:
// tray changes and notices before the tray exists, busy texts without a busy popup (notices
// go to the start-up log as well). Thread-safe as IUiNotifier asks when the writer is (a log
// is).

#include "app/core/ui/IUiNotifier.h"

#include <atomic>
#include <functional>

namespace velmio {

class Log;

class LoggingUiNotifier : public IUiNotifier {
public:
    // Writes one finished line (without its line end); none: the lines go nowhere.
    using LineWriter = std::function<void(const char* line)>;
    explicit LoggingUiNotifier(LineWriter writer = {}) : m_writer(std::move(writer)) {}
    // Where notices for the user go as well (standard error until the tray exists).
    void setNoticeLog(Log* log) { m_noticeLog.store(log); }
    void setMainWindowVisible(bool visible) { m_visible.store(visible); }

    void sessionStateChanged() override;
    void participantAdded(int id) override;
    void participantRemoved(int id) override;
    void profilesChanged() override;
    void attention(PanelId panel) override;
    void trayChanged() override;
    void notice(const QString& text) override;
    void showBusy(const QString& text) override;
    void closeAllPanels() override;
    bool isMainWindowVisible() const override { return m_visible.load(); }
    void restoreMinimizedMainWindow() override;
    void showHiddenMainWindow() override;
    void remoteControlChanged(int participantId, bool holds) override;
    void remoteControlState(int participantId, bool holds, const QString& systemCode) override;
    // Only that a line came and from whom: what participants write stays out of logs.
    void chatLine(int senderId, const QString& colour, const QString& sender, const QString& text) override;
    void groupChatChanged(bool allowed) override;
    void joinPanelMode(int mode, bool show) override;
    void joinFailed(const QString& text) override;
    void awaitingPresenterChanged(bool awaiting) override;
    void switchBoxesReset(bool empty) override;
    void presenterLogoReceived() override;
    void participantRenamed(int id, const QString& name) override;
    void filesDropped(const QStringList& paths) override;
    // Nothing to show a preview in.
    void selectionPreview(const QImage& image) override;
    void setBackMonitorVisible(bool visible) override;
    bool isBackMonitorVisible() const override { return false; }
    void connectionLost(bool presenter) override;

private:
    void line(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    const LineWriter m_writer;
    std::atomic<Log*> m_noticeLog{nullptr};
    std::atomic<bool> m_visible{false};
};

} // namespace velmio
