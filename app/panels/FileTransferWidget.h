#pragma once
// FileTransferWidget: the file-transfer panel's content (250 x 240, growing by 30 pixels
// per transfer row). The user lists files (Add, or dropped), ticks recipients and sends;
// offers from others are answered through the request dialog (one at a time, in the order
// they came); running transfers show one row per participant, keyed by the participant's
// id, with two green bars for sending and two red bars for receiving.
//
// The adapters' reports (FileSend, FileReceive) come on worker threads; every connection
// is queued, so every slot runs on the GUI thread. The widget owns the offered-files
// arrays it receives and deletes each once answered or dropped. GUI thread only.

#include "app/panels/IPanelCore.h"
#include "app/panels/IPanelWidget.h"
#include "foundation/base/Array.h"
#include "session/transfer/FileRequestInfo.h"

#include <QHash>
#include <QList>
#include <QTimer>

#include <deque>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmio {

class Panel;
class PanelTitle;
class TransferTreeWidget;

class FileTransferWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;
    static constexpr int kFullHeight = 240;
    static constexpr int kTitleHeight = 23;
    static constexpr int kRowHeight = 30;
    // The recipient list (40 px with its frame) shows exactly two rows of this height.
    static constexpr int kRecipientRowHeight = 18;

    // panel may be null (no main window: no panel resizes and no balloon).
    FileTransferWidget(Panel* panel, IPanelCore& core, QWidget* parent);
    ~FileTransferWidget() override;

    HelpBalloon helpBalloon() const override { return HelpBalloon::FileTransfer; }
    QString balloonText() const override;

    void addFiles(const QStringList& paths);
    // -1: everything.
    void cancelTransfers(int participantId);
    // The participant's name changed: its recipient and transfer rows follow.
    void renameParticipant(int participantId, const QString& newName);
    void updateRecipients();
    void addRecipient(int participantId);
    // The participant left: its rows, its always-apply folder, its queued offers and its
    // open request dialog go.
    void removeRecipient(int participantId);
    void updateButtons();
    void retranslate();
    void addTransferRow(int participantId, int role);
    void endTransfer(int participantId, int role);

    // For tests and the gallery.
    QTreeWidget* filesTree() const;
    QTreeWidget* recipientsTree() const { return m_treeRecipients; }
    QTreeWidget* transfersTree() const { return m_treeTransfers; }
    QPushButton* addButton() const { return m_btnAdd; }
    QPushButton* removeButton() const { return m_btnRemove; }
    QPushButton* sendButton() const { return m_btnSend; }
    QPushButton* cancelButton() const { return m_btnCancel; }
    QTreeWidgetItem* transferRow(int participantId) const { return m_rows.value(participantId); }
    QString lastReceiveFolder() const { return m_lastReceiveFolder; }
    QString lastAddFolder() const { return m_lastAddFolder; }
    QString alwaysApplyFolder(int participantId) const { return m_alwaysApply.value(participantId); }
    int queuedOffers() const { return static_cast<int>(m_offers.size()); }
    bool isAsking() const { return m_asking; }
    int fullHeight() const { return m_fullHeight; }

public slots:
    void onBtnAddFiles();
    void onBtnRemoveFiles();
    void onBtnSendFiles();
    void onBtnCancel();
    void onBtnClose();
    void onFilesSelectionChanged();
    void onTransfersSelectionChanged();
    void onRecipItemChanged(QTreeWidgetItem* item, int column);
    void onUpdateProgressTootips();
    void onFileRequest(int participantId, velmio::Array<velmio::FileRequestInfo>* files);
    void onReceiveTransferStarted(int participantId);
    void onSendTransferStarted(int participantId);
    void onReceivefilesCanceledForUser(int participantId);
    void onSendFilesCanceledForUser(int participantId);
    void onReceiveTotalProgressUpdate(int participantId, int fileCount, const QString& file, int activeFiles,
                                      int totalPercent, int filePercent);
    void onSendTotalProgressUpdate(int participantId, int fileCount, const QString& file, int activeFiles,
                                   int totalPercent, int filePercent);
    void onSendFileDeclined(const QString& screenName);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Offer {
        int participant = 0;
        std::unique_ptr<Array<FileRequestInfo>> files;
    };

    void connectAdapters();
    void makeBalloon();
    void askNextOffer();
    void answerOffer(int participant, const Array<FileRequestInfo>& files, const IPanelCore::FileRequestAnswer& answer);
    void progress(int participantId, const QString& file, int totalPercent, int filePercent, int nameRole, int fileRole,
                  int totalRole);
    void changeTreeHeight(int delta);
    bool panelOpenAndSteady() const;
    QString participantName(int participantId) const;
    bool canReceiveFiles(int participantId) const;

    Panel* m_panel;
    IPanelCore& m_core;
    PanelTitle* m_frTitle;
    QLabel* m_lblFiles;
    TransferTreeWidget* m_treeFiles;
    QPushButton* m_btnAdd;
    QPushButton* m_btnRemove;
    QLabel* m_lblRecipients;
    QTreeWidget* m_treeRecipients;
    QHash<int, QTreeWidgetItem*> m_recipientOf; // the recipient row of each participant id
    QPushButton* m_btnSend;
    QPushButton* m_btnCancel;
    QTreeWidget* m_treeTransfers;

    int m_fullHeight = kFullHeight;
    int m_treeHeight = 0;
    QString m_lastAddFolder;
    QString m_lastReceiveFolder;
    QTimer m_tooltipTimer;
    bool m_shown = false;
    QHash<int, QTreeWidgetItem*> m_rows;
    QHash<int, QString> m_alwaysApply;

    std::deque<Offer> m_offers; // waiting for the dialog, in arrival order
    Offer m_current;            // the offer the dialog asks about
    bool m_asking = false;
    IPanelCore::Ticket m_ticket = 0;
    uint64_t m_askSerial = 0;
};

} // namespace velmio
