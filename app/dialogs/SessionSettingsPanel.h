#pragma once
// SessionSettingsPanel: the presenter's (and organizer's) settings during a session (panel
// id 17, key "settings"). Refused to viewers; a change of the session mode closes it. The
// widget reloads only when the controller reports new session settings.
// GUI thread only; nothing is thrown. The services must outlive the panel.

#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"

namespace velmio {

class IDialogServices;
class SessionSettingsWidget;

class SessionSettingsPanel : public Panel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::SessionSettings);

    SessionSettingsPanel(MainWindow& window, IPanelCore& core, IDialogServices& services);
    ~SessionSettingsPanel() override;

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
    SessionSettingsWidget* sessionWidget() const { return m_widget; }

private:
    void reloadForPresenter();

    IDialogServices& m_services;
    SessionSettingsWidget* m_widget = nullptr;
    mutable int m_mode = 0;
};

} // namespace velmio
