#include "app/panels/ApplicationSelectionPanel.h"

#include "app/panels/ApplicationSelectionWidget.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/MainWindow.h"

namespace velmio {

ApplicationSelectionPanel::ApplicationSelectionPanel(MainWindow& window, IPanelCore& core) : Panel(window, core) {
    initButton();
}

ApplicationSelectionPanel::~ApplicationSelectionPanel() { delete m_widget; }

bool ApplicationSelectionPanel::isAllowed() const {
    const int mode = core().sessionMode();
    return (mode == 1 || mode == 2) && core().isPresenter();
}

IPanelWidget* ApplicationSelectionPanel::widget() const { return m_widget; }

IPanelWidget* ApplicationSelectionPanel::createWidget(QWidget* parent) {
    if (!m_widget)
        m_widget = new ApplicationSelectionWidget(core(), parent, this);
    return m_widget;
}

bool ApplicationSelectionPanel::prepareOpen() {
    if (!isAllowed()) {
        close();
        return false;
    }
    QWidget* central = mainWindow().centralWidget();
    if (!m_widget)
        createWidget(central);
    m_widget->reparent(central, true);
    return true;
}

void ApplicationSelectionPanel::onSessionStateChanged() {
    if (isOpen() && !isAllowed())
        close();
}

void ApplicationSelectionPanel::activeIcon(QPixmap& out) const {
    out = QPixmap(QStringLiteral(":/images/panels/app_selection.png"));
}

void ApplicationSelectionPanel::inactiveIcon(QPixmap& out) const {
    out = QPixmap(QStringLiteral(":/images/panels/app_selection.png"));
}

} // namespace velmio
