#pragma once
// LoggingUiNotifier: the user-interface notices written to a log, until the real main
// window, tray and panels take them. Thread-safe as IUiNotifier asks (the log is).

#include "app/core/ui/IUiNotifier.h"

#include <atomic>

namespace velmio {

class Log;

class LoggingUiNotifier : public IUiNotifier {
public:
    explicit LoggingUiNotifier(Log* log = nullptr) : m_log(log) {}
    void setLog(Log* log) { m_log.store(log); }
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
    void remoteControlChanged(int participantId, bool holds) override;

private:
    void line(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    std::atomic<Log*> m_log;
    std::atomic<Log*> m_noticeLog{nullptr};
    std::atomic<bool> m_visible{false};
};

} // namespace velmio
