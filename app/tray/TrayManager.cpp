#include "app/tray/TrayManager.h"

#include "app/core/session/SessionIdText.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/MainWindow.h"
#include "app/panels/Panel.h"
#include "app/panels/ParticipantMenus.h"
#include "app/panels/SessionToolbarPanel.h"
#include "app/tray/ITrayHost.h"
#include "app/tray/JUXTray.h"
#include "app/tray/PopupFrame.h"
#include "foundation/text/ForeignText.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QScreen>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace velmio {

namespace {

constexpr double kMenuOpacity = 0.99999;

std::unique_ptr<QMenu> newMenu(const QString& title) {
    auto menu = std::make_unique<QMenu>();
    menu->setTitle(title);
    menu->setWindowOpacity(kMenuOpacity);
    return menu;
}

} // namespace

TrayManager::TrayManager(IPanelCore& core, ITrayHost& host, ParticipantMenus& menus, MainWindow* window)
    : m_core(core), m_host(host), m_menus(menus), m_window(window), m_popup(std::make_unique<PopupFrame>()) {
    m_popup->setTitle(productName());
    // The notice popup is a window that lives as long as the tray: a language change reaches
    // it even when no main window exists, and then retranslates the menus and the tooltip.
    m_popup->installEventFilter(this);
}

TrayManager::~TrayManager() {
    if (m_window)
        m_window->setHidingAllowed(nullptr);
    // The icon goes first: it may still name a menu as its context menu.
    delete m_trayIcon;
    m_trayIcon = nullptr;
}

QString TrayManager::productName() const { return m_core.productName(); }

bool TrayManager::isTrayAvailable() const {
    return m_trayProbe ? m_trayProbe() : QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayManager::createTrayIcon() {
    if (m_trayIcon)
        return;
    m_trayIcon = new JUXTray(*this);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &TrayManager::trayIconActivated);
    m_trayIcon->setIconPath(QString::fromLatin1(JUXTray::DefaultIcon));
    createActions();
    buildMenus();
    m_menuCurrent = m_menuIdle.get();
    m_trayIcon->setContextMenu(m_menuCurrent);
    m_toolTip = productName();
    m_trayIcon->setToolTip(m_toolTip);
    // Without a tray nothing could bring a hidden main window back.
    if (m_window) {
        m_window->setHidingAllowed([this] { return isTrayAvailable(); });
        m_window->installEventFilter(this);
    }
    updatePanelCheck();
}

bool TrayManager::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends a language change to every window: the main window's is taken when there is
    // one, else the popup's, so that the menus are retranslated once.
    const QObject* languageWatch = m_window ? static_cast<QObject*>(m_window) : m_popup.get();
    if (event->type() == QEvent::LanguageChange && watched == languageWatch)
        retranslate();
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            // The Panel entry is ticked while the window is on the screen, whoever showed,
            // hid or minimised it (this menu, the window manager, the program).
            updatePanelCheck();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TrayManager::updatePanelCheck() {
    if (m_actPanel && m_window)
        m_actPanel->setChecked(m_window->isVisible() && !m_window->isMinimized());
}

void TrayManager::showIcon() {
    if (m_trayIcon && isTrayAvailable())
        m_trayIcon->show();
}

QAction* TrayManager::addAction(QAction*& slot, bool checkable, void (TrayManager::*method)()) {
    slot = new QAction(this);
    slot->setCheckable(checkable);
    connect(slot, &QAction::triggered, this, method);
    return slot;
}

