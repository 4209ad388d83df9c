#pragma once
// ParticipantMenus: the give-control and switch-presenter menus (the tray holds them; the
// participant list's two boxes copy their entries). Every participant entry carries the
// participant's id and looks the participant up again when chosen, so a participant who
// left after the menu was built is simply not found.
//
// Give control: a hidden "Disable (Ctrl+F12)" entry while someone holds control, then one
// entry per participant that is not the presenter (only with two or more participants);
// the holder's entry is checked and makes the Disable entry visible when it is enabled.
// Switch presenter: while this presenter's switch is pending only "Cancel Switch
// Presenter"; otherwise one entry per participant that is not the presenter, or one
// disabled entry with the presenter's name ("«no viewers»" without a presenter).
//
// Choosing acts through IPanelCore: grant, stop or request remote control; ask for or
// cancel a presenter switch. GUI thread only. Menus made here belong to the caller.

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace velmio {

class IPanelCore;

class ParticipantMenus : public QObject {
    Q_OBJECT
public:
    // Property of a participant entry holding the participant's id.
    static constexpr const char* IdProperty = "participantId";

    explicit ParticipantMenus(IPanelCore& core, QObject* parent = nullptr) : QObject(parent), m_core(core) {}

    QMenu* createRemoteControlMenu(QWidget* parent);
    QMenu* createSwitchPresenterMenu(QWidget* parent);
    // Fills a menu (its entries removed first) as the functions above do.
    void fillRemoteControlMenu(QMenu& menu);
    void fillSwitchPresenterMenu(QMenu& menu);

    // The action of a give-control entry; only for the presenter or the organizer.
    void onMenuRemoteControl(int participantId);
    // The action of a switch-presenter entry; only for the presenter or the organizer.
    void onMenuSwitchPresenter(int participantId);
    void callMenuStopRemoteControl();
    void onMenuCancelSwitchPresenter();

private:
    IPanelCore& m_core;
};

} // namespace velmio
