#include "app/dialogs/SettingsPanel.h"

#include "app/dialogs/SettingsWidget.h"

namespace velmio {

SettingsPanel::SettingsPanel(MainWindow& window, IPanelCore& core, IDialogServices& services)
    : SettingsPagePanel(window, core, services) {
    initButton();
}

SettingsWidget* SettingsPanel::settingsWidget() const { return static_cast<SettingsWidget*>(m_page); }

IPanelWidget* SettingsPanel::makePage(QWidget* parent) { return new SettingsWidget(this, parent); }

void SettingsPanel::reloadPage() {
    if (mode() == 0)
        settingsWidget()->loadValues();
}

void SettingsPanel::retranslatePage() { settingsWidget()->retranslate(); }

} // namespace velmio
