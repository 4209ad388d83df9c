#include "app/panels/FileTransferPanel.h"

#include "app/panels/FileTransferWidget.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/MainWindow.h"

namespace velmio {

FileTransferPanel::FileTransferPanel(MainWindow& window, IPanelCore& core) : Panel(window, core) {
    initButton();
    m_lastMode = core.sessionMode();
}

FileTransferPanel::~FileTransferPanel() { delete m_widget; }

bool FileTransferPanel::isAllowed() const {
    const int mode = core().sessionMode();
    return (mode == 1 || mode == 2) && core().fileTransferFeature();
}

IPanelWidget* FileTransferPanel::widget() const { return m_widget; }

IPanelWidget* FileTransferPanel::createWidget(QWidget* parent) {
    if (!m_widget)
        m_widget = new FileTransferWidget(this, core(), parent);
    return m_widget;
}

void FileTransferPanel::onSessionStateChanged() {
    const int mode = core().sessionMode();
    const bool ended = mode == 0 && m_lastMode != 0;
    m_lastMode = mode;
    if (!m_widget)
        return;
    // The session is over: no transfer outlives it (the widget resizes the panel itself).
    if (ended)
        m_widget->cancelTransfers(-1);
    m_widget->updateRecipients();
}

void FileTransferPanel::onParticipantAdded(int participantId) {
    if (!m_widget)
        return;
    m_widget->addRecipient(participantId);
}

void FileTransferPanel::onParticipantRemoved(int participantId) {
    if (!m_widget)
        return;
    m_widget->removeRecipient(participantId);
}

void FileTransferPanel::activeIcon(QPixmap& out) const {
    out = QPixmap(QStringLiteral(":/images/panels/file_transfer_active.png"));
}

void FileTransferPanel::inactiveIcon(QPixmap& out) const {
    out = QPixmap(QStringLiteral(":/images/panels/file_transfer.png"));
}

} // namespace velmio
