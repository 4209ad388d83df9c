#include "app/panels/unplaced/SSStartWidget.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace velmio {

SSStartWidget::SSStartWidget(QWidget* page) : QWidget(page) {
    setObjectName(QStringLiteral("SsStartWidget"));
    setFixedSize(250, 40);
    m_btnStartSession = new QPushButton(this);
    m_btnStartSession->setObjectName(QStringLiteral("m_btnStartSession"));
    m_btnStartSession->setGeometry(10, 8, 111, 24);
    m_btnStartSession->setDefault(true);
    m_btnStartSession->setEnabled(false);
    m_lblStar = new QLabel(this);
    m_lblStar->setObjectName(QStringLiteral("m_lblStar"));
    m_lblStar->setGeometry(50, 10, 20, 20);
    m_lblStar->setPixmap(QPixmap(QStringLiteral(":/images/startsession.png")));
    m_lblStar->hide();
    retranslate();
    connect(m_btnStartSession, &QPushButton::clicked, this, &SSStartWidget::startClicked);
}

void SSStartWidget::setStartEnabled(bool enabled) { m_btnStartSession->setEnabled(enabled); }

void SSStartWidget::retranslate() { m_btnStartSession->setText(tr("Start Session")); }

void SSStartWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velmio
