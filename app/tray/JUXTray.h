#pragma once
// JUXTray: the notification-area icon. It blinks an image in three 300 ms phases (shown,
// shown, empty) and runs the program's one-second tick: the presenter hears the time left
// (checkExpiredTime) and a notice when 10 minutes, 5 minutes and one minute remain (each
// once, even when a tick skips that very second); the timed start or join is checked; and the
// connection-lost watch shows its notice and dims the viewer window once 15 s have passed
// while reconnecting, with a 300 ms step counter for the viewer window, cleared when the
// session is back.
//
// Without a system tray the icon is never shown but works the same (state, blinking, tick).
// The clock is injectable; tests drive tick() and doBlink() themselves. GUI thread only; the
// blink members are also guarded by a lock. Nothing is thrown.

#include <QMutex>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace velmio {

class TrayManager;

class JUXTray : public QSystemTrayIcon {
    Q_OBJECT
public:
    static constexpr int kBlinkMs = 300;
    static constexpr int kTickMs = 1000;
    static constexpr int64_t kConnectionLostMs = 15000;
    static constexpr const char* DefaultIcon = ":/images/tray/jux_icon.png";

    // Milliseconds since 1970 (the wall clock).
    using Clock = std::function<int64_t()>;

    explicit JUXTray(TrayManager& parent);
    ~JUXTray() override;

    void setClock(Clock clock) { m_clock = std::move(clock); }
    int64_t nowMs() const;
    // Starts and stops the timers (tests run without them).
    void setTimersRunning(bool running);

    void setBlinkingIcon(const QString& path);
    void stopBlinking();
    // Sets the icon (empty: no image) and remembers its path.
    void setIconPath(const QString& path);
    QString iconPath() const { return m_iconPath; }
    int blinkState() const;
    bool isBlinking() const { return blinkState() != 0; }

    // The controller lost the connection as presenter or viewer: the watch starts.
    void connectionLost(bool presenter);
    bool viewerLostShown() const { return m_viewerLostShown; }
    int reconnectFrame() const { return m_reconnectFrame; }

    // One second passed: expiry, timed start, connection watch.
    void tick();
    // The 300 ms step of the viewer's reconnect indication.
    void stepReconnectAnimation();

signals:
    void checkExpiredTime(qint64 secondsLeft);

public slots:
    void doBlink();

private:
    void checkSessionExpiry();
    void checkAutoSession();
    void checkConnectionLost();

    TrayManager& m_tray;
    Clock m_clock;
    mutable QMutex m_blinkLock;
    int m_blinkState = 0;
    QString m_blinkIcon;
    QString m_iconPath;
    QTimer m_blinkTimer;
    QTimer m_tickTimer;
    QTimer m_reconnectTimer;
    bool m_timersRunning = true;

    int64_t m_presenterLostDeadline = 0;
    int64_t m_viewerLostDeadline = 0;
    bool m_viewerLostShown = false;
    int m_reconnectFrame = 0;

    // The expiry notices already shown for the current expiry time.
    int64_t m_expiryFor = 0;
    int64_t m_lastLeft = 0;
    bool m_haveLastLeft = false;
    int m_expiryShown = 0; // bit per threshold
};

} // namespace velmio
