#include "engine/viewer/ViewerInputRouter.h"

#include "engine/viewer/ControlEventFactory.h"
#include "engine/viewer/ViewerGeometry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>
#include <QWheelEvent>

namespace velmio {

void ViewerInputRouter::key(const QKeyEvent& event, bool press) {
    bool running = m_window.isSessionRunning();
    bool controlling = running && m_window.isControlling();
    if (controlling && !(event.isAutoRepeat() && !press)) {
        ControlEvent control;
        if (ControlEventFactory::key(event, press, control))
            m_window.sendInput(control);
        if (press && event.key() == Qt::Key_F4 && (event.modifiers() & Qt::AltModifier))
            m_window.altF4Pressed();
    }
    if (!press || !running || event.isAutoRepeat() || !(event.modifiers() & Qt::ControlModifier))
        return;
    switch (event.key()) {
    case Qt::Key_F11:
    case Qt::Key_F:
        m_window.toggleFullScreen();
        break;
    case Qt::Key_F9:
    case Qt::Key_G:
        m_window.toggleZoom();
        break;
    default:
        break;
    }
}

void ViewerInputRouter::forwardMouse(const QMouseEvent& event) {
    QSize picture = m_window.pictureSize();
    if (picture.isEmpty())
        return;
    QPoint remote = m_window.windowToRemote(event.position().toPoint());
    bool inside = QRect(QPoint(0, 0), picture).contains(remote);
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (inside)
            m_window.sendInput(ControlEventFactory::mouseButton(event.type(), event.button(), remote));
        break;
    case QEvent::MouseButtonRelease:
        // Always sent, moved into the picture, so that no button stays down.
        m_window.sendInput(ControlEventFactory::mouseButton(event.type(), event.button(),
                                                            ViewerGeometry::clampToPicture(remote, picture)));
        break;
    case QEvent::MouseMove:
        if (inside)
            m_window.sendInput(ControlEventFactory::mouseMove(remote));
        break;
    default:
        break;
    }
}

void ViewerInputRouter::mousePress(const QMouseEvent& event) {
    if (m_window.isControlling()) {
        forwardMouse(event);
    } else if (event.button() == Qt::LeftButton) {
        QSize picture = m_window.pictureSize();
        QPoint remote = m_window.windowToRemote(event.position().toPoint());
        if (!picture.isEmpty() && QRect(QPoint(0, 0), picture).contains(remote))
            m_window.sendClickPointer(remote);
    }
}

void ViewerInputRouter::mouseRelease(const QMouseEvent& event) {
    if (m_window.isControlling())
        forwardMouse(event);
    else if (event.button() == Qt::RightButton)
        m_window.toggleZoomAt(event.position().toPoint());
}

void ViewerInputRouter::mouseDoubleClick(const QMouseEvent& event) {
    if (m_window.isControlling())
        forwardMouse(event);
}

void ViewerInputRouter::mouseMove(const QMouseEvent& event) {
    if (!m_window.isControlling())
        return;
    m_window.localPointerMoved(m_window.windowToRemote(event.position().toPoint()));
    forwardMouse(event);
}

void ViewerInputRouter::wheel(const QWheelEvent& event) {
    int delta = event.angleDelta().y();
    if (!m_window.isControlling()) {
        m_window.scrollWheel(delta);
        return;
    }
    QSize picture = m_window.pictureSize();
    if (picture.isEmpty())
        return;
    QPoint remote = ViewerGeometry::clampToPicture(m_window.windowToRemote(event.position().toPoint()), picture);
    m_window.sendInput(ControlEventFactory::wheel(remote, delta));
}

} // namespace velmio
