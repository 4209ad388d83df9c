#pragma once
// SettingsPanel: the options page outside a session (panel id 5, key "settings"). Allowed
// only while there is no session; a change of the session mode closes it. Its widget is
// created on the first opening and kept for the run; its values are reloaded from the
// configuration each time the panel opens outside a session.
// GUI thread only; nothing is thrown. The services must outlive the panel.

#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"

namespace velmio {

class IDialogServices;
class SettingsWidget;

class SettingsPanel : public Panel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::Settings);

    SettingsPanel(MainWindow& window, IPanelCore& core, IDialogServices& services);
    ~SettingsPanel() override;

    int id() const override { return Id; }
    QString title() const override { return tr("Settings"); }
    QString key() const override { return QStringLiteral("settings"); }
    bool isAllowed() const override;
    IPanelWidget* widget() const override;
    IPanelWidget* createWidget(QWidget* parent) override;
    bool prepareOpen() override;
    void onSessionStateChanged() override;
    void retranslate() override;

    IDialogServices& services() const { return m_services; }
    SettingsWidget* settingsWidget() const { return m_widget; }

private:
    IDialogServices& m_services;
    SettingsWidget* m_widget = nullptr;
    mutable int m_mode = 0;
};

} // namespace velmio
