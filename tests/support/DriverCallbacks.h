#pragma once
// DriverCallbacks: the session callbacks as the session driver hands them out, for tests that
// call them without a driver: each goes to the engine's own steps first (null: none), then
// to the application's listener.

#include "session/driver/SessionCallbackForwarder.h"

namespace velmio::test {

class DriverCallbacks final : public SessionCallbackForwarder {
public:
    DriverCallbacks(SessionCommunicator::CallbackListener* engine, SessionCommunicator::CallbackListener& application)
        : m_engine(engine), m_application(application) {}

protected:
    SessionCommunicator::CallbackListener& forwardTarget() const override { return m_application; }
    SessionCommunicator::CallbackListener* leadingTarget() const override { return m_engine; }

private:
    SessionCommunicator::CallbackListener* m_engine;
    SessionCommunicator::CallbackListener& m_application;
};

} // namespace velmio::test
