#pragma once
// TestServiceThread: runs a TestService on a worker thread of its own, for in-process tests.
// The constructor binds (the ports are known at once) and starts the thread; the destructor
// stops the service and joins the thread. Construct and destroy on one thread.

#include "foundation/base/Thread.h"
#include "testservice/TestService.h"

namespace velmio {

class TestServiceThread : public Thread {
public:
    // Throws what TestService::bind() and Thread::start() throw.
    explicit TestServiceThread(const TestServiceOptions& options) : m_service(options) {
        m_service.bind();
        start();
    }
    ~TestServiceThread() override {
        m_service.stop();
        stop(true);
    }

    TestService& service() { return m_service; }
    int webPort() const { return m_service.webPort(); }
    int relayPort() const { return m_service.relayPort(); }
    // TestService::command.
    String command(const String& line) { return m_service.command(line); }

protected:
    void run() override { m_service.run(); }
    bool isAutoDelete() override { return false; }

private:
    TestService m_service;
};

} // namespace velmio
