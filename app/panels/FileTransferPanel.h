#pragma once
// FileTransferPanel: the panel (id 9) around FileTransferWidget. Allowed in a session when
// the session's file-transfer switch for the local role is on. The program creates the
// widget at start-up (createWidget), so offers and progress arrive while the panel is
// closed. The session's end cancels every transfer; a participant who leaves takes its
// rows and offers along. GUI thread only.

#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"

namespace velmio {

class FileTransferWidget;

class FileTransferPanel : public Panel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::FileTransfer);

    FileTransferPanel(MainWindow& window, IPanelCore& core);
    ~FileTransferPanel() override;

    int id() const override { return Id; }
    QString title() const override { return tr("File Transfer"); }
    QString key() const override { return QStringLiteral("file_transfer"); }
    bool isAllowed() const override;
    IPanelWidget* widget() const override;
    IPanelWidget* createWidget(QWidget* parent) override;
    void onSessionStateChanged() override;
    void onParticipantAdded(int participantId) override;
    void onParticipantRemoved(int participantId) override;
    void activeIcon(QPixmap& out) const override;
    void inactiveIcon(QPixmap& out) const override;

    FileTransferWidget* transferWidget() const { return m_widget; }

private:
    FileTransferWidget* m_widget = nullptr;
    int m_lastMode = 0;
};

} // namespace velmio