void TrayManager::createActions() {
    addAction(m_actPanel, true, &TrayManager::onPanelAction)->setChecked(true);
    addAction(m_actStartSession, false, &TrayManager::onMenuCreateSession);
    addAction(m_actJoinSession, true, &TrayManager::onMenuJoinSession);
    addAction(m_actSettings, true, &TrayManager::onMenuSettings);
    addAction(m_actExit, false, &TrayManager::onMenuExit);
    addAction(m_actScheduler, true, &TrayManager::onMenuScheduler);
    addAction(m_actProfileManager, true, &TrayManager::onMenuProfileManager);
    addAction(m_actAccountInformation, true, &TrayManager::onMenuAccountInformation);
    addAction(m_actQuitSession, false, &TrayManager::onMenuLeaveSession);
    addAction(m_actZoom, true, &TrayManager::onMenuZoom);
    addAction(m_actChat, true, &TrayManager::onMenuChat);
    addAction(m_actFileTransfer, true, &TrayManager::onMenuFileTransfer);
    addAction(m_actApplicationSelection, true, &TrayManager::onMenuApplicationSelection);
    addAction(m_actWhiteboard, true, &TrayManager::onMenuWhiteboard);
    addAction(m_actParticipantList, true, &TrayManager::onMenuSessionDetails);
    addAction(m_actEndSession, false, &TrayManager::onMenuEndSession);
    addAction(m_actPauseTransmission, true, &TrayManager::onMenuPauseSession);
    addAction(m_actLockSession, true, &TrayManager::onMenuLockSession);
    addAction(m_actCancelSwitchPresenter, false, &TrayManager::onMenuCancelSwitchPresenter);
    addAction(m_actRecording, false, &TrayManager::onRecording);
    addAction(m_actBackMonitor, true, &TrayManager::onBackMonitor);
    retranslate();
}

void TrayManager::retranslate() {
    if (!m_actPanel)
        return;
    m_actPanel->setText(tr("Panel"));
    m_actStartSession->setText(tr("Start Session"));
    m_actJoinSession->setText(tr("Join Session"));
    m_actSettings->setText(tr("Settings"));
    m_actExit->setText(tr("Exit"));
    m_actScheduler->setText(tr("Scheduler"));
    m_actProfileManager->setText(tr("Profile Manager"));
    m_actAccountInformation->setText(tr("Account Information"));
    m_actQuitSession->setText(tr("Quit Session"));
    m_actZoom->setText(tr("Zoom"));
    m_actChat->setText(tr("Chat"));
    m_actFileTransfer->setText(tr("File Transfer"));
    m_actApplicationSelection->setText(tr("Application Selection"));
    m_actWhiteboard->setText(tr("Whiteboard"));
    m_actParticipantList->setText(tr("Participant List"));
    m_actEndSession->setText(tr("End Session"));
    m_actPauseTransmission->setText(tr("Pause Transmission"));
    m_actLockSession->setText(tr("Lock Session"));
    m_actCancelSwitchPresenter->setText(tr("Cancel Switch Presenter"));
    m_actRecording->setText(tr("Recording"));
    m_actBackMonitor->setText(tr("Back Monitor"));
    if (m_menuSwitchPresenter)
        m_menuSwitchPresenter->setTitle(tr("Switch Presenter"));
    if (m_menuGiveControl)
        m_menuGiveControl->setTitle(tr("Give Control"));
    const QString name = productName();
    for (QMenu* menu : {m_menuIdle.get(), m_menuViewer.get(), m_menuPresenter.get(), m_menuBusy.get()})
        if (menu)
            menu->setTitle(name);
    m_popup->setTitle(name);
    if (m_trayIcon && m_toolTipShown)
        setToolTipText(look().tip);
}

