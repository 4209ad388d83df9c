#include "app/panels/ChatPanel.h"

#include "app/panels/ChatWidget.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/MainWindow.h"

namespace velmio {

ChatPanel::ChatPanel(MainWindow& window, IPanelCore& core) : Panel(window, core) { initButton(); }

ChatPanel::~ChatPanel() { delete m_widget; }

bool ChatPanel::isAllowed() const {
    const int mode = core().sessionMode();
    return (mode == 1 || mode == 2) && core().sessionFeature(IPanelCore::ChatFeature);
}

IPanelWidget* ChatPanel::widget() const { return m_widget; }

IPanelWidget* ChatPanel::createWidget(QWidget* parent) {
    if (!m_widget)
        m_widget = new ChatWidget(this, parent);
    return m_widget;
}

void ChatPanel::ensureWidget() {
    if (canOpen())
        createWidget(mainWindow().centralWidget());
}

void ChatPanel::onSessionStateChanged() {
    if (m_widget)
        m_widget->updateParticipants();
}

void ChatPanel::onParticipantAdded(int participantId) {
    if (!m_widget)
        return;
    const int before = m_widget->expandedHeight();
    m_widget->addParticipant(participantId);
    if (isOpen() && before != m_widget->expandedHeight())
        mainWindow().resizePanel(this, before, m_widget->expandedHeight());
}

void ChatPanel::onParticipantRemoved(int participantId) {
    if (!m_widget)
        return;
    const int before = m_widget->expandedHeight();
    m_widget->removeParticipant(participantId);
    if (isOpen() && before != m_widget->expandedHeight())
        mainWindow().resizePanel(this, before, m_widget->expandedHeight());
}

void ChatPanel::activeIcon(QPixmap& out) const { out = QPixmap(QStringLiteral(":/images/panels/chat_active.png")); }

void ChatPanel::inactiveIcon(QPixmap& out) const { out = QPixmap(QStringLiteral(":/images/panels/chat.png")); }

} // namespace velmio
