#pragma once
// SettingsPanelViewer: the viewer's settings during a session (panel id 16, key
// "settings"): always on top, help balloons, connection log, language and the about box.
// Allowed only to a viewer in a session; a change of the session mode closes it. The
// widget reloads on every opening and every session-state broadcast.
// GUI thread only; nothing is thrown. The services must outlive the panel.

#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"

namespace velmio {

class IDialogServices;
class SessionSettingsViewerWidget;

class SettingsPanelViewer : public Panel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::SettingsViewer);

    SettingsPanelViewer(MainWindow& window, IPanelCore& core, IDialogServices& services);
    ~SettingsPanelViewer() override;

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
    SessionSettingsViewerWidget* viewerWidget() const { return m_widget; }

private:
    IDialogServices& m_services;
    SessionSettingsViewerWidget* m_widget = nullptr;
    mutable int m_mode = 0;
};

} // namespace velmio
