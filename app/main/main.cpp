// velmio: the meeting client. Starts the application object and its controller, shows the
// window unless "-asp" is given, and runs until the program is told to quit (its own exit,
// SIGTERM or SIGINT, or a connection to its terminate socket); every such end gives 0.
// Any exception that reaches this function ends the program with 1.

#include "JuxPanelCore.h"
#include "JuxWhiteboardHost.h"
#include "PanelUiNotifier.h"
#include "StandardDialogPrompts.h"

#include "app/core/Application.h"
#include "app/core/InstallationSettings.h"
#include "app/core/PanelBlinkHook.h"
#include "app/core/ParticipantList.h"
#include "app/core/SettingsKeys.h"
#include "app/dialogs/DialogPrompts.h"
#include "app/dialogs/WaitingDialog.h"
#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/CompanyLogoWidget.h"
#include "app/panels/ControlbarPanel.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/MainWindow.h"
#include "app/whiteboard/WhiteboardPanel.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Log.h"
#include "platform/x11/X11WindowShell.h"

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
    StandardDialogPrompts standardPrompts; // the questions without a dialog of their own
    DialogPrompts prompts(standardPrompts);
    prompts.setProductSite(installation.productSiteAddress);
    Jux& jux = app.controller();
    jux.setPrompts(&prompts);

    // The main window and its panels, before the controller starts.
    JuxWhiteboardHost whiteboardHost(jux); // outlives the window and its whiteboard panel
    X11WindowShell shell(&startupLog);
    JuxPanelCore panelCore(app);
    MainWindow window(panelCore, shell.isOpen() ? &shell : nullptr);
    LoggingUiNotifier fallback(&jux.connectionLog());
    fallback.setNoticeLog(&startupLog);
    PanelUiNotifier notifier(window, fallback, [&app] { return app.sessionMode(); });
    panelCore.setStopBlinking([&notifier](int id) { notifier.stopPanelBlinking(id); });
    jux.setPanelLookup([&window](int id) { return window.panel(id); });
    // The busy popup over the main window; its cover only where window opacity works.
    WaitingDialog busy(&window);
    busy.setToolbarHooks([&window] { window.disableToolbarButtons(); }, [&window] { window.enableToolbarButtons(); });
    busy.setOverlayEnabled(shell.isOpen() && shell.hasCompositingManager());
    notifier.setBusySink([&busy](const QString& text) { busy.onBusyText(text); });
    // The "Switching Presenter..." notice goes once this user presents or the session ends.
    notifier.setModeHook([&prompts](int mode) {
        if (mode != 2)
            prompts.presenterSwitchEnded();
    });
    jux.setUi(&notifier);
    // The panels in stack order; the whiteboard speaks to the controller through its host.
    whiteboardHost.setWindow(&window);
    auto* whiteboard = new WhiteboardPanel(window, panelCore, whiteboardHost);
    whiteboard->setBlinkingManager(&notifier.blinking());
    whiteboard->setViewerSource([&jux] { return &jux.viewerWindow(); });
    whiteboard->setFeatureSource([&jux] { return jux.sessionSettings().presenterFeatures().whiteboard(); });
    whiteboard->setColorSource([&jux] {
        ParticipantInfo* own = ParticipantList::instance().find(jux.sessionDriver().ownPartyId());
        return own ? own->color : QColor();
    });
    whiteboard->setParticipantSource([](int id, ParticipantInfo& out) {
        ParticipantInfo* found = ParticipantList::instance().find(id);
        if (found)
            out = *found;
        return found != nullptr;
    });
    whiteboard->setParticipantListSource([] { return &ParticipantList::instance(); });
    window.initPanels({new JoinSessionPanel(window, panelCore), whiteboard, new ControlbarPanel(window, panelCore),
                       new CompanyLogoPanel(window, panelCore)});
    jux.setWhiteboardPanelLookup(
        [&window]() -> IWhiteboardPanel* { return static_cast<WhiteboardPanel*>(window.panel(WhiteboardPanel::Id)); });
    QObject::connect(&jux, &Jux::updateAllowedPanels, &window, &MainWindow::updateActionButtons);
    if (auto* logo = static_cast<CompanyLogoPanel*>(window.panel(CompanyLogoPanel::Id))) {
        logo->createWidget(window.centralWidget());
        QObject::connect(&jux.downloads(), &DownloadManager::companyLogoReady, logo->logoWidget(),
                         &CompanyLogoWidget::onCompanyLogoReady, Qt::QueuedConnection);
    }
    PanelBlinkHook::set([&notifier](int id, bool blink) {
        if (blink)
            notifier.startPanelBlinking(id);
        else
            notifier.stopPanelBlinking(id);
    });

    if (!app.init())
        return 0;
    window.setAlwaysOnTop(jux.configuration().getBool(SettingsKeys::PANEL_ALWAYS_ONTOP, true));
    window.setTaskbarButtonVisible(true);
    if (!app.startsHidden()) {
        window.show();
        // Outside a session the window offers the join at once.
        if (auto* join = static_cast<JoinSessionPanel*>(window.panel(JoinSessionPanel::Id)))
            join->setMode(JoinSessionPanel::Entry, true);
    }
    QApplication::setQuitOnLastWindowClosed(false); // the program lives without a window
    int result = app.exec();
    PanelBlinkHook::set(nullptr);
    jux.setUi(nullptr);
    jux.setPanelLookup(nullptr);
    jux.setWhiteboardPanelLookup(nullptr);
    jux.setPrompts(nullptr);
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
