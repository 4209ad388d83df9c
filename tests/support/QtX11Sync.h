#pragma once
// The program's Qt widgets and the X server in step: Qt's own connection flushed and
// answered (a round trip), so that everything the widgets asked of the server so far (maps,
// shapes, grabs, painted pictures) is done there before the test's next request on a
// connection of its own. GUI thread of a QGuiApplication on the xcb platform; without one
// only the posted events are handled.

#include <QCoreApplication>
#include <QGuiApplication>

#include <X11/Xlib.h>

namespace velmio::test {

inline void syncQtWithServer() {
    QCoreApplication::processEvents();
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (auto* x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        XSync(x11->display(), False);
}

} // namespace velmio::test
