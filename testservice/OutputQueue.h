#pragma once
// OutputQueue: the bytes waiting to go out on one non-blocking connection of the test
// service. Packets (or HTTP answers) are appended whole and written with as many send()
// calls as the socket takes now; what it does not take waits for the next writable poll.
// Nothing ever blocks the service's one thread.
//
// The storage of a chunk sent whole is kept as a spare (one, at most MaxSpareBytes) for the
// next packet to be built in (takeSpare), so a connection that is sent packet after packet of
// one size (a presenter's frames) reuses the same pages instead of touching fresh ones.
//
// Used by the service thread only.

#include "foundation/base/Array.h"

#include <cstdint>
#include <deque>

namespace velmio {

class OutputQueue {
public:
    // Takes the bytes (moved in). An empty chunk is ignored.
    void push(Array<char>&& bytes);
    void push(const char* data, int length);

    // Sends what the socket takes now. Returns false when the connection failed (the peer is
    // gone); true otherwise, also when bytes remain.
    bool flush(int handle);

    bool isEmpty() const { return m_chunks.empty(); }
    // Empty storage to build the next chunk in (the kept spare, or none), for push(Array&&).
    Array<char> takeSpare();
    // Storage of the kept spare.
    int64_t spareBytes() const { return m_spare.capacity; }
    void dropSpare() { m_spare = Array<char>(); }
    static constexpr int MaxSpareBytes = 4 * 1024 * 1024;
    // Bytes queued and not yet sent.
    long long pendingBytes() const { return m_pending; }
    void clear();

private:
    std::deque<Array<char>> m_chunks;
    int m_offset = 0; // bytes of the first chunk already sent
    long long m_pending = 0;
    Array<char> m_spare;
};

} // namespace velmio
