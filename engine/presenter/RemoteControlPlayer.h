#pragma once
// RemoteControlPlayer: replays a controlling viewer's input batches on the presenter's
// desktop.
//
// Mouse positions arrive in picture coordinates; they are scaled back by the zoom and
// moved into the shared area (the desktop area the picture shows). A mouse action other
// than a move happens only when the listener allows it at that desktop point, and only
// inside the shared area; a move outside is held at the area's edge. A key happens only
// when the listener allows keys (the focused window is shared). A key that is down
// already is not pressed again. Every key and button this player pressed and has not
// released is released by releaseModifierKeys, when control ends; releasing a key or
// button it holds is never vetoed.
//
// What one batch costs is bounded: at most InputBatch::kMaxEvents events (a larger batch
// is refused whole), and at most kMaxWheelNotchesPerBatch wheel notches (what is beyond
// them is dropped). Between events the listener is asked whether the replay may go on, so
// the end of control stops a batch in progress before its next event.
//
// What the replay takes over time is bounded too, by what a person could have typed and
// moved: kMaxEventsPerSecond events a second, with a burst of kMaxBurstEvents after a calm
// stretch (a viewer's backlog after a stall). Events beyond it are dropped, with a log line,
// except the releases of keys and buttons the replay holds: a controller that queues
// batches faster than that buys no more replay, and a request behind them waits no longer
// than one burst.
//
// Owned by the presenter's control channel; play, releaseModifierKeys and clear run on
// its thread. Keys travel as virtual-key codes and are injected as X keysyms (see
// VirtualKeys.h). On X11 capture and input always reach the user's desktop, so there is
// no helper-service path: a batch that arrives while the desktop is not ours is dropped.

#include "engine/protocol/ControlEvent.h"
#include "foundation/base/Array.h"
#include "foundation/base/LogThrottle.h"
#include "platform/Rect.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <set>

namespace velmio {

class IInputInjector;
class Log;

class RemoteControlPlayer {
public:
    class EventListener {
    public:
        virtual ~EventListener() = default;
        // May a mouse action happen at this desktop point?
        virtual bool isInputAllowed(int x, int y) = 0;
        // May keys reach the window that has the keyboard focus?
        virtual bool isKeyInputAllowed() = 0;
        // Asked before each event of a batch: may the batch's replay go on? False (control
        // ended, the thread stops) drops the rest of the batch.
        virtual bool mayReplayGoOn() = 0;
    };

    using Clock = std::function<int64_t()>; // milliseconds
    static constexpr int kRecentInputMs = 600;
    // The wheel notches one batch may turn, both ways together: a fast spin of a real wheel
    // between two batches stays well below it.
    static constexpr int kMaxWheelNotchesPerBatch = 60;
    // Events replayed a second at most (a fast mouse's moves and a typist's keys stay well
    // below it), and the most after a calm stretch.
    static constexpr int kMaxEventsPerSecond = 1000;
    static constexpr int kMaxBurstEvents = 4000;

    // injector is not owned and must outlive the player. clock: null reads the system
    // clock (milliseconds since 1970).
    explicit RemoteControlPlayer(IInputInjector& injector, Log* log = nullptr, Clock clock = nullptr);

    // listener: null allows everything. Set before the control thread runs.
    void setListener(EventListener* listener) { m_listener = listener; }
    // The desktop area that the picture shows (DesktopMonitor::sharedArea). Set before the
    // control thread runs; called for every batch.
    void setSharedArea(std::function<Rect()> sharedArea) { m_sharedArea = std::move(sharedArea); }

    // Replays one input batch (the whole message, code 24 first). zoomPercent is the size
    // of the picture relative to the desktop (100: same size; 0 or less counts as 100). A
    // malformed batch is dropped and logged; an empty one changes nothing.
    void play(const void* batch, int length, int zoomPercent);

    // Releases every key and button this player holds down.
    void releaseModifierKeys();
    // Forgets recent input (deadline 0) and gives the replay its whole burst again.
    void clear();
    // Whether input was replayed during the last 600 ms. Any thread.
    bool hasRecentInput() const;
    int64_t deadline() const { return m_deadline.load(); }

private:
    void replay(const ControlEvent& event, const Rect& area);
    void keyEvent(const ControlEvent& event, bool down);
    void buttonEvent(const ControlEvent& event, const Rect& area, int button, bool down);
    void doubleClick(const ControlEvent& event, const Rect& area, int button);
    void wheel(const ControlEvent& event, const Rect& area);
    bool mousePoint(const ControlEvent& event, const Rect& area, int& x, int& y) const;
    bool mouseAllowed(int x, int y);
    int64_t now() const;
    // The events the replay may take now (the budget refilled up to now).
    int budgetNow();
    // Whether the event lets go of a key or button the replay holds.
    bool isRelease(const ControlEvent& event) const;

    IInputInjector& m_injector;
    Log* m_log;
    Clock m_clock;
    EventListener* m_listener = nullptr;
    std::function<Rect()> m_sharedArea;
    std::atomic<int64_t> m_deadline{0};
    std::set<uint32_t> m_heldKeys;
    bool m_heldButtons[4] = {};
    int m_wheelRemainder = 0;
    int m_batchNotches = 0; // the notches the batch being replayed has turned
    Array<ControlEvent> m_events;
    int m_budget = kMaxBurstEvents; // events the replay may take
    int64_t m_budgetAt = 0;         // when m_budget was last refilled; 0: not yet
    LogThrottle m_refusalLog;       // batches refused: a flood of them is logged as one
    LogThrottle m_overrunLog;       // events beyond the budget
};

} // namespace velmio
