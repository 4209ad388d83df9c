#pragma once
// ScriptedPlatform: the platform of the scripted program: a fake screen showing a fixed
// picture of flat colour blocks (what the presenter shares), recorded input for the
// presenter's replay, and a key injector that traces every key ("key <keysym> down|up").

#include "ScriptOutput.h"

#include "platform/fake/FakeDesktopPlatform.h"

namespace velmio::scripted {

class ScriptedPlatform : public FakeDesktopPlatform {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;

    ScriptedPlatform() : FakeDesktopPlatform(Width, Height) {
        screen.scriptImage(picture());
        // The desktop itself, as X11's window list has it (the root window): shared unless
        // the presenter hides the desktop.
        WindowInfo desktop;
        desktop.id = 1;
        desktop.role = WindowRole::Desktop;
        desktop.rects.add(Rect::fromSize(0, 0, Width, Height));
        Array<WindowInfo> list;
        list.add(desktop);
        windowSource.setWindows(list);
    }

    // Eight vertical bars over four horizontal bands, each a flat colour.
    static VideoFrame picture() {
        VideoFrame frame;
        frame.setSize(Width, Height);
        static const uint32_t bars[] = {0xffffff, 0xffff00, 0x00ffff, 0x00ff00, 0xff00ff, 0xff0000, 0x0000ff, 0x000000};
        for (int y = 0; y < Height; ++y) {
            int band = y * 4 / Height;
            for (int x = 0; x < Width; ++x) {
                uint32_t colour = bars[x * 8 / Width];
                frame.pixels[y * Width + x] = band == 0 ? colour : (colour >> band) & 0x7f7f7f;
            }
        }
        return frame;
    }
};

class TracingKeyInjector : public RecordingInputInjector {
public:
    bool key(uint32_t keysym, bool down) override {
        traceLine(QStringLiteral("key %1 %2").arg(keysym, 0, 16).arg(down ? "down" : "up"));
        return RecordingInputInjector::key(keysym, down);
    }
};

} // namespace velmio::scripted
