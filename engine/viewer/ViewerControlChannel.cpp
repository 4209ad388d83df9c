#include "engine/viewer/ViewerControlChannel.h"

#include "engine/protocol/InputBatch.h"
#include "engine/viewer/IViewerView.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "foundation/base/ByteReader.h"
#include "foundation/base/Exception.h"
#include "foundation/text/TextHelpers.h"
#include "session/wire/ControlMessage.h"
#include "session/wire/SessionCodes.h"

namespace velmio {

static_assert(ViewerCommunicator::kMaxBatchEvents <= InputBatch::kMaxEvents, "a presenter refuses larger batches");

ViewerControlChannel::ViewerControlChannel(ViewerCommunicator& engine)
    : ViewerChannelThread("VIEWER CONTROL: "), m_engine(engine), m_buffer(1000), m_batch(100) {
    m_buffer.setCapacity(4000);
    m_batch.setCapacity(ViewerCommunicator::kMaxBatchEvents);
}

ViewerControlChannel::~ViewerControlChannel() { stop(true); }

void ViewerControlChannel::doStarting() {
    log("doStarting");
    // A new attachment may see another presenter: its first report is always passed on.
    m_lastX = -1;
    m_lastY = -1;
    m_lastHandle = 0;
    ViewerChannelThread::doStarting();
}

void ViewerControlChannel::doStopping() {
    log("doStopping");
    ViewerChannelThread::doStopping();
}

void ViewerControlChannel::sendMouseInfoRequest() { m_engine.sendControlMessage(ControlCode::REQ_MOUSE_INFO); }

void ViewerControlChannel::resetPointerRequests(bool joined) {
    m_askedPresenter.store(0);
    m_joined.store(joined);
}

void ViewerControlChannel::onJoined() {
    m_joined.store(true);
    requestPointerFromPresenter();
}

void ViewerControlChannel::requestPointerFromPresenter() {
    if (!m_joined.load())
        return;
    const int presenter = m_engine.presenterId();
    if (presenter <= 0 || presenter == m_engine.ownPartyId())
        return;
    if (m_askedPresenter.exchange(presenter) == presenter)
        return;
    log("Pointer position asked of the presenter");
    sendMouseInfoRequest();
}

void ViewerControlChannel::doRelay() {
    log("doWorking()");
    m_engine.setScreenUnavailable(false);
    requestPointerFromPresenter();
    while (isRelaying()) {
        checkStop();
        IViewerSession* session = m_engine.session();
        if (!session || session->receiveControlMessage(&m_buffer) <= 0 || m_buffer.count <= 0)
            continue;
        handle(m_buffer);
    }
}

bool ViewerControlChannel::isForMe(const Array<char>& message) const {
    std::optional<int> id = ControlMessage::parseId(message.data, message.count);
    return id && *id == m_engine.ownPartyId();
}

void ViewerControlChannel::handle(const Array<char>& message) {
    ViewerCommunicator::IEventListener& listener = m_engine.listener();
    int code = static_cast<uint8_t>(message.data[0]);
    switch (code) {
    case ControlCode::MOUSE_INFO:
        mouseInfo(message);
        break;
    case ControlCode::REMOTE_CONTROL_GRANTED:
        if (!isForMe(message)) {
            log("Remote control granted to another participant");
            break;
        }
        m_engine.clearInputQueue();
        m_engine.setRemoteControlled(true);
        listener.onRemoteControlGranted();
        sendBatch();
        break;
    case ControlCode::REMOTE_CONTROL_REVOKED:
        listener.onRemoteControlRevoked();
        m_engine.setRemoteControlled(false);
        m_engine.clearInputQueue();
        break;
    case ControlCode::INPUT_BATCH_ACKNOWLEDGED:
        if (sendBatch() == 0)
            Thread::sleep(kEmptyBatchPauseMs);
        break;
    case ControlCode::REMOTE_CONTROL_DENIED:
        if (!isForMe(message)) {
            log("Remote control denied to another participant");
            break;
        }
        listener.onRemoteControlDenied();
        m_engine.setRemoteControlled(false);
        m_engine.clearInputQueue();
        break;
    case 51: {
        ByteReader in(message.data, message.count);
        try {
            in.skip(1);
            String a = in.readCString();
            String b = in.readCString();
            listener.onControl51(parseInt(a), parseInt(b));
        } catch (const FormatException&) {
            log("Malformed message 51 dropped");
        }
        break;
    }
    case 52: {
        ByteReader in(message.data, message.count);
        try {
            in.skip(1);
            String a = in.readCString();
            int c = in.readU8();
            String b = in.readCString();
            listener.onControl52(parseInt(a), c, b);
        } catch (const FormatException&) {
            log("Malformed message 52 dropped");
        }
        break;
    }
    case 54: {
        ByteReader in(message.data, message.count);
        try {
            in.skip(1);
            listener.onControl54(parseInt(in.readCString()));
        } catch (const FormatException&) {
            log("Malformed message 54 dropped");
        }
        break;
    }
    case ControlCode::REQ_ORGANIZER_SWITCH: {
        ByteReader in(message.data, message.count);
        try {
            in.skip(1);
            in.readCString(); // the new organizer's id: read and not used
            listener.onBecomeOrganizer();
        } catch (const FormatException&) {
            log("Malformed message 67 dropped");
        }
        break;
    }
    case ControlCode::LOCAL_CHANNEL_RECONNECTED:
        log("Control Channel reconnected. Force new REQ_MOUSE_INFO");
        sendMouseInfoRequest();
        break;
    default:
        break;
    }
}

void ViewerControlChannel::mouseInfo(const Array<char>& message) {
    ByteReader in(message.data, message.count);
    try {
        in.skip(1);
        int x = in.readU16();
        int y = in.readU16();
        int handle = static_cast<int>(in.readU32());
        bool flag = in.readU8() != 0;
        if (x == m_lastX && y == m_lastY && handle == m_lastHandle) {
            Thread::sleep(kUnchangedPauseMs);
        } else {
            m_lastX = x;
            m_lastY = y;
            m_lastHandle = handle;
            m_engine.view()->onMouseInfo(x, y, handle, flag);
        }
    } catch (const FormatException&) {
        log("Malformed mouse info dropped");
        Thread::sleep(kUnchangedPauseMs);
    }
    // The next request in every case, so the polling never stops.
    sendMouseInfoRequest();
}

int ViewerControlChannel::sendBatch() {
    int n = m_engine.takeInputEvents(m_batch, ViewerCommunicator::kMaxBatchEvents);
    auto message = std::make_unique<SessionMessage>();
    InputBatch::build(m_batch, message->data);
    m_batch.clear();
    if (IViewerSession* session = m_engine.session())
        session->sendControlMessage(std::move(message));
    return n;
}

void ViewerControlChannel::sendClickPointer(int x, int y) {
    if (!isRelaying() || m_engine.isScreenUnavailable())
        return;
    IViewerSession* session = m_engine.session();
    if (!session)
        return;
    auto message = std::make_unique<SessionMessage>(static_cast<uint8_t>(ControlCode::CLICK_POINTER));
    message->appendString(String::formatted("%d", x));
    message->appendString(String::formatted("%d", y));
    message->appendString(String::formatted("%d", m_engine.ownPartyId()));
    message->appendString(qStringToHex(m_engine.screenName()));
    session->sendControlMessage(std::move(message));
}

} // namespace velmio
