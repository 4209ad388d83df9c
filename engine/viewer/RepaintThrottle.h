#pragma once
// RepaintThrottle: decides when the viewer window's picture is repainted while the screen
// thread decodes into it. While a frame streams in, at most one repaint per interval
// (100 ms) is signalled; a part decoded inside the interval is held back and the end of
// the frame (flush) signals it. A new frame starts the interval afresh, so its first part
// shows at once.
//
// It also keeps the two flags that tie the signalled repaints to the user-interface
// thread: "update pending" (a repaint was signalled; the window's copy of the picture is
// stale until the GUI thread takes the picture) and "refresh queued" (one queued refresh
// at a time, none after close).
//
// Threads: frameDecoded, flush and beginFrame come from the screen thread; the pending
// flags are read and cleared on the GUI thread; claimRefresh from any thread. Every flag
// is atomic. setClock is for set-up (GUI thread, before the screen thread runs).
// Nothing throws.

#include <atomic>
#include <cstdint>
#include <functional>

namespace velmio {

class RepaintThrottle {
public:
    using Clock = std::function<int64_t()>; // milliseconds, monotonic
    static constexpr int kIntervalMs = 100;

    // clock: null reads the monotonic clock.
    explicit RepaintThrottle(Clock clock = nullptr);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    int64_t now() const;

    // --- Screen thread; true: signal a repaint now (the update is then pending) ---
    // A part of the frame was decoded; changed: the picture changed since the GUI took it.
    bool frameDecoded(bool changed);
    // The frame ended: true when the picture changed or a repaint was held back.
    bool flush(bool changed);
    void beginFrame() { m_nextRepaint.store(0); }

    // --- GUI thread ---
    bool isUpdatePending() const { return m_updatePending.load(); }
    // The GUI thread took the picture.
    void updateTaken() { m_updatePending.store(false); }

    // True when the caller should queue one refresh: none is queued and the throttle is
    // open. refreshDone (GUI thread, in the queued refresh) lets the next one through.
    bool claimRefresh();
    void refreshDone() { m_refreshQueued.store(false); }
    // The window goes: no refresh is claimed any more.
    void close() { m_closed.store(true); }

private:
    bool signal();

    Clock m_clock;
    std::atomic<int64_t> m_nextRepaint{0};
    std::atomic<bool> m_heldBack{false};
    std::atomic<bool> m_updatePending{false};
    std::atomic<bool> m_refreshQueued{false};
    std::atomic<bool> m_closed{false};
};

} // namespace velmio
