#pragma once
// DesktopPlatform: the platform objects the engines use (screen grabbing, monitors, input
// replay, cursor shapes, hotkeys, the window list of the curtain), owned together. The controller asks a factory for
// one when it is built: the program gets the X11 one (platform/x11/X11DesktopPlatform.h),
// tests a fake one (platform/fake/FakeDesktopPlatform.h).

namespace velmio {

class ICursorSource;
class IHotkeySource;
class IInputInjector;
class IMonitorSource;
class IScreenGrabber;
class IWindowSource;

class DesktopPlatform {
public:
    virtual ~DesktopPlatform() = default;
    virtual IScreenGrabber& grabber() = 0;
    virtual IMonitorSource& monitors() = 0;
    virtual IInputInjector& injector() = 0;
    virtual ICursorSource& cursors() = 0;
    virtual IHotkeySource& hotkeys() = 0;
    virtual IWindowSource& windows() = 0;
    // Whether a display was reached (without one, capture and input do nothing).
    virtual bool hasDisplay() const = 0;
};

} // namespace velmio
