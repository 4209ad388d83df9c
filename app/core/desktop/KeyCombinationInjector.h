#pragma once
// KeyCombinationInjector: carries out on this desktop a key combination a viewer sent from
// its remote keyboard ('F'): the keys of the code go down in order, are held 100 ms, then
// come up in the reverse order. Codes: 0 Ctrl+Alt+Delete, 1 Alt+Escape, 2 left Super+E,
// 3 Ctrl+Shift+Escape, 4 Alt+F4; other codes do nothing.
//
// The hold is a wait on a timer, never a sleep: inject returns at once. One combination is
// held at a time (only the viewer holding control sends them): one that arrives while
// another is held is dropped, so a flood of them costs a key press per hold at most.
//
// The controller owns one, on an injector of its own (not the presenter's control thread's,
// which belongs to that thread). GUI thread (the timer runs on its event loop).

#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

namespace velmio {

class IInputInjector;

class KeyCombinationInjector {
public:
    static constexpr int kHoldMs = 100;
    // Starts the wait of a hold; when it is over, release() is to be called on this thread.
    using StartHold = std::function<void(int ms)>;

    // injector not owned. startHold null: a single-shot timer on this thread's event loop.
    explicit KeyCombinationInjector(IInputInjector& injector, StartHold startHold = {});
    // Keys still held go up.
    ~KeyCombinationInjector();
    KeyCombinationInjector(const KeyCombinationInjector&) = delete;
    KeyCombinationInjector& operator=(const KeyCombinationInjector&) = delete;

    enum class Result { Pressed, Unknown, Busy };

    // The X keysyms of a code, in the order they go down; empty for an unknown code.
    static std::vector<uint32_t> keysymsOf(int code);
    // Presses the code's keys and starts their hold. Unknown: an unknown code; Busy: another
    // combination is held. Nothing is injected in either case.
    Result inject(int code);
    // The held keys go up in the reverse order (the end of the hold); nothing when none are
    // held.
    void release();
    bool isHolding() const { return !m_held.empty(); }

private:
    IInputInjector& m_injector;
    StartHold m_startHold;
    QTimer m_timer;
    std::vector<uint32_t> m_held; // the keys of the combination held, in the order pressed
};

} // namespace velmio
