#include "engine/viewer/DriverViewerSession.h"

#include "session/driver/SessionCommunicator.h"
#include "session/recorder/ISessionRecorder.h"
#include "session/wire/RoutedMessage.h"

namespace velmio {

void DriverViewerSession::setCallbackListener(SessionCommunicator::CallbackListener* listener) {
    m_driver.setEngineListener(listener);
    if (m_roleListener)
        m_driver.setCallbackListener(m_roleListener);
}

int DriverViewerSession::sessionState() const { return m_driver.sessionState(); }

int DriverViewerSession::ownPartyId() const { return m_driver.ownPartyId(); }
int DriverViewerSession::presenterId() const { return m_driver.presenterId(); }

QString DriverViewerSession::screenName() const { return m_driver.screenName(); }

int DriverViewerSession::receiveControlMessage(Array<char>* out) { return m_driver.receiveControlMessage(out); }

int DriverViewerSession::receiveScreenMessage(Array<char>* out) { return m_driver.receiveScreenMessage(out); }

int DriverViewerSession::receiveScreenHead(Array<char>* out, bool* whole) {
    return m_driver.receiveScreenHead(out, whole);
}

bool DriverViewerSession::finishScreenMessage(Array<char>* out) { return m_driver.finishScreenMessage(out); }

void DriverViewerSession::sendControlMessage(std::unique_ptr<SessionMessage> message) {
    if (!message || message->isEmpty())
        return;
    if (m_recorder)
        m_recorder->recordControlData(message->data.data, message->length(), 0);
    m_driver.control().send(std::move(message));
}

void DriverViewerSession::sendScreenMessage(std::unique_ptr<SessionMessage> message) {
    if (!message || message->isEmpty())
        return;
    if (m_recorder)
        m_recorder->recordScreenData(message->data.data, message->length(), 0);
    m_driver.screen().send(std::move(message));
}

void DriverViewerSession::sendRoutedMessage(int subtype, const Array<int>& targetIds, const char* payload, int length) {
    if (!payload || length <= 0 || targetIds.count == 0)
        return;
    sendControlMessage(RoutedMessage::build(subtype, m_driver.ownPartyId(), targetIds, payload, length));
}

} // namespace velmio
