#include "app/whiteboard/WhiteboardPanelWidget.h"

#include "app/panels/BalloonTooltip.h"
#include "app/panels/MainWindow.h"
#include "app/panels/PanelTitle.h"
#include "app/whiteboard/HighlightToolbar.h"
#include "app/whiteboard/WhiteboardPanel.h"
#include "app/whiteboard/WhiteboardWidget.h"

namespace velmio {

WhiteboardPanelWidget::WhiteboardPanelWidget(WhiteboardPanel* panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(panel) {
    setObjectName(QStringLiteral("WhiteboardPanelWidget"));
    const int height = kTitleHeight + HighlightToolbar::Height;
    resize(HighlightToolbar::Width, height);
    setMinimumSize(HighlightToolbar::Width, 0);
    m_title = new PanelTitle(this);
    m_title->setObjectName(QStringLiteral("m_frTitle"));
    m_title->setGeometry(0, 0, HighlightToolbar::Width, kTitleHeight);
    m_title->setFrameShape(QFrame::StyledPanel);
    m_title->setFrameShadow(QFrame::Raised);
    setHeights(height, kTitleHeight);
    setFixedHeight(height);
    m_currentHeight = height;
    connect(m_title, &PanelTitle::btnClosePanel, panel, [panel] { panel->close(); });
    connect(m_title, &PanelTitle::btnRollPanel, panel, &Panel::onBtnRollPanel);
    retranslate();
}

// The whiteboard goes first: its tool bar is a child of this widget.
WhiteboardPanelWidget::~WhiteboardPanelWidget() { m_whiteboard.reset(); }

void WhiteboardPanelWidget::setWhiteboard(std::unique_ptr<WhiteboardWidget> whiteboard) {
    m_whiteboard = std::move(whiteboard);
    if (!m_whiteboard)
        return;
    HighlightToolbar* toolbar = m_whiteboard->toolbar();
    toolbar->setParent(this);
    toolbar->move(0, kTitleHeight);
    toolbar->show();
}

QString WhiteboardPanelWidget::balloonText() const {
    return tr("Draw on the shared screen. Pick a tool, draw, and right-click to use the desktop again.");
}

void WhiteboardPanelWidget::makeBalloon() {
    const bool wasVisible = m_balloon && m_balloon->isVisible();
    delete m_balloon;
    MainWindow* window = &m_panel->mainWindow();
    m_balloon = new BalloonTooltip(balloonText(), this, m_panel->core(), window->balloonFilter(),
                                   [window] { return window->availableArea(); });
    if (wasVisible)
        m_balloon->showBalloon();
}

void WhiteboardPanelWidget::retranslate() {
    m_title->setTitleText(m_panel->title());
    makeBalloon();
}

} // namespace velmio
