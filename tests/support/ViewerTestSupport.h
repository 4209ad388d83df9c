#pragma once
// Helpers of the viewer tests (unit and end to end): an in-memory session, a presenter's
// screen side made of a GridEncoder, a view that records what it is given.

#include "engine/codec/GridEncoder.h"
#include "engine/viewer/IViewerSession.h"
#include "engine/viewer/IViewerView.h"
#include "foundation/pixels/VideoFrame.h"
#include "session/wire/SessionCodes.h"
#include "tests/support/FakeEngineSession.h"
#include "tests/support/WaitUntil.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace velmio::viewertest {

using Bytes = std::vector<uint8_t>;

// Waiting turns the Qt event loop on the application's thread.
using namespace std::chrono_literals;
using test::EventLoop;
using test::kPatience;
using test::settle;
using test::waitUntil;

inline Bytes bytesOf(const SessionMessage& m) {
    return Bytes(reinterpret_cast<const uint8_t*>(m.data.data),
                 reinterpret_cast<const uint8_t*>(m.data.data) + m.length());
}

inline Bytes concat(std::initializer_list<int> head, const Bytes& tail = {}) {
    Bytes out;
    for (int v : head)
        out.push_back(static_cast<uint8_t>(v));
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// The session (see FakeEngineSession) with the viewer's own calls: its state, ids and name,
// and hooks that see every sent message on the sender's thread.
class FakeViewerSession : public IViewerSession, public test::FakeEngineSession<Bytes> {
public:
    FakeViewerSession() : test::FakeEngineSession<Bytes>(10) {}

    std::atomic<int> state{SessionCommunicator::CS_RELAY};
    std::atomic<int> ownId{7};
    std::atomic<int> presenter{0};
    // Called with every message sent on the channel, on the sender's thread, outside the lock.
    std::function<void(const Bytes&)> onScreenSent;
    std::function<void(const Bytes&)> onControlSent;

    void setCallbackListener(SessionCommunicator::CallbackListener* l) override { storeListener(l); }
    int sessionState() const override { return state.load(); }
    int ownPartyId() const override { return ownId.load(); }
    int presenterId() const override { return presenter.load(); }
    QString screenName() const override { return QStringLiteral("Viewer \u00e9"); }

    int receiveControlMessage(Array<char>* out) override { return takeControl(out); }
    int receiveScreenMessage(Array<char>* out) override { return takeScreen(out); }
    int screenMessagesWaiting() override { return static_cast<int>(pendingScreen()); }

    // In two steps, as the driver gives a frame's large part: with twoSteps, a frame's end
    // (235, 237) of more than its code and id comes as those two bytes first and its rest at
    // finishScreenMessage, which notes the last message sent by then; spoilRests makes that
    // many rests fail to inflate.
    struct Finished {
        Bytes head;
        Bytes lastSent; // the last screen message sent before the rest was asked for
    };
    std::atomic<bool> twoSteps{false};
    std::atomic<int> spoilRests{0};
    int receiveScreenHead(Array<char>* out, bool* whole) override {
        *whole = true;
        const int length = takeScreen(out);
        const int code = length > 0 ? static_cast<uint8_t>(out->data[0]) : 0;
        if (!twoSteps.load() || length <= 2 || (code != ScreenCode::FRAME_WHOLE && code != ScreenCode::FRAME_LAST_PART))
            return length;
        m_rest = *out;
        out->setCount(2);
        *whole = false;
        return 2;
    }
    bool finishScreenMessage(Array<char>* out) override {
        std::vector<Bytes> sent = screenSent();
        {
            std::lock_guard<std::mutex> guard(m_finishedLock);
            m_finished.push_back({Bytes(out->data, out->data + out->count), sent.empty() ? Bytes() : sent.back()});
        }
        if (spoilRests.load() > 0) {
            --spoilRests;
            out->setCount(0);
            return false;
        }
        *out = m_rest;
        return true;
    }
    std::vector<Finished> finished() {
        std::lock_guard<std::mutex> guard(m_finishedLock);
        return m_finished;
    }

    void sendControlMessage(std::unique_ptr<SessionMessage> message) override {
        Bytes b = recordControl(std::move(message));
        if (b.empty())
            return;
        if (b[0] == ControlCode::REQ_LEAVE_SESSION)
            state.store(SessionCommunicator::CS_IDLE);
        if (onControlSent)
            onControlSent(b);
    }
    void sendScreenMessage(std::unique_ptr<SessionMessage> message) override {
        Bytes b = recordScreen(std::move(message));
        if (!b.empty() && onScreenSent)
            onScreenSent(b);
    }
    void sendRoutedMessage(int subtype, const Array<int>& targets, const char* payload, int length) override {
        recordRouted(subtype, targets, payload, length);
    }

    using FakeEngineSession<Bytes>::controlSent;
    // Sent control messages with this code.
    std::vector<Bytes> controlSent(int code) {
        std::vector<Bytes> out;
        for (const Bytes& b : controlSent())
            if (!b.empty() && b[0] == code)
                out.push_back(b);
        return out;
    }

private:
    Array<char> m_rest; // the screen thread's
    std::mutex m_finishedLock;
    std::vector<Finished> m_finished;
};

// The presenter's side of the SCREEN channel, answering the viewer's requests from a
// GridEncoder: a full-screen request with a header and a whole frame, an update request
// with the changes since the last frame. An update request with nothing new is held until
// the picture changes (or answered at once with an empty frame when autoAnswer is set).
class FakePresenterScreen : public IEncoder::IEventListener {
public:
    explicit FakePresenterScreen(FakeViewerSession& session) : m_session(session) {
        m_encoder.setEventListener(this);
        session.onScreenSent = [this](const Bytes& b) { onRequest(b); };
    }
    ~FakePresenterScreen() override { m_session.onScreenSent = nullptr; }

    std::atomic<bool> autoAnswer{false};
    std::atomic<bool> silent{false}; // answer nothing
    std::atomic<int> fullRequests{0};
    std::atomic<int> updateRequests{0};

    // The presenter's picture changes; a held update request is answered unless
    // answerHeld is false (the change then waits for the next request).
    void setFrame(const VideoFrame& frame, bool answerHeld = true) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_frame = frame;
        m_changed = true;
        if (m_pendingRid >= 0 && !m_paused && answerHeld)
            answerUpdate(m_pendingRid);
    }
    void setInstant(bool on) { m_encoder.instantScreen.store(on); }
    // Paused: every request is answered with 238 and the notice (hex text after "0").
    void setPaused(bool paused, const String& notice = "0") {
        std::lock_guard<std::mutex> guard(m_lock);
        m_paused = paused;
        m_notice = notice;
        if (!paused)
            m_changed = true; // the first request after a pause gets a frame
        if (m_pendingRid >= 0) {
            int rid = m_pendingRid;
            if (paused)
                answerPaused(rid);
            else
                answerUpdate(rid);
        }
    }

private:
    void onRequest(const Bytes& b) {
        if (b.size() < 2 || silent.load())
            return;
        std::lock_guard<std::mutex> guard(m_lock);
        int rid = b[1];
        if (b[0] == ScreenCode::REQ_FULL_SCREEN) {
            ++fullRequests;
            if (m_paused) {
                answerPaused(rid);
                return;
            }
            m_encoder.setSize(m_frame.width, m_frame.height);
            m_encoder.fillStoredBoxes(0xFF000000u);
            Bytes header{ScreenCode::SCREEN_SIZE,
                         static_cast<uint8_t>(rid),
                         static_cast<uint8_t>(m_frame.width >> 8),
                         static_cast<uint8_t>(m_frame.width),
                         static_cast<uint8_t>(m_frame.height >> 8),
                         static_cast<uint8_t>(m_frame.height),
                         static_cast<uint8_t>(m_encoder.jpegScale()),
                         100};
            m_session.pushScreen(header);
            encode(rid);
        } else if (b[0] == ScreenCode::REQ_SCREEN_UPDATE) {
            ++updateRequests;
            if (m_paused)
                answerPaused(rid);
            else if (m_changed || autoAnswer.load())
                encode(rid);
            else
                m_pendingRid = rid;
        }
    }
    void answerUpdate(int rid) { encode(rid); }
    void answerPaused(int rid) {
        m_pendingRid = -1;
        Bytes msg{ScreenCode::SCREEN_UNAVAILABLE, static_cast<uint8_t>(rid)};
        msg.insert(msg.end(), m_notice.c_str(), m_notice.c_str() + m_notice.length());
        msg.push_back(0);
        m_session.pushScreen(msg);
    }
    void encode(int rid) {
        m_pendingRid = -1;
        m_changed = false;
        m_rid = rid;
        m_encoder.encode(m_frame, 0, 0, m_frame.width, m_frame.height);
    }
    void onEncodeStart() override { m_parts.clear(); }
    void onEncodeData(const char* data, int length) override { m_parts.emplace_back(data, data + length); }
    void onEncodeEnd(const char* data, int length) override {
        m_parts.emplace_back(data, data + length);
        for (size_t i = 0; i < m_parts.size(); ++i) {
            int code = m_parts.size() == 1       ? ScreenCode::FRAME_WHOLE
                       : i == 0                  ? ScreenCode::FRAME_FIRST_PART
                       : i + 1 == m_parts.size() ? ScreenCode::FRAME_LAST_PART
                                                 : ScreenCode::FRAME_NEXT_PART;
            Bytes msg{static_cast<uint8_t>(code), static_cast<uint8_t>(m_rid)};
            msg.insert(msg.end(), m_parts[i].begin(), m_parts[i].end());
            m_session.pushScreen(msg);
        }
    }

    FakeViewerSession& m_session;
    std::mutex m_lock;
    GridEncoder m_encoder;
    VideoFrame m_frame;
    std::vector<Bytes> m_parts;
    bool m_changed = true;
    bool m_paused = false;
    String m_notice = "0";
    int m_pendingRid = -1;
    int m_rid = 0;
};