void TrayManager::buildMenus() {
    const QString name = productName();
    m_menuIdle = newMenu(name);
    m_menuIdle->addAction(m_actPanel);
    m_menuIdle->addSeparator();
    m_menuIdle->addAction(m_actJoinSession);
    m_menuIdle->addSeparator();
    m_menuIdle->addAction(m_actAccountInformation);
    m_menuIdle->addAction(m_actSettings);
    m_menuIdle->addSeparator();
    m_menuIdle->addAction(m_actExit);

    m_menuViewer = newMenu(name);
    m_menuViewer->addAction(m_actPanel);
    m_menuViewer->addSeparator();
    for (QAction* a : {m_actParticipantList, m_actWhiteboard, m_actChat, m_actApplicationSelection, m_actFileTransfer,
                       m_actSettings})
        m_menuViewer->addAction(a);
    m_menuViewer->addSeparator();
    m_menuViewer->addAction(m_actRecording);
    m_menuViewer->addSeparator();
    m_menuViewer->addAction(m_actQuitSession);

    m_menuSwitchPresenter = newMenu(tr("Switch Presenter"));
    m_menuGiveControl = newMenu(tr("Give Control"));
    m_menuPresenter = newMenu(name);
    m_menuPresenter->addAction(m_actPanel);
    m_menuPresenter->addAction(m_actBackMonitor);
    m_menuPresenter->addSeparator();
    m_menuPresenter->addAction(m_actParticipantList);
    m_switchPresenterEntry = m_menuPresenter->addMenu(m_menuSwitchPresenter.get());
    m_menuPresenter->addAction(m_actCancelSwitchPresenter);
    m_giveControlEntry = m_menuPresenter->addMenu(m_menuGiveControl.get());
    m_menuPresenter->addSeparator();
    for (QAction* a : {m_actWhiteboard, m_actChat, m_actApplicationSelection, m_actFileTransfer, m_actSettings})
        m_menuPresenter->addAction(a);
    m_menuPresenter->addSeparator();
    for (QAction* a : {m_actPauseTransmission, m_actRecording, m_actLockSession})
        m_menuPresenter->addAction(a);
    m_menuPresenter->addSeparator();
    m_menuPresenter->addAction(m_actScheduler);
    m_menuPresenter->addSeparator();
    m_menuPresenter->addAction(m_actEndSession);
    updateSubmenus();

    m_menuBusy = newMenu(name);
    m_menuBusy->addAction(m_actPanel);
    m_menuBusy->addAction(m_actExit);

    for (QMenu* menu : {m_menuIdle.get(), m_menuViewer.get(), m_menuPresenter.get(), m_menuBusy.get()})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { prepareShownMenu(menu); });
}

void TrayManager::prepareShownMenu(QMenu* shown) {
    // The X11 tray icon pops its menu up before it reports the click (the Context
    // activation comes after the menu stands): the menu is prepared here, before it is
    // measured and placed, so that the entries the state adds or hides (the panels opened
    // meanwhile, the session's features) are in the size it is placed by. Prepared after its
    // placement, a menu that grew stood past the screen's edge at its first opening.
    if (m_preparingMenu || !m_trayIcon)
        return;
    m_preparingMenu = true;
    customizeMenu();
    m_preparingMenu = false;
    QMenu* wanted = m_trayIcon->contextMenu();
    if (!wanted || wanted == shown)
        return;
    // The role or the state changed since the menu was chosen: the right one opens in its
    // place (after this one has finished opening).
    const QPoint at = QCursor::pos();
    QTimer::singleShot(0, this, [shown = QPointer<QMenu>(shown), wanted = QPointer<QMenu>(wanted), at] {
        if (shown)
            shown->hide();
        if (wanted)
            wanted->popup(at);
    });
}

bool TrayManager::inSession() const {
    const int state = m_host.sessionState();
    return state == 1 || state == 6;
}

bool TrayManager::connecting() const {
    const int state = m_host.sessionState();
    return state >= 2 && state <= 5;
}

// --- The icon and its menu ---

void TrayManager::trayIconActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Context:
        customizeMenu();
        keepMenuOffTheIcon();
        break;
    case QSystemTrayIcon::Trigger:
        toggleMainWindow();
        break;
    case QSystemTrayIcon::DoubleClick:
        // The double click's first press came as Trigger and toggled the window already; a
        // second toggle would send away the window the user just asked for. It only brings
        // the window back.
        if (m_window && (m_window->isHidden() || m_window->isMinimized()))
            toggleMainWindow();
        break;
    default:
        break;
    }
}

