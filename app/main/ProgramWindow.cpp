#include "app/main/ProgramWindow.h"

#include "app/core/controller/Application.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/settings/Settings.h"
#include "app/dialogs/BecomePresenterRequestDialog.h"
#include "app/dialogs/PushUrlDialog.h"
#include "app/dialogs/SessionSettingsPanel.h"
#include "app/dialogs/SettingsPanel.h"
#include "app/dialogs/SettingsPanelViewer.h"
#include "app/dialogs/UpdateDialog.h"
#include "app/messages/PanelBlinkHook.h"
#include "app/panels/ApplicationSelectionPanel.h"
#include "app/panels/ApplicationSelectionWidget.h"
#include "app/panels/BalloonTooltip.h"
#include "app/panels/ChatPanel.h"
#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/CompanyLogoWidget.h"
#include "app/panels/ControlbarPanel.h"
#include "app/panels/FileTransferPanel.h"
#include "app/panels/FileTransferWidget.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/RemoteKeyboardPanel.h"
#include "app/panels/SessionInformationPanel.h"
#include "app/panels/SessionInformationWidget.h"
#include "app/panels/SessionToolbarPanel.h"
#include "app/tray/JUXTray.h"
#include "app/tray/PopupFrame.h"
#include "app/tray/TrayManager.h"
#include "app/whiteboard/WhiteboardPanel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

// Last: Xlib defines names that Qt headers use.
#include "platform/x11/X11PointerCover.h"
#include "platform/x11/X11WindowShell.h"

