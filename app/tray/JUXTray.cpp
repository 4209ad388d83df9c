#include "app/tray/JUXTray.h"

#include "app/panels/IPanelCore.h"
#include "app/tray/ITrayHost.h"
#include "app/tray/TrayManager.h"

#include <QDateTime>
#include <QIcon>
#include <QMutexLocker>

namespace velmio {

namespace {

struct ExpiryNotice {
    int64_t seconds;
    const char* text;
};

// Largest first; each is shown once per expiry time. Translated where shown, by tr(): the
// context names the namespace too.
constexpr ExpiryNotice kExpiryNotices[] = {
    {600, QT_TRANSLATE_NOOP("velmio::JUXTray", "Session will expire in\n10 minutes.")},
    {300, QT_TRANSLATE_NOOP("velmio::JUXTray", "Session will expire in\n5 minutes.")},
    {60, QT_TRANSLATE_NOOP("velmio::JUXTray", "Session will expire in\none minute.")},
};

bool inSession(int state) { return state == 1 || state == 6; }
bool reconnecting(int state) { return state == 4 || state == 5; }

} // namespace

JUXTray::JUXTray(TrayManager& parent) : QSystemTrayIcon(&parent), m_tray(parent) {
    m_blinkTimer.setInterval(kBlinkMs);
    connect(&m_blinkTimer, &QTimer::timeout, this, &JUXTray::doBlink);
    m_tickTimer.setInterval(kTickMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &JUXTray::tick);
    m_reconnectTimer.setInterval(kBlinkMs);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &JUXTray::stepReconnectAnimation);
    m_tickTimer.start();
}

JUXTray::~JUXTray() {
    m_blinkTimer.stop();
    m_tickTimer.stop();
    m_reconnectTimer.stop();
}

int64_t JUXTray::nowMs() const { return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch(); }

void JUXTray::setTimersRunning(bool running) {
    m_timersRunning = running;
    if (!running) {
        m_tickTimer.stop();
        m_blinkTimer.stop();
        m_reconnectTimer.stop();
        return;
    }
    m_tickTimer.start();
    if (blinkState() != 0)
        m_blinkTimer.start();
}

// --- Blinking ---

void JUXTray::setIconPath(const QString& path) {
    m_iconPath = path;
    setIcon(path.isEmpty() ? QIcon() : QIcon(path));
}

int JUXTray::blinkState() const {
    QMutexLocker lock(&m_blinkLock);
    return m_blinkState;
}

void JUXTray::setBlinkingIcon(const QString& path) {
    QMutexLocker lock(&m_blinkLock);
    m_blinkState = 1;
    m_blinkIcon = path.isEmpty() ? QString::fromLatin1(DefaultIcon) : path;
    setIconPath(m_blinkIcon);
    if (m_timersRunning)
        m_blinkTimer.start(kBlinkMs);
}

void JUXTray::stopBlinking() {
    QMutexLocker lock(&m_blinkLock);
    m_blinkState = 0;
    m_blinkTimer.stop();
}

void JUXTray::doBlink() {
    QMutexLocker lock(&m_blinkLock);
    if (m_blinkState == 0)
        return;
    if (m_blinkState == 1)
        setIconPath(m_blinkIcon);
    else if (m_blinkState == 3)
        setIconPath(QString());
    m_blinkState = m_blinkState == 3 ? 1 : m_blinkState + 1;
}

// --- The one-second tick ---

void JUXTray::tick() {
    checkSessionExpiry();
    checkAutoSession();
    checkConnectionLost();
}

void JUXTray::checkSessionExpiry() {
    if (!m_tray.core().isPresenter()) {
        m_haveLastLeft = false;
        return;
    }
    const int64_t expiry = m_tray.host().sessionExpiryTime();
    if (expiry <= 0) {
        emit checkExpiredTime(expiry);
        m_haveLastLeft = false;
        return;
    }
    if (expiry != m_expiryFor) {
        m_expiryFor = expiry;
        m_expiryShown = 0;
        m_haveLastLeft = false;
    }
    const int64_t left = expiry - nowMs() / 1000;
    emit checkExpiredTime(left);
    // A notice is due when its moment was crossed since the last tick (or is now exactly);
    // a tick that crossed several shows only the nearest.
    const char* due = nullptr;
    for (int i = 0; i < int(std::size(kExpiryNotices)); ++i) {
        const ExpiryNotice& n = kExpiryNotices[i];
        const bool crossed = left == n.seconds || (m_haveLastLeft && m_lastLeft > n.seconds && left < n.seconds);
        if (crossed && left > 0 && !(m_expiryShown & (1 << i))) {
            m_expiryShown |= 1 << i;
            due = n.text;
        }
    }
    m_lastLeft = left;
    m_haveLastLeft = true;
    if (due)
        m_tray.showNotification(tr(due));
}

void JUXTray::checkAutoSession() {
    IPanelCore& core = m_tray.core();
    if (core.isPresenter() || core.isViewer())
        return;
    m_tray.host().checkAutoSession(nowMs() / 1000);
}

// --- The connection watch ---

void JUXTray::connectionLost(bool presenter) {
    const int64_t deadline = nowMs() + kConnectionLostMs;
    if (presenter)
        m_presenterLostDeadline = deadline;
    else
        m_viewerLostDeadline = deadline;
}

void JUXTray::checkConnectionLost() {
    ITrayHost& host = m_tray.host();
    const int state = host.sessionState();
    if (inSession(state)) {
        const bool wasShown = m_viewerLostShown;
        m_presenterLostDeadline = 0;
        m_viewerLostDeadline = 0;
        m_viewerLostShown = false;
        m_reconnectTimer.stop();
        if (wasShown) {
            m_reconnectFrame = 0;
            host.setViewerBlinkCounter(0);
            host.setViewerDimmed(false);
        }
        return;
    }
    if (!reconnecting(state))
        return;
    const int64_t now = nowMs();
    const QString text = tr("Connection with the server has been lost. Trying to restore it.");
    if (m_presenterLostDeadline != 0 && now > m_presenterLostDeadline) {
        m_presenterLostDeadline = 0;
        m_tray.showNotification(text);
    }
    if (m_viewerLostDeadline != 0 && now > m_viewerLostDeadline) {
        m_viewerLostDeadline = 0;
        m_tray.showNotification(text);
        m_viewerLostShown = true;
        host.setViewerDimmed(true);
        if (m_timersRunning)
            m_reconnectTimer.start();
    }
}

void JUXTray::stepReconnectAnimation() {
    const int state = m_tray.host().sessionState();
    if (m_tray.core().isViewer() && m_viewerLostShown && !inSession(state)) {
        m_reconnectFrame = m_reconnectFrame % 4 + 1;
        m_tray.host().setViewerBlinkCounter(m_reconnectFrame);
        return;
    }
    m_reconnectFrame = 0;
    m_tray.host().setViewerBlinkCounter(0);
    m_reconnectTimer.stop();
}

} // namespace velmio
