#pragma once
// KeyCombinationInjector: carries out on this desktop a key combination a viewer sent from
// its remote keyboard ('F'): the keys of the code go down in order, the thread waits 100
// ms, then they come up in the reverse order. Codes: 0 Ctrl+Alt+Delete, 1 Alt+Escape, 2
// left Super+E, 3 Ctrl+Shift+Escape, 4 Alt+F4; other codes do nothing.
//
// The controller owns one, on an injector of its own (not the presenter's control thread's,
// which belongs to that thread). GUI thread; blocks it for the wait.

#include <cstdint>
#include <functional>
#include <vector>

namespace velmio {

class IInputInjector;

class KeyCombinationInjector {
public:
    using Sleep = std::function<void(int ms)>;

    // injector not owned; sleep null: the real sleep.
    explicit KeyCombinationInjector(IInputInjector& injector, Sleep sleep = {});

    // The X keysyms of a code, in the order they go down; empty for an unknown code.
    static std::vector<uint32_t> keysymsOf(int code);
    // False for an unknown code (nothing injected).
    bool inject(int code);

private:
    IInputInjector& m_injector;
    Sleep m_sleep;
};

} // namespace velmio
