#pragma once
// HotkeyHandler: the key combinations with which the presenter takes control back while a
// viewer controls the keyboard and mouse (Ctrl+Esc, Ctrl+F12, Alt+F10). They are taken
// system-wide through the platform's hotkey source while the handler runs; a combination
// another program holds is skipped (the source logs it) and the others still work.
//
// Combinations are named by modifiers (1 Alt, 2 Control, 4 Shift, 8 the Windows/Super
// key) and a virtual-key code. start and stop are called on the presenter's control
// thread (stop also from the engine's destructor); the listener is called on the
// source's thread.

#include "foundation/base/Array.h"
#include "platform/IHotkeySource.h"

#include <mutex>

namespace velmio {

class Log;

class HotkeyHandler : private IHotkeySource::Listener {
public:
    class HotkeyListener {
    public:
        virtual ~HotkeyListener() = default;
        // Called on the hotkey source's thread.
        virtual void onHotkey(int modifiers, int key) = 0;
    };

    enum Result : int {
        ResultOk = 0,
        ResultNoHotkey = 3,    // the list is empty
        ResultStartFailed = 5, // the source could not run (no display, no thread)
        ResultNoListener = 6,
    };

    // source is not owned and must outlive the handler.
    explicit HotkeyHandler(IHotkeySource& source, Log* log = nullptr);
    ~HotkeyHandler() override;
    HotkeyHandler(const HotkeyHandler&) = delete;
    HotkeyHandler& operator=(const HotkeyHandler&) = delete;

    // Adds a combination; an identical entry is not added twice. Takes effect at the next start. Returns 0.
    int addHotkey(int modifiers, int key);
    // Starts delivering the combinations to listener (null keeps the one given before).
    // Returns a Result: ResultOk also when some combinations could not be taken, and at
    // once when already running.
    int start(HotkeyListener* listener);
    // Stops delivering; returns 0.
    int stop();
    bool isRunning() const;
    // Whether the combination is taken now.
    bool isActive(int modifiers, int key) const;

private:
    struct Entry {
        int modifiers = 0;
        int key = 0;
        bool registered = false;
    };

    void onHotkeyPressed(int index) override;

    IHotkeySource& m_source;
    Log* m_log;
    mutable std::mutex m_lock;
    Array<Entry> m_entries;
    int m_startedCount = 0; // the first entries, handed to the source as combinations 0..n-1
    HotkeyListener* m_listener = nullptr;
    bool m_running = false;
};

} // namespace velmio
