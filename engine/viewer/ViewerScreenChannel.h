#pragma once
// ViewerScreenChannel: the viewer's screen thread. While a session is attached it asks the
// presenter for the screen over the SCREEN channel, feeds the answers to the box stream
// decoder, whose listener is the viewer window, and reports frames to the application
// listener.
//
// Messages (byte 0 the code, byte 1 the request id): the viewer sends 226 (full screen) and
// 227 (update); it receives 233 (full-screen header), 234/236/237 (first, next and last
// part of a frame), 235 (a whole frame), 238 (the presenter's screen is unavailable), 223
// (the channel was reconnected) and, should one arrive, 226/227 (answered with 238: a
// viewer has no screen to give).
//
// One request is outstanding at a time: the next update request goes out as soon as the
// last part of a frame arrives, before that part is decoded, and only when the answer
// carries the id of the latest request, so the chain stays single. A large part comes with
// its rest still compressed (IViewerSession::receiveScreenHead): its code and id are read
// first and the request goes out before the rest is inflated. Ids run 1 to 255 and
// wrap to 1. When nothing arrives for the watchdog time (10 s) a new full-screen request
// starts a new chain.
//
// Every viewer of a session sees every answer (the presenter has one encoder and the relay
// passes each frame to all), so the chains of different viewers must not share ids: an
// answer to one viewer would also release another viewer's next request. Each relay
// therefore starts its ids at the viewer's own party id folded into 1..255 (participants
// numbered one after the other get distinct lanes, and lanes advance together), or at a
// random point while the party id is unknown.
//
// A full-screen header first blanks the picture to opaque black. A header whose size is
// zero or whose sides differ by more than 100 times shows no picture (the decoder stays
// unsized and the parts that follow draw nothing) until a usable header comes.
//
// A header is taken as the answer to this viewer's own request (its id is the latest), while
// a full screen this viewer asked for is awaited (another viewer's full screen served it
// too), or when it keeps the size of the picture. Any other header is not taken: the parts
// after it are not drawn, and the viewer's next request asks for a full screen. So a
// presenter resizes this viewer's picture at most once per request of the viewer.
//
// A message answers this viewer's latest request only when it carries the request's id and
// arrived after the request went out: the messages already waiting on the screen queue then
// are counted off, so a frame sent ahead with the id the viewer will ask with next moves
// nothing. Any other answer is another viewer's frame, drawn like this viewer's own (the
// picture follows every frame). Those viewers have one request each outstanding, so only so
// many such answers come before this viewer's own: beyond MaxForeignAnswers since its
// latest request they are frames nobody asked for. They are not drawn (a frame in parts is
// passed over from its first part to its last), and this viewer's next request asks for a
// full screen, which puts right what they would have changed. A flood of them thus costs
// the viewer taking them off the queue, not drawing them: the drawing work queued behind
// this viewer's own answer is bounded in frames, not only in bytes, and that answer is
// shown as soon as it is taken.
//
// A frame costs at most what the decoder grants one frame for the picture's size (see
// GridDecoder::FrameWorkPerBox); the rest of a frame past it is not drawn and the next
// request asks for a full screen.
//
// A "screen unavailable" notice (238) is taken only as the answer to the latest request; its
// text is cut to MaxNoticeChars characters, and the request that follows it goes out
// UnavailableRetryMs later from the loop, never by sleeping.
//
// The lines about answers that start no new request go through a LogThrottle keyed by the
// presenter (a presenter sending frames nobody asked for costs two lines, not one each).
//
// Threads: the channel's own thread reads the SCREEN queue and drives the decoder and the
// view; forceFullScreen and the setters from any thread.

#include "engine/codec/GridDecoder.h"
#include "engine/viewer/ViewerChannelThread.h"
#include "foundation/base/Array.h"
#include "foundation/base/Clock.h"
#include "foundation/base/LogThrottle.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace velmio {

class ViewerCommunicator;

class ViewerScreenChannel : public ViewerChannelThread {
public:
    static constexpr int kDefaultWatchdogMs = 10000;
    static constexpr int kDefaultUnavailableRetryMs = 300;
    // Sides whose ratio is beyond this make no picture.
    static constexpr int kMaxAspect = 100;
    // Characters of a presenter's unavailable notice shown, as many as a chat line's.
    static constexpr int MaxNoticeChars = 2000;
    // Storage of the message buffer kept between messages; a larger message's is let go.
    static constexpr int KeptBufferBytes = 1024 * 1024;
    // Answers to other requests drawn between two requests of this viewer: more than the
    // other viewers of a session have asked for (each has one request outstanding, and the
    // participant list holds 500 at most).
    static constexpr int MaxForeignAnswers = 512;