namespace velmio {

ProgramWindow::ProgramWindow(Application& app, Log* startupLog)
    : m_app(app), m_whiteboardHost(app.controller(), app.configuration()),
      m_shell(std::make_unique<X11WindowShell>(startupLog)), m_panelCore(app),
      m_window(m_panelCore, m_shell->isOpen() ? m_shell.get() : nullptr),
      m_curtainLink(m_window, app.controller().curtain()),
      m_fallback([&jux = app.controller()](const char* line) { jux.log("%s", line); }),
      m_notifier(m_window, m_fallback, [&app] { return app.sessionMode(); }), m_busy(&m_window), m_dialogServices(app),
      m_preview(&m_previewOwner), m_signUp(m_dialogServices), m_lounge(m_dialogServices),
      m_trayHost(app.controller(), m_busy),
      m_workAreaFollower(
          &m_window, [this] { placeOwnWindows(); }, [this] { return m_window.availableArea(); }) {
    Jux& jux = app.controller();
    m_fallback.setNoticeLog(startupLog);
    m_panelCore.setStopBlinking([this](int id) { m_notifier.stopPanelBlinking(id); });
    m_panelCore.setCompositingQuery([this] { return m_shell->isOpen() && m_shell->hasCompositingManager(); });
    jux.setPanelLookup([this](int id) { return m_window.panel(id); });
    jux.setMainWindowWidget(&m_window);
    // The busy popup over the main window; its cover only where window opacity works.
    m_busy.setToolbarHooks([this] { m_window.disableToolbarButtons(); },
                           [this] {
                               m_window.enableToolbarButtons();
                               if (m_notifier.isAwaitingPresenter()) // the wait keeps them off
                                   m_window.disableToolbarButtons();
                           });
    m_busy.setOverlayEnabled(m_shell->isOpen() && m_shell->hasCompositingManager());
    m_notifier.setBusySink([this](const QString& text) { m_busy.onBusyText(text); });
    jux.setUi(&m_notifier);
    m_notifier.setAutomaticSessionQuery([&jux] { return jux.autoSessionStarted(); });

    // The panels in stack order; the whiteboard speaks to the controller through its host.
    m_whiteboardHost.setWindow(&m_window);
    m_whiteboardHost.setCompositingQuery([this] { return m_shell->isOpen() && m_shell->hasCompositingManager(); });
    m_whiteboardHost.setPointerCoverFactory([startupLog]() -> std::unique_ptr<IPointerCover> {
        auto cover = std::make_unique<X11PointerCover>(startupLog);
        if (!cover->isOpen())
            return nullptr;
        return cover;
    });
    auto* whiteboard = new WhiteboardPanel(m_window, m_panelCore, m_whiteboardHost);
    whiteboard->setBlinkingManager(&m_notifier.blinking());
    whiteboard->setViewerSource([&jux] { return &jux.viewerWindow(); });
    whiteboard->setFeatureSource([&jux] { return jux.sessionSettings().presenterFeatures().whiteboard(); });
    whiteboard->setColorSource([&jux] {
        const ParticipantInfo* own = jux.participantList().find(jux.sessionDriver().ownPartyId());
        return own ? own->color : QColor();
    });
    whiteboard->setParticipantSource([&jux](int id, ParticipantInfo& out) {
        const ParticipantInfo* found = jux.participantList().find(id);
        if (found)
            out = *found;
        return found != nullptr;
    });
    whiteboard->setParticipantListSource([&jux] { return &jux.participantList(); });
    // The presenter's screen source follows the monitors before any panel does.
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &jux, [&jux] { jux.onScreenCountChanged(); });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &jux, [&jux] { jux.onScreenCountChanged(); });
    auto* fileTransfer = new FileTransferPanel(m_window, m_panelCore);
    auto* participants = new SessionInformationPanel(m_window, m_panelCore);
    participants->setPushDialogOpener([](QWidget* parent, IPanelCore& core, int participantId) {
        auto* dialog = new PushUrlDialog(parent, core);
        dialog->setRecipients(participantId);
        return dialog;
    });
    m_window.initPanels(
        {new JoinSessionPanel(m_window, m_panelCore), participants, whiteboard, new ChatPanel(m_window, m_panelCore),
         new ApplicationSelectionPanel(m_window, m_panelCore), fileTransfer,
         new SettingsPanel(m_window, m_panelCore, m_dialogServices), new RemoteKeyboardPanel(m_window, m_panelCore),
         new SettingsPanelViewer(m_window, m_panelCore, m_dialogServices),
         new SessionSettingsPanel(m_window, m_panelCore, m_dialogServices), new ControlbarPanel(m_window, m_panelCore),
         new SessionToolbarPanel(m_window, m_panelCore), new CompanyLogoPanel(m_window, m_panelCore)});
    // The file list takes files before the panel first opens; offers arrive while it is closed.
    fileTransfer->createWidget(m_window.centralWidget());
    // The presenter's preview window: hidden, without a task-bar entry; files dropped on it
    // are offered.
    m_preview.hide();
    m_preview.setWindowShell(m_shell->isOpen() ? m_shell.get() : nullptr);
    m_preview.setKeptAbove(&m_window);
    m_preview.setDropTarget([fileTransfer](const QStringList& files) {
        if (FileTransferWidget* w = fileTransfer->transferWidget())
            w->addFiles(files);
    });
    // Shown and hidden through the controller (the tray's entry); a curtain listener while shown.
    m_notifier.setBackMonitor(&m_preview, &jux.curtain());
    if (auto* toolbar = static_cast<SessionToolbarPanel*>(m_window.panel(SessionToolbarPanel::Id)))
        QObject::connect(&jux.viewerWindow(), &ViewerDlg::zoomChanged, toolbar, &SessionToolbarPanel::setZoomState);
    // The dialogs the controller hands events to.
    jux.setWaitingLoungeTarget(&m_lounge);
    Jux::DialogHooks hooks;
    hooks.sessionReserved = [this](const QByteArray& xml) {
        m_lounge.setSessionInfoXml(xml);
        if (m_lounge.isHidden()) {
            m_lounge.refresh();
            m_dialogServices.setInWaitingLounge(true);
            m_lounge.show();
        }
    };
    hooks.registrationReply = [this](const XmlNode& answer) { m_signUp.onRegistrationReply(answer); };
    hooks.registrationFailed = [this](int result) { m_signUp.onRegistrationFailed(result); };
    hooks.updateDialog = [this](const UpdateInfo& info) {
        new UpdateDialog(m_dialogServices, info, m_window.centralWidget()); // deletes itself when it ends
    };
    hooks.signUpOffer = [this](bool quitAfter) {
        if (quitAfter)
            m_signUp.setQuitAfter(true); // an offer without it keeps a pending quit
        m_signUp.showDialog();
        return true;
    };
    jux.setDialogHooks(std::move(hooks));
    // The lounge goes (without leaving) once the viewer is in the started session or the
    // join has ended.
    m_notifier.setSessionStateObserver([this, &jux] {
        if (m_lounge.isVisible() && !jux.isAwaitingPresenter()) {
            m_dialogServices.setInWaitingLounge(false);
            m_lounge.hide();
        }
    });
    // Closing the main window closes the lounge, which leaves the join.
    m_window.setCloseHook([this] {
        if (m_lounge.isVisible())
            m_lounge.close();
    });
    jux.setWhiteboardPanelLookup(
        [this]() -> IWhiteboardPanel* { return static_cast<WhiteboardPanel*>(m_window.panel(WhiteboardPanel::Id)); });
    QObject::connect(&jux, &Jux::updateAllowedPanels, &m_window, &MainWindow::updateActionButtons);
    if (auto* logo = static_cast<CompanyLogoPanel*>(m_window.panel(CompanyLogoPanel::Id))) {
        logo->createWidget(m_window.centralWidget());
        QObject::connect(&jux.downloads(), &DownloadManager::companyLogoReady, logo->logoWidget(),
                         &CompanyLogoWidget::onCompanyLogoReady, Qt::QueuedConnection);
    }
    PanelBlinkHook::set([this](PanelId id, bool blink) {
        if (blink)
            m_notifier.startPanelBlinking(panelNumber(id));
        else
            m_notifier.stopPanelBlinking(panelNumber(id));
    });
    // The tray borrows the participant list's give-control and switch-presenter menus.
    auto* info = static_cast<SessionInformationPanel*>(m_window.panel(SessionInformationPanel::Id));
    m_tray = std::make_unique<TrayManager>(m_panelCore, m_trayHost, info->participantMenus(), &m_window);
    m_tray->createTrayIcon();
    m_notifier.setTray(m_tray.get());
    // The participant list shows the time left from the tray's second tick (its widget is
    // made when the panel first opens).
    QObject::connect(m_tray->trayIcon(), &JUXTray::checkExpiredTime, info, [info](qint64 secondsLeft) {
        if (SessionInformationWidget* widget = info->infoWidget())
            widget->onCheckExpiredTime(secondsLeft);
    });
    m_busy.setBusyMenuHook([this](bool busy) { m_tray->setBusy(busy); });
    jux.curtain().setTrayPopupWindow(static_cast<WindowId>(m_tray->popup().winId()));
}

