#include "engine/presenter/HotkeyHandler.h"

#include "foundation/base/Log.h"
#include "platform/VirtualKeys.h"

namespace velmio {

HotkeyHandler::HotkeyHandler(IHotkeySource& source, Log* log) : m_source(source), m_log(log) {}

HotkeyHandler::~HotkeyHandler() { stop(); }

int HotkeyHandler::addHotkey(int modifiers, int key) {
    std::lock_guard<std::mutex> guard(m_lock);
    for (const Entry& e : m_entries)
        if (e.modifiers == modifiers && e.key == key)
            return 0;
    m_entries.add(Entry{modifiers, key, false});
    return 0;
}

int HotkeyHandler::start(HotkeyListener* listener) {
    Array<HotkeyCombo> combos;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (listener)
            m_listener = listener;
        if (!m_listener)
            return ResultNoListener;
        if (m_running)
            return ResultOk;
        for (const Entry& e : m_entries) {
            HotkeyCombo combo;
            combo.modifiers = static_cast<unsigned>(e.modifiers) &
                              (HotkeyAlt | HotkeyControl | HotkeyShift | HotkeySuper);
            combo.keysym = keysymForVirtualKey(e.key, false);
            combos.add(combo);
        }
        m_startedCount = combos.count;
        if (combos.count == 0)
            return ResultNoHotkey;
    }
    Array<bool> grabbed;
    // The source calls back on its own thread; the lock is not held across start.
    if (!m_source.start(combos, this, grabbed)) {
        if (m_log)
            m_log->log("HotkeyHandler: the hotkeys could not be started");
        return ResultStartFailed;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    for (int i = 0; i < m_startedCount; ++i)
        m_entries.data[i].registered = i < grabbed.count && grabbed.data[i];
    m_running = true;
    return ResultOk;
}

int HotkeyHandler::stop() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_running)
            return ResultOk;
    }
    m_source.stop();
    std::lock_guard<std::mutex> guard(m_lock);
    for (Entry& e : m_entries)
        e.registered = false;
    m_running = false;
    return ResultOk;
}

bool HotkeyHandler::isRunning() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_running;
}

bool HotkeyHandler::isActive(int modifiers, int key) const {
    std::lock_guard<std::mutex> guard(m_lock);
    for (const Entry& e : m_entries)
        if (e.registered && e.modifiers == modifiers && e.key == key)
            return true;
    return false;
}

void HotkeyHandler::onHotkeyPressed(int index) {
    HotkeyListener* listener;
    int modifiers, key;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (index < 0 || index >= m_startedCount || !m_listener)
            return;
        const Entry& e = m_entries.data[index];
        listener = m_listener;
        modifiers = e.modifiers;
        key = e.key;
    }
    listener->onHotkey(modifiers, key);
}

} // namespace velmio
