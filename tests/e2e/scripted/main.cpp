// velmio-scripted: the velmio program as the end-to-end tests drive it. It is velmio, started
// by the same runProgram (app/main/ProgramStartup): the application object and controller,
// the program's own prompts and dialogs (DialogPrompts), the main window with its panels and
// the tray. A script on standard input works it as a user does:
// steps on its widgets (UiSteps, by panel id and object name), questions answered on the
// open dialog's widgets (DialogSteps: "dialog <name> click <button>", "dialog <name> set
// <field> <text>"), the tray's menu, the file-transfer panel and the whiteboard; standard
// output carries a trace of every handled event ("event <type> <a> <b> <sender>"), of what
// the user is told and of every dialog shown and closed. Ends like velmio: with the session,
// on "quit", SIGTERM or SIGINT.
//
// What differs from velmio, all of it here, and why it cannot be avoided:
// - The screen it shares and the keys it replays: a fake screen with a fixed picture and a
//   key injector that traces each key (ScriptedPlatform) in place of X11 capture and XTest
//   injection. A test machine's X server (Xvfb) has no desktop worth sharing, the tests
//   compare the picture that arrives with the one shared, and keys injected for real would
//   land in whatever window the test machine has focused.
// - A web address the program opens is traced ("open <address>") instead of handed to the
//   desktop's browser: a test machine has no browser, and the test checks what would open.
// - The installation settings come from the file VELMIO_SCRIPTED_INSTALLATION names (none
//   when unset) instead of /etc/velmio/velmio.ini, so that no test depends on the machine's.
// - The step driver and the trace themselves (ScriptCommands with its steps, TraceUi around
//   the notifier the controller talks to, the controller's event observer, and with
//   VELMIO_SCRIPTED_PICTURES naming a folder the record of every picture the viewer window
//   showed, PictureRecord, through the viewer window's frame observer): steps hand key
//   and mouse events to the widget itself (QTest) rather than through the X server, text
//   beyond the keys of ASCII as an input method's commit (ui insert), and a
//   few commands call the controller where a test sets up a state instead of testing the
//   way to it (start, join, switch, chat, url, request-control, key, stop-control, watch,
//   pause, end, leave, quit; ft-add puts a file in the transfer list). The ways a user takes
//   for those (the join panel, the participant list's boxes, "Add files", the dialogs)
//   are driven by real pointer clicks and keys on the shipping velmio in
//   tests/e2e/ShippingProgramE2eTest.cpp, and by ui steps here.

#include "DialogSteps.h"
#include "FileTransferSteps.h"
#include "PictureRecord.h"
#include "ScriptCommands.h"
#include "ScriptOutput.h"
#include "ScriptedPlatform.h"
#include "TraceUi.h"
#include "TraySteps.h"
#include "UiSteps.h"

#include "app/core/controller/Application.h"
#include "app/main/ProgramStartup.h"
#include "app/main/ProgramWindow.h"

#include <QAbstractEventDispatcher>

#include <cstdio>
#include <memory>

using namespace velmio;

namespace {

// The step driver and the trace, on the program's window, for as long as the program runs.
class ScriptDriver {
public:
    ScriptDriver(Jux& jux, ProgramWindow& window, scripted::ScriptedPlatform& platform)
        : m_jux(jux), m_window(window), m_ui(window.notifier()), m_steps(window.window(), jux),
          m_commands(jux, platform, m_steps), m_fileSteps(jux) {
        jux.setUi(&m_ui);
        // Written for every event a participant's flood brings: formatted without a string
        // of its own and written out with the next flush, so that the trace adds little to
        // what the program spends on them. Everything is flushed before the program waits.
        jux.setEventObserver([](const ControllerEvent& event) {
            char line[96];
            std::snprintf(line, sizeof line, "event %d %lld %lld %d", event.type, static_cast<long long>(event.a),
                          static_cast<long long>(event.b), event.sender);
            scripted::traceEventLine(line);
        });
        m_flushBeforeWaiting = QObject::connect(QAbstractEventDispatcher::instance(),
                                                &QAbstractEventDispatcher::aboutToBlock, [] { std::fflush(stdout); });
        scripted::setStepTray(&window.tray());
        m_commands.addHandler([this](const QString& c, const QStringList& w) { return m_fileSteps.run(c, w); });
        // The viewer's pictures in the order it showed them, when the test asks for them.
        const QString pictures = qEnvironmentVariable("VELMIO_SCRIPTED_PICTURES");
        if (!pictures.isEmpty())
            m_pictures = std::make_unique<scripted::PictureRecord>(jux, pictures);
    }
    ~ScriptDriver() {
        QObject::disconnect(m_flushBeforeWaiting);
        std::fflush(stdout);
        scripted::setStepTray(nullptr);
        m_jux.setEventObserver({});
        m_jux.setUi(&m_window.notifier());
    }
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

private:
    Jux& m_jux;
    ProgramWindow& m_window;
    scripted::TraceUi m_ui;
    scripted::DialogSteps m_dialogs;
    scripted::UiSteps m_steps;
    scripted::ScriptCommands m_commands;
    scripted::FileTransferSteps m_fileSteps;
    std::unique_ptr<scripted::PictureRecord> m_pictures;
    QMetaObject::Connection m_flushBeforeWaiting;
};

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
    ProgramHooks hooks;
    hooks.attach = [&platform](Application& app, ProgramWindow& window) -> std::shared_ptr<void> {
        return std::make_shared<ScriptDriver>(app.controller(), window, *platform);
    };
    hooks.shown = [] { scripted::traceLine(QStringLiteral("ready")); };
    const int result = runProgram(argc, argv, std::move(options), &startupLog, hooks);
    scripted::traceLine(QStringLiteral("exit %1").arg(result));
    return result;
}

} // namespace

int main(int argc, char** argv) {
    return runGuarded("velmio-scripted", [argc, argv] { return run(argc, argv); });
}
