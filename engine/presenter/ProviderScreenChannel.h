#pragma once
// ProviderScreenChannel: the presenter's screen thread. It answers the viewers' screen
// requests from the session's screen channel: it captures the shared screen, lets the
// application edit the frame (curtain, whiteboard layer, welcome image), scales it to the
// zoom, encodes it as a box stream and sends the result back.
//
// Screen messages (byte 0 the code, byte 1 the request id echoed from the request; numbers
// big-endian):
//   226 / 227  viewer -> presenter: full screen / update request, no payload
//   233        full-screen header: width (2), height (2), JPEG quantisation scale (1), zoom (1)
//   234 / 236  first / further part of a frame that continues
//   235        a whole frame in one part
//   237        last part of a frame
//   238        screen unavailable: "0", the pause text as hex UTF-16, NUL (paused); or "1",
//              NUL (the capture failed)
// A full screen is 233 followed by one frame in which every box that is not opaque black
// travels; an update is one frame of the boxes that changed since the last frame. Width and
// height are those of the transmitted (scaled) picture.
//
// Requests wait in a ScreenRequestQueue. Each pass takes every request that has arrived
// and answers one of them with one capture: the frame reaches every viewer, so the others
// wait for the next capture instead of costing one each. Captures are paced by the
// producer (the desktop monitor's 30 ms capture timer), so an unchanged screen costs one
// capture and one 8-byte empty frame per timer period, however many viewers wait. After a
// 238 notice the next answer waits until UnavailableSpacingMs have passed: every viewer
// pauses that long on each notice it receives, and notices that came faster would pile up
// in front of the pictures that follow.
//
// When the application filters the frame or the zoom scales it, the frame the producer
// returns is copied first, so neither touches the producer's frame (which the GUI thread
// may capture into for a preview, and whose size the resolution check compares); otherwise
// the producer's frame is encoded as it is. A frame whose size is not the encoder's is
// always sent as a full screen with its 233, never encoded into the old grid.
//
// The producer reports what changed since its previous capture. While the encoder's
// stored boxes are that previous capture exactly (the last capture was encoded as it came,
// with no filter or zoom, and nothing failed since), an update compares only the boxes of
// the changed area: an unchanged screen is answered without reading the frame at all.
// Otherwise the encoder compares every box.
//
// A frame that goes as one part (instant screen off) is compressed while it is encoded: the
// encoder reports the bytes that are final, a FrameCompressor deflates them in stripes on
// its workers, and the message leaves with its zlib stream made (the session driver then
// only encrypts and frames it). Without the workers the driver compresses as before.
//
// What a frame needs is kept from one frame to the next: the copy of the capture, the
// encoder's boxes and stream, the compressor's stripes, and the messages' storage (a
// MessageStore: a frame's message gives its storage back once the session driver made its
// packet), so that no frame writes into fresh pages.
//
// The frame is encoded by the channel's thread together with BandWorkers: the box map in
// bands of rows, the JPEG boxes in bands of boxes coded while the other passes are written
// and compressed (the stream is what one thread writes). Without the workers the channel's
// thread does all of it.
//
// Threads: the channel's own thread does everything below except the setters, which any
// thread may call.

#include "engine/codec/GridEncoder.h"
#include "engine/presenter/BandWorkers.h"
#include "engine/presenter/FrameCompressor.h"
#include "engine/presenter/ScreenRequestQueue.h"
#include "engine/protocol/ChannelThread.h"
#include "foundation/base/Array.h"
#include "foundation/pixels/VideoFrame.h"
#include "platform/Rect.h"
#include "session/wire/MessageStore.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace velmio {

class IScreenProducer;
class ProviderCommunicator;

