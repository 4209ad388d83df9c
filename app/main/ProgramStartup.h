#pragma once
// What every start of the program shares, the shipping velmio and its scripted test
// build alike: a start-up log on standard error under the program's name, the controller's
// options from the installation settings (their pass phrases applied), and a guard that
// turns an exception reaching the top into status 1 with a line on standard error.
//
// Main thread, before and around the event loop. Nothing here throws.

#include "app/core/controller/Jux.h"
#include "app/core/settings/InstallationSettings.h"
#include "foundation/base/Log.h"

#include <functional>

namespace velmio {

// Start-up lines (what the platform cannot do) on standard error, "<program>: <line>".
class StderrLog : public Log {
public:
    explicit StderrLog(const char* program) : m_program(program) { setTimestamps(false); }
    void write(const String& line) override;

private:
    const char* m_program;
};

// Sets the application name and returns the controller's options: configuration with the
// installation settings (pass phrases applied) and the start-up log (not owned).
Jux::Options startupOptions(const InstallationSettings& installation, Log* startupLog);

// Runs body; an exception that leaves it is reported on standard error and gives 1.
int runGuarded(const char* program, const std::function<int()>& body);

} // namespace velmio
