// velmio-scripted: the velmio program as the end-to-end tests drive it. It is the program
// of app/main (the application object, the controller, its configuration in the user's
// folders, the main window with its panels), with a fake screen to share, a key injector
// that traces, questions answered by a script, and a trace of every handled event
// ("event <type> <a> <b> <sender>") and of what the user would be told, on standard
// output. Commands come on standard input (ScriptCommands), steps on the user interface
// among them (UiSteps). Ends like velmio: with the session, on "quit", SIGTERM or SIGINT.

#include "FileTransferSteps.h"
#include "ScriptCommands.h"
#include "ScriptOutput.h"
#include "ScriptedPlatform.h"
#include "ScriptedPrompts.h"
#include "TraceUi.h"
#include "TraySteps.h"
#include "UiSteps.h"

#include "app/core/controller/Application.h"
#include "app/dialogs/DialogPrompts.h"
#include "app/main/ProgramStartup.h"
#include "app/main/ProgramWindow.h"

using namespace velmio;

namespace {

int run(int argc, char** argv) {
    StderrLog startupLog("velmio-scripted");
    // No installation file unless the test names one: the test's config.ini says the rest.
    const QString installation = qEnvironmentVariable("VELMIO_SCRIPTED_INSTALLATION");
    Jux::Options options = startupOptions(InstallationSettings::load(installation), &startupLog);
    scripted::ScriptedPlatform* platform = nullptr; // the controller's, kept for the pointer command
    options.platform = [&platform](Log*) {
        auto made = std::make_unique<scripted::ScriptedPlatform>();
        platform = made.get();
        return made;
    };
    options.keyInjector = [](Log*) { return std::make_unique<scripted::TracingKeyInjector>(); };
    options.openUrl = [](const QUrl& url) {
        scripted::traceLine(QStringLiteral("open ") + url.toString());
        return true;
    };

    Application app(argc, argv, options);
    scripted::ScriptedPrompts prompts;
    // The program's own dialogs for the kinds the test names (its gallery takes their
    // pictures); every other question stays scripted.
    scripted::ScriptedPrompts unused; // the dialogs' fallback: the routed kinds never reach it
    DialogPrompts dialogs(unused);
    dialogs.setProductSite(app.configuration().installation().productSiteAddress);
    dialogs.setCandidateSource(
        [&app] { return DialogPrompts::participantCandidates(app.controller().participantList()); });
    const QStringList realKinds =
        qEnvironmentVariable("VELMIO_SCRIPTED_DIALOGS").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!realKinds.isEmpty())
        prompts.setRealDialogs(&dialogs, realKinds);
    Jux& jux = app.controller();
    jux.setPrompts(&prompts);
    ProgramWindow window(app, &startupLog);
    dialogs.setApplicationSelectionSlot(window.applicationSelectionSlot());
    // The switching notice goes once this user presents or the session ends (as in velmio).
    window.notifier().setModeHook([&prompts](int mode) {
        if (mode != 2)
            prompts.presenterSwitchEnded();
    });
    scripted::TraceUi ui(window.notifier());
    jux.setUi(&ui);
    jux.setEventObserver([](const ControllerEvent& event) {
        scripted::traceLine(
            QStringLiteral("event %1 %2 %3 %4").arg(event.type).arg(event.a).arg(event.b).arg(event.sender));
    });
    scripted::UiSteps steps(window.window());
    scripted::setStepTray(&window.tray());
    scripted::ScriptCommands commands(jux, *platform, prompts, steps);
    scripted::FileTransferSteps fileSteps(jux);
    commands.addHandler([&fileSteps](const QString& c, const QStringList& w) { return fileSteps.run(c, w); });
    int result = 0;
    if (app.init()) {
        window.show();
        scripted::traceLine(QStringLiteral("ready"));
        result = app.exec();
    }
    scripted::setStepTray(nullptr);
    jux.setPrompts(nullptr);
    jux.setEventObserver({});
    scripted::traceLine(QStringLiteral("exit %1").arg(result));
    return result;
}

} // namespace

int main(int argc, char** argv) {
    return runGuarded("velmio-scripted", [argc, argv] { return run(argc, argv); });
}
