// velmio: the meeting client. Starts the application object and its controller, shows the
// window unless "-asp" is given, and runs until the program is told to quit (its own exit,
// SIGTERM or SIGINT, or a connection to its terminate socket); every such end gives 0.
// Any exception that reaches this function ends the program with 1.

#include "StandardDialogPrompts.h"

#include "app/core/Application.h"
#include "app/core/InstallationSettings.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Log.h"

#include <cstdio>
#include <exception>

using namespace velmio;

namespace {

// Start-up lines (what the platform cannot do) on standard error.
class StartupLog : public Log {
public:
    StartupLog() { setTimestamps(false); }
    void write(const String& line) override {
        std::fprintf(stderr, "velmio: %s", line.c_str());
        std::fflush(stderr);
    }
};

int run(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Velmio"));
    InstallationSettings installation = InstallationSettings::load();
    installation.applyPassPhrases();
    StartupLog startupLog;
    Jux::Options options;
    options.configuration.installation = installation;
    options.startupLog = &startupLog;

    Application app(argc, argv, options);
    StandardDialogPrompts prompts;
    app.controller().setPrompts(&prompts);
    if (!app.init())
        return 0;
    QApplication::setQuitOnLastWindowClosed(false); // the program lives without a window
    int result = app.exec();
    app.controller().setPrompts(nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "velmio: ended by an unexpected error: %s\n", failure.what());
    } catch (const Exception&) {
        std::fprintf(stderr, "velmio: ended by an unexpected error\n");
    } catch (...) {
        std::fprintf(stderr, "velmio: ended by an unexpected error\n");
    }
    return 1;
}
