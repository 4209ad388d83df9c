#include "app/panels/IPanelWidget.h"

namespace velmio {

IPanelWidget::IPanelWidget(QWidget* parent) : QWidget(parent) { hide(); }

int IPanelWidget::unrollStep() {
    int next = m_currentHeight + kStep;
    if (next <= m_expandedHeight) {
        m_stepping = true;
        m_currentHeight = next;
        setFixedHeight(next);
        return kStep;
    }
    m_stepping = false;
    int rest = m_expandedHeight - m_currentHeight;
    m_currentHeight = m_expandedHeight;
    setFixedHeight(m_expandedHeight);
    return rest;
}

int IPanelWidget::rollStep(int target) {
    int floor = target == 1 ? m_collapsedHeight : 0;
    int next = m_currentHeight - kStep;
    if (next >= floor) {
        m_stepping = true;
        m_currentHeight = next;
        setFixedHeight(next);
        return kStep;
    }
    m_stepping = false;
    int rest = m_currentHeight - floor;
    m_currentHeight = floor;
    setFixedHeight(floor);
    return rest;
}

void IPanelWidget::resetHeight() {
    setFixedHeight(0);
    m_currentHeight = 0;
}

} // namespace velmio
