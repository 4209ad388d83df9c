#pragma once
// SettingsPanel: the options page outside a session (panel id 5, key "settings"). Allowed
// only while there is no session; a change of the session mode closes it. Its widget is
// created on the first opening and kept for the run; its values are reloaded from the
// configuration each time the panel opens outside a session.
// GUI thread only; nothing is thrown. The services must outlive the panel.

#include "app/dialogs/SettingsPagePanel.h"
#include "app/messages/PanelId.h"

namespace velmio {

class SettingsWidget;

class SettingsPanel : public SettingsPagePanel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::Settings);

    SettingsPanel(MainWindow& window, IPanelCore& core, IDialogServices& services);

    int id() const override { return Id; }
    QString title() const override { return tr("Settings"); }
    SettingsWidget* settingsWidget() const;

protected:
    bool allowedIn(int mode) const override { return mode == 0; }
    IPanelWidget* makePage(QWidget* parent) override;
    void reloadPage() override;
    void retranslatePage() override;
};

} // namespace velmio
