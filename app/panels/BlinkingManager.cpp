#include "app/panels/BlinkingManager.h"

#include <QAbstractButton>
#include <QTimerEvent>

namespace velmio {

int BlinkingManager::indexOf(QObject* button) const {
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].button == button)
            return i;
    return -1;
}

bool BlinkingManager::isBlinking(QObject* button) const { return indexOf(button) >= 0; }

int BlinkingManager::remaining(QObject* button) const {
    int i = indexOf(button);
    return i < 0 ? -1 : m_entries[i].remaining;
}

void BlinkingManager::startBlinking(QAbstractButton* button, const QPixmap& active, const QPixmap& inactive,
                                    int durationMs) {
    if (!button)
        return;
    int i = indexOf(button);
    if (i >= 0) {
        m_entries[i].remaining = kRepeatMs;
        return;
    }
    Entry e;
    e.button = button;
    e.remaining = durationMs;
    e.phaseLeft = kOnPhaseMs;
    e.nextChecks = m_parity;
    e.active = QIcon(active);
    e.inactive = QIcon(inactive);
    e.checkedBefore = button->isChecked();
    m_entries.append(e);
    connect(button, &QObject::destroyed, this, &BlinkingManager::onButtonDestroyed, Qt::UniqueConnection);
    if (!m_timer.isActive())
        m_timer.start(kTickMs, this);
}

void BlinkingManager::stopBlinking(QObject* button) {
    int i = indexOf(button);
    if (i >= 0) {
        Entry e = m_entries.takeAt(i);
        // A button being destroyed is only forgotten.
        if (e.button && button == e.button && !m_destroying)
            e.button->setChecked(e.checkedBefore);
        if (e.button)
            disconnect(e.button, &QObject::destroyed, this, &BlinkingManager::onButtonDestroyed);
    }
    if (m_entries.isEmpty())
        m_timer.stop();
}

void BlinkingManager::onButtonDestroyed(QObject* button) {
    m_destroying = true;
    stopBlinking(button);
    m_destroying = false;
}

void BlinkingManager::tick() {
    for (int i = 0; i < m_entries.size();) {
        Entry& e = m_entries[i];
        if (e.remaining <= 0) {
            stopBlinking(e.button);
            continue;
        }
        if (e.nextChecks && e.phaseLeft <= 0) {
            e.button->setChecked(true);
            e.nextChecks = false;
            e.phaseLeft = kOnPhaseMs;
        } else if (!e.nextChecks && e.phaseLeft <= 0) {
            e.button->setChecked(false);
            e.nextChecks = true;
            e.phaseLeft = kOffPhaseMs;
        }
        e.remaining -= kTickMs;
        e.phaseLeft -= kTickMs;
        ++i;
    }
    m_parity = !m_parity;
}

void BlinkingManager::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer.timerId())
        tick();
    else
        QObject::timerEvent(event);
}

} // namespace velmio
