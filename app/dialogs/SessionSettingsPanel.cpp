#include "app/dialogs/SessionSettingsPanel.h"

#include "app/dialogs/IDialogServices.h"
#include "app/dialogs/SessionSettingsWidget.h"

namespace velmio {

SessionSettingsPanel::SessionSettingsPanel(MainWindow& window, IPanelCore& core, IDialogServices& services)
    : SettingsPagePanel(window, core, services) {
    initButton();
}

SessionSettingsWidget* SessionSettingsPanel::sessionWidget() const {
    return static_cast<SessionSettingsWidget*>(m_page);
}

bool SessionSettingsPanel::allowedIn(int mode) const { return (mode == 1 || mode == 2) && !services().isViewer(); }

IPanelWidget* SessionSettingsPanel::makePage(QWidget* parent) { return new SessionSettingsWidget(this, parent); }

void SessionSettingsPanel::reloadPage() {
    if ((mode() == 1 || mode() == 2) && services().isPresenter())
        sessionWidget()->reloadIfChanged();
}

void SessionSettingsPanel::retranslatePage() { sessionWidget()->retranslate(); }

} // namespace velmio
