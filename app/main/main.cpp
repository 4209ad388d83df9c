// velmio: the meeting client. Starts the application object and its controller, shows the
// window unless "-asp" is given, and runs until the program is told to quit (its own exit,
// SIGTERM or SIGINT, or a connection to its terminate socket); every such end gives 0.
// Any exception that reaches this function ends the program with 1.

#include "app/main/ProgramStartup.h"

using namespace velmio;

int main(int argc, char** argv) {
    return runGuarded("velmio", [argc, argv] {
        StderrLog startupLog("velmio");
        return runProgram(argc, argv, startupOptions(InstallationSettings::load(), &startupLog), &startupLog);
    });
}
