#include "MainWindowCurtainLink.h"

#include "app/core/curtain/ICurtainControls.h"

#include <QEvent>
#include <QWidget>

namespace velmio {

MainWindowCurtainLink::MainWindowCurtainLink(QWidget& window, ICurtainControls& curtain)
    : m_window(window), m_curtain(curtain) {
    m_window.installEventFilter(this);
    tell();
}

bool MainWindowCurtainLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange))
        tell();
    return QObject::eventFilter(watched, event);
}

void MainWindowCurtainLink::tell() {
    // internalWinId: 0 until the native window exists (asking winId() would make it).
    const WindowId window = static_cast<WindowId>(m_window.internalWinId());
    if (window != 0)
        m_curtain.setMainWindow(window);
}

} // namespace velmio
