#pragma once
// AdminCommands: the test service's control interface for tests and the demo. One command
// per line (from stdin, from GET /admin?cmd=..., or from TestService::command); the answer is
// zero or more lines of output and a last line "ok" or "error: <text>". The commands are
// listed in testservice/README.md and by "help".
//
// Runs on the service thread only.

#include "foundation/text/String.h"

#include <cstdint>
#include <functional>

namespace velmio {

class Relay;
class WebService;

class AdminCommands {
public:
    // quit: called by the "quit" command.
    AdminCommands(Relay& relay, WebService& web, std::function<void()> quit)
        : m_relay(relay), m_web(web), m_quit(std::move(quit)) {}

    String run(const String& line, int64_t now);

private:
    Relay& m_relay;
    WebService& m_web;
    std::function<void()> m_quit;
};

} // namespace velmio