class ProviderScreenChannel : public ChannelThread,
                              private IEncoder::IEventListener,
                              private GridEncoder::IProgressListener {
public:
    // Least time between a 238 notice and the next answer.
    static constexpr int UnavailableSpacingMs = 300;
    // Final bytes of a frame handed to the compressor at a time.
    static constexpr int CompressStep = 4 * 1024;
    // Threads that encode beside the channel's own, and the bands a frame is cut into.
    static constexpr int EncodeWorkers = 2;
    static constexpr int EncodeBands = 16;
    // Threads that compress a frame while it is encoded.
    static constexpr int CompressWorkers = 4;
    // Storages of sent messages kept for the next ones: the frame in flight and the one made
    // meanwhile.
    static constexpr int MessagesKept = 2;

    explicit ProviderScreenChannel(ProviderCommunicator& engine);
    ~ProviderScreenChannel() override;

    // Any thread. Not owned.
    void setScreenProducer(IScreenProducer* producer) { m_producer.store(producer); }
    IScreenProducer* screenProducer() const { return m_producer.load(); }
    // Any thread: the next update request is answered with a full screen.
    void forceFullScreen() { m_sendFullNext.store(true); }
    bool isFullScreenPending() const { return m_sendFullNext.load(); }
    // Any thread: compress frames while they are encoded (on by default). Off, the session
    // driver compresses every message as it sends it.
    void setCompressWhileEncoding(bool on) { m_compressWhileEncoding.store(on); }
    // Frames that left compressed ahead (for tests and statistics).
    int framesCompressedAhead() const { return m_compressedAhead.load(); }
    // What the frames are made in (for tests and statistics: storage made after the first
    // frames of a size is storage not kept).
    const MessageStore& messageStore() const { return *m_store; }
    const FrameCompressor& compressor() const { return m_compressor; }
    // Any thread: stream frames in parts while encoding.
    void setInstantScreen(bool on) { m_encoder.instantScreen.store(on); }
    bool instantScreen() const { return m_encoder.instantScreen.load(); }

protected:
    void doStarting() override;
    void doRelay() override;
    void doStopping() override;
    void threadBegins() override;
    void threadEnds() override;

private:
    // Queues a request message of length bytes in m_received; false when length is 0 (no
    // message).
    bool takeRequest(int length);
    // Answers the next waiting request.
    void answerNext();
    // Answers to the requests.
    void onGetScreen();
    void onGetUpdates();
    // Captures; m_picture is the frame to send (the producer's, or m_frame when it is to be
    // edited). False when there is no picture to send.
    bool captureFrame(bool update, const char* where);
    // Filter, then scale to the zoom (only on m_frame, the copy).
    void filterAndScale(const char* where);
    // 233 and a full frame of m_picture.
    void sendFullScreen();
    void encodeAndSendScreen();
    void sendPaused();
    void sendCaptureFailed();
    void sendData(int code, const char* data, int length);
    // The frame compressed so far is dropped.
    void dropCompression();

    // IEncoder::IEventListener
    void onEncodeStart() override;
    void onEncodeEnd(const char* data, int length) override;
    void onEncodeData(const char* data, int length) override;
    // GridEncoder::IProgressListener
    void onEncodeProgress(const char* data, int length) override;

    ProviderCommunicator& m_engine;
    std::atomic<IScreenProducer*> m_producer{nullptr};
    std::atomic<bool> m_sendFullNext{false};
    BandWorkers m_encodeWorkers{EncodeWorkers};
    GridEncoder m_encoder;
    std::atomic<bool> m_compressWhileEncoding{true};
    std::atomic<int> m_compressedAhead{0};
    FrameCompressor m_compressor{CompressWorkers};
    std::shared_ptr<MessageStore> m_store = MessageStore::create(MessagesKept);

    // The channel thread's own.
    ScreenRequestQueue m_waiting;
    uint8_t m_requestId = 0;
    bool m_firstPartSent = false;
    bool m_compressing = false;     // the frame being encoded goes to m_compressor
    bool m_compressTried = false;   // for the frame being encoded
    int m_compressedBytes = 0;      // bytes of the frame handed to m_compressor
    bool m_fullScreenSent = false;  // by the answer in progress
    bool m_unavailableSent = false; // by the answer in progress
    // The encoder's stored boxes equal the producer's last capture, unfiltered and unscaled.
    bool m_storedIsLastCapture = false;
    bool m_captureChangesUsable = false; // for the capture in progress
    Array<GridEncoder::Rect> m_dirty;
    int64_t m_lastUnavailableMs = 0; // when the last 238 went out (monotonic), 0: never
    VideoFrame m_frame;
    const VideoFrame* m_picture = &m_frame;
    Array<Rect> m_captureList;
    Array<Rect> m_filterList;
    Array<char> m_received;
};

} // namespace velmio
