#include "app/core/X11DesktopPlatform.h"

#include "foundation/base/Log.h"

namespace velmio {

X11DesktopPlatform::X11DesktopPlatform(Log* log)
    : m_grabber(log), m_monitors(log), m_injector(log), m_cursors(log), m_hotkeys(log), m_windows(log) {
    if (!m_grabber.isOpen() && log)
        log->log("No X display: sharing the screen, replaying remote input, cursor shapes and the "
                 "remote-control hotkeys are not available; viewing still works");
}

std::unique_ptr<DesktopPlatform> makeX11DesktopPlatform(Log* log) { return std::make_unique<X11DesktopPlatform>(log); }

std::unique_ptr<IInputInjector> makeX11InputInjector(Log* log) { return std::make_unique<X11InputInjector>(log); }

} // namespace velmio
