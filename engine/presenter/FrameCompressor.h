#pragma once
// FrameCompressor: compresses a screen message on a worker thread while the screen channel
// is still encoding it, so that the frame is ready to go soon after its last box instead of
// waiting for a whole compression on the session driver. The result is the zlib stream the
// channel would have made of the message (SessionMessage::compressed).
//
// One message at a time: begin() opens it, add() hands over bytes in order (copied), finish()
// waits until the worker has compressed everything and ended the stream, and hands it over.
// begin() and abandon() drop an unfinished message. The worker runs from start() until stop()
// (also by the destructor); after a stop, or when start() failed, begin() is false and the
// caller sends its messages without.
//
// Threads: start, begin, add, finish and abandon come from one owner thread (the screen
// channel's); stop from any thread, and it ends a finish() that waits (which then fails).
// The worker touches only the stream it compresses and what the lock guards.

#include "foundation/base/Array.h"
#include "foundation/base/Thread.h"
#include "session/wire/ZlibStreamCompressor.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace velmio {

class FrameCompressor : public Thread {
public:
    FrameCompressor() = default;
    ~FrameCompressor() override;

    // Opens a new message compressed at zlib level (-1 to 9); false (nothing opened) when the
    // worker does not run.
    bool begin(int level);
    // The next length bytes of the open message; ignored when none is open.
    void add(const char* data, int length);
    // Ends the open message and moves its zlib stream into out. Returns XPacket::FlagZlib
    // when the stream is shorter than the message, 0 when it is not (out is then empty: the
    // message goes as it is), -1 when no message was open, zlib failed or the worker was
    // stopped (out empty: the caller compresses as usual).
    int finish(Array<char>* out);
    // Drops the open message, if any.
    void abandon();

    // Messages finished and dropped so far (for tests and statistics).
    int finishedCount() const;
    int abandonedCount() const;

protected:
    void run() override;
    bool isAutoDelete() override { return false; }
    void onStopRequested() override;

private:
    std::vector<char> takePiece(); // worker, lock held

    mutable std::mutex m_lock;
    std::condition_variable m_wake;    // the worker waits for work
    std::condition_variable m_settled; // the owner waits for a finished message
    // Guarded by m_lock.
    bool m_stopping = false; // stop asked, or the worker has left
    uint64_t m_message = 0;  // number of the current message; 0: none yet
    bool m_open = false;     // the current message takes bytes
    int m_level = -1;
    std::deque<std::vector<char>> m_pieces;
    bool m_finishAsked = false;
    bool m_settledDone = false; // the worker finished (or failed) the current message
    int m_result = -1;
    Array<char> m_stream; // the finished stream, handed to the owner
    int m_finished = 0;
    int m_abandoned = 0;
};

} // namespace velmio
