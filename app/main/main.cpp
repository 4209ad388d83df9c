// velmio: the meeting client. Starts the application object and its controller, shows the
// window unless "-asp" is given, and runs until the program is told to quit (its own exit,
// SIGTERM or SIGINT, or a connection to its terminate socket); every such end gives 0.
// Any exception that reaches this function ends the program with 1.

#include "app/main/ProgramStartup.h"
#include "app/main/ProgramWindow.h"
#include "app/main/StandardDialogPrompts.h"

#include "app/dialogs/DialogPrompts.h"

#include "app/core/controller/Application.h"

using namespace velmio;

namespace {

int run(int argc, char** argv) {
    StderrLog startupLog("velmio");
    Application app(argc, argv, startupOptions(InstallationSettings::load(), &startupLog));
    StandardDialogPrompts standardPrompts; // the questions without a dialog of their own
    DialogPrompts prompts(standardPrompts);
    prompts.setProductSite(app.configuration().installation().productSiteAddress);
    prompts.setCandidateSource(
        [&app] { return DialogPrompts::participantCandidates(app.controller().participantList()); });
    app.controller().setPrompts(&prompts);
    ProgramWindow window(app, &startupLog); // the main window and its panels, before the controller starts
    prompts.setApplicationSelectionSlot(window.applicationSelectionSlot());
    // The "Switching Presenter..." notice goes once this user presents or the session ends.
    window.notifier().setModeHook([&prompts](int mode) {
        if (mode != 2)
            prompts.presenterSwitchEnded();
    });
    int result = 0;
    if (app.init()) {
        window.show();
        result = app.exec();
    }
    app.controller().setPrompts(nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    return runGuarded("velmio", [argc, argv] { return run(argc, argv); });
}
