#pragma once
// SocketAborter: lets another thread break off a blocking network exchange of the session
// driver (a web-service request, a relay join) at once, instead of waiting out its time-out.
//
// The thread doing the exchange (the owner) tells the aborter which socket it is waiting on
// (watch). Any thread may call abort(): it raises the flag and shuts the watched socket down,
// which wakes the owner's poll at once; the exchange then fails with a socket error and the
// owner, seeing isAborted(), reports a cancel instead.
//
// The aborter keeps its own duplicate of the watched descriptor, closed only under its lock,
// so a shut-down never reaches a descriptor number that the owner has closed and the system
// has handed out again. shutdown() acts on the connection behind both descriptors.
//
// Order that loses no abort: the owner calls reset() before it checks its cancel conditions
// and starts the exchange; an aborting thread first sets its condition (state, stop flag) and
// then calls abort().

#include <atomic>
#include <mutex>

namespace velmio {

class SocketAborter {
public:
    SocketAborter() = default;
    SocketAborter(const SocketAborter&) = delete;
    SocketAborter& operator=(const SocketAborter&) = delete;
    ~SocketAborter(); // closes the duplicate

    // Owner thread. Follows handle from now on (a negative handle: nothing is followed).
    // When an abort is pending the socket is shut down at once and false is returned (a
    // socket not connected yet ignores a shut-down, so the owner must give up itself).
    // Never throws.
    bool watch(int handle);
    // Owner thread. Forgets the watched socket; the owner's own descriptor is untouched.
    void release();
    // Owner thread. Clears the flag of an earlier abort.
    void reset() { m_aborted.store(false); }

    // Any thread. Raises the flag and shuts the watched socket down (both directions).
    void abort();
    bool isAborted() const { return m_aborted.load(); }

private:
    std::mutex m_lock;
    int m_duplicate = -1; // under m_lock
    std::atomic<bool> m_aborted{false};
};

} // namespace velmio
