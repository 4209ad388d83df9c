#pragma once
// X11DesktopPlatform: the X11 implementations of the platform objects, each with its own
// connection to the display named by $DISPLAY. Without a display every object is made
// anyway (each logs what it lost) and does nothing; the constructor logs one line saying
// what the program cannot do then. GUI thread; the objects serialise their own calls.

#include "app/core/DesktopPlatform.h"
#include "platform/x11/X11CursorSource.h"
#include "platform/x11/X11HotkeySource.h"
#include "platform/x11/X11InputInjector.h"
#include "platform/x11/X11MonitorSource.h"
#include "platform/x11/X11ScreenGrabber.h"
#include "platform/x11/X11WindowSource.h"

namespace velmio {

class Log;

class X11DesktopPlatform : public DesktopPlatform {
public:
    explicit X11DesktopPlatform(Log* log);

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

} // namespace velmio
