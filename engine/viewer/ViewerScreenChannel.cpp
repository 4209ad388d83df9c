#include "engine/viewer/ViewerScreenChannel.h"

#include "engine/viewer/IViewerView.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "foundation/base/ByteReader.h"
#include "foundation/base/Clock.h"
#include "foundation/base/Exception.h"
#include "foundation/text/TextHelpers.h"
#include "session/wire/SessionCodes.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace velmio {

ViewerScreenChannel::ViewerScreenChannel(ViewerCommunicator& engine)
    : ViewerChannelThread("VIEWER SCREEN:  "), m_engine(engine), m_buffer(1000) {
    m_buffer.setCapacity(40000);
    // A stop (the program quitting) does not wait for the rest of a long part.
    m_decoder.setStopCheck([this] { checkStop(); });
}

ViewerScreenChannel::~ViewerScreenChannel() { stop(true); }

bool ViewerScreenChannel::isUsableSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    // Both ratios in percent must be at least 1: the window's own size arithmetic divides
    // by them.
    return static_cast<int64_t>(width) * kMaxAspect >= height && static_cast<int64_t>(height) * kMaxAspect >= width;
}

int ViewerScreenChannel::firstRequestId(int partyId, uint32_t random) {
    if (partyId > 0)
        return 1 + (partyId - 1) % 255;
    return 1 + static_cast<int>(random % 255u);
}

void ViewerScreenChannel::send(int code, int rid) {
    IViewerSession* session = m_engine.session();
    if (!session)
        return;
    auto message = std::make_unique<SessionMessage>(static_cast<uint8_t>(code));
    message->appendByte(static_cast<uint8_t>(rid));
    session->sendScreenMessage(std::move(message));
}

void ViewerScreenChannel::sendScreenUpdateRequest(int code, int rid) {
    int last = m_lastRequestId.load();
    if (rid != 0 && !answersLatest(rid)) {
        if (mayLogAnswer())
            log("sendScreenUpdateRequest() DROPPED: (rid) %d != %d (last rid )", rid, last);
        return;
    }
    if (code == ScreenCode::REQ_FULL_SCREEN || (code == ScreenCode::REQ_SCREEN_UPDATE && m_sendFullNext.load())) {
        m_sendFullNext.store(false);
        code = ScreenCode::REQ_FULL_SCREEN;
    }
    if (code == ScreenCode::REQ_FULL_SCREEN)
        m_fullAwaited = true;
    m_retryAt = 0; // a notice's request, if one was due, is this one
    m_foreignAnswers = 0;
    int next = last >= 255 ? 1 : last + 1;
    m_lastRequestId.store(next);
    // What waits on the queue now arrived before this request: none of it answers it.
    IViewerSession* session = m_engine.session();
    m_queuedBeforeRequest = session ? session->screenMessagesWaiting() : 0;
    send(code, next);
}

bool ViewerScreenChannel::mayLogAnswer() { return m_logThrottle.allow(logger(), m_engine.presenterId(), "presenter"); }

