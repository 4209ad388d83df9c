#include "app/panels/JoinConnectingWidget.h"

#include "app/panels/IPanelCore.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/PanelTitle.h"
#include "app/widgets/BusySpinner.h"
#include "app/widgets/FormGeometry.h"

#include <QLabel>
#include <QPushButton>

namespace velmio {

JoinConnectingWidget::JoinConnectingWidget(JoinSessionPanel* panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(panel) {
    setObjectName(QStringLiteral("JoinConnectingWidget"));
    setFixedSize(250, kHeight);
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    setFormGeometry(m_frTitle, 0, 0, 250, 23);
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frTitle->rollButton()->hide();
    m_lblImageLoading = new BusySpinner(this);
    m_lblImageLoading->setObjectName(QStringLiteral("m_lblImageLoading"));
    setFormGeometry(m_lblImageLoading, 10, 30, 30, 30);
    m_lblImageLoading->start();
    m_lblConnectingSession = new QLabel(this);
    m_lblConnectingSession->setObjectName(QStringLiteral("m_lblConnectingSession"));
    setFormGeometry(m_lblConnectingSession, 45, 30, 190, 30);
    m_lblConnectingSession->setWordWrap(true);
    setHeights(kHeight, 23);
    m_currentHeight = kHeight;
    panel->setTitleBar(m_frTitle);
    retranslate();
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &JoinConnectingWidget::onBtnClose);
}

void JoinConnectingWidget::showEvent(QShowEvent* event) {
    m_panel->setTitleBar(m_frTitle);
    IPanelWidget::showEvent(event);
}

void JoinConnectingWidget::onBtnClose() { m_panel->core().cancelJoin(); }

void JoinConnectingWidget::setAwaitingPresenter(bool awaiting) {
    m_awaiting = awaiting;
    m_lblConnectingSession->setText(awaiting ? tr("Awaiting presenter...") : tr("Connecting to the session..."));
}

void JoinConnectingWidget::retranslate() {
    m_frTitle->setTitleText(tr("Join Session"));
    setAwaitingPresenter(m_awaiting);
}

} // namespace velmio
