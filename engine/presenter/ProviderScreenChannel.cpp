#include "engine/presenter/ProviderScreenChannel.h"

#include "engine/presenter/IPresenterSession.h"
#include "engine/presenter/IScreenProducer.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "foundation/base/Exception.h"
#include "foundation/text/TextHelpers.h"
#include "session/wire/SessionCodes.h"
#include "session/wire/SessionMessage.h"

#include <exception>
#include <memory>

namespace velmio {

ProviderScreenChannel::ProviderScreenChannel(ProviderCommunicator& engine)
    : ChannelThread("PRESENTER SCREEN: "), m_engine(engine) {
    // The caller of stopRelay may be the GUI thread while this thread waits for a capture
    // that only the GUI thread makes.
    setProcessEventsWhileStopping(true);
    m_encoder.setEventListener(this);
}

ProviderScreenChannel::~ProviderScreenChannel() { stop(true); }

void ProviderScreenChannel::threadBegins() { m_encoder.setLog(m_engine.log()); }

void ProviderScreenChannel::doStarting() {
    log("doStarting");
    // The first update of a relay is a full screen, whatever the producer last captured.
    m_sendFullNext.store(true);
    m_encoder.reset();
    moveState(Starting, Relaying);
}

void ProviderScreenChannel::doStopping() {
    log("doStopping");
    moveState(Stopping, Idle);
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
        int length = session->receiveScreenMessage(&m_received);
        if (length < 2 || m_received.count < 2)
            continue; // nothing, or a request without its id
        int code = static_cast<uint8_t>(m_received.data[0]);
        if (code != ScreenCode::REQ_FULL_SCREEN && code != ScreenCode::REQ_SCREEN_UPDATE)
            continue;
        m_requestId = static_cast<uint8_t>(m_received.data[1]);
        try {
            if (code == ScreenCode::REQ_FULL_SCREEN)
                onGetScreen();
            else
                onGetUpdates();
        } catch (const ThreadStopException&) {
            throw;
        } catch (const Exception&) {
            log("request %d: Exception caught", code);
            m_sendFullNext.store(true); // the viewer may have missed part of a frame
        } catch (const std::exception& e) {
            log("request %d: exception caught: %s", code, e.what());
            m_sendFullNext.store(true);
        }
    }
    log("Exit doRelay(), state: %d", relayState());
}

bool ProviderScreenChannel::captureFrame(bool update, const char* where) {
    IScreenProducer* producer = m_producer.load();
    if (!producer)
        return false;
    VideoFrame* frame = nullptr;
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
    m_frame.setPixels(frame->pixels.data, frame->width, frame->height);
    return true;
}

void ProviderScreenChannel::filterAndScale(const char* where) {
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
    if (m_encoder.isEmpty() || !m_encoder.isSize(m_frame.width, m_frame.height)) {
        log("onGetUpdates() frame %dx%d does not fit the encoder: full screen", m_frame.width, m_frame.height);
        m_sendFullNext.store(false);
        sendFullScreen();
        return;
    }
    encodeAndSendScreen();
}

void ProviderScreenChannel::sendFullScreen() {
    int width = m_frame.width;
    int height = m_frame.height;
    try {
        if (m_encoder.isEmpty() || !m_encoder.isSize(width, height)) {
            log("Encoder screen dimension set: %dx%d.", width, height);
            m_encoder.setSize(width, height);
        }
        char header[6] = {static_cast<char>(width >> 8),  static_cast<char>(width),
                          static_cast<char>(height >> 8), static_cast<char>(height),
                          static_cast<char>(m_encoder.jpegScale()), static_cast<char>(m_engine.zoomPercent())};
        sendData(ScreenCode::SCREEN_SIZE, header, sizeof header);
        m_encoder.fillStoredBoxes(0xFF000000u);
        encodeAndSendScreen();
    } catch (...) {
        // Whatever part went out, the next update starts over with a full screen.
        m_encoder.reset();
        m_sendFullNext.store(true);
        throw;
    }
}

void ProviderScreenChannel::encodeAndSendScreen() {
    m_encoder.setDirtyRects(nullptr);
    m_encoder.encode(m_frame, 0, 0, m_frame.width, m_frame.height);
}

void ProviderScreenChannel::sendPaused() {
    String hex = qStringToHex(m_engine.pauseText());
    Array<char> body;
    body.add('0');
    body.append(hex.c_str(), hex.length());
    body.add('\0');
    sendData(ScreenCode::SCREEN_UNAVAILABLE, body.data, body.count);
}

void ProviderScreenChannel::sendCaptureFailed() {
    const char body[2] = {'1', '\0'};
    sendData(ScreenCode::SCREEN_UNAVAILABLE, body, 2);
}

void ProviderScreenChannel::sendData(int code, const char* data, int length) {
    IPresenterSession* session = m_engine.session();
    if (!session)
        return;
    auto message = std::make_unique<SessionMessage>(static_cast<uint8_t>(code));
    message->appendByte(m_requestId);
    message->appendBytes(data, length);
    session->sendScreenMessage(std::move(message));
}

void ProviderScreenChannel::onEncodeData(const char* data, int length) {
    sendData(m_firstPartSent ? ScreenCode::FRAME_NEXT_PART : ScreenCode::FRAME_FIRST_PART, data, length);
    m_firstPartSent = true;
}

void ProviderScreenChannel::onEncodeEnd(const char* data, int length) {
    sendData(m_firstPartSent ? ScreenCode::FRAME_LAST_PART : ScreenCode::FRAME_WHOLE, data, length);
    m_firstPartSent = true;
}

} // namespace velmio
