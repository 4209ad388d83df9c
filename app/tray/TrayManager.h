#pragma once
// TrayManager: the program's tray presence. It owns the icon (JUXTray), the notice popup
// (PopupFrame) and the four context menus (idle, viewer, presenter, busy), and keeps icon,
// tooltip and menu in step with the role and the session state. The give-control and
// switch-presenter submenus are filled by ParticipantMenus (held, not owned), whose entries
// carry participant ids, so a participant who left meanwhile is simply not found.
//
// Without a system tray everything still works (state and menus live here, notices show in
// the popup); the main window is then never hidden where only the tray could bring it back:
// it is minimised instead.
//
// GUI thread, except showNotification and setAppropriateIconAndTooltip, which any thread
// may call (the work is queued to the GUI thread). Nothing is thrown. The core, the host,
// the menus and the main window must outlive this object.

#include "app/messages/PanelId.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace velmio {

class IPanelCore;
class ITrayHost;
class JUXTray;
class MainWindow;
class ParticipantMenus;
class PopupFrame;
class SessionToolbarPanel;

class TrayManager : public QObject {
    Q_OBJECT
public:
    static constexpr int kNoticeMs = 4000;
    static constexpr const char* PasswordMask = "********";

    TrayManager(IPanelCore& core, ITrayHost& host, ParticipantMenus& menus, MainWindow* window);
    ~TrayManager() override;

    // Once: the icon, the actions and the menus (the idle menu current).
    void createTrayIcon();
    void retranslate();

    // Any thread.
    void showNotification(const QString& text);
    void setAppropriateIconAndTooltip(int = 1);

    // The presenter hands control to the viewer; the holder's entry takes it back.
    void startRemoteControl(int viewerId);
    // The busy popup is up (the short menu) or gone.
    void setBusy(bool busy);
    // The controller lost the connection (the watch on the tick).
    void connectionLost(bool presenter);
    // Whether the desktop offers a tray (tests set it; default: Qt's answer).
    void setTrayAvailableProbe(std::function<bool()> probe) { m_trayProbe = std::move(probe); }
    bool isTrayAvailable() const;
    // The session tool bar follows the recorder, the lock and the pause (when it exists); the
    // recording entry's icon follows the recorder.
    void updateRecordingState();
    void updateLockState();
    void updatePauseState();
    // Shows the icon where a tray exists.
    void showIcon();

    JUXTray* trayIcon() const { return m_trayIcon; }
    PopupFrame& popup() const { return *m_popup; }
    QMenu* currentMenu() const { return m_menuCurrent; }
    QMenu* idleMenu() const { return m_menuIdle.get(); }
    QMenu* viewerMenu() const { return m_menuViewer.get(); }
    QMenu* presenterMenu() const { return m_menuPresenter.get(); }
    QMenu* busyMenu() const { return m_menuBusy.get(); }
    QMenu* giveControlMenu() const { return m_menuGiveControl.get(); }
    QMenu* switchPresenterMenu() const { return m_menuSwitchPresenter.get(); }
    QString toolTip() const;
    QAction* panelAction() const { return m_actPanel; }

    IPanelCore& core() const { return m_core; }
    ITrayHost& host() const { return m_host; }
    QString productName() const;

public slots:
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void customizeMenu();
    void toggleMainWindow();
    void onPanelAction();
    void updatePanelCheck();
    void onMenuJoinSession();
    void onMenuCreateSession();
    void onMenuAccountInformation();
    void onMenuProfileManager();
    void onMenuScheduler();
    void onMenuSettings();
    void onMenuExit();
    void onMenuLeaveSession();
    void onMenuZoom();
    void onMenuChat();
    void onMenuFileTransfer();
    void onMenuApplicationSelection();
    void onMenuWhiteboard();
    void onMenuSessionDetails();
    void onMenuEndSession();
    void onMenuPauseSession();
    void onMenuCancelSwitchPresenter();
    // Asks for the presenter role for this participant (no menu offers it here).
    void onMenuBecomePresenter();
    void onMenuLockSession();
    void onRecording();
    void onBackMonitor();
    void onMenuStopRemoteControl(int participantId);
    void callMenuStopRemoteControl();

protected:
    // A language change retranslates the menus and the tooltip once: as the main window sees
    // it, or without a main window as the notice popup (which always exists) sees it. The
    // main window's showing and hiding ticks the Panel entry.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    QAction* addAction(QAction*& slot, bool checkable, void (TrayManager::*method)());
    void buildMenus();
    // A menu of the icon is about to open: it is made what the state asks for first.
    void prepareShownMenu(QMenu* shown);
    // The icon's menu, just opened at the click, is moved off the icon (inside the screen).
    void keepMenuOffTheIcon();
    void updatePanelActions();
    void updateBackMonitorAction();
    void updateSubmenus();
    SessionToolbarPanel* toolbar() const;
    void togglePanel(PanelId panelId, bool outsideFirst);
    PanelId settingsPanelId() const;
    bool inSession() const;
    bool connecting() const;
    void applyIconAndTooltip();
    // The icon, the tooltip and the blinking icon (empty: none) for the current state.
    struct Look {
        QString icon, tip, blink;
    };
    Look look() const;
    void setToolTipText(const QString& tip);

    IPanelCore& m_core;
    ITrayHost& m_host;
    ParticipantMenus& m_menus;
    QPointer<MainWindow> m_window;
    std::function<bool()> m_trayProbe;

    std::unique_ptr<QMenu> m_menuIdle, m_menuViewer, m_menuPresenter, m_menuBusy;
    QMenu* m_menuCurrent = nullptr;
    std::unique_ptr<QMenu> m_menuSwitchPresenter, m_menuGiveControl;
    bool m_busy = false;
    bool m_preparingMenu = false;

    QAction* m_actPanel = nullptr;
    QAction* m_actStartSession = nullptr;
    QAction* m_actJoinSession = nullptr;
    QAction* m_actSettings = nullptr;
    QAction* m_actExit = nullptr;
    QAction* m_actScheduler = nullptr;
    QAction* m_actProfileManager = nullptr;
    QAction* m_actAccountInformation = nullptr;
    QAction* m_actQuitSession = nullptr;
    QAction* m_actZoom = nullptr;
    QAction* m_actChat = nullptr;
    QAction* m_actFileTransfer = nullptr;
    QAction* m_actApplicationSelection = nullptr;
    QAction* m_actWhiteboard = nullptr;
    QAction* m_actParticipantList = nullptr;
    QAction* m_actEndSession = nullptr;
    QAction* m_actPauseTransmission = nullptr;
    QAction* m_actLockSession = nullptr;
    QAction* m_actCancelSwitchPresenter = nullptr;
    QAction* m_actRecording = nullptr;
    QAction* m_actBackMonitor = nullptr;
    QAction* m_switchPresenterEntry = nullptr; // the submenus' entries in the presenter menu
    QAction* m_giveControlEntry = nullptr;

    JUXTray* m_trayIcon = nullptr;
    std::unique_ptr<PopupFrame> m_popup;
    QString m_toolTip;
    bool m_toolTipShown = false; // the tooltip follows the state (and the language) from then on
};

} // namespace velmio
