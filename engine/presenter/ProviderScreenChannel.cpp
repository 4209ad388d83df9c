#include "engine/presenter/ProviderScreenChannel.h"

#include "engine/presenter/IPresenterSession.h"
#include "engine/presenter/IScreenProducer.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "foundation/base/Clock.h"
#include "foundation/base/Exception.h"
#include "foundation/text/TextHelpers.h"
#include "session/wire/MessageStore.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/SessionCodes.h"
#include "session/wire/SessionMessage.h"
#include "session/wire/XPacketFilterZipAes.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace velmio {

ProviderScreenChannel::ProviderScreenChannel(ProviderCommunicator& engine)
    : ChannelThread("PRESENTER SCREEN: "), m_engine(engine) {
    // The caller of stopRelay may be the GUI thread while this thread waits for a capture
    // that only the GUI thread makes.
    setProcessEventsWhileStopping(true);
    m_encoder.setEventListener(this);
    m_encoder.setProgressListener(this, CompressStep);
    m_encoder.setBandRunner(&m_encodeWorkers, EncodeBands);
}

ProviderScreenChannel::~ProviderScreenChannel() { stop(true); }

void ProviderScreenChannel::threadBegins() {
    m_encoder.setLog(m_engine.log());
    try {
        m_compressor.start();
    } catch (const ThreadCreateException&) {
        log("threadBegins(): no compressor thread; the session driver compresses the frames");
    }
    try {
        m_encodeWorkers.startWorkers();
    } catch (const ThreadCreateException&) {
        log("threadBegins(): no encoding thread; the channel encodes alone");
    }
}

void ProviderScreenChannel::threadEnds() {
    m_encodeWorkers.stopWorkers();
    m_compressor.stop();
}

void ProviderScreenChannel::doStarting() {
    log("doStarting");
    // The first update of a relay is a full screen, whatever the producer last captured.
    m_sendFullNext.store(true);
    m_encoder.reset();
    m_storedIsLastCapture = false;
    m_waiting.clear();
    m_lastUnavailableMs = 0;
    moveState(Starting, Relaying);
}

void ProviderScreenChannel::doStopping() {
    log("doStopping");
    m_waiting.clear();
    moveState(Stopping, Idle);
}

bool ProviderScreenChannel::takeRequest(int length) {
    if (length <= 0)
        return false;
    if (length >= 2 && m_received.count >= 2) // a request without its id is no request
        m_waiting.add(static_cast<uint8_t>(m_received.data[0]), static_cast<uint8_t>(m_received.data[1]));
    return true;
}

void ProviderScreenChannel::doRelay() {
    log("doRelay()");
    while (isRelaying()) {
        checkStop();
        IPresenterSession* session = m_engine.session();
        if (!session) {
            Thread::sleep(pollInterval());
            continue;
        }
        // Wait (up to 100 ms) only when no request waits; then take whatever else arrived, so
        // that one capture answers for all of it.
        if (m_waiting.isEmpty())
            takeRequest(session->receiveScreenMessage(&m_received));
        while (takeRequest(session->takeScreenMessage(&m_received))) {
        }
        if (!m_waiting.isEmpty())
            answerNext();
    }
    log("Exit doRelay(), state: %d", relayState());
}

void ProviderScreenChannel::answerNext() {
    // Notices are spaced: each one holds every viewer for a moment.
    if (m_lastUnavailableMs != 0) {
        for (;;) {
            // Strictly past the spacing: the clock counts whole milliseconds.
            int64_t left = m_lastUnavailableMs + UnavailableSpacingMs - currentTimeMillis();
            if (left < 0)
                break;
            checkStop();
            if (!isRelaying())
                return;
            Thread::sleep(static_cast<int>(std::clamp<int64_t>(left, 1, pollInterval())));
        }
        m_lastUnavailableMs = 0;
    }
    ScreenRequestQueue::Request request = m_waiting.takeNext();
    m_requestId = request.id;
    m_fullScreenSent = false;
    m_unavailableSent = false;
    try {
        if (request.code == ScreenCode::REQ_FULL_SCREEN)
            onGetScreen();
        else
            onGetUpdates();
    } catch (const ThreadStopException&) {
        throw;
    } catch (const Exception&) {
        log("request %d: Exception caught", request.code);
        m_sendFullNext.store(true); // the viewer may have missed part of a frame
        m_storedIsLastCapture = false;
    } catch (const std::exception& e) {
        log("request %d: exception caught: %s", request.code, e.what());
        m_sendFullNext.store(true);
        m_storedIsLastCapture = false;
    }
    if (m_fullScreenSent)
        m_waiting.fullScreenSent();
    if (m_unavailableSent)
        m_lastUnavailableMs = currentTimeMillis();
}

