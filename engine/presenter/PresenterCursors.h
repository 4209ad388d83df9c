#pragma once
// PresenterCursors: the presenter's side of pointer shapes. The handle reported with the
// pointer position is the shape's serial number (X cursor serial); the shape is taken
// when its handle is first reported and kept among the most recent shapes, so that a
// viewer's later request for it is answered with exactly that shape. A request for a
// handle this presenter never reported (or long forgotten) gets no answer.
//
// Cursor-shape request (routed message 224): [handle 4]. Answer (225): [handle 4] and the
// serialised JuxCursor. Used on the presenter's control thread; calls are serialised
// anyway.

#include "engine/protocol/JuxCursor.h"

#include <cstdint>
#include <deque>
#include <mutex>

namespace velmio {

class ICursorSource;

class PresenterCursors {
public:
    static constexpr int kRemembered = 32;

    // source is not owned and must outlive this object.
    explicit PresenterCursors(ICursorSource& source) : m_source(source) {}

    // The handle of the current shape for the pointer-position report; 0 when the shape
    // cannot be read.
    uint32_t currentHandle();

    // Answers a request. Fills reply with the answer's payload and returns true for a
    // handle that was reported; false (nothing to send) for an unknown handle. Throws
    // FormatException for a request shorter than its handle.
    bool answerRequest(const void* request, int length, Array<char>& reply);

    // The request payload for handle (viewer side, and tests).
    static void buildRequest(uint32_t handle, Array<char>& out);
    // Reads an answer: its handle and shape. Throws FormatException.
    static void parseReply(const void* reply, int length, uint32_t& handle, JuxCursor& cursor);

private:
    struct Entry {
        uint32_t handle;
        Array<char> serialised;
    };

    ICursorSource& m_source;
    std::mutex m_lock;
    std::deque<Entry> m_entries; // most recent first
};

} // namespace velmio
