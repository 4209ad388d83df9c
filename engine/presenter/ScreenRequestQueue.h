#pragma once
// ScreenRequestQueue: the viewers' screen requests (226 full screen, 227 update) that wait
// for the presenter's screen channel, and which of them it answers next.
//
// Every answer reaches every viewer: the presenter has one encoder and the relay passes each
// frame to all. So one answer per capture serves all viewers, whichever request it names;
// the other requests keep waiting for a later capture instead of each costing a capture and
// an encode of its own. Only the request id tells the viewers whose chain goes on, and one
// message carries one id, so:
//  - the next request answered is the oldest full-screen request, else the oldest request;
//  - requests with the same id are one request: one answer releases every viewer waiting on
//    that id (a second request with an id already waiting joins the first, and a full-screen
//    request makes the entry a full-screen one);
//  - once a full screen has gone out, the full-screen requests still waiting were served
//    by it (their viewers received the header and the whole picture after asking): they
//    wait on as update requests.
// With at most one entry per id the queue holds at most 256 entries.
//
// Threads: the screen channel's thread only.

#include <cstdint>
#include <deque>

namespace velmio {

class ScreenRequestQueue {
public:
    struct Request {
        int code = 0; // ScreenCode::REQ_FULL_SCREEN or ScreenCode::REQ_SCREEN_UPDATE
        uint8_t id = 0;
    };

    // Adds a request; other codes are ignored (false).
    bool add(int code, uint8_t id);
    bool isEmpty() const { return m_waiting.empty(); }
    int size() const { return static_cast<int>(m_waiting.size()); }
    bool hasFullScreenRequest() const;

    // Removes and returns the request to answer now. The queue must not be empty.
    Request takeNext();
    // A full screen (header and whole frame) went to the viewers.
    void fullScreenSent();
    void clear() { m_waiting.clear(); }

private:
    std::deque<Request> m_waiting;
};

} // namespace velmio
