#include "app/main/ProgramStartup.h"

#include "app/core/controller/Application.h"
#include "app/dialogs/DialogPrompts.h"
#include "app/main/ProgramWindow.h"
#include "foundation/base/Exception.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

namespace velmio {

void StderrLog::write(const String& line) {
    std::fprintf(stderr, "%s: %s", m_program, line.c_str());
    std::fflush(stderr);
}

Jux::Options startupOptions(const InstallationSettings& installation, Log* startupLog) {
    QCoreApplication::setApplicationName(QStringLiteral("Velmio"));
    installation.applyPassPhrases();
    Jux::Options options;
    options.configuration.installation = installation;
    options.startupLog = startupLog;
    options.autoSessionTick = false; // the tray's one-second tick runs the timed start
    return options;
}

int runProgram(int argc, char** argv, Jux::Options options, Log* startupLog, const ProgramHooks& hooks) {
    Application app(argc, argv, std::move(options));
    DialogPrompts prompts;
    prompts.setProductSite(app.configuration().installation().productSiteAddress);
    prompts.setCandidateSource(
        [&app] { return DialogPrompts::participantCandidates(app.controller().participantList()); });
    app.controller().setPrompts(&prompts);
    prompts.setFullScreenWindow(&app.controller().viewerWindow()); // questions stay above it
    ProgramWindow window(app, startupLog); // the main window and its panels, before the controller starts
    prompts.setApplicationSelectionSlot(window.applicationSelectionSlot());
    // The "Switching Presenter..." notice goes once this user presents or the session ends.
    window.notifier().setModeHook([&prompts](int mode) {
        if (mode != 2)
            prompts.presenterSwitchEnded();
    });
    std::shared_ptr<void> attached = hooks.attach ? hooks.attach(app, window) : nullptr;
    int result = 0;
    if (app.init()) {
        window.show();
        if (hooks.shown)
            hooks.shown();
        result = app.exec();
    }
    attached.reset();
    app.controller().setPrompts(nullptr);
    return result;
}

int runGuarded(const char* program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: ended by an unexpected error: %s\n", program, failure.what());
    } catch (const Exception&) {
        std::fprintf(stderr, "%s: ended by an unexpected error\n", program);
    } catch (...) {
        std::fprintf(stderr, "%s: ended by an unexpected error\n", program);
    }
    return 1;
}

} // namespace velmio
