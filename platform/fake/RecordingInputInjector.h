#pragma once
// RecordingInputInjector: records every injected action in order instead of acting, and
// keeps its own key state so that "already down" answers follow what was injected. Used by
// one thread at a time; onAction, when set, is called on that thread after each action is
// recorded (a test acts there, in the middle of a replay).

#include "platform/IInputInjector.h"

#include <functional>
#include <set>
#include <vector>

namespace velmio {

class RecordingInputInjector : public IInputInjector {
public:
    enum Kind { Move, Button, Scroll, Key };

    struct Action {
        Kind kind;
        int x = 0; // Move
        int y = 0;
        int button = 0;    // Button
        bool down = false; // Button, Key
        int notches = 0;   // Scroll
        uint32_t keysym = 0;

        bool operator==(const Action&) const = default;
    };

    std::vector<Action> actions;
    std::function<void(const Action&)> onAction;

    // A key that is down without our doing (the presenter holds it).
    void holdKey(uint32_t keysym) { m_down.insert(keysym); }
    // Keysyms for which key() reports that no key produces them.
    void makeUnknown(uint32_t keysym) { m_unknown.insert(keysym); }

    void moveTo(int x, int y) override;
    void button(int button, bool down) override;
    void scroll(int notches) override;
    bool key(uint32_t keysym, bool down) override;
    bool isKeyDown(uint32_t keysym) override { return m_down.count(keysym) != 0; }

    static Action move(int x, int y) { return {Move, x, y}; }
    static Action press(int button, bool down) { return {Button, 0, 0, button, down}; }
    static Action wheel(int notches) { return {Scroll, 0, 0, 0, false, notches}; }
    static Action keyAction(uint32_t keysym, bool down) { return {Key, 0, 0, 0, down, 0, keysym}; }

private:
    void record(const Action& action);

    std::set<uint32_t> m_down;
    std::set<uint32_t> m_unknown;
};

} // namespace velmio
