#pragma once
// DriverPresenterSession: the session driver as the presenter engine uses it. The engine
// attaches to this object; it hands the engine's session steps to the driver (and makes
// the application's listener of its role the driver's listener), reads the driver's
// channel queues and queues the engine's messages on the driver's channels, each offered
// to the session recorder first.
//
// Threads: as IPresenterSession. The driver and the recorder are not owned and must
// outlive this object.

#include "engine/presenter/IPresenterSession.h"

namespace velmio {

class ISessionRecorder;

class DriverPresenterSession : public IPresenterSession {
public:
    // recorder: the recorder the driver was given; null: none.
    explicit DriverPresenterSession(SessionCommunicator& driver, ISessionRecorder* recorder = nullptr)
        : m_driver(driver), m_recorder(recorder) {}

    // The application's listener of this role (not owned; null: none): the engine's attach
    // makes it the driver's listener.
    void setRoleListener(SessionCommunicator::CallbackListener* listener) { m_roleListener = listener; }
    void setCallbackListener(SessionCommunicator::CallbackListener* listener) override;
    int receiveControlMessage(Array<char>* out) override;
    int receiveScreenMessage(Array<char>* out) override;
    int takeScreenMessage(Array<char>* out) override;
    void sendControlMessage(std::unique_ptr<SessionMessage> message) override;
    void sendScreenMessage(std::unique_ptr<SessionMessage> message) override;
    void sendRoutedMessage(int subtype, const Array<int>& targetIds, const char* payload, int length) override;
    void sendBecomePresenterDenied(int code, const char* description) override;

private:
    SessionCommunicator& m_driver;
    ISessionRecorder* m_recorder;
    SessionCommunicator::CallbackListener* m_roleListener = nullptr;
};

} // namespace velmio
