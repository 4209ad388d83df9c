#include "ProtocolViewer.h"

#include "engine/viewer/ViewerScreenChannel.h"
#include "foundation/base/Clock.h"
#include "session/wire/SessionCodes.h"

#include <random>

namespace velmio::bench {

class ProtocolViewer::Listener : public SessionCommunicator::NullCallbackListener {
public:
    explicit Listener(ProtocolViewer& owner) : m_owner(owner) {}
    void onSessionJoined() override { m_owner.m_joined.store(true); }
    void onJoinFailed(int, const char*) override { m_owner.m_failed.store(true); }
    void onCannotJoin() override { m_owner.m_failed.store(true); }
    void onServerError(int) override { m_owner.m_failed.store(true); }

private:
    ProtocolViewer& m_owner;
};

ProtocolViewer::ProtocolViewer() : m_listener(std::make_unique<Listener>(*this)) {
    m_driver.setCallbackListener(m_listener.get());
    m_driver.setApplicationId("Velmio");
}

ProtocolViewer::~ProtocolViewer() {
    m_stop.store(true);
    if (m_thread.joinable())
        m_thread.join();
    m_driver.setCallbackListener(nullptr);
    m_driver.leaveSession();
    m_driver.stop(true);
}

void ProtocolViewer::join(const char* webUrl, const QString& sessionKey, const QString& name) {
    m_driver.addServerUrl(webUrl);
    m_driver.start();
    m_driver.joinSession(sessionKey, QString(), name);
    m_thread = std::thread([this] { chain(); });
}

void ProtocolViewer::request(int code) {
    m_lastId = m_lastId >= 255 ? 1 : m_lastId + 1;
    auto message = std::make_unique<SessionMessage>(static_cast<uint8_t>(code));
    message->appendByte(static_cast<uint8_t>(m_lastId));
    m_driver.screen().send(std::move(message));
}

void ProtocolViewer::chain() {
    while (!m_stop.load() && !m_joined.load()) {
        if (m_failed.load())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_lastId = ViewerScreenChannel::firstRequestId(m_driver.ownPartyId(), std::random_device()()) - 1;
    request(ScreenCode::REQ_FULL_SCREEN);
    bool headerSeen = false;
    bool frameChanged = false;
    int64_t deadline = currentTimeMillis() + 10000;
    Array<char> message;
    while (!m_stop.load()) {
        if (currentTimeMillis() > deadline) {
            request(ScreenCode::REQ_FULL_SCREEN);
            deadline = currentTimeMillis() + 10000;
        }
        int length = m_driver.receiveScreenMessage(&message);
        if (length < 2)
            continue;
        deadline = currentTimeMillis() + 10000;
        const int code = static_cast<uint8_t>(message.data[0]);
        const int id = static_cast<uint8_t>(message.data[1]);
        switch (code) {
        case ScreenCode::SCREEN_SIZE:
            headerSeen = true;
            break;
        case ScreenCode::FRAME_FIRST_PART:
        case ScreenCode::FRAME_NEXT_PART:
            frameChanged = true;
            break;
        case ScreenCode::FRAME_WHOLE:
        case ScreenCode::FRAME_LAST_PART: {
            if (!headerSeen)
                break;
            if (id == m_lastId)
                request(ScreenCode::REQ_SCREEN_UPDATE);
            // The empty frame: 201, flags, six times 200.
            bool empty = code == ScreenCode::FRAME_WHOLE && length == 10 &&
                         static_cast<uint8_t>(message.data[2]) == 201 && static_cast<uint8_t>(message.data[9]) == 200;
            if (frameChanged || !empty) {
                ++m_updates;
                ++m_total;
            }
            frameChanged = false;
            break;
        }
        case ScreenCode::SCREEN_UNAVAILABLE:
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (id == m_lastId)
                request(headerSeen ? ScreenCode::REQ_SCREEN_UPDATE : ScreenCode::REQ_FULL_SCREEN);
            break;
        default:
            break;
        }
    }
}

} // namespace velmio::bench
