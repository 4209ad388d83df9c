#pragma once
// FakeHotkeySource: hotkeys that the test fires by hand. press() calls the listener on the
// calling thread, like the source's own thread would.

#include "platform/IHotkeySource.h"

#include <mutex>
#include <set>

namespace velmio {

class FakeHotkeySource : public IHotkeySource {
public:
    // Combinations with this keysym count as held by another program.
    void takeByOtherProgram(uint32_t keysym) { m_taken.insert(keysym); }
    // While set, start fails.
    void setBroken(bool broken) { m_broken = broken; }

    // Fires the combination at index when running and grabbed; returns whether the
    // listener was called.
    bool press(int index);
    // Fires the first grabbed combination equal to (modifiers, keysym).
    bool press(unsigned modifiers, uint32_t keysym);

    bool isRunning() const;
    int startCount() const { return m_starts; }
    const Array<HotkeyCombo>& combos() const { return m_combos; }

    bool start(const Array<HotkeyCombo>& combos, Listener* listener, Array<bool>& grabbed) override;
    void stop() override;

private:
    mutable std::mutex m_lock;
    std::set<uint32_t> m_taken;
    bool m_broken = false;
    bool m_running = false;
    int m_starts = 0;
    Array<HotkeyCombo> m_combos;
    Array<bool> m_grabbed;
    Listener* m_listener = nullptr;
};

} // namespace velmio
