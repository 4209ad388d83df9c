#pragma once
// DriverViewerSession: the session driver as the viewer engine uses it. The engine attaches
// to this object; it hands the callback listener to the driver, reads the driver's channel
// queues and queues the engine's messages on the driver's channels, each offered to the
// session recorder first.
//
// Threads: as IViewerSession. The driver and the recorder are not owned and must outlive
// this object.

#include "engine/viewer/IViewerSession.h"

namespace velmio {

class ISessionRecorder;

class DriverViewerSession : public IViewerSession {
public:
    // recorder: the recorder the driver was given; null: none.
    explicit DriverViewerSession(SessionCommunicator& driver, ISessionRecorder* recorder = nullptr)
        : m_driver(driver), m_recorder(recorder) {}

    void setCallbackListener(SessionCommunicator::CallbackListener* listener) override;
    // The viewer's listener of the application (not owned; null: none), which the engine's
    // attach makes the driver's listener.
    void setRoleListener(SessionCommunicator::CallbackListener* listener) { m_roleListener = listener; }
    int sessionState() const override;
    int ownPartyId() const override;
    int presenterId() const override;
    QString screenName() const override;
    int receiveControlMessage(Array<char>* out) override;
    int receiveScreenMessage(Array<char>* out) override;
    int receiveScreenHead(Array<char>* out, bool* whole) override;
    bool finishScreenMessage(Array<char>* out) override;
    int screenMessagesWaiting() override { return m_driver.screenMessagesWaiting(); }
    void sendControlMessage(std::unique_ptr<SessionMessage> message) override;
    void sendScreenMessage(std::unique_ptr<SessionMessage> message) override;
    void sendRoutedMessage(int subtype, const Array<int>& targetIds, const char* payload, int length) override;

private:
    SessionCommunicator& m_driver;
    ISessionRecorder* m_recorder;
    SessionCommunicator::CallbackListener* m_roleListener = nullptr;
};

} // namespace velmio
