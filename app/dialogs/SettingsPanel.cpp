#include "app/dialogs/SettingsPanel.h"

#include "app/dialogs/SettingsWidget.h"
#include "app/panels/IPanelCore.h"

namespace velmio {

SettingsPanel::SettingsPanel(MainWindow& window, IPanelCore& core, IDialogServices& services)
    : Panel(window, core), m_services(services) {
    initButton();
    m_mode = core.sessionMode();
}

SettingsPanel::~SettingsPanel() { delete m_widget; }

bool SettingsPanel::isAllowed() const {
    m_mode = core().sessionMode();
    return m_mode == 0;
}

IPanelWidget* SettingsPanel::widget() const { return m_widget; }

IPanelWidget* SettingsPanel::createWidget(QWidget* parent) {
    if (!m_widget)
        m_widget = new SettingsWidget(this, parent);
    m_mode = core().sessionMode();
    if (m_mode == 0)
        m_widget->loadValues();
    return m_widget;
}

bool SettingsPanel::prepareOpen() {
    m_mode = core().sessionMode();
    if (m_mode == 0 && m_widget)
        m_widget->loadValues();
    const bool allowed = isAllowed();
    if (!allowed)
        close();
    return allowed;
}

void SettingsPanel::onSessionStateChanged() {
    const int mode = core().sessionMode();
    if (mode != m_mode) {
        close();
        m_mode = mode;
    }
}

void SettingsPanel::retranslate() {
    Panel::retranslate();
    if (m_widget)
        m_widget->retranslate();
}

} // namespace velmio