// A view that keeps the decoded picture and counts what it is told; any thread.
class RecordingView : public IViewerView {
public:
    void setCommunicator(ViewerCommunicator* engine) override { m_engine = engine; }
    void onScreenSize(int w, int h) override {
        std::lock_guard<std::mutex> guard(m_lock);
        picture.setSize(w, h);
        picture.fill(0xFF000000u);
        ++sizes;
    }
    void drawBox(const VideoFrame& box, int x, int y, int w, int h) override {
        std::lock_guard<std::mutex> guard(m_lock);
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                if (x + col < picture.width && y + row < picture.height)
                    picture.pixels[(y + row) * picture.width + x + col] = box.pixels[row * box.width + col];
    }
    void endBoxes() override {} // a lock per box
    void onFrameDecoded() override { ++framesDecoded; }
    void flushUpdate() override { ++flushes; }
    void clearScreen() override {
        std::lock_guard<std::mutex> guard(m_lock);
        picture.setSize(0, 0);
        ++clears;
    }
    void refresh() override { ++refreshes; }
    void onRelayStarted() override {
        ++relayStarts;
        clearScreen();
    }
    void onSessionEnded() override { clearScreen(); }
    void setUnavailableText(const QString& text) override {
        std::lock_guard<std::mutex> guard(m_lock);
        unavailableText = text;
    }
    void setCaptureFailed(bool failed) override { captureFailed.store(failed); }
    void onMouseInfo(int x, int y, int handle, bool remote) override {
        std::lock_guard<std::mutex> guard(m_lock);
        mouseInfos.push_back({x, y, handle, remote ? 1 : 0});
    }
    void onCursorShape(int handle, const char*, int length) override {
        std::lock_guard<std::mutex> guard(m_lock);
        shapes.push_back({handle, length});
    }
    void setPresenterId(int id, bool) override { presenterId.store(id); }
    void clearCursorShapes() override { ++shapeClears; }
    void beginFrame() override { ++frameBegins; }
    void blankPicture() override {
        std::lock_guard<std::mutex> guard(m_lock);
        picture.fill(0xFF000000u);
        ++blanks;
    }