void ViewerScreenChannel::doRelay() {
    IViewerView* view = m_engine.view();
    view->onRelayStarted();
    m_decoder.reset();
    log("doRelay()");
    m_engine.setStatus(7);
    view->clearCursorShapes();
    m_sendFullNext.store(true);
    int first = m_firstRequestId.load();
    if (first <= 0) {
        IViewerSession* session = m_engine.session();
        uint32_t random;
        try {
            random = std::random_device()();
        } catch (const std::exception&) {
            random = static_cast<uint32_t>(currentTimeMillis()); // no entropy source: the clock
        }
        first = firstRequestId(session ? session->ownPartyId() : 0, random);
    }
    m_lastRequestId.store(first - 1); // the request below takes the next id: first
    m_unavailableShown = false;
    m_fullAwaited = false;
    m_headerRefused = false;
    m_passingOver = false;
    m_pictureWidth = m_pictureHeight = 0;
    sendScreenUpdateRequest(ScreenCode::REQ_FULL_SCREEN, 0);
    int64_t deadline = currentTimeMillis() + m_watchdogMs.load();
    m_headerSeen = false;
    m_firstFrame = true;
    m_decoder.setInstantBuildUp(true);

    while (isRelaying()) {
        checkStop();
        if (m_requestNow.exchange(false)) {
            sendScreenUpdateRequest(ScreenCode::REQ_FULL_SCREEN, 0);
            deadline = currentTimeMillis() + m_watchdogMs.load();
        }
        if (m_retryAt != 0 && currentTimeMillis() >= m_retryAt)
            sendScreenUpdateRequest(ScreenCode::REQ_SCREEN_UPDATE, m_retryId);
        if (currentTimeMillis() >= deadline) {
            log("Screen Channel not received any data for %d seconds. Force new REQ_FULL_SCREEN",
                m_watchdogMs.load() / 1000);
            sendScreenUpdateRequest(ScreenCode::REQ_FULL_SCREEN, 0);
            deadline = currentTimeMillis() + m_watchdogMs.load();
        }
        IViewerSession* session = m_engine.session();
        bool whole = true;
        if (!session || session->receiveScreenHead(&m_buffer, &whole) <= 0 || m_buffer.count <= 0)
            continue;
        deadline = currentTimeMillis() + m_watchdogMs.load();
        m_takenBeforeRequest = m_queuedBeforeRequest > 0;
        if (m_takenBeforeRequest)
            --m_queuedBeforeRequest;
        if (!whole) {
            // The frame's end is here: the next frame is asked for before this one's rest is
            // inflated, so the presenter makes it while this one is inflated and drawn.
            askAhead(m_buffer);
            if (!session->finishScreenMessage(&m_buffer) || m_buffer.count <= 0) {
                m_askedAhead = false;
                m_sendFullNext.store(true); // what the lost part drew comes with a full screen
                m_takenBeforeRequest = false;
                if (mayLogAnswer())
                    log("A screen message that does not inflate: dropped");
                continue;
            }
        }
        handle(m_buffer, deadline);
        m_askedAhead = false;
        m_takenBeforeRequest = false;
        // A large message's storage is not kept for the rest of the session.
        if (m_buffer.capacity > KeptBufferBytes)
            m_buffer.setCapacity(0);
        // The presenter's notice went away with this message: paint it away.
        if (!m_engine.isScreenUnavailable() && m_unavailableShown) {
            m_engine.view()->refresh();
            m_unavailableShown = false;
        }
    }
}

