#include "app/panels/SessionToolbarWidget.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>

namespace velmio {

SessionToolbarWidget::SessionToolbarWidget(QWidget* parent) : IPanelWidget(parent) {
    setObjectName(QStringLiteral("SessionToolbarWidget"));
    setFixedSize(250, Height);
    setHeights(Height, Height);
    m_currentHeight = Height;
    m_lblBackground = new QLabel(this);
    m_lblBackground->setObjectName(QStringLiteral("m_lblBackground"));
    m_lblBackground->setGeometry(0, 0, 250, Height);
    m_lblBackground->setScaledContents(true);
    m_lblBackground->setPixmap(QPixmap(QStringLiteral(":/images/session_toolbar/background.png")));
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(22, 22));
    m_toolBar->setFixedSize(250, Height);
    m_toolBar->setStyleSheet(QStringLiteral("QToolBar { background: transparent; border: none; }"));
    connect(m_toolBar, &QToolBar::actionTriggered, this, &SessionToolbarWidget::onActionClicked);
}

QAction* SessionToolbarWidget::makeAction(const QPixmap& image, int number, const QString& tooltip) {
    auto* action = new QAction(QIcon(image), QString(), this);
    action->setData(number);
    action->setToolTip(tooltip);
    return action;
}

void SessionToolbarWidget::appendAction(const QPixmap& image, int number, const QString& tooltip) {
    m_toolBar->addAction(makeAction(image, number, tooltip));
}

void SessionToolbarWidget::insertActionBefore(const QPixmap& image, int number, const QString& tooltip,
                                              int beforeNumber) {
    QAction* before = findAction(beforeNumber);
    QAction* action = makeAction(image, number, tooltip);
    if (before)
        m_toolBar->insertAction(before, action);
    else
        m_toolBar->addAction(action);
}

void SessionToolbarWidget::updateAction(const QPixmap& image, int number, const QString& tooltip) {
    if (QAction* action = findAction(number)) {
        action->setIcon(QIcon(image));
        action->setToolTip(tooltip);
    }
}

QAction* SessionToolbarWidget::findAction(int number) const {
    for (QAction* action : m_toolBar->actions())
        if (action->data().toInt() == number && action->data().isValid())
            return action;
    return nullptr;
}

void SessionToolbarWidget::removeActionByNumber(int number) {
    if (QAction* action = findAction(number)) {
        m_toolBar->removeAction(action);
        action->deleteLater();
    }
}

void SessionToolbarWidget::removeAllActions() {
    for (QAction* action : m_toolBar->actions())
        m_toolBar->removeAction(action);
}

QList<int> SessionToolbarWidget::actionNumbers() const {
    QList<int> numbers;
    for (QAction* action : m_toolBar->actions())
        numbers.append(action->data().toInt());
    return numbers;
}

void SessionToolbarWidget::onActionClicked(QAction* action) {
    if (m_listener && action)
        m_listener->onToolBarAction(action->data().toInt());
}

} // namespace velmio