    VideoFrame copy() {
        std::lock_guard<std::mutex> guard(m_lock);
        return picture;
    }
    QString text() {
        std::lock_guard<std::mutex> guard(m_lock);
        return unavailableText;
    }
    std::vector<std::vector<int>> mouse() {
        std::lock_guard<std::mutex> guard(m_lock);
        return mouseInfos;
    }
    std::vector<std::pair<int, int>> shapeCalls() {
        std::lock_guard<std::mutex> guard(m_lock);
        return shapes;
    }

    std::atomic<int> sizes{0}, framesDecoded{0}, flushes{0}, clears{0}, refreshes{0}, relayStarts{0}, shapeClears{0},
        frameBegins{0}, blanks{0}, presenterId{0};
    std::atomic<bool> captureFailed{false};

private:
    std::mutex m_lock;
    VideoFrame picture;
    QString unavailableText;
    std::vector<std::vector<int>> mouseInfos;
    std::vector<std::pair<int, int>> shapes;
    ViewerCommunicator* m_engine = nullptr;
};

// True when both pictures have the same size and colours (the alpha byte ignored).
inline bool samePicture(const VideoFrame& a, const VideoFrame& b) {
    if (a.width != b.width || a.height != b.height)
        return false;
    for (int i = 0; i < a.pixels.count; ++i)
        if ((a.pixels[i] & 0xFFFFFF) != (b.pixels[i] & 0xFFFFFF))
            return false;
    return true;
}

// A picture of coloured rectangles (palette boxes only).
inline VideoFrame blocks(int w, int h, int seed) {
    VideoFrame f;
    f.setSize(w, h);
    const uint32_t colours[] = {0xFF2040A0u, 0xFFE0E0E0u, 0xFF10A010u, 0xFFC03030u, 0xFF000000u, 0xFFFFFF00u};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f.pixels[y * w + x] = colours[((x / 24) + (y / 20) * 3 + seed) % 6];
    return f;
}

} // namespace velmio::viewertest