void TrayManager::keepMenuOffTheIcon() {
    QMenu* menu = m_trayIcon ? m_trayIcon->contextMenu() : nullptr;
    if (!menu || !menu->isVisible())
        return;
    const QRect icon = m_trayIcon->geometry();
    QScreen* screen = QGuiApplication::screenAt(icon.center());
    if (icon.isEmpty() || !screen)
        return;
    // Opened at the click, the menu lies over the icon's half beyond the click: it moves to
    // the side of the icon that faces the screen's middle, inside the screen.
    QRect frame = menu->geometry();
    if (!frame.intersects(icon))
        return;
    const QRect area = screen->geometry();
    const int fromTopOrBottom = std::min(icon.top() - area.top(), area.bottom() - icon.bottom());
    const int fromLeftOrRight = std::min(icon.left() - area.left(), area.right() - icon.right());
    if (fromTopOrBottom <= fromLeftOrRight) {
        if (icon.center().y() > area.center().y())
            frame.moveBottom(icon.top() - 1);
        else
            frame.moveTop(icon.bottom() + 1);
    } else {
        if (icon.center().x() > area.center().x())
            frame.moveRight(icon.left() - 1);
        else
            frame.moveLeft(icon.right() + 1);
    }
    if (!area.contains(frame))
        return; // no room beside the icon: it stays where Qt put it
    menu->move(frame.topLeft());
}

void TrayManager::setBusy(bool busy) {
    m_busy = busy;
    if (!m_trayIcon)
        return;
    m_trayIcon->setContextMenu(busy ? m_menuBusy.get() : m_menuCurrent);
}

void TrayManager::customizeMenu() {
    if (!m_trayIcon)
        return;
    if (m_busy || m_host.isBusy()) {
        m_trayIcon->setContextMenu(m_menuBusy.get());
        return;
    }
    m_menuCurrent = m_menuIdle.get();
    updatePanelActions();
    const bool presenter = m_core.isPresenter();
    const bool viewer = m_core.isViewer();
    m_actRecording->setVisible(
        m_core.sessionFeature(presenter ? IPanelCore::PresenterRecording : IPanelCore::ViewerRecording));
    updateRecordingState();
    updateBackMonitorAction();
    m_actPauseTransmission->setVisible(presenter);
    m_actPauseTransmission->setChecked(presenter && m_core.transmissionPaused());
    m_actLockSession->setVisible(presenter);
    m_actLockSession->setChecked(presenter && m_core.sessionLocked());

    const bool session = inSession();
    if ((presenter && session) || (m_core.isOrganizer() && session)) {
        updateSubmenus();
        m_menuCurrent = m_menuPresenter.get();
    } else if (presenter && connecting()) {
        for (QAction* a : {m_actStartSession, m_actJoinSession, m_actExit})
            a->setEnabled(false);
    } else if (!(viewer && (session || connecting()))) {
        for (QAction* a : {m_actStartSession, m_actJoinSession, m_actExit})
            a->setEnabled(true);
    } else {
        m_actZoom->setChecked(!m_core.viewerStretched());
        m_actRecording->setEnabled(!m_host.isAwaitingPresenter());
        m_menuCurrent = m_menuViewer.get();
    }
    m_trayIcon->setContextMenu(m_menuCurrent);
}

void TrayManager::updatePanelActions() {
    const std::pair<QAction*, PanelId> pairs[] = {
        {m_actZoom, PanelId::Zoom},
        {m_actPauseTransmission, PanelId::Pause},
        {m_actApplicationSelection, PanelId::ApplicationSelection},
        {m_actChat, PanelId::Chat},
        {m_actFileTransfer, PanelId::FileTransfer},
        {m_actScheduler, PanelId::Scheduler},
        {m_actParticipantList, PanelId::ParticipantList},
        {m_actProfileManager, PanelId::ProfileManager},
        {m_actAccountInformation, PanelId::AccountInformation},
        {m_actJoinSession, PanelId::JoinSession},
        {m_actWhiteboard, PanelId::Whiteboard},
        {m_actSettings, settingsPanelId()},
    };
    for (const auto& [action, id] : pairs) {
        Panel* panel = m_window ? m_window->panel(id) : nullptr;
        // An entry whose panel the main window does not build (the account information and
        // the scheduler in this configuration) would act on nothing: it is not offered.
        // Without a main window every entry keeps its place.
        action->setVisible(m_window ? panel && panel->isAlwaysAllowed() : true);
        action->setChecked(panel && panel->isOpen());
    }
}

