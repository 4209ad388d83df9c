#include "app/panels/ControlbarPanel.h"

#include "app/panels/ControlbarWidget.h"
#include "app/panels/MainWindow.h"

namespace velmio {

ControlbarPanel::~ControlbarPanel() { delete m_widget; }

IPanelWidget* ControlbarPanel::widget() const { return m_widget; }

IPanelWidget* ControlbarPanel::createWidget(QWidget* parent) {
    if (!m_widget)
        m_widget = new ControlbarWidget(parent);
    return m_widget;
}

void ControlbarPanel::open() {
    createWidget(mainWindow().centralWidget());
    mainWindow().addFixedWidget(m_widget, true);
}

void ControlbarPanel::close() {
    if (m_widget)
        mainWindow().removeFixedWidget(m_widget, true);
}

} // namespace velmio
