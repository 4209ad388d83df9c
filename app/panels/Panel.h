#pragma once
// Panel: one tool area of the main window. It lives for the whole run (created by the main
// window), carries the fixed id, the translated title, the key, a 34x34 checkable button
// for the control bar and the open / rolled-up / collapsed state. Its widget (an
// IPanelWidget) is created the first time the panel opens and deleted with the panel.
//
// States: closed (not open), open (expanded), rolled up (open, collapsed to its title).
// GUI thread only; nothing is thrown.

#include <QObject>
#include <QPixmap>
#include <QPushButton>

class QAction;
class QWidget;

namespace velmio {

class IPanelCore;
class IPanelWidget;
class MainWindow;
class PanelTitle;

class Panel : public QObject {
    Q_OBJECT
public:
    Panel(MainWindow& window, IPanelCore& core);
    ~Panel() override;

    virtual int id() const = 0;
    virtual QString title() const = 0;
    virtual QString key() const = 0;
    // May the panel be open in the current state.
    virtual bool isAllowed() const = 0;
    virtual bool isAlwaysAllowed() const { return isAllowed(); }
    // The widget if it has been created (not owned by the caller).
    virtual IPanelWidget* widget() const { return nullptr; }
    // Creates the widget once (parent: the main window's central widget).
    virtual IPanelWidget* createWidget(QWidget* parent);
    virtual void onSessionStateChanged() {}
    virtual void onProfilesChanged() {}
    virtual void onParticipantAdded(int participantId) { (void)participantId; }
    virtual void onParticipantRemoved(int participantId) { (void)participantId; }
    virtual void activeIcon(QPixmap& out) const;
    virtual void inactiveIcon(QPixmap& out) const;
    // Called before a closed panel is opened by its button; false cancels.
    virtual bool prepareOpen() { return true; }
    virtual bool canOpen() const { return isAllowed() || isAlwaysAllowed(); }
    virtual void open();
    virtual void close();
    virtual void rollUp();
    virtual void rollDown();
    bool isOpen() const { return m_open; }
    virtual void retranslate();
    virtual bool hasToolbarButton() const { return true; }

    void setButtonChecked(bool checked) { m_button.setChecked(checked); }
    void setToolbarAction(QAction* action) { m_toolbarAction = action; }
    QAction* toolbarAction() const { return m_toolbarAction; }
    QPushButton* button() { return &m_button; }
    void setExpanded(bool on) { m_expanded = on; }
    bool isExpanded() const { return m_expanded; }
    void setAnimating(bool on);
    bool isAnimating() const { return m_animating; }
    bool isRolledUp() const { return m_rolledUp; }
    void setRolledUp(bool on);
    bool isCollapsed() const { return m_collapsed; }
    void setCollapsed(bool on) { m_collapsed = on; }
    void setTitleBar(PanelTitle* title) { m_titleBar = title; }
    PanelTitle* titleBar() const { return m_titleBar; }

    MainWindow& mainWindow() const { return m_window; }
    IPanelCore& core() const { return m_core; }

public slots:
    void onBtnRollPanel();

protected:
    // Size, checkable, text and tooltip, style class "<key> toolbutton". Called by the
    // constructors of panels that have a button.
    void initButton();
    void setOpenFlag(bool on) { m_open = on; }

private:
    MainWindow& m_window;
    IPanelCore& m_core;
    QPushButton m_button;
    QAction* m_toolbarAction = nullptr;
    bool m_expanded = true;
    bool m_animating = false;
    bool m_rolledUp = false;
    bool m_collapsed = false;
    bool m_open = false;
    PanelTitle* m_titleBar = nullptr;
};

} // namespace velmio