PanelId TrayManager::settingsPanelId() const {
    const int mode = m_core.sessionMode();
    if (mode == 1 || mode == 2)
        return m_core.isViewer() ? PanelId::SettingsViewer : PanelId::SessionSettings;
    return PanelId::Settings;
}

void TrayManager::updateBackMonitorAction() {
    if (!m_host.hasBackMonitor()) {
        m_actBackMonitor->setVisible(false);
        return;
    }
    if (m_core.isPresenter()) {
        m_actBackMonitor->setChecked(m_host.isBackMonitorVisible());
        m_actBackMonitor->setVisible(true);
    } else {
        m_actBackMonitor->setChecked(false);
        m_actBackMonitor->setVisible(false);
        m_host.hideBackMonitor();
    }
}

SessionToolbarPanel* TrayManager::toolbar() const {
    return m_window ? static_cast<SessionToolbarPanel*>(m_window->panel(SessionToolbarPanel::Id)) : nullptr;
}

void TrayManager::updateRecordingState() {
    const bool recording = m_core.isRecording();
    if (m_actRecording)
        m_actRecording->setIcon(recording ? QIcon(QStringLiteral(":/images/session_toolbar/recorder_on.png"))
                                          : QIcon());
    if (SessionToolbarPanel* bar = toolbar())
        bar->setRecordingState(recording);
}

void TrayManager::updateLockState() {
    if (SessionToolbarPanel* bar = toolbar())
        bar->setLockState(m_core.sessionLocked());
}

void TrayManager::updatePauseState() {
    if (SessionToolbarPanel* bar = toolbar())
        bar->setPauseState(m_core.transmissionPaused());
}

void TrayManager::updateSubmenus() {
    m_menus.fillRemoteControlMenu(*m_menuGiveControl);
    const bool pending = m_core.presenterSwitchPending();
    m_switchPresenterEntry->setVisible(!pending);
    m_actCancelSwitchPresenter->setVisible(pending);
    m_giveControlEntry->setEnabled(!pending);
    if (!pending)
        m_menus.fillSwitchPresenterMenu(*m_menuSwitchPresenter);
}

// --- The main window and the panels ---

void TrayManager::toggleMainWindow() {
    if (!m_window)
        return;
    if (m_window->isHidden() || m_window->isMinimized()) {
        m_actPanel->setChecked(true);
        m_window->bringToFront();
        if (m_host.isBusy())
            m_host.showBusyAgain();
        return;
    }
    if (m_window->isCoveredByOtherWindow()) {
        m_window->bringToFront();
        return;
    }
    // Without a tray the window minimises instead (see createTrayIcon).
    m_window->hideWindow();
    m_actPanel->setChecked(false);
    m_host.hideBusy();
}

void TrayManager::onPanelAction() { toggleMainWindow(); }

void TrayManager::togglePanel(PanelId panelId, bool outsideFirst) {
    Panel* panel = m_window ? m_window->panel(panelId) : nullptr;
    if (!panel)
        return;
    if (outsideFirst)
        m_window->closeAllPanelsOutsideSession();
    if (panel->isOpen()) {
        if (panel->isRolledUp())
            panel->rollDown();
        else
            panel->close();
    } else {
        panel->open();
    }
}

