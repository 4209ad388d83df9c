#include "engine/presenter/DriverPresenterSession.h"

#include "session/driver/SessionCommunicator.h"
#include "session/recorder/ISessionRecorder.h"
#include "session/wire/RoutedMessage.h"

namespace velmio {

void DriverPresenterSession::setCallbackListener(SessionCommunicator::CallbackListener* listener) {
    m_driver.setEngineListener(listener);
    if (m_roleListener)
        m_driver.setCallbackListener(m_roleListener);
}

int DriverPresenterSession::receiveControlMessage(Array<char>* out) { return m_driver.receiveControlMessage(out); }

int DriverPresenterSession::receiveScreenMessage(Array<char>* out) { return m_driver.receiveScreenMessage(out); }

int DriverPresenterSession::takeScreenMessage(Array<char>* out) {
    std::unique_ptr<SessionMessage> message = m_driver.screen().takeReceived(0);
    if (!message || !out)
        return 0;
    if (!message->inflateRestInto(out)) // a rest left compressed that does not inflate: dropped
        return 0;
    return out->count;
}

void DriverPresenterSession::sendControlMessage(std::unique_ptr<SessionMessage> message) {
    if (!message || message->isEmpty())
        return;
    if (m_recorder)
        m_recorder->recordControlData(message->data.data, message->length(), 0);
    m_driver.control().send(std::move(message));
}

void DriverPresenterSession::sendScreenMessage(std::unique_ptr<SessionMessage> message) {
    if (!message || message->isEmpty())
        return;
    if (m_recorder)
        m_recorder->recordScreenData(message->data.data, message->length(), 0);
    m_driver.screen().send(std::move(message));
}

void DriverPresenterSession::sendRoutedMessage(int subtype, const Array<int>& targetIds, const char* payload,
                                               int length) {
    if (!payload || length <= 0 || targetIds.count == 0)
        return;
    sendControlMessage(RoutedMessage::build(subtype, m_driver.ownPartyId(), targetIds, payload, length));
}

void DriverPresenterSession::sendBecomePresenterDenied(int code, const char* description) {
    m_driver.sendBecomePresenterDenied(code, description);
}

} // namespace velmio
