#include "engine/presenter/ProviderControlChannel.h"

#include "engine/presenter/ClickPointerEvent.h"
#include "engine/presenter/IPresenterSession.h"
#include "engine/presenter/IScreenProducer.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "foundation/base/ByteReader.h"
#include "foundation/base/Exception.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/text/TextHelpers.h"
#include "platform/ICursorSource.h"
#include "session/wire/ControlMessage.h"
#include "session/wire/SessionCodes.h"
#include "session/wire/SessionMessage.h"

#include <exception>
#include <optional>

namespace velmio {

namespace {

// The longest viewer name a click pointer carries: 256 UTF-16 units as hex.
constexpr int kMaxHexName = 4 * 256;

} // namespace

ProviderControlChannel::ProviderControlChannel(ProviderCommunicator& engine, IInputInjector& injector,
                                               ICursorSource& cursors)
    : ChannelThread("PRESENTER CONTROL: "), m_engine(engine), m_cursorSource(cursors), m_player(injector, engine.log()),
      m_cursors(cursors), m_clicks(engine) {
    m_player.setListener(this);
    m_player.setSharedArea([this] {
        IScreenProducer* producer = m_engine.screenProducer();
        return producer ? producer->sharedArea() : Rect::fromSize(0, 0, 65536, 65536);
    });
}

ProviderControlChannel::~ProviderControlChannel() {
    stop(true);
    m_clicks.stop(true);
}

void ProviderControlChannel::threadBegins() { m_clicks.start(); }

void ProviderControlChannel::threadEnds() {
    m_engine.hotkeys().stop();
    m_player.releaseModifierKeys();
    m_clicks.stop(true);
}

// --- Remote control -------------------------------------------------------------------

void ProviderControlChannel::send(std::unique_ptr<SessionMessage> message) {
    m_engine.sendControlMessage(std::move(message));
}

void ProviderControlChannel::grantRemoteControl(int viewerId) {
    if (viewerId <= 0)
        return;
    std::lock_guard<std::mutex> guard(m_grantLock);
    if (m_controller.exchange(0) != 0) {
        m_releasePending.store(true);
        send(ControlMessage::make(ControlCode::REMOTE_CONTROL_REVOKED));
    }
    m_controller.store(viewerId);
    send(ControlMessage::makeWithId(ControlCode::REMOTE_CONTROL_GRANTED, viewerId));
    m_hotkeyCommand.store(HotkeysStart);
}

bool ProviderControlChannel::revokeRemoteControl() {
    std::lock_guard<std::mutex> guard(m_grantLock);
    if (m_controller.exchange(0) == 0)
        return false;
    m_releasePending.store(true);
    m_hotkeyCommand.store(HotkeysStop);
    send(ControlMessage::make(ControlCode::REMOTE_CONTROL_REVOKED));
    return true;
}

bool ProviderControlChannel::endRemoteControlOf(int viewerId) {
    if (viewerId == 0)
        return false;
    std::lock_guard<std::mutex> guard(m_grantLock);
    int expected = viewerId;
    if (!m_controller.compare_exchange_strong(expected, 0))
        return false;
    m_releasePending.store(true);
    m_hotkeyCommand.store(HotkeysStop);
    return true;
}

void ProviderControlChannel::savePointerPosition() {
    int x = 0;
    int y = 0;
    if (m_cursorSource.cursorPosition(x, y)) {
        m_savedX.store(x);
        m_savedY.store(y);
    }
}

// --- Thread ---------------------------------------------------------------------------

void ProviderControlChannel::resetSession() {
    m_savedX.store(0);
    m_savedY.store(0);
    {
        std::lock_guard<std::mutex> guard(m_grantLock);
        m_controller.store(0);
        m_hotkeyCommand.store(HotkeysNone);
    }
    m_releasePending.store(false);
    m_engine.hotkeys().stop();
    m_player.releaseModifierKeys();
    m_player.clear();
    m_clicks.removeAllPointers();
}

void ProviderControlChannel::doStarting() {
    log("doStarting");
    resetSession();
    moveState(Starting, Relaying);
}

void ProviderControlChannel::doStopping() {
    log("doStopping");
    resetSession();
    moveState(Stopping, Idle);
}

void ProviderControlChannel::runPendingCommands() {
    if (m_releasePending.exchange(false))
        m_player.releaseModifierKeys();
    switch (m_hotkeyCommand.exchange(HotkeysNone)) {
    case HotkeysStart:
        m_engine.hotkeys().start(&m_engine);
        break;
    case HotkeysStop:
        m_engine.hotkeys().stop();
        break;
    default:
        break;
    }
}

void ProviderControlChannel::doRelay() {
    log("doRelay()");
    while (isRelaying()) {
        checkStop();
        runPendingCommands();
        IPresenterSession* session = m_engine.session();
        if (!session) {
            Thread::sleep(pollInterval());
            continue;
        }
        int length = session->receiveControlMessage(&m_received);
        if (length <= 0 || m_received.count <= 0)
            continue;
        try {
            handleMessage(m_received.data, m_received.count);
        } catch (const ThreadStopException&) {
            throw;
        } catch (const Exception&) {
            log("message %d: Exception caught", static_cast<uint8_t>(m_received.data[0]));
        } catch (const std::exception& e) {
            log("message %d: exception caught: %s", static_cast<uint8_t>(m_received.data[0]), e.what());
        }
    }
    runPendingCommands();
    log("Exit doRelay(), state: %d", relayState());
}

void ProviderControlChannel::handleMessage(const char* data, int length) {
    switch (static_cast<uint8_t>(data[0])) {
    case ControlCode::REQ_MOUSE_INFO:
        onMouseInfo();
        break;
    case ControlCode::INPUT_EVENT_BATCH:
        onInputBatch(data, length);
        break;
    case ControlCode::REMOTE_CONTROL_REQUESTED:
        onControlRequested(data, length);
        break;
    case ControlCode::REMOTE_CONTROL_GIVEN_UP:
        onControlGivenUp();
        break;
    case ControlCode::CLICK_POINTER:
        onClickPointer(data, length);
        break;
    default:
        break; // not for the presenter's control thread
    }
}

void ProviderControlChannel::onMouseInfo() {
    bool paused = m_engine.isPaused();
    if (paused)
        Thread::sleep(pollInterval()); // a paused presenter answers slowly
    uint32_t handle = 0;
    try {
        handle = m_cursors.currentHandle();
    } catch (const Exception&) {
        handle = 0;
    }
    int x = m_lastX;
    int y = m_lastY;
    if (paused) {
        x = m_savedX.load();
        y = m_savedY.load();
    } else if (m_cursorSource.cursorPosition(x, y)) {
        m_lastX = x;
        m_lastY = y;
    }
    if (IScreenProducer* producer = m_engine.screenProducer()) {
        Rect area = producer->sharedArea();
        x -= area.left;
        y -= area.top;
    }
    int zoom = m_engine.zoomPercent();
    if (zoom != 100) {
        x = static_cast<int>(static_cast<int64_t>(x) * zoom / 100);
        y = static_cast<int>(static_cast<int64_t>(y) * zoom / 100);
    }
    auto message = ControlMessage::make(ControlCode::MOUSE_INFO);
    Array<char> body;
    ByteWriter writer(body);
    writer.writeU16(static_cast<uint16_t>(x));
    writer.writeU16(static_cast<uint16_t>(y));
    writer.writeU32(handle);
    writer.writeU8(m_player.hasRecentInput() ? 1 : 0);
    message->appendBytes(body.data, body.count);
    send(std::move(message));
}

void ProviderControlChannel::onInputBatch(const char* data, int length) {
    // Pending revokes are acted on before the batch: input never follows the end of control.
    runPendingCommands();
    m_batchController = m_controller.load();
    if (!m_engine.isPaused() && m_batchController != 0)
        m_player.play(data, length, m_engine.zoomPercent());
    auto ack = ControlMessage::make(ControlCode::INPUT_BATCH_ACKNOWLEDGED);
    ack->appendByte(1);
    send(std::move(ack));
}

void ProviderControlChannel::onControlRequested(const char* data, int length) {
    std::optional<int> id = ControlMessage::parseId(data, length);
    if (!id || *id <= 0)
        return;
    m_engine.listener().onRemoteControlRequested(*id);
}

void ProviderControlChannel::onControlGivenUp() {
    if (endRemoteControlOf(m_controller.load())) {
        runPendingCommands();
        m_engine.listener().onRemoteControlStopped();
    }
}

void ProviderControlChannel::onClickPointer(const char* data, int length) {
    if (!m_engine.clickPointersAllowed())
        return;
    ByteReader reader(data, length);
    reader.skip(1);
    String xText = reader.readCString();
    String yText = reader.readCString();
    String idText = reader.readCString();
    String hexName = reader.readCString();
    std::optional<int64_t> x = parseDecimal(xText, 0, 65535);
    std::optional<int64_t> y = parseDecimal(yText, 0, 65535);
    std::optional<int64_t> id = parseDecimal(idText, 0, 0x7FFFFFFF);
    if (!x || !y || !id || hexName.length() > kMaxHexName) {
        log("malformed click pointer dropped");
        return;
    }
    int zoom = m_engine.zoomPercent();
    auto* event = new ClickPointerEvent;
    event->type = ClickPointerEvent::Show;
    event->x = static_cast<int>(zoom != 100 ? *x * 100 / zoom : *x);
    event->y = static_cast<int>(zoom != 100 ? *y * 100 / zoom : *y);
    event->viewerId = static_cast<int>(*id);
    event->name = hexToQString(hexName);
    m_engine.listener().onClickPointer(ClickPointerEvent::Show, event);
}

void ProviderControlChannel::onCursorRequest(int senderId, int subtype, const char* data, int length) {
    if (subtype != RoutedSubtype::CURSOR_HANDLE || !data || length < 4)
        return;
    IPresenterSession* session = m_engine.session();
    if (!session)
        return;
    Array<char> reply;
    if (!m_cursors.answerRequest(data, length, reply))
        return; // a handle this presenter never reported: no answer
    Array<int> target;
    target.add(senderId);
    session->sendRoutedMessage(RoutedSubtype::CURSOR_SHAPE, target, reply.data, reply.count);
}

// --- RemoteControlPlayer::EventListener -----------------------------------------------

bool ProviderControlChannel::isInputAllowed(int x, int y) { return m_engine.listener().isPointShared(x, y); }

bool ProviderControlChannel::isKeyInputAllowed() { return m_engine.listener().isKeyInputShared(); }

bool ProviderControlChannel::mayReplayGoOn() {
    return m_controller.load() == m_batchController && isRelaying() && !stopRequested();
}

} // namespace velmio