ProgramWindow::~ProgramWindow() {
    Jux& jux = m_app.controller();
    PanelBlinkHook::set(nullptr);
    m_busy.setBusyMenuHook(nullptr);
    m_notifier.setTray(nullptr);
    jux.curtain().removeListener(&m_preview);
    m_notifier.setBackMonitor(nullptr, nullptr);
    m_window.setCloseHook({});
    m_notifier.setSessionStateObserver(nullptr);
    jux.setDialogHooks({});
    jux.setWaitingLoungeTarget(nullptr);
    jux.setUi(nullptr);
    jux.setPanelLookup(nullptr);
    jux.setMainWindowWidget(nullptr);
    jux.setWhiteboardPanelLookup(nullptr);
}

// The become-presenter dialog borrows the application selection while it is open: the panel
// closes, its widget moves into the dialog (title above the dialog's edge) and comes back
// closed, to be laid out again when the panel next opens.
ApplicationSelectionSlot ProgramWindow::applicationSelectionSlot() {
    ApplicationSelectionSlot slot;
    slot.lend = [this](QWidget* container) -> QWidget* {
        Panel* panel = m_window.panel(ApplicationSelectionPanel::Id);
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
    slot.titleHeight = [this] {
        Panel* panel = m_window.panel(ApplicationSelectionPanel::Id);
        return panel && panel->widget() ? panel->widget()->collapsedHeight() : 0;
    };
    slot.giveBack = [this] {
        Panel* panel = m_window.panel(ApplicationSelectionPanel::Id);
        if (!panel || !panel->widget())
            return;
        auto* widget = static_cast<ApplicationSelectionWidget*>(panel->widget());
        widget->hide();
        QObject::disconnect(widget, &ApplicationSelectionWidget::expandedHeightChanged, nullptr, nullptr);
        widget->reparent(m_window.centralWidget(), true);
    };
    return slot;
}

void ProgramWindow::placeOwnWindows() {
    m_window.followWorkArea();
    // The notice stands in the work area's corner (a tool tip, which the follower leaves).
    if (m_tray && m_tray->popup().isVisible())
        m_tray->popup().placeInCorner();
}

void ProgramWindow::show() {
    m_window.setAlwaysOnTop(m_app.configuration().get(Settings::PANEL_ALWAYS_ONTOP));
    m_window.setTaskbarButtonVisible(true);
    m_tray->showIcon();
    // Started hidden without a tray: minimised, so the window can be brought back.
    if (m_app.startsHidden() && !m_tray->isTrayAvailable())
        m_window.showMinimized();
    if (!m_app.startsHidden())
        m_window.show();
    // Outside a session the window offers the join at once; started hidden, the panel is
    // open in the hidden window and there when the window is first shown.
    if (auto* join = static_cast<JoinSessionPanel*>(m_window.panel(JoinSessionPanel::Id))) {
        join->setMode(JoinSessionPanel::Entry, true);
        // No help balloon pointing at a window that is not there.
        if (m_app.startsHidden() && join->widget())
            if (BalloonTooltip* balloon = join->widget()->balloonTooltip())
                balloon->hide();
    }
    QApplication::setQuitOnLastWindowClosed(false); // the program lives without a window
}

} // namespace velmio
