#include "app/dialogs/SettingsPanelViewer.h"

#include "app/dialogs/IDialogServices.h"
#include "app/dialogs/SessionSettingsViewerWidget.h"
#include "app/panels/IPanelCore.h"

namespace velmio {

SettingsPanelViewer::SettingsPanelViewer(MainWindow& window, IPanelCore& core, IDialogServices& services)
    : Panel(window, core), m_services(services) {
    initButton();
    m_mode = core.sessionMode();
}

SettingsPanelViewer::~SettingsPanelViewer() { delete m_widget; }

bool SettingsPanelViewer::isAllowed() const {
    m_mode = core().sessionMode();
    return m_mode != 0 && m_services.isViewer();
}

IPanelWidget* SettingsPanelViewer::widget() const { return m_widget; }

IPanelWidget* SettingsPanelViewer::createWidget(QWidget* parent) {
    if (!m_widget)
        m_widget = new SessionSettingsViewerWidget(this, parent);
    m_mode = core().sessionMode();
    m_widget->loadValues();
    return m_widget;
}

bool SettingsPanelViewer::prepareOpen() {
    m_mode = core().sessionMode();
    if (m_widget)
        m_widget->loadValues();
    const bool allowed = isAllowed();
    if (!allowed)
        close();
    return allowed;
}

void SettingsPanelViewer::onSessionStateChanged() {
    const int mode = core().sessionMode();
    if (mode != m_mode) {
        close();
        m_mode = mode;
    }
    if (m_widget)
        m_widget->loadValues();
}

void SettingsPanelViewer::retranslate() {
    Panel::retranslate();
    if (m_widget)
        m_widget->retranslate();
}

} // namespace velmio
