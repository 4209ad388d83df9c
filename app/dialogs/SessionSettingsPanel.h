#pragma once
// SessionSettingsPanel: the presenter's (and organizer's) settings during a session (panel
// id 17, key "settings"). Refused to viewers; a change of the session mode closes it. The
// widget reloads only when the controller reports new session settings.
// GUI thread only; nothing is thrown. The services must outlive the panel.

#include "app/dialogs/SettingsPagePanel.h"
#include "app/messages/PanelId.h"

namespace velmio {

class SessionSettingsWidget;

class SessionSettingsPanel : public SettingsPagePanel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::SessionSettings);

    SessionSettingsPanel(MainWindow& window, IPanelCore& core, IDialogServices& services);

    int id() const override { return Id; }
    QString title() const override { return tr("Settings"); }
    SessionSettingsWidget* sessionWidget() const;

protected:
    bool allowedIn(int mode) const override;
    IPanelWidget* makePage(QWidget* parent) override;
    // Only for a presenter in a session, and only when the controller reports new settings.
    void reloadPage() override;
    void sessionStateChanged() override { reloadPage(); }
    void retranslatePage() override;
};

} // namespace velmio
