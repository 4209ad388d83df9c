#pragma once
// CursorsEngine: the viewer's cache of the presenter's pointer shapes, by cursor handle.
//
// The viewer's control thread stores shapes as they arrive and the user-interface thread
// draws them; every operation holds the engine's lock. Shapes are handed out as shared
// pointers to constant cursors: replacing an entry never changes a shape somebody is
// drawing.

#include "engine/protocol/JuxCursor.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace velmio {

class CursorsEngine {
public:
    using Clock = std::function<int64_t()>; // seconds since 1970
    static constexpr int kTemporarySeconds = 2;
    // Twice the shapes a presenter remembers for requests.
    static constexpr int kMaxEntries = 64;

    // clock: null reads the system clock.
    explicit CursorsEngine(Clock clock = nullptr);
    virtual ~CursorsEngine() = default;

    // Deletes every entry; no current handle.
    void clear();
    // The shape for handle, or null.
    std::shared_ptr<const JuxCursor> find(int handle) const;
    // Makes handle's shape the current one when there is one.
    bool select(int handle);
    int currentHandle() const;
    std::shared_ptr<const JuxCursor> current() const;
    // Reads a serialised shape (JuxCursor's form) for handle. An entry for the handle is
    // replaced and kept (no expiry); a new one expires after 2 seconds when temporary.
    // A new entry first makes room: the expired entries go, then, while kMaxEntries are
    // held, the oldest (never the current one), so that a presenter whose handles keep
    // changing cannot grow the cache without end. A malformed shape is not stored and
    // false is returned.
    bool store(int handle, const void* serialised, int length, bool temporary);
    // Drops the entries whose expiry has passed (never the current one). Returns how many.
    int dropExpired();
    int size() const;

private:
    struct CursorPair {
        int handle;
        std::shared_ptr<const JuxCursor> cursor;
    };

    int64_t now() const;
    int dropExpiredLocked(int64_t t);

    Clock m_clock;
    mutable std::mutex m_lock;
    int m_current = 0;
    std::vector<CursorPair> m_entries;
};

} // namespace velmio
