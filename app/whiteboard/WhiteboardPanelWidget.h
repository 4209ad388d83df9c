#pragma once
// WhiteboardPanelWidget: the whiteboard panel's content in the main window: the title strip
// over the tool bar of the current WhiteboardWidget, and the panel's help balloon. It owns
// the WhiteboardWidget; rebuilding for another role replaces it (the tool bar goes with it).
//
// GUI thread only.

#include "app/panels/IPanelWidget.h"

#include <memory>

namespace velmio {

class PanelTitle;
class WhiteboardPanel;
class WhiteboardWidget;

class WhiteboardPanelWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 23;

    WhiteboardPanelWidget(WhiteboardPanel* panel, QWidget* parent);
    ~WhiteboardPanelWidget() override;

    // Takes the whiteboard of the current role and lays its tool bar under the title.
    void setWhiteboard(std::unique_ptr<WhiteboardWidget> whiteboard);
    WhiteboardWidget* whiteboard() const { return m_whiteboard.get(); }
    PanelTitle* titleBar() const { return m_title; }

    QString balloonKey() const override { return QStringLiteral("whiteboard"); }
    QString balloonText() const override;
    void retranslate();

private:
    void makeBalloon();

    WhiteboardPanel* m_panel;
    PanelTitle* m_title;
    std::unique_ptr<WhiteboardWidget> m_whiteboard;
};

} // namespace velmio
