#pragma once
// ControlbarWidget: the control bar strip at the top of the main window (250 x 44): the drawn
// background and the tool bar into which the main window puts the panel buttons.
// GUI thread only; the tool bar is a child of the widget.

#include "app/panels/IPanelWidget.h"

class QLabel;
class QToolBar;

namespace velmio {

class ControlbarWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;
    explicit ControlbarWidget(QWidget* parent);
    QToolBar* toolbar() const { return m_toolbar; }

private:
    QLabel* m_background;
    QToolBar* m_toolbar;
};

} // namespace velmio