    explicit ViewerScreenChannel(ViewerCommunicator& engine);
    ~ViewerScreenChannel() override;

    // Sends a request: code 226 or 227; rid is the id of the answer that triggers it (0:
    // none). An answer that does not carry the latest id starts nothing. A 227 goes out as
    // 226 when a full screen was asked for. Screen thread.
    void sendScreenUpdateRequest(int code, int rid);
    // The next update request is a full-screen request. Any thread.
    void forceFullScreen() { m_sendFullNext.store(true); }
    // The session's channels are connected now: a full-screen request goes out at once (the
    // one sent when the relay started may have met a channel that was not yet connected).
    // Any thread.
    void requestFullScreenNow() { m_requestNow.store(true); }

    int lastRequestId() const { return m_lastRequestId.load(); }
    // The presenter's capture scale from its last screen header (233), 1..100; 100 before any
    // header and for a value outside 1..100. Any thread.
    int presenterZoomPercent() const { return m_presenterZoom.load(); }
    // The id of the first request of the next relays: 1 to 255, or 0 for the viewer's own
    // lane (the default; see above). Any thread.
    void setFirstRequestId(int id) { m_firstRequestId.store(id >= 0 && id <= 255 ? id : 0); }
    // The first id of a relay: partyId folded into 1..255 when it is positive, else
    // 1 + random % 255.
    static int firstRequestId(int partyId, uint32_t random);
    // No message for this long: a new full-screen request.
    void setWatchdog(int ms) { m_watchdogMs.store(ms); }
    // The clock of the log's flood throttle (ms, monotonic; tests freeze it). Before the
    // relay starts.
    void setLogClock(std::function<int64_t()> clock) { m_logClock = std::move(clock); }
    // Pause after a 238 before the next request (the loop sends it; nothing sleeps).
    void setUnavailableRetry(int ms) { m_unavailableRetryMs.store(ms); }

    // Whether a header's size can make a picture.
    static bool isUsableSize(int width, int height);

protected:
    void doRelay() override;

private:
    void handle(const Array<char>& message, int64_t& deadline);
    void decode(const Array<char>& message, int64_t& deadline);
    void screenHeader(const Array<char>& message);
    void screenUnavailable(const Array<char>& message, int64_t& deadline);
    void send(int code, int rid);
    void reportFrame();
    // Whether a header of this size and id is taken (see above).
    bool takesHeader(const Array<char>& message, int rid) const;
    // Whether a line about an answer that starts nothing may be logged now.
    bool mayLogAnswer();
    // Whether a message with this id, the one being handled, answers the latest request.
    bool answersLatest(int rid) const;
    // At the start of an answer (234 or 235) with this id: whether it is drawn (see above).
    bool drawsAnswer(int rid);
    // The request that a frame's end (235 or 237) makes, once per message: here, or ahead of
    // the message's rest (askAhead). Whether a 235 is drawn.
    bool askNext(int code, int rid);
    // The first bytes of a message whose rest is still compressed: a frame's end asks for the
    // next frame at once.
    void askAhead(const Array<char>& head);

    ViewerCommunicator& m_engine;
    GridDecoder m_decoder;
    Array<char> m_buffer;
    std::atomic<int> m_lastRequestId{0};
    std::atomic<int> m_presenterZoom{100};
    std::atomic<int> m_firstRequestId{0};
    std::atomic<bool> m_sendFullNext{false};
    std::atomic<bool> m_requestNow{false};
    std::atomic<int> m_watchdogMs{kDefaultWatchdogMs};
    std::atomic<int> m_unavailableRetryMs{kDefaultUnavailableRetryMs};
    bool m_unavailableShown = false;
    bool m_headerSeen = false;
    bool m_firstFrame = true;
    bool m_fullAwaited = false;        // a full screen was asked for and no header taken since
    bool m_headerRefused = false;      // the last header was not taken: the picture waits for one
    int m_foreignAnswers = 0;          // answers to other requests since this viewer's latest
    bool m_passingOver = false;        // the frame in parts being received is not drawn
    int m_queuedBeforeRequest = 0;     // messages waiting when the latest request went out, not taken yet
    bool m_takenBeforeRequest = false; // the message being handled is one of them
    int m_pictureWidth = 0;            // the size of the last header taken
    int m_pictureHeight = 0;
    bool m_askedAhead = false; // the message being handled made its request ahead
    bool m_aheadDraws = false; // and that answer is drawn
    int64_t m_retryAt = 0;     // when the request after a notice goes out; 0: none due
    int m_retryId = 0;         // the notice's id
    std::function<int64_t()> m_logClock;
    LogThrottle m_logThrottle{[this] { return m_logClock ? m_logClock() : currentTimeMillis(); }};
};

} // namespace velmio
