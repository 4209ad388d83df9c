#pragma once
// SessionInformationPanel: the participant list (panel 0): the session information box,
// the presenter and remote-control boxes, one row per participant and the invitation
// strip. Allowed while presenting; while viewing to the presenter, the organizer, or when
// the session lets viewers see the list.
//
// It holds the give-control and switch-presenter menus (ParticipantMenus) until the tray
// takes them over (setParticipantMenus). The web-address push dialog lives with the dialogs,
// above the panels: the program hands the panel an opener for it (setPushDialogOpener).
// GUI thread only; the widget is deleted with the panel.

#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"

#include <functional>

class QDialog;

namespace velmio {

class ParticipantMenus;
class SessionInformationWidget;

class SessionInformationPanel : public Panel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::ParticipantList);

    SessionInformationPanel(MainWindow& window, IPanelCore& core);
    ~SessionInformationPanel() override;

    int id() const override { return Id; }
    QString title() const override { return tr("Participant List"); }
    QString key() const override { return QStringLiteral("session_information_panel"); }
    bool isAllowed() const override;
    IPanelWidget* widget() const override;
    IPanelWidget* createWidget(QWidget* parent) override;
    void onSessionStateChanged() override;
    void onParticipantAdded(int participantId) override;
    void onParticipantRemoved(int participantId) override;
    void activeIcon(QPixmap& out) const override;
    void inactiveIcon(QPixmap& out) const override;
    bool prepareOpen() override;

    // reopen: open the panel (the mode itself changes nothing).
    void setMode(int mode, bool reopen);
    // The presenter and remote-control boxes show no text (their rows stay).
    void clearSwitchCombos();
    SessionInformationWidget* infoWidget() const { return m_widget; }
    ParticipantMenus& participantMenus() const { return *m_menus; }
    // Not owned; null goes back to the panel's own menus.
    void setParticipantMenus(ParticipantMenus* menus);
    // Makes the web-address push dialog for a participant (parent, core, participant id);
    // without one the panel's push entry does nothing.
    using PushDialogOpener = std::function<QDialog*(QWidget* parent, IPanelCore& core, int participantId)>;
    void setPushDialogOpener(PushDialogOpener opener) { m_pushOpener = std::move(opener); }
    // The web address push dialog for the participant, shown (it deletes itself); null
    // without an opener.
    QDialog* openPushDialog(int participantId);

private:
    void resizeAround(int oldHeight);

    SessionInformationWidget* m_widget = nullptr;
    ParticipantMenus* m_ownMenus;
    ParticipantMenus* m_menus;
    PushDialogOpener m_pushOpener;
};

} // namespace velmio
