#pragma once
// What every start of the program shares, the shipping velmio and its scripted test
// build alike: a start-up log on standard error under the program's name, the controller's
// options from the installation settings (their pass phrases applied), the program itself
// from its application object to the end of its event loop (runProgram: the controller,
// the program's own prompts and dialogs, the main window with its panels and tray), and a
// guard that turns an exception reaching the top into status 1 with a line on standard
// error.
//
// Main thread, before and around the event loop. Nothing here throws but what the
// program's parts throw (runGuarded catches it).

#include "app/core/controller/Jux.h"
#include "app/core/settings/InstallationSettings.h"
#include "foundation/base/Log.h"

#include <functional>
#include <memory>

namespace velmio {

class Application;
class ProgramWindow;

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

// What a build of the program adds to the one that ships (the scripted test build its step
// driver). attach runs once the main window exists, before the controller starts; what it
// returns lives until the event loop has ended. shown runs once the window is shown.
struct ProgramHooks {
    std::function<std::shared_ptr<void>(Application& app, ProgramWindow& window)> attach;
    std::function<void()> shown;
};

// The program: the application object with the options given, the program's prompts
// (its own dialogs over Qt's standard ones) and its main window, then the event loop until
// the program is told to quit; its status (0 also when the controller does not start).
int runProgram(int argc, char** argv, Jux::Options options, Log* startupLog, const ProgramHooks& hooks = {});

// Runs body; an exception that leaves it is reported on standard error and gives 1.
int runGuarded(const char* program, const std::function<int()>& body);

} // namespace velmio
