#pragma once
// X11HotkeySource: key combinations grabbed on the root window of a private connection,
// once for every combination of the lock modifiers (Caps Lock, Num Lock, Scroll Lock) so
// that they work whatever lock is on. A combination that another client has grabbed
// already is skipped and logged. The source's own thread waits for the key presses and
// calls the listener.

#include "platform/IHotkeySource.h"
#include "platform/x11/X11Connection.h"

#include <memory>

namespace velmio {

class Log;

class X11HotkeySource : public IHotkeySource {
public:
    explicit X11HotkeySource(Log* log = nullptr, const char* displayName = nullptr);
    ~X11HotkeySource() override;

    bool start(const Array<HotkeyCombo>& combos, Listener* listener, Array<bool>& grabbed) override;
    void stop() override;

private:
    class EventThread;
    struct Grab {
        int index;
        unsigned keycode;
        unsigned modifiers; // X modifier mask without lock modifiers
    };

    void runEvents(EventThread& thread);
    void ungrabAll();
    void finishThread();
    unsigned lockModifierMask();

    X11Connection m_connection;
    Log* m_log;
    std::unique_ptr<EventThread> m_thread;
    Array<Grab> m_grabs;
    unsigned m_locks = 0;
    Listener* m_listener = nullptr;
};

} // namespace velmio
