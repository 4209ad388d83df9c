#include "app/dialogs/SessionSettingsPanel.h"

#include "app/dialogs/IDialogServices.h"
#include "app/dialogs/SessionSettingsWidget.h"
#include "app/panels/IPanelCore.h"

namespace velmio {

SessionSettingsPanel::SessionSettingsPanel(MainWindow& window, IPanelCore& core, IDialogServices& services)
    : Panel(window, core), m_services(services) {
    initButton();
    m_mode = core.sessionMode();
}

SessionSettingsPanel::~SessionSettingsPanel() { delete m_widget; }

bool SessionSettingsPanel::isAllowed() const {
    m_mode = core().sessionMode();
    return (m_mode == 1 || m_mode == 2) && !m_services.isViewer();
}

IPanelWidget* SessionSettingsPanel::widget() const { return m_widget; }

void SessionSettingsPanel::reloadForPresenter() {
    if (m_widget && (m_mode == 1 || m_mode == 2) && m_services.isPresenter())
        m_widget->reloadIfChanged();
}

IPanelWidget* SessionSettingsPanel::createWidget(QWidget* parent) {
    if (!m_widget)
        m_widget = new SessionSettingsWidget(this, parent);
    m_mode = core().sessionMode();
    reloadForPresenter();
    return m_widget;
}

bool SessionSettingsPanel::prepareOpen() {
    m_mode = core().sessionMode();
    reloadForPresenter();
    const bool allowed = isAllowed();
    if (!allowed)
        close();
    return allowed;
}

void SessionSettingsPanel::onSessionStateChanged() {
    const int mode = core().sessionMode();
    if (mode != m_mode) {
        close();
        m_mode = mode;
    }
    reloadForPresenter();
}

void SessionSettingsPanel::retranslate() {
    Panel::retranslate();
    if (m_widget)
        m_widget->retranslate();
}

} // namespace velmio