void TrayManager::onMenuSessionDetails() { togglePanel(PanelId::ParticipantList, false); }
void TrayManager::onMenuWhiteboard() { togglePanel(PanelId::Whiteboard, false); }
void TrayManager::onMenuChat() { togglePanel(PanelId::Chat, false); }
void TrayManager::onMenuApplicationSelection() { togglePanel(PanelId::ApplicationSelection, false); }
void TrayManager::onMenuFileTransfer() { togglePanel(PanelId::FileTransfer, false); }
void TrayManager::onMenuSettings() { togglePanel(settingsPanelId(), true); }
void TrayManager::onMenuScheduler() { togglePanel(PanelId::Scheduler, true); }
void TrayManager::onMenuProfileManager() { togglePanel(PanelId::ProfileManager, true); }
void TrayManager::onMenuAccountInformation() { togglePanel(PanelId::AccountInformation, true); }

void TrayManager::onMenuJoinSession() {
    m_host.log(QStringLiteral("OnMenuJoinSession"));
    togglePanel(PanelId::JoinSession, true);
    setAppropriateIconAndTooltip();
    m_core.clearPresenterFlag();
}

void TrayManager::onMenuZoom() {
    Panel* panel = m_window ? m_window->panel(PanelId::Zoom) : nullptr;
    if (!panel)
        return;
    if (m_core.viewerStretched())
        panel->open();
    else
        panel->close();
}

void TrayManager::onMenuCreateSession() {
    if (m_window)
        m_window->closeAllPanels();
    m_core.quickStartSession();
}

void TrayManager::onMenuBecomePresenter() {
    m_host.log(QStringLiteral("OnBecomePresenter"));
    m_core.requestPresenterSwitch(m_core.ownParticipantId());
}

// --- Session entries ---

void TrayManager::onMenuExit() {
    m_actExit->setEnabled(false);
    m_core.exitApplication();
}

void TrayManager::onMenuLeaveSession() { m_core.leaveSession(); }

void TrayManager::onMenuEndSession() {
    if (m_window) {
        m_window->closeAllPanels();
        if (m_window->isMinimized())
            toggleMainWindow();
    }
    m_host.resetSwitchTarget();
    m_core.endSession();
}

void TrayManager::onMenuPauseSession() { m_core.togglePause(); }
void TrayManager::onMenuLockSession() { m_core.toggleSessionLock(); }

void TrayManager::onRecording() {
    if (m_core.isRecording())
        m_core.stopRecording();
    else
        m_core.startRecording(m_core.recorderFolder());
    updateRecordingState();
}

void TrayManager::onBackMonitor() { m_host.toggleBackMonitor(); }

void TrayManager::onMenuCancelSwitchPresenter() {
    m_host.log(QStringLiteral("OnCancelSwitchPresenter"));
    m_host.resetSwitchTarget();
    m_menus.onMenuCancelSwitchPresenter();
}

// --- Remote control ---

void TrayManager::startRemoteControl(int viewerId) {
    if (!m_core.participant(viewerId))
        return;
    m_core.grantRemoteControl(viewerId);
    setAppropriateIconAndTooltip();
}

void TrayManager::onMenuStopRemoteControl(int participantId) {
    m_host.log(QStringLiteral("OnStopRemoteControl"));
    m_core.stopRemoteControl(participantId);
    setAppropriateIconAndTooltip();
}

void TrayManager::callMenuStopRemoteControl() {
    const int holder = m_core.remoteControlHolderId();
    if (holder != 0)
        onMenuStopRemoteControl(holder);
}

// --- Notices, icon and tooltip ---

void TrayManager::showNotification(const QString& text) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, text] { showNotification(text); }, Qt::QueuedConnection);
        return;
    }
    if (text.isEmpty())
        return;
    if ((m_core.isPresenter() || m_core.isViewer()) && !m_host.notificationsEnabled())
        return;
    // Beside (or after) the notices standing: each is readable for its whole time.
    m_popup->notice(text, kNoticeMs);
}

void TrayManager::connectionLost(bool presenter) {
    if (m_trayIcon)
        m_trayIcon->connectionLost(presenter);
}

QString TrayManager::toolTip() const { return m_toolTip; }

void TrayManager::setAppropriateIconAndTooltip(int) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { applyIconAndTooltip(); }, Qt::QueuedConnection);
        return;
    }
    applyIconAndTooltip();
}

