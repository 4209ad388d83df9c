#pragma once
// SocketGroup: waits until one of up to 64 sockets is readable (or, when asked, writable),
// with a time-out. The session driver's relay loop waits on its control and screen sockets
// with it, asking for writability while a channel has output pending, so that it neither
// spins nor waits out the time-out when the socket can take more.
//
// Built on poll(), so descriptor numbers above 1023 are fine. A local object of one thread.

#include "foundation/base/Array.h"

namespace velmio {

class SocketGroup {
public:
    static constexpr int MaxSockets = 64;

    SocketGroup() = default;
    virtual ~SocketGroup() = default;

    // Adds a socket; false for a negative handle, one already in the group, or a full group.
    bool add(int handle);
    int count() const { return m_sockets.count; }

    // Whether select() also wakes when handle can take more output (false after add()).
    void setWriteWanted(int handle, bool wanted);
    // Whether select() wakes when handle has input (true after add()). A socket whose input
    // is not wanted still reports an error or a hang-up as readable, so its end is seen.
    void setReadWanted(int handle, bool wanted);

    // Time-out of select() in ms; negative waits without limit. 0 at construction.
    void setTimeout(int ms) { m_timeoutMs = ms; }
    int timeout() const { return m_timeoutMs; }

    // Waits until a socket is readable (data, end of stream or an error to report), a socket
    // whose output is wanted is writable, or the time-out passes. Returns the number of
    // sockets that are ready, 0 on time-out. Throws SocketException with errno when polling
    // fails (EBADF for a handle that was closed).
    int select();
    // Whether handle was readable at the last select().
    bool isReadable(int handle) const;
    // Whether handle (with output wanted) was writable at the last select().
    bool isWritable(int handle) const;

private:
    Array<int> m_sockets;
    Array<short> m_ready; // bit 0 readable, bit 1 writable
    Array<short> m_wantWrite;
    Array<short> m_wantRead;
    int m_timeoutMs = 0;
};

} // namespace velmio