bool ProviderScreenChannel::captureFrame(bool update, const char* where) {
    IScreenProducer* producer = m_producer.load();
    if (!producer)
        return false;
    VideoFrame* frame = nullptr;
    // Whatever this capture brings, it is not yet what the encoder stores.
    const bool storedWasLastCapture = m_storedIsLastCapture;
    m_storedIsLastCapture = false;
    m_captureChangesUsable = false;
    try {
        frame = producer->capture(update ? &m_captureList : nullptr, update ? m_engine.zoomPercent() : 0);
    } catch (const ThreadStopException&) {
        throw;
    } catch (const Exception&) {
        log("%s calling captureScreen() : Exception caught", where);
        return false;
    } catch (const std::exception& e) {
        log("%s calling captureScreen() : exception caught: %s", where, e.what());
        return false;
    }
    if (!frame || producer->captureFailed() || frame->width <= 0 || frame->height <= 0)
        return false;
    if (m_engine.zoomPercent() != 100 || m_engine.listener().filtersScreen()) {
        m_frame.setPixels(frame->pixels.data, frame->width, frame->height);
        m_picture = &m_frame;
    } else {
        // Nothing edits it: encode the producer's frame itself, which stays valid until this
        // thread captures again.
        m_picture = frame;
        m_captureChangesUsable = update && storedWasLastCapture;
    }
    return true;
}

void ProviderScreenChannel::filterAndScale(const char* where) {
    if (m_picture != &m_frame)
        return; // nothing to filter or scale
    m_filterList.setCount(0);
    try {
        m_engine.listener().onFilterScreen(&m_frame, &m_filterList);
    } catch (const ThreadStopException&) {
        throw;
    } catch (const Exception&) {
        log("%s calling onFilterScreen() : Exception caught", where);
    } catch (const std::exception& e) {
        log("%s calling onFilterScreen() : exception caught: %s", where, e.what());
    }
    int zoom = m_engine.zoomPercent();
    if (zoom != 100) {
        int width = static_cast<int>(static_cast<int64_t>(m_frame.width) * zoom / 100);
        int height = static_cast<int>(static_cast<int64_t>(m_frame.height) * zoom / 100);
        if (width > 0 && height > 0)
            m_frame.resize(width, height);
    }
}

void ProviderScreenChannel::onGetScreen() {
    // Cleared first: a full screen forced while this one is being made is made again.
    m_sendFullNext.store(false);
    if (m_engine.isPaused()) {
        sendPaused();
        m_sendFullNext.store(true);
        return;
    }
    if (!captureFrame(false, "onGetScreen()")) {
        sendCaptureFailed();
        m_sendFullNext.store(true);
        return;
    }
    filterAndScale("onGetScreen()");
    sendFullScreen();
}

void ProviderScreenChannel::onGetUpdates() {
    IScreenProducer* producer = m_producer.load();
    try {
        if (producer && producer->checkResolutionChange()) {
            m_storedIsLastCapture = false; // the check captured
            m_sendFullNext.store(true);
            log("Screen resolution has been changed. Send full screen update.");
        }
    } catch (const ThreadStopException&) {
        throw;
    } catch (const Exception&) {
        log("onGetUpdates() calling checkResolutionChange() : Exception caught");
    }
    if (m_sendFullNext.load()) {
        log("onGetUpdates() -> onGetScreen()");
        onGetScreen();
        return;
    }
    if (m_engine.isPaused()) {
        sendPaused();
        m_sendFullNext.store(true); // the viewers showed the notice instead of the picture
        return;
    }
    if (!captureFrame(true, "onGetUpdates()")) {
        // The stored boxes still hold what the viewers have: the next update stays
        // incremental.
        sendCaptureFailed();
        return;
    }
    filterAndScale("onGetUpdates()");
    if (m_encoder.isEmpty() || !m_encoder.isSize(m_picture->width, m_picture->height)) {
        log("onGetUpdates() frame %dx%d does not fit the encoder: full screen", m_picture->width, m_picture->height);
        m_sendFullNext.store(false);
        sendFullScreen();
        return;
    }
    encodeAndSendScreen();
}

void ProviderScreenChannel::sendFullScreen() {
    int width = m_picture->width;
    int height = m_picture->height;
    try {
        if (m_encoder.isEmpty() || !m_encoder.isSize(width, height)) {
            log("Encoder screen dimension set: %dx%d.", width, height);
            m_encoder.setSize(width, height);
        }
        char header[6] = {static_cast<char>(width >> 8),
                          static_cast<char>(width),
                          static_cast<char>(height >> 8),
                          static_cast<char>(height),
                          static_cast<char>(m_encoder.jpegScale()),
                          static_cast<char>(m_engine.zoomPercent())};
        sendData(ScreenCode::SCREEN_SIZE, header, sizeof header);
        m_encoder.fillStoredBoxes(0xFF000000u);
        m_captureChangesUsable = false; // every box goes
        encodeAndSendScreen();
        m_fullScreenSent = true;
    } catch (...) {
        // Whatever part went out, the next update starts over with a full screen.
        m_encoder.reset();
        m_sendFullNext.store(true);
        throw;
    }
}

