#pragma once
// MainWindow: the program's narrow main window (250 pixels wide). Its height is always the
// sum of the heights of what it shows: from the top the fixed strips (control bar, session
// toolbar), the open panel widgets (the latest directly under the top strips), then the
// bottom strips (company logo). It owns the panels (creation order), puts the buttons of
// the allowed panels into the control bar, opens, rolls and closes panels, keeps itself
// inside the available area (a panel widget that can scroll is told the room it has before
// it enters the stack), comes back inside it when the screen changes (followWorkArea) and
// owns the help-balloon filter.
//
// The window never closes itself: a close asks (through IPanelCore) whether to exit or to
// leave the session. The window manager is reached through IWindowShell (taskbar entry,
// "covered by another window"); snapping to the work-area edges runs once a move settles.
//
// GUI thread only. Nothing is thrown. Panels are owned and deleted by the window.

#include "app/messages/PanelId.h"
#include "app/panels/BalloonEventFilter.h"

#include <QBasicTimer>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSignalMapper>

#include <functional>

class QAction;
class QToolBar;
class QVBoxLayout;

namespace velmio {

class IPanelCore;
class IPanelWidget;
class IWindowShell;
class Panel;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;
    static constexpr double kOpacity = 0.99999999999;

    // shell may be null (no window-manager services: nothing is covered).
    MainWindow(IPanelCore& core, IWindowShell* shell);
    ~MainWindow() override;

    // Creates the panels of this program in their fixed order (join, control bar, company
    // logo; the panels of later features stay absent), the control bar's widget and runs
    // updateActionButtons.
    void initPanels();
    // For tests: takes these panels (ownership) instead of the program's set, then the
    // same set-up as initPanels. The list must hold a control bar (id 20) to show buttons.
    void initPanels(QList<Panel*> panels);

    const QList<Panel*>& panels() const { return m_panels; }
    Panel* panel(int id) const;
    Panel* panel(PanelId id) const { return panel(panelNumber(id)); }

    // The available area used for placement (default: the primary screen's work area).
    void setAvailableAreaSource(std::function<QRect()> source) { m_area = std::move(source); }
    QRect availableArea() const;
    // The height a panel widget may take: the available area without the window's frame,
    // the fixed strips and the title bars of the other panels in the stack.
    int roomForPanel(const QWidget* widget) const;
    // Told first when the user closes the window (the program closes its waiting lounge,
    // which leaves the join); may be empty.
    void setCloseHook(std::function<void()> hook) { m_closeHook = std::move(hook); }

    void activatePanel(Panel* panel);
    void insertPanelWidget(Panel* panel, IPanelWidget* widget);
    void removePanelWidget(Panel* panel, IPanelWidget* widget, bool remove);
    void resizePanel(Panel* panel, int oldHeight, int newHeight);
    void adjustStoredHeight(int delta) { m_height += delta; }
    void addFixedWidget(QWidget* widget, bool top);
    void removeFixedWidget(QWidget* widget, bool top);
    int indexOfWidget(QWidget* widget) const;
    Panel* findPanelByButton(QObject* button) const;
    void setCurrentPanel(Panel* panel) { m_current = panel; }
    Panel* currentPanel() const { return m_current; }
    void closeAllPanels();
    void closeAllPanelsOutsideSession();
    void enableToolbarButtons();
    void disableToolbarButtons();

    void bringToFront();
    void hideWindow();
    void setAlwaysOnTop(bool on);
    void setTaskbarButtonVisible(bool on);
    // Whether something else (the tray icon) can bring a hidden window back; when it answers
    // false the window keeps its task-bar entry and minimises instead of hiding. Null: yes.
    void setHidingAllowed(std::function<bool()> probe);
    bool isHidingAllowed() const { return !m_hidingAllowed || m_hidingAllowed(); }
    bool hasTaskbarButton() const { return m_taskbarButton; }
    bool isCoveredByOtherWindow() const;
    void moveToDefaultPosition();
    void fitToScreen();
    // The screen or its work area changed: snapping follows the new edges and the window
    // comes back inside the available area (fitToScreen). Before the first show nothing
    // moves: that show places the window.
    void followWorkArea();
    void retranslate();
    void confirmExit();
    void confirmLeaveSession();

    // The height the window was given last (sum of the shown widgets).
    int windowHeight() const { return m_height; }
    int topFixedCount() const { return m_topFixed; }
    int bottomFixedCount() const { return m_bottomFixed; }
    QToolBar* toolbar() const { return m_toolbar; }
    QVBoxLayout* stackLayout() const { return m_layout; }
    BalloonEventFilter& balloonFilter() { return m_balloons; }
    IPanelCore& core() const { return m_core; }
    // For tests: the frame height above and below the client area.
    void setFrameExtra(int pixels) { m_frameExtra = pixels; }

public slots:
    void updateActionButtons();
    void onPanelAction(int index);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void setUpPanels();
    void applyHeight();
    void windowFlagsForMode();
    void snapAfterMove();
    // Frame height minus client height (title bar and borders).
    int frameExtra() const;

    IPanelCore& m_core;
    IWindowShell* m_shell;
    BalloonEventFilter m_balloons;
    QSignalMapper m_mapper;
    QVBoxLayout* m_layout = nullptr;
    QList<Panel*> m_panels;
    int m_height = 0;
    bool m_firstShow = true;
    int m_topFixed = 0;
    int m_bottomFixed = 0;
    bool m_taskbarButton = false;
    std::function<bool()> m_hidingAllowed;
    bool m_taskbarPending = false;
    QList<QPointer<QAction>> m_disabledActions;
    Panel* m_current = nullptr;
    int m_frameExtra = 0;
    QToolBar* m_toolbar = nullptr;
    std::function<QRect()> m_area;
    std::function<void()> m_closeHook;
    QBasicTimer m_snapTimer;
    bool m_snapping = false;
};

} // namespace velmio
