// velmio: the meeting client. Starts the application object and its controller, shows the
// window unless "-asp" is given, and runs until the program is told to quit (its own exit,
// SIGTERM or SIGINT, or a connection to its terminate socket); every such end gives 0.
// Any exception that reaches this function ends the program with 1.

#include "JuxDialogServices.h"
#include "JuxPanelCore.h"
#include "JuxWhiteboardHost.h"
#include "MainWindowCurtainLink.h"
#include "PanelUiNotifier.h"
#include "StandardDialogPrompts.h"

#include "app/core/Application.h"
#include "app/core/InstallationSettings.h"
#include "app/core/PanelBlinkHook.h"
#include "app/core/ParticipantList.h"
#include "app/core/SettingsKeys.h"
#include "app/dialogs/AccountRegistrationDialog.h"
#include "app/dialogs/BecomePresenterRequestDialog.h"
#include "app/dialogs/DialogPrompts.h"
#include "app/dialogs/SessionSettingsPanel.h"
#include "app/dialogs/SettingsPanel.h"
#include "app/dialogs/SettingsPanelViewer.h"
#include "app/dialogs/UpdateDialog.h"
#include "app/dialogs/WaitingDialog.h"
#include "app/dialogs/WaitingLoungeDialog.h"
#include "app/panels/ApplicationSelectionPanel.h"
#include "app/panels/ApplicationSelectionWidget.h"
#include "app/panels/BackMonitorDialog.h"
#include "app/panels/ChatPanel.h"
#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/CompanyLogoWidget.h"
#include "app/panels/ControlbarPanel.h"
#include "app/panels/FileTransferPanel.h"
#include "app/panels/FileTransferWidget.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/MainWindow.h"
#include "app/panels/RemoteKeyboardPanel.h"
#include "app/panels/SessionInformationPanel.h"
#include "app/panels/SessionToolbarPanel.h"
#include "app/whiteboard/WhiteboardPanel.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Log.h"
#include "platform/x11/X11WindowShell.h"

#include <QGuiApplication>
#include <QScreen>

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
    MainWindowCurtainLink curtainLink(window, jux.curtainManager()); // hidden from viewers unless shared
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
    // The presenter's screen source follows the monitors before any panel does.
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &jux,
                     [&jux] { jux.desktopMonitor().onScreenCountChanged(); });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &jux,
                     [&jux] { jux.desktopMonitor().onScreenCountChanged(); });
    auto* fileTransfer = new FileTransferPanel(window, panelCore);
    JuxDialogServices dialogServices(app);
    window.initPanels(
        {new JoinSessionPanel(window, panelCore), new SessionInformationPanel(window, panelCore), whiteboard,
         new ChatPanel(window, panelCore), new ApplicationSelectionPanel(window, panelCore), fileTransfer,
         new SettingsPanel(window, panelCore, dialogServices), new RemoteKeyboardPanel(window, panelCore),
         new SettingsPanelViewer(window, panelCore, dialogServices),
         new SessionSettingsPanel(window, panelCore, dialogServices), new ControlbarPanel(window, panelCore),
         new SessionToolbarPanel(window, panelCore), new CompanyLogoPanel(window, panelCore)});
    // The file list takes files before the panel first opens; offers arrive while it is closed.
    fileTransfer->createWidget(window.centralWidget());
    // The become-presenter dialog borrows the application selection while it is open: the
    // panel closes, its widget moves into the dialog (title above the dialog's edge) and comes
    // back closed, to be laid out again when the panel next opens.
    ApplicationSelectionSlot selectionSlot;
    selectionSlot.lend = [&window](QWidget* container) -> QWidget* {
        Panel* panel = window.panel(ApplicationSelectionPanel::Id);
        if (!panel)
            return nullptr;
        if (panel->isOpen())
            panel->close();
        IPanelWidget* created = panel->widget() ? panel->widget() : panel->createWidget(container);
        auto* widget = static_cast<ApplicationSelectionWidget*>(created);
        widget->reparent(container, true);
        widget->setFixedHeight(widget->expandedHeight());
        widget->move(0, -widget->collapsedHeight());
        widget->show();
        QObject::connect(widget, &ApplicationSelectionWidget::expandedHeightChanged, container,
                         [container](int oldHeight, int newHeight) {
                             if (auto* dialog = qobject_cast<BecomePresenterRequestDialog*>(container->window()))
                                 dialog->adjustHeight(oldHeight, newHeight);
                         });
        return widget;
    };
    selectionSlot.titleHeight = [&window] {
        Panel* panel = window.panel(ApplicationSelectionPanel::Id);
        return panel && panel->widget() ? panel->widget()->collapsedHeight() : 0;
    };
    selectionSlot.giveBack = [&window] {
        Panel* panel = window.panel(ApplicationSelectionPanel::Id);
        if (!panel || !panel->widget())
            return;
        auto* widget = static_cast<ApplicationSelectionWidget*>(panel->widget());
        widget->hide();
        QObject::disconnect(widget, &ApplicationSelectionWidget::expandedHeightChanged, nullptr, nullptr);
        widget->reparent(window.centralWidget(), true);
    };
    prompts.setApplicationSelectionSlot(selectionSlot);
    // The presenter's preview window: hidden, without a task-bar entry of its own.
    QWidget previewOwner;
    BackMonitorDialog preview(&previewOwner);
    preview.hide();
    preview.setDropTarget([fileTransfer](const QStringList& files) {
        if (FileTransferWidget* w = fileTransfer->transferWidget())
            w->addFiles(files);
    });
    if (auto* toolbar = static_cast<SessionToolbarPanel*>(window.panel(SessionToolbarPanel::Id)))
        QObject::connect(&jux.viewerWindow(), &ViewerDlg::zoomChanged, toolbar, &SessionToolbarPanel::setZoomState);
    // The dialogs the controller hands events to; they live as long as the controller runs.
    AccountRegistrationDialog signUp(dialogServices);
    WaitingLoungeDialog lounge(dialogServices);
    jux.downloads().setWaitingLoungeTarget(&lounge);
    Jux::DialogHooks hooks;
    hooks.sessionReserved = [&lounge, &dialogServices](const QByteArray& xml) {
        lounge.setSessionInfoXml(xml);
        if (lounge.isHidden()) {
            lounge.refresh();
            dialogServices.setInWaitingLounge(true);
            lounge.show();
        }
    };
    hooks.registrationReply = [&signUp](const XmlNode& answer) { signUp.onRegistrationReply(answer); };
    hooks.registrationFailed = [&signUp](int result) { signUp.onRegistrationFailed(result); };
    hooks.updateDialog = [&dialogServices, &window](const UpdateInfo& info) {
        new UpdateDialog(dialogServices, info, window.centralWidget()); // deletes itself when it ends
    };
    jux.setDialogHooks(std::move(hooks));
    // The lounge goes (without leaving) once the viewer is in the started session or the
    // join has ended.
    notifier.setSessionStateObserver([&lounge, &jux, &dialogServices] {
        if (lounge.isVisible() && !jux.isAwaitingPresenter()) {
            dialogServices.setInWaitingLounge(false);
            lounge.hide();
        }
    });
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
    jux.curtainManager().removeListener(&preview);
    notifier.setSessionStateObserver(nullptr);
    jux.setDialogHooks({});
    jux.downloads().setWaitingLoungeTarget(nullptr);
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
