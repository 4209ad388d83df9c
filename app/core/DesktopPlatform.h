#pragma once
// DesktopPlatform: the platform objects the engines use (screen grabbing, monitors, input
// replay, cursor shapes, hotkeys, the window list of the curtain), owned together. The controller asks a factory for
// one when it is built: the program gets X11DesktopPlatform, tests a fake one.

#include <memory>

namespace velmio {

class ICursorSource;
class Log;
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

// The X11 platform of the running program (X11DesktopPlatform); log may be null.
std::unique_ptr<DesktopPlatform> makeX11DesktopPlatform(Log* log);
// An XTest injector of its own (the controller's, for key combinations); log may be null.
std::unique_ptr<IInputInjector> makeX11InputInjector(Log* log);

} // namespace velmio
