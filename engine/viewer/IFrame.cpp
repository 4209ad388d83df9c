#include "engine/viewer/IFrame.h"

#include <QResizeEvent>
#include <QTimer>

namespace velmio {

IFrame::IFrame(QWidget* parent) : QFrame(parent) { setFrameStyle(QFrame::NoFrame); }

void IFrame::setAspectLocked(bool locked, QSize ratio) {
    m_aspectLocked = locked;
    m_ratio = ratio;
}

QSize IFrame::aspectCorrected(QSize client, QSize ratio) {
    if (ratio.isEmpty() || client.width() <= 0)
        return client;
    int height = static_cast<int>((static_cast<int64_t>(client.width()) * ratio.height() + ratio.width() / 2) /
                                  ratio.width());
    return {client.width(), std::max(height, 1)};
}

void IFrame::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Only sizes the user gave the window (spontaneous events) are corrected.
    if (!m_aspectLocked || m_correcting || !event->spontaneous() || !isWindow() ||
        (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)))
        return;
    QSize wanted = aspectCorrected(event->size(), m_ratio);
    // A window manager that refuses the corrected size is not asked twice.
    if (wanted == event->size() || wanted == m_lastTarget)
        return;
    m_lastTarget = wanted;
    m_correcting = true;
    QTimer::singleShot(0, this, [this, wanted] {
        if (m_aspectLocked && !(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)))
            resize(wanted);
        m_correcting = false;
    });
}

} // namespace velmio
