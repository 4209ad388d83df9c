#include "app/panels/BalloonEventFilter.h"

#include "app/panels/BalloonTooltip.h"

#include <QApplication>
#include <QEvent>

#include <utility>

namespace velmio {

BalloonEventFilter::BalloonEventFilter() : m_watch(*this) {}

bool BalloonEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* balloon = qobject_cast<BalloonTooltip*>(watched))
            m_visible.append(balloon);
    } else if (event->type() == QEvent::Hide || event->type() == QEvent::Destroy) {
        // A balloon being destroyed is a plain QObject by now: compare addresses only.
        m_visible.removeIf([watched](BalloonTooltip* b) { return static_cast<QObject*>(b) == watched; });
        if (event->type() == QEvent::Destroy)
            m_aside.removeAll(watched);
    }
    updateWatch();
    return false;
}

void BalloonEventFilter::hideAllBalloons() {
    m_aside.clear();
    while (!m_visible.isEmpty())
        m_visible.takeFirst()->hide();
    updateWatch();
}

bool BalloonEventFilter::holdBack(BalloonTooltip* balloon) {
    if (!QApplication::activeModalWidget())
        return false;
    if (!m_aside.contains(balloon))
        m_aside.append(balloon);
    updateWatch();
    return true;
}

bool BalloonEventFilter::ModalWatch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || qobject_cast<const BalloonTooltip*>(widget))
        return false;
    if (type == QEvent::Show && widget->isModal())
        m_filter.stepAside();
    else if (type == QEvent::Hide && !m_filter.m_aside.isEmpty())
        // The dialog still counts as modal while its hide runs: look once it is done.
        QMetaObject::invokeMethod(&m_filter, &BalloonEventFilter::comeBack, Qt::QueuedConnection);
    return false;
}

void BalloonEventFilter::stepAside() {
    const QList<BalloonTooltip*> shown = m_visible;
    for (BalloonTooltip* balloon : shown) {
        if (!m_aside.contains(balloon))
            m_aside.append(balloon);
        balloon->hide();
    }
}

void BalloonEventFilter::comeBack() {
    if (m_aside.isEmpty() || QApplication::activeModalWidget())
        return;
    const QList<QPointer<QObject>> waiting = std::exchange(m_aside, {});
    for (const QPointer<QObject>& held : waiting)
        if (auto* balloon = qobject_cast<BalloonTooltip*>(held.data()))
            balloon->showAfterModal();
    updateWatch();
}

void BalloonEventFilter::updateWatch() {
    m_aside.removeAll(nullptr);
    const bool wanted = !m_visible.isEmpty() || !m_aside.isEmpty();
    if (wanted == m_watching)
        return;
    m_watching = wanted;
    if (wanted)
        qApp->installEventFilter(&m_watch);
    else
        qApp->removeEventFilter(&m_watch);
}

} // namespace velmio
