#include "platform/x11/X11DesktopPlatform.h"

#include "foundation/base/Log.h"
#include "platform/x11/X11CursorSource.h"
#include "platform/x11/X11HotkeySource.h"
#include "platform/x11/X11InputInjector.h"
#include "platform/x11/X11MonitorSource.h"
#include "platform/x11/X11ScreenGrabber.h"
#include "platform/x11/X11WindowSource.h"

namespace velmio {

namespace {

class X11DesktopPlatform : public DesktopPlatform {
public:
    explicit X11DesktopPlatform(Log* log)
        : m_grabber(log), m_monitors(log), m_injector(log), m_cursors(log), m_hotkeys(log), m_windows(log) {
        if (!m_grabber.isOpen() && log)
            log->log("No X display: sharing the screen, replaying remote input, cursor shapes and the "
                     "remote-control hotkeys are not available; viewing still works");
    }

    IScreenGrabber& grabber() override { return m_grabber; }
    IMonitorSource& monitors() override { return m_monitors; }
    IInputInjector& injector() override { return m_injector; }
    ICursorSource& cursors() override { return m_cursors; }
    IHotkeySource& hotkeys() override { return m_hotkeys; }
    IWindowSource& windows() override { return m_windows; }
    bool hasDisplay() const override { return m_grabber.isOpen(); }

private:
    X11ScreenGrabber m_grabber;
    X11MonitorSource m_monitors;
    X11InputInjector m_injector;
    X11CursorSource m_cursors;
    X11HotkeySource m_hotkeys;
    X11WindowSource m_windows;
};

} // namespace

std::unique_ptr<DesktopPlatform> makeX11DesktopPlatform(Log* log) { return std::make_unique<X11DesktopPlatform>(log); }

std::unique_ptr<IInputInjector> makeX11InputInjector(Log* log) { return std::make_unique<X11InputInjector>(log); }

} // namespace velmio
