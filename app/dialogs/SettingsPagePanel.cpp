#include "app/dialogs/SettingsPagePanel.h"

#include "app/panels/IPanelCore.h"
#include "app/panels/IPanelWidget.h"

namespace velmio {

SettingsPagePanel::SettingsPagePanel(MainWindow& window, IPanelCore& core, IDialogServices& services)
    : Panel(window, core), m_services(services) {
    m_mode = core.sessionMode();
}

SettingsPagePanel::~SettingsPagePanel() { delete m_page; }

bool SettingsPagePanel::isAllowed() const {
    m_mode = core().sessionMode();
    return allowedIn(m_mode);
}

IPanelWidget* SettingsPagePanel::createWidget(QWidget* parent) {
    if (!m_page)
        m_page = makePage(parent);
    m_mode = core().sessionMode();
    reloadPage();
    return m_page;
}

bool SettingsPagePanel::prepareOpen() {
    m_mode = core().sessionMode();
    if (m_page)
        reloadPage();
    const bool allowed = isAllowed();
    if (!allowed)
        close();
    return allowed;
}

void SettingsPagePanel::onSessionStateChanged() {
    const int mode = core().sessionMode();
    if (mode != m_mode) {
        close();
        m_mode = mode;
    }
    if (m_page)
        sessionStateChanged();
}

void SettingsPagePanel::retranslate() {
    Panel::retranslate();
    if (m_page)
        retranslatePage();
}

} // namespace velmio
