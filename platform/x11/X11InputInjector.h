#pragma once
// X11InputInjector: synthetic input through the XTEST extension. Keys are pressed by the
// keycode that produces the keysym in the current keyboard map; "already down" is read
// from the server's key map. Without XTEST nothing can be injected and remote control has
// no effect (logged once). One thread injects; calls are serialised anyway.

#include "platform/IInputInjector.h"
#include "platform/x11/X11Connection.h"

namespace velmio {

class Log;

class X11InputInjector : public IInputInjector {
public:
    explicit X11InputInjector(Log* log = nullptr, const char* displayName = nullptr);

    bool isOpen() const { return m_connection.isOpen(); }
    bool canInject() const { return m_hasTest; }

    void moveTo(int x, int y) override;
    void button(int button, bool down) override;
    void scroll(int notches) override;
    bool key(uint32_t keysym, bool down) override;
    bool isKeyDown(uint32_t keysym) override;

private:
    X11Connection m_connection;
    bool m_hasTest = false;
};

} // namespace velmio
