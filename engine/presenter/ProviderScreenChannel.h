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
// The frame the producer returns is copied before anything edits it, so neither the filter
// nor the scaling touch the producer's frame (which the GUI thread may capture into for a
// preview, and whose size the resolution check compares). A frame whose size is not the
// encoder's is always sent as a full screen with its 233, never encoded into the old grid.
//
// Threads: the channel's own thread does everything below except the setters, which any
// thread may call.

#include "engine/codec/GridEncoder.h"
#include "engine/protocol/ChannelThread.h"
#include "foundation/base/Array.h"
#include "foundation/pixels/VideoFrame.h"
#include "platform/Rect.h"

#include <atomic>
#include <cstdint>

namespace velmio {

class IScreenProducer;
class ProviderCommunicator;

class ProviderScreenChannel : public ChannelThread, private IEncoder::IEventListener {
public:
    explicit ProviderScreenChannel(ProviderCommunicator& engine);
    ~ProviderScreenChannel() override;

    // Any thread. Not owned.
    void setScreenProducer(IScreenProducer* producer) { m_producer.store(producer); }
    IScreenProducer* screenProducer() const { return m_producer.load(); }
    // Any thread: the next update request is answered with a full screen.
    void forceFullScreen() { m_sendFullNext.store(true); }
    bool isFullScreenPending() const { return m_sendFullNext.load(); }
    // Any thread: stream frames in parts while encoding.
    void setInstantScreen(bool on) { m_encoder.instantScreen.store(on); }
    bool instantScreen() const { return m_encoder.instantScreen.load(); }

protected:
    void doStarting() override;
    void doRelay() override;
    void doStopping() override;
    void threadBegins() override;

private:
    // Answers to the requests.
    void onGetScreen();
    void onGetUpdates();
    // Captures into m_frame; false when there is no picture to send.
    bool captureFrame(bool update, const char* where);
    // Filter, then scale to the zoom.
    void filterAndScale(const char* where);
    // 233 and a full frame of m_frame.
    void sendFullScreen();
    void encodeAndSendScreen();
    void sendPaused();
    void sendCaptureFailed();
    void sendData(int code, const char* data, int length);

    // IEncoder::IEventListener
    void onEncodeStart() override { m_firstPartSent = false; }
    void onEncodeEnd(const char* data, int length) override;
    void onEncodeData(const char* data, int length) override;

    ProviderCommunicator& m_engine;
    std::atomic<IScreenProducer*> m_producer{nullptr};
    std::atomic<bool> m_sendFullNext{false};
    GridEncoder m_encoder;

    // The channel thread's own.
    uint8_t m_requestId = 0;
    bool m_firstPartSent = false;
    VideoFrame m_frame;
    Array<Rect> m_captureList;
    Array<Rect> m_filterList;
    Array<char> m_received;
};

} // namespace velmio