void ViewerScreenChannel::handle(const Array<char>& message, int64_t& deadline) {
    // The decoder draws into the view of the moment; only this thread touches the decoder.
    m_decoder.setListener(m_engine.view());
    int code = static_cast<uint8_t>(message.data[0]);
    int rid = message.count > 1 ? static_cast<uint8_t>(message.data[1]) : 0;
    IViewerView* view = m_engine.view();
    switch (code) {
    case ScreenCode::LOCAL_CHANNEL_RECONNECTED:
        log("Screen Channel reconnected. Force new REQ_FULL_SCREEN");
        sendScreenUpdateRequest(ScreenCode::REQ_FULL_SCREEN, 0);
        deadline = currentTimeMillis() + m_watchdogMs.load();
        break;
    case ScreenCode::REQ_FULL_SCREEN:
    case ScreenCode::REQ_SCREEN_UPDATE: {
        // A viewer has no screen to give: "0" and an empty notice.
        if (IViewerSession* session = m_engine.session()) {
            auto answer = std::make_unique<SessionMessage>(static_cast<uint8_t>(ScreenCode::SCREEN_UNAVAILABLE));
            answer->appendByte(static_cast<uint8_t>(rid));
            answer->appendString("0");
            session->sendScreenMessage(std::move(answer));
        }
        break;
    }
    case ScreenCode::SCREEN_SIZE:
        if (!takesHeader(message, rid)) {
            // Not asked for: what follows it is not drawn into this picture, and the next
            // request asks for a full screen.
            if (mayLogAnswer())
                log("Screen size not asked for: (rid) %d != %d (last rid )", rid, m_lastRequestId.load());
            m_headerSeen = false;
            m_headerRefused = true;
            m_sendFullNext.store(true);
            break;
        }
        m_headerSeen = true;
        m_headerRefused = false;
        m_passingOver = false; // a new picture
        m_engine.setScreenUnavailable(false);
        screenHeader(message);
        break;
    case ScreenCode::FRAME_FIRST_PART:
        if (!m_headerSeen)
            break;
        m_passingOver = !drawsAnswer(rid);
        if (m_passingOver)
            break;
        view->beginFrame();
        m_decoder.beginFrame();
        decode(message, deadline);
        reportFrame();
        break;
    case ScreenCode::FRAME_NEXT_PART:
        if (m_headerSeen && !m_passingOver)
            decode(message, deadline);
        break;
    case ScreenCode::FRAME_WHOLE: {
        const bool draws = askNext(code, rid);
        if (!m_headerSeen || !draws)
            break;
        view->beginFrame();
        m_decoder.beginFrame();
        decode(message, deadline);
        view->flushUpdate();
        reportFrame();
        m_decoder.setInstantBuildUp(false);
        break;
    }
    case ScreenCode::FRAME_LAST_PART:
        askNext(code, rid);
        if (!m_headerSeen)
            break;
        if (m_passingOver) {
            m_passingOver = false;
            break;
        }
        decode(message, deadline);
        view->flushUpdate();
        reportFrame();
        m_decoder.setInstantBuildUp(false);
        break;
    case ScreenCode::SCREEN_UNAVAILABLE:
        screenUnavailable(message, deadline);
        break;
    default:
        break;
    }
}

bool ViewerScreenChannel::askNext(int code, int rid) {
    if (m_askedAhead) {
        m_askedAhead = false;
        return m_aheadDraws;
    }
    if (!m_headerSeen) {
        if (m_headerRefused) // the chain goes on, to a full screen
            sendScreenUpdateRequest(ScreenCode::REQ_SCREEN_UPDATE, rid);
        return false;
    }
    // Whether the frame is drawn is asked before the request changes the latest id.
    const bool draws = code == ScreenCode::FRAME_WHOLE ? drawsAnswer(rid) : true;
    sendScreenUpdateRequest(ScreenCode::REQ_SCREEN_UPDATE, rid);
    return draws;
}

void ViewerScreenChannel::askAhead(const Array<char>& head) {
    m_askedAhead = false;
    if (head.count < 2)
        return;
    const int code = static_cast<uint8_t>(head.data[0]);
    if (code != ScreenCode::FRAME_WHOLE && code != ScreenCode::FRAME_LAST_PART)
        return;
    m_aheadDraws = askNext(code, static_cast<uint8_t>(head.data[1]));
    m_askedAhead = true;
}

void ViewerScreenChannel::reportFrame() {
    m_engine.listener().onScreenReceived(m_firstFrame);
    m_firstFrame = false;
}

void ViewerScreenChannel::decode(const Array<char>& message, int64_t& deadline) {
    deadline = currentTimeMillis() + m_watchdogMs.load();
    m_engine.setScreenUnavailable(false);
    if (message.count <= 2 || m_decoder.frameCut())
        return;
    m_decoder.decode(message.data + 2, message.count - 2);
    if (m_decoder.frameCut()) {
        // What the rest would have drawn comes with a full screen.
        m_sendFullNext.store(true);
        if (mayLogAnswer())
            log("A frame past what its picture can take: the rest of it is not drawn");
    }
}

bool ViewerScreenChannel::answersLatest(int rid) const {
    return rid == m_lastRequestId.load() && !m_takenBeforeRequest;
}

