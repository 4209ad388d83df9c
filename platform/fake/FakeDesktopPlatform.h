#pragma once
// FakeDesktopPlatform: the platform of tests: a scripted screen (its monitors too), recorded
// input, and fake cursor shapes, hotkeys and window list, each a public member for the test
// to script or read. Always reports a display. Thread safety as each fake's.

#include "platform/DesktopPlatform.h"
#include "platform/fake/FakeCursorSource.h"
#include "platform/fake/FakeHotkeySource.h"
#include "platform/fake/FakeScreen.h"
#include "platform/fake/FakeWindowSource.h"
#include "platform/fake/RecordingInputInjector.h"

namespace velmio {

class FakeDesktopPlatform : public DesktopPlatform {
public:
    FakeDesktopPlatform() = default;
    // A screen of that size (the default is FakeScreen's).
    FakeDesktopPlatform(int width, int height) : screen(width, height) {}

    IScreenGrabber& grabber() override { return screen; }
    IMonitorSource& monitors() override { return screen; }
    IInputInjector& injector() override { return input; }
    ICursorSource& cursors() override { return cursorSource; }
    IHotkeySource& hotkeys() override { return hotkeySource; }
    IWindowSource& windows() override { return windowSource; }
    bool hasDisplay() const override { return true; }

    FakeScreen screen;
    RecordingInputInjector input;
    FakeCursorSource cursorSource;
    FakeHotkeySource hotkeySource;
    FakeWindowSource windowSource;
};

} // namespace velmio