void ProviderScreenChannel::encodeAndSendScreen() {
    const int width = m_picture->width;
    const int height = m_picture->height;
    m_dirty.setCount(0);
    if (m_captureChangesUsable) {
        for (const Rect& r : m_captureList)
            if (!r.isEmpty())
                m_dirty.add(GridEncoder::Rect{r.left, r.top, r.right, r.bottom});
        // Nothing changed: a rectangle beyond the frame's top-left corner selects no box, and
        // the encoder writes the empty frame.
        if (m_dirty.count == 0)
            m_dirty.add(GridEncoder::Rect{-64, -64, -33, -33});
    }
    m_encoder.setDirtyRects(m_dirty.count > 0 ? &m_dirty : nullptr);
    try {
        m_encoder.encode(*m_picture, 0, 0, width, height);
    } catch (...) {
        m_encoder.setDirtyRects(nullptr);
        dropCompression();
        throw;
    }
    m_encoder.setDirtyRects(nullptr);
    m_storedIsLastCapture = m_picture != &m_frame;
}

void ProviderScreenChannel::sendPaused() {
    String hex = qStringToHex(m_engine.pauseText());
    Array<char> body;
    body.add('0');
    body.append(hex.c_str(), hex.length());
    body.add('\0');
    sendData(ScreenCode::SCREEN_UNAVAILABLE, body.data, body.count);
    m_unavailableSent = true;
}

void ProviderScreenChannel::sendCaptureFailed() {
    const char body[2] = {'1', '\0'};
    sendData(ScreenCode::SCREEN_UNAVAILABLE, body, 2);
    m_unavailableSent = true;
}

void ProviderScreenChannel::sendData(int code, const char* data, int length) {
    IPresenterSession* session = m_engine.session();
    if (!session)
        return;
    std::unique_ptr<SessionMessage> message = m_store->take(static_cast<uint8_t>(code), 2 + length);
    message->appendByte(m_requestId);
    message->appendBytes(data, length);
    session->sendScreenMessage(std::move(message));
}

void ProviderScreenChannel::dropCompression() {
    if (m_compressing)
        m_compressor.abandon();
    m_compressing = false;
}

void ProviderScreenChannel::onEncodeStart() {
    m_firstPartSent = false;
    dropCompression();
    m_compressTried = false;
    m_compressedBytes = 0;
}

void ProviderScreenChannel::onEncodeProgress(const char* data, int length) {
    if (!m_compressing) {
        // Only a frame of one part is compressed ahead: it is one 235 message, and the
        // stream's final bytes are the message's after its code and id.
        if (m_compressTried || m_firstPartSent || !m_compressWhileEncoding.load() || !m_engine.session())
            return;
        m_compressTried = true;
        if (!m_compressor.begin(kZlibDefaultLevel))
            return;
        m_compressing = true;
        const char head[2] = {static_cast<char>(ScreenCode::FRAME_WHOLE), static_cast<char>(m_requestId)};
        m_compressor.add(head, 2);
    }
    if (length > m_compressedBytes) {
        m_compressor.add(data + m_compressedBytes, length - m_compressedBytes);
        m_compressedBytes = length;
    }
}

void ProviderScreenChannel::onEncodeData(const char* data, int length) {
    sendData(m_firstPartSent ? ScreenCode::FRAME_NEXT_PART : ScreenCode::FRAME_FIRST_PART, data, length);
    m_firstPartSent = true;
}

void ProviderScreenChannel::onEncodeEnd(const char* data, int length) {
    const int code = m_firstPartSent ? ScreenCode::FRAME_LAST_PART : ScreenCode::FRAME_WHOLE;
    m_firstPartSent = true;
    IPresenterSession* session = m_engine.session();
    if (!m_compressing || code != ScreenCode::FRAME_WHOLE || !session || length < m_compressedBytes) {
        dropCompression();
        sendData(code, data, length);
        return;
    }
    m_compressing = false;
    std::unique_ptr<SessionMessage> message = m_store->take(static_cast<uint8_t>(code), 2 + length);
    message->appendByte(m_requestId);
    message->appendBytes(data, length);
    m_compressor.add(data + m_compressedBytes, length - m_compressedBytes);
    int flag = m_compressor.finish(&message->compressed);
    if (flag >= 0) {
        message->compressedMode = XPacketFilterZipAes::ModeZlibDefault;
        message->compressionFlag = flag;
        m_compressedAhead.fetch_add(1);
    }
    session->sendScreenMessage(std::move(message));
}

} // namespace velmio