bool ViewerScreenChannel::drawsAnswer(int rid) {
    if (answersLatest(rid))
        return true;
    if (m_foreignAnswers < MaxForeignAnswers) {
        ++m_foreignAnswers;
        return true;
    }
    if (!m_sendFullNext.exchange(true) && mayLogAnswer()) // what they changed comes with the full screen
        log("More answers to other requests than a session asks for: not drawn until a full screen");
    return false;
}

bool ViewerScreenChannel::takesHeader(const Array<char>& message, int rid) const {
    if (answersLatest(rid) || m_fullAwaited)
        return true;
    if (!m_headerSeen || message.count < 6)
        return false;
    const int width = (static_cast<uint8_t>(message.data[2]) << 8) | static_cast<uint8_t>(message.data[3]);
    const int height = (static_cast<uint8_t>(message.data[4]) << 8) | static_cast<uint8_t>(message.data[5]);
    return width == m_pictureWidth && height == m_pictureHeight;
}

void ViewerScreenChannel::screenHeader(const Array<char>& message) {
    const char* header = message.data + (message.count > 2 ? 2 : message.count);
    int length = message.count > 2 ? message.count - 2 : 0;
    IViewerView* view = m_engine.view();
    ByteReader in(header, length);
    int width = 0, height = 0;
    m_presenterZoom.store(100);
    try {
        width = in.readU16();
        height = in.readU16();
        in.readU8(); // the JPEG quantisation scale, read by the decoder
        const int zoom = in.readU8();
        m_presenterZoom.store(zoom >= 1 && zoom <= 100 ? zoom : 100);
    } catch (const FormatException&) {
        // Too short to carry a size: the decoder refuses it below.
    }
    if (length >= 4 && !isUsableSize(width, height)) {
        log("Screen size %d x %d cannot be shown", width, height);
        m_decoder.reset();
        view->clearScreen();
        view->refresh();
        return;
    }
    m_fullAwaited = false; // a picture this viewer asked for, or one it may take
    view->blankPicture();
    m_pictureWidth = m_pictureHeight = 0; // until the decoder took it
    m_decoder.setSize(header, length);
    m_pictureWidth = width;
    m_pictureHeight = height;
}

void ViewerScreenChannel::screenUnavailable(const Array<char>& message, int64_t& deadline) {
    int rid = message.count > 1 ? static_cast<uint8_t>(message.data[1]) : 0;
    const int last = m_lastRequestId.load();
    if (!answersLatest(rid) || m_retryAt != 0) {
        // Not the answer to the latest request (or that one was answered already).
        if (mayLogAnswer())
            log("Screen unavailable notice DROPPED: (rid) %d != %d (last rid )", rid, last);
        return;
    }
    m_sendFullNext.store(!m_headerSeen);
    // The notice: "1" when the capture failed, then the text as hexadecimal UTF-16, cut to
    // what is shown (the bytes up to the terminator or the end, no further).
    const char* notice = message.data + (message.count > 2 ? 2 : message.count);
    const int available = message.count > 2 ? message.count - 2 : 0;
    const void* end = std::memchr(notice, '\0', static_cast<size_t>(available));
    const int length = end ? static_cast<int>(static_cast<const char*>(end) - notice) : available;
    const bool captureFailed = length > 0 && notice[0] == '1';
    const int hexLength = length > 0 ? std::min(length - 1, 4 * MaxNoticeChars) : 0;
    const String hex = hexLength > 0 ? String(notice + 1, hexLength) : String();
    IViewerView* view = m_engine.view();
    view->setUnavailableText(hexToQString(hex));
    view->setCaptureFailed(captureFailed);
    m_engine.setScreenUnavailable(true);
    // The next request follows after the pause, sent by the loop.
    m_retryId = rid;
    m_retryAt = currentTimeMillis() + std::max(0, m_unavailableRetryMs.load());
    m_unavailableShown = true;
    deadline = currentTimeMillis() + m_watchdogMs.load();
}

} // namespace velmio
