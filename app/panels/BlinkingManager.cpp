#include "app/panels/BlinkingManager.h"

#include <QAbstractButton>
#include <QStyle>
#include <QTimerEvent>

namespace velmio {

int BlinkingManager::indexOf(QObject* button) const {
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].button == button)
            return i;
    return -1;
}

bool BlinkingManager::isBlinking(QObject* button) const { return indexOf(button) >= 0; }

bool BlinkingManager::isLit(const QAbstractButton* button) {
    return button && button->property(kProperty).toString() == QLatin1String("on");
}

int BlinkingManager::remaining(QObject* button) const {
    int i = indexOf(button);
    return i < 0 ? -1 : m_entries[i].remaining;
}

void BlinkingManager::setLook(QAbstractButton* button, const char* look) {
    const QVariant value = *look ? QVariant(QString::fromLatin1(look)) : QVariant();
    if (button->property(kProperty) == value)
        return;
    button->setProperty(kProperty, value);
    // The style sheet reads properties when it polishes a widget.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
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
    e.nextLights = m_parity;
    e.active = QIcon(active);
    e.inactive = QIcon(inactive);
    // The panel opened, closed or rolled: the blink has done its work.
    e.toggled = connect(button, &QAbstractButton::toggled, this, [this, button] { stopBlinking(button); });
    m_entries.append(e);
    connect(button, &QObject::destroyed, this, &BlinkingManager::onButtonDestroyed, Qt::UniqueConnection);
    if (!m_timer.isActive())
        m_timer.start(kTickMs, this);
}

void BlinkingManager::stopBlinking(QObject* button) {
    int i = indexOf(button);
    if (i >= 0) {
        Entry e = m_entries.takeAt(i);
        disconnect(e.toggled);
        // A button being destroyed is only forgotten.
        if (e.button && button == e.button && !m_destroying) {
            setLook(e.button, "");
            disconnect(e.button, &QObject::destroyed, this, &BlinkingManager::onButtonDestroyed);
        }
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
        if (e.phaseLeft <= 0) {
            setLook(e.button, e.nextLights ? "on" : "off");
            e.phaseLeft = e.nextLights ? kOnPhaseMs : kOffPhaseMs;
            e.nextLights = !e.nextLights;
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
