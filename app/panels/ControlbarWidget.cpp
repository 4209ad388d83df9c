#include "app/panels/ControlbarWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>

namespace velmio {

ControlbarWidget::ControlbarWidget(QWidget* parent) : IPanelWidget(parent) {
    setObjectName(QStringLiteral("ControlbarWidgetClass"));
    setFixedSize(250, kHeight);
    setHeights(kHeight, kHeight);
    m_currentHeight = kHeight;
    m_background = new QLabel(this);
    m_background->setObjectName(QStringLiteral("m_lblBackground"));
    m_background->setGeometry(0, 0, 250, kHeight);
    m_background->setScaledContents(true);
    m_background->setPixmap(QPixmap(QStringLiteral(":/images/decoration/main_toolbar_bg.png")));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->setContentsMargins(1, 0, 0, 0);
    m_toolbar = new QToolBar;
    m_toolbar->setObjectName(QStringLiteral("m_toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(34, 34));
    layout->addWidget(m_toolbar);
}

} // namespace velmio