void TrayManager::applyIconAndTooltip() {
    if (!m_trayIcon)
        return;
    m_host.log(QStringLiteral("setAppropriateIconAndTooltip"));
    m_trayIcon->stopBlinking();
    const Look shown = look();
    m_toolTipShown = true;
    setToolTipText(shown.tip);
    m_trayIcon->setIconPath(shown.icon);
    if (!shown.blink.isEmpty())
        m_trayIcon->setBlinkingIcon(shown.blink);
}

void TrayManager::setToolTipText(const QString& tip) {
    m_toolTip = tip;
    // Names are shown as typed, even where the tooltip would guess rich text.
    m_trayIcon->setToolTip(Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal) : tip);
}

TrayManager::Look TrayManager::look() const {
    const QString app = productName();
    const QString sessionId = formatSessionId(m_core.sessionId());
    QString icon = QString::fromLatin1(JUXTray::DefaultIcon);
    QString tip = app;
    QString blink;
    if (m_core.isViewer() && connecting()) {
        icon = QStringLiteral(":/images/tray/ti_viewer.png");
    } else if (m_core.isViewer()) {
        icon = QStringLiteral(":/images/tray/ti_viewer.png");
        QString presenterName;
        if (std::optional<PanelParticipant> presenter = m_core.participant(m_core.presenterId()))
            presenterName = presenter->name;
        tip = tr("Presenter Name: <presenter_name>\nYour Name: <screen_name>\nSession ID: <session_id>");
        tip = ForeignText::inSentence(tip, u"<session_id>", sessionId);
        tip = ForeignText::inSentence(tip, u"<screen_name>", m_core.screenName());
        tip = ForeignText::inSentence(tip, u"<presenter_name>", presenterName);
    } else if (m_core.isPresenter() && connecting()) {
        icon = QStringLiteral(":/images/tray/ti_connecting.png");
        blink = icon;
        const int state = m_host.sessionState();
        tip = state == 4 || state == 5 ? tr("<app_name> is reconnecting.") : tr("<app_name> is creating a session.");
        tip.replace(QStringLiteral("<app_name>"), app);
    } else if (m_core.isPresenter() && inSession()) {
        // Everybody but the presenter (the list holds at most one).
        const int viewers = m_core.participantCount() - (m_core.presenterId() != 0 ? 1 : 0);
        QString password;
        if (!m_core.sessionPassword().isEmpty()) {
            password = tr("Password: <session_password>");
            password.replace(QStringLiteral("<session_password>"), QString::fromLatin1(PasswordMask));
        }
        tip = tr("Session ID: <session_key> <session_password_text>\nParticipants: <viewers_count>");
        tip.replace(QStringLiteral("<viewers_count>"), QString::number(viewers));
        tip.replace(QStringLiteral("<session_password_text>"), password);
        tip = ForeignText::inSentence(tip, u"<session_key>", sessionId);
        icon = viewers > 0 ? QStringLiteral(":/images/tray/ti_viewers.png")
                           : QStringLiteral(":/images/tray/ti_active.png");
        const int holder = m_core.remoteControlHolderId();
        if (holder != 0) {
            icon = QStringLiteral(":/images/tray/ti_remote_control.png");
            if (std::optional<PanelParticipant> p = m_core.participant(holder)) {
                tip = tr("Remote keyboard and mouse control by <viewer_name>.\nPress Ctrl + F12 to regain keyboard "
                         "and mouse control.");
                tip = ForeignText::inSentence(tip, u"<viewer_name>", p->name);
            }
        }
        if (m_core.presenterSwitchPending()) {
            blink = QStringLiteral(":/images/tray/ti_switching_presenter.png");
            tip = tr("Switching presenter to <viewer_name>.");
            tip = ForeignText::inSentence(tip, u"<viewer_name>", m_host.switchTargetName());
        } else if (m_core.transmissionPaused()) {
            blink = icon;
        }
    }
    return {icon, tip, blink};
}

} // namespace velmio
