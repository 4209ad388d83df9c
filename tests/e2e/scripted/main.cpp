// velmio-scripted: the velmio program as the end-to-end tests drive it. It is the program
// of app/main (the application object, the controller, its configuration in the user's
// folders), with a fake screen to share, a key injector that traces, questions answered by
// a script, and a trace of every handled event ("event <type> <a> <b> <sender>") and of
// what the user would be told, on standard output. Commands come on standard input
// (ScriptCommands). Ends like velmio: with the session, on "quit", SIGTERM or SIGINT.

#include "FileTransferSteps.h"
#include "ScriptCommands.h"
#include "ScriptOutput.h"
#include "ScriptedPlatform.h"
#include "ScriptedPrompts.h"
#include "TraceUi.h"

#include "app/core/Application.h"
#include "app/core/InstallationSettings.h"
#include "foundation/base/Log.h"

#include <cstdio>
#include <exception>

using namespace velmio;

namespace {

class StderrLog : public Log {
public:
    StderrLog() { setTimestamps(false); }
    void write(const String& line) override {
        std::fprintf(stderr, "velmio-scripted: %s", line.c_str());
        std::fflush(stderr);
    }
};

int run(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Velmio"));
    InstallationSettings installation = InstallationSettings::load(QString());
    installation.applyPassPhrases();
    StderrLog startupLog;
    Jux::Options options;
    options.configuration.installation = installation;
    options.startupLog = &startupLog;
    options.platform = [](Log*) { return std::make_unique<scripted::ScriptedPlatform>(); };
    options.keyInjector = [](Log*) { return std::make_unique<scripted::TracingKeyInjector>(); };
    options.openUrl = [](const QUrl& url) {
        scripted::traceLine(QStringLiteral("open ") + url.toString());
        return true;
    };

    Application app(argc, argv, options);
    scripted::ScriptedPrompts prompts;
    scripted::TraceUi ui;
    Jux& jux = app.controller();
    jux.setPrompts(&prompts);
    jux.setUi(&ui);
    jux.setEventObserver([](const ControllerEvent& event) {
        scripted::traceLine(
            QStringLiteral("event %1 %2 %3 %4").arg(event.type).arg(event.a).arg(event.b).arg(event.sender));
    });
    scripted::ScriptCommands commands(jux, prompts);
    scripted::FileTransferSteps fileSteps(jux);
    commands.addHandler([&fileSteps](const QString& c, const QStringList& w) { return fileSteps.run(c, w); });
    if (!app.init())
        return 0;
    QApplication::setQuitOnLastWindowClosed(false);
    scripted::traceLine(QStringLiteral("ready"));
    int result = app.exec();
    jux.setPrompts(nullptr);
    jux.setEventObserver({});
    scripted::traceLine(QStringLiteral("exit %1").arg(result));
    return result;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "velmio-scripted: %s\n", failure.what());
    } catch (...) {
        std::fprintf(stderr, "velmio-scripted: ended by an unexpected error\n");
    }
    return 1;
}
