#include "app/dialogs/SettingsPanelViewer.h"

#include "app/dialogs/IDialogServices.h"
#include "app/dialogs/SessionSettingsViewerWidget.h"

namespace velmio {

SettingsPanelViewer::SettingsPanelViewer(MainWindow& window, IPanelCore& core, IDialogServices& services)
    : SettingsPagePanel(window, core, services) {
    initButton();
}

SessionSettingsViewerWidget* SettingsPanelViewer::viewerWidget() const {
    return static_cast<SessionSettingsViewerWidget*>(m_page);
}

bool SettingsPanelViewer::allowedIn(int mode) const { return mode != 0 && services().isViewer(); }

IPanelWidget* SettingsPanelViewer::makePage(QWidget* parent) { return new SessionSettingsViewerWidget(this, parent); }

void SettingsPanelViewer::reloadPage() { viewerWidget()->loadValues(); }

void SettingsPanelViewer::retranslatePage() { viewerWidget()->retranslate(); }

} // namespace velmio
