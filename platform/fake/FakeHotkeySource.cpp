#include "platform/fake/FakeHotkeySource.h"

namespace velmio {

bool FakeHotkeySource::press(int index) {
    Listener* listener;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_running || index < 0 || index >= m_combos.count || !m_grabbed.data[index])
            return false;
        listener = m_listener;
    }
    listener->onHotkeyPressed(index);
    return true;
}

bool FakeHotkeySource::press(unsigned modifiers, uint32_t keysym) {
    int index = -1;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (int i = 0; i < m_combos.count && index < 0; ++i)
            if (m_combos.data[i].modifiers == modifiers && m_combos.data[i].keysym == keysym && m_grabbed.data[i])
                index = i;
    }
    return index >= 0 && press(index);
}

bool FakeHotkeySource::isRunning() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_running;
}

bool FakeHotkeySource::start(const Array<HotkeyCombo>& combos, Listener* listener, Array<bool>& grabbed) {
    std::lock_guard<std::mutex> guard(m_lock);
    grabbed.setCount(0);
    if (m_broken) {
        m_running = false;
        return false;
    }
    ++m_starts;
    m_combos = combos;
    m_grabbed.setCount(0);
    for (const HotkeyCombo& combo : combos)
        m_grabbed.add(m_taken.count(combo.keysym) == 0);
    grabbed = m_grabbed;
    m_listener = listener;
    m_running = true;
    return true;
}

void FakeHotkeySource::stop() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_running = false;
    m_listener = nullptr;
}

} // namespace velmio
