#pragma once
// ScriptedPlatform: the platform of the scripted program: a fake screen showing a fixed
// picture of flat colour blocks (what the presenter shares), counted input for the
// presenter's replay (ReplayCounter), and a key injector that traces every key ("key
// <keysym> down|up").

#include "ScriptOutput.h"

#include "platform/fake/FakeDesktopPlatform.h"

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>

namespace velmio::scripted {

// The presenter's replay injects nothing and counts what it would have injected: every
// action, and the wheel's notches. The control thread injects; the counts are read by the
// script's thread. A step may be armed to run on the injecting thread once a number of
// further actions were counted (the presenter's Ctrl+F12 in the middle of a batch).
class ReplayCounter : public IInputInjector {
public:
    void moveTo(int, int) override { counted(); }
    void button(int, bool) override { counted(); }
    void scroll(int n) override {
        notches += std::abs(n);
        counted();
    }
    bool key(uint32_t keysym, bool down) override {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (down)
                m_down.insert(keysym);
            else
                m_down.erase(keysym);
        }
        counted();
        return true;
    }
    bool isKeyDown(uint32_t keysym) override {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_down.count(keysym) != 0;
    }

    // step runs once, on the injecting thread, right after the after-th action from now.
    void armAfter(long long after, std::function<void()> step) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_armedAt = actions.load() + after;
        m_armed = std::move(step);
    }

    std::atomic<long long> actions{0};
    std::atomic<long long> notches{0};

private:
    void counted() {
        const long long count = ++actions;
        std::function<void()> step;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_armed || count < m_armedAt)
                return;
            step = std::move(m_armed);
            m_armed = nullptr;
        }
        step();
    }

    std::mutex m_lock;
    std::set<uint32_t> m_down;
    long long m_armedAt = 0;
    std::function<void()> m_armed;
};

class ScriptedPlatform : public FakeDesktopPlatform {
public:
    IInputInjector& injector() override { return replay; }
    ReplayCounter replay;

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
