#pragma once
// SettingsPanelViewer: the viewer's settings during a session (panel id 16, key
// "settings"): always on top, help balloons, connection log, language and the about box.
// Allowed only to a viewer in a session; a change of the session mode closes it. The
// widget reloads on every opening and every session-state broadcast.
// GUI thread only; nothing is thrown. The services must outlive the panel.

#include "app/dialogs/SettingsPagePanel.h"
#include "app/messages/PanelId.h"

namespace velmio {

class SessionSettingsViewerWidget;

class SettingsPanelViewer : public SettingsPagePanel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::SettingsViewer);

    SettingsPanelViewer(MainWindow& window, IPanelCore& core, IDialogServices& services);

    int id() const override { return Id; }
    QString title() const override { return tr("Settings"); }
    SessionSettingsViewerWidget* viewerWidget() const;

protected:
    bool allowedIn(int mode) const override;
    IPanelWidget* makePage(QWidget* parent) override;
    void reloadPage() override;
    void sessionStateChanged() override { reloadPage(); }
    void retranslatePage() override;
};

} // namespace velmio
