#include "app/panels/FileTransferWidget.h"

#include "app/panels/BalloonTooltip.h"
#include "app/panels/MainWindow.h"
#include "app/panels/Panel.h"
#include "app/panels/PanelTitle.h"
#include "app/panels/TransferRoles.h"
#include "app/panels/TransferTreeWidget.h"
#include "app/panels/TreeTransferItemDelegate.h"
#include "app/widgets/FormGeometry.h"
#include "session/transfer/FileReceive.h"
#include "session/transfer/FileSend.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>

namespace velmio {

using namespace TransferRoles;

namespace {

QTreeWidget* makeTree(QTreeWidget* tree, const char* name, const QRect& geometry) {
    tree->setObjectName(QLatin1String(name));
    setFormGeometry(tree, geometry);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setContextMenuPolicy(Qt::NoContextMenu);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return tree;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QRect& geometry) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    setFormGeometry(button, geometry);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    setFormGeometry(label, geometry);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

FileTransferWidget::FileTransferWidget(Panel* panel, IPanelCore& core, QWidget* parent)
    : IPanelWidget(parent), m_panel(panel), m_core(core) {
    setObjectName(QStringLiteral("FileTransferWidget"));
    resize(kWidth, kFullHeight);

    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    setFormGeometry(m_frTitle, 0, 0, kWidth, kTitleHeight);
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);

    m_lblFiles = makeLabel(this, "m_lblFiles", QRect(10, 30, 230, 16));
    m_treeFiles = new TransferTreeWidget(this, this);
    makeTree(m_treeFiles, "m_treeFiles", QRect(10, 48, 230, 70));
    m_treeFiles->setColumnCount(1);
    m_treeFiles->setAcceptDrops(true);
    m_treeFiles->setDragDropMode(QAbstractItemView::DropOnly);
    m_treeFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_btnAdd = makeButton(this, "m_btnAdd", QRect(10, 120, 100, 24));
    m_btnRemove = makeButton(this, "m_btnRemove", QRect(140, 120, 100, 24));
    m_btnRemove->setEnabled(false);

    m_lblRecipients = makeLabel(this, "m_lblRecipients", QRect(10, 148, 230, 16));
    m_treeRecipients = makeTree(new QTreeWidget(this), "m_treeRecipients", QRect(10, 167, 230, 40));
    m_treeRecipients->setColumnCount(1);
    m_treeRecipients->setSelectionMode(QAbstractItemView::NoSelection);
    m_btnSend = makeButton(this, "m_btnSend", QRect(10, 210, 100, 24));
    m_btnSend->setEnabled(false);
    m_btnCancel = makeButton(this, "m_btnCancel", QRect(140, 210, 100, 24));
    m_btnCancel->setEnabled(false);

    m_treeTransfers = makeTree(new QTreeWidget(this), "m_treeTransfers", QRect(10, 238, 230, 0));
    m_treeTransfers->setColumnCount(2);
    m_treeTransfers->setFrameShape(QFrame::NoFrame);
    m_treeTransfers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeTransfers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_treeTransfers->setItemDelegateForColumn(1, new TreeTransferItemDelegate(m_treeTransfers));
    m_treeTransfers->setFixedHeight(0);
    m_treeTransfers->hide();

    if (m_panel)
        m_panel->setTitleBar(m_frTitle);
    setHeights(kFullHeight, kTitleHeight);
    setFixedSize(kWidth, kFullHeight);
    m_currentHeight = kFullHeight;
    m_lastAddFolder = QDir::homePath();
    m_lastReceiveFolder = QDir::homePath();

    updateRecipients();
    retranslate();

    m_tooltipTimer.setInterval(1000);
    connect(&m_tooltipTimer, &QTimer::timeout, this, &FileTransferWidget::onUpdateProgressTootips);
    m_tooltipTimer.start();

    connectAdapters();
    connect(m_btnAdd, &QPushButton::clicked, this, &FileTransferWidget::onBtnAddFiles);
    connect(m_btnRemove, &QPushButton::clicked, this, &FileTransferWidget::onBtnRemoveFiles);
    connect(m_btnSend, &QPushButton::clicked, this, &FileTransferWidget::onBtnSendFiles);
    connect(m_btnCancel, &QPushButton::clicked, this, &FileTransferWidget::onBtnCancel);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &FileTransferWidget::onBtnClose);
    if (m_panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, m_panel, &Panel::onBtnRollPanel);
    connect(m_treeFiles, &QTreeWidget::itemSelectionChanged, this, &FileTransferWidget::onFilesSelectionChanged);
    connect(m_treeTransfers, &QTreeWidget::itemSelectionChanged, this,
            &FileTransferWidget::onTransfersSelectionChanged);
    connect(m_treeRecipients, &QTreeWidget::itemChanged, this, &FileTransferWidget::onRecipItemChanged);
}

FileTransferWidget::~FileTransferWidget() {
    if (m_asking)
        m_core.withdrawQuestion(m_ticket);
}

void FileTransferWidget::connectAdapters() {
    if (const FileReceive* receive = m_core.fileReceive()) {
        connect(receive, &FileReceive::fileRequest, this, &FileTransferWidget::onFileRequest, Qt::QueuedConnection);
        connect(receive, &FileReceive::receiveTransferStarted, this, &FileTransferWidget::onReceiveTransferStarted,
                Qt::QueuedConnection);
        connect(receive, &FileReceive::receivefilesCanceledForUser, this,
                &FileTransferWidget::onReceivefilesCanceledForUser, Qt::QueuedConnection);
        connect(receive, &FileReceive::receiveTotalProgressUpdate, this,
                &FileTransferWidget::onReceiveTotalProgressUpdate, Qt::QueuedConnection);
    }
    if (const FileSend* send = m_core.fileSend()) {
        connect(send, &FileSend::sendFileDeclined, this, &FileTransferWidget::onSendFileDeclined, Qt::QueuedConnection);
        connect(send, &FileSend::sendTransferStarted, this, &FileTransferWidget::onSendTransferStarted,
                Qt::QueuedConnection);
        connect(send, &FileSend::sendFilesCanceledForUser, this, &FileTransferWidget::onSendFilesCanceledForUser,
                Qt::QueuedConnection);
        connect(send, &FileSend::sendTotalProgressUpdate, this, &FileTransferWidget::onSendTotalProgressUpdate,
                Qt::QueuedConnection);
    }
}

QTreeWidget* FileTransferWidget::filesTree() const { return m_treeFiles; }

QString FileTransferWidget::balloonText() const {
    //: A help balloon. [newline] marks a line break; keep it as it stands.
    return tr("To transfer files to participants, click the \"Add\" button, select the file(s) you wish to transfer, "
              "select the recipient(s) and then click \"Send\".[newline][newline]");
}

void FileTransferWidget::makeBalloon() {
    if (!m_panel)
        return;
    const bool wasVisible = m_balloon && m_balloon->isVisible();
    delete m_balloon;
    MainWindow* window = &m_panel->mainWindow();
    m_balloon = new BalloonTooltip(QString(balloonText()).replace(QStringLiteral("[newline]"), QStringLiteral("<br/>")),
                                   this, m_core, window->balloonFilter(), [window] { return window->availableArea(); });
    if (wasVisible)
        m_balloon->showBalloon();
}

void FileTransferWidget::retranslate() {
    m_frTitle->setTitleText(tr("File Transfer"));
    m_lblFiles->setText(tr("Files"));
    m_btnAdd->setText(tr("Add"));
    m_btnRemove->setText(tr("Remove"));
    m_lblRecipients->setText(tr("Recipients"));
    m_btnSend->setText(tr("Send"));
    m_btnCancel->setText(tr("Cancel"));
    if (m_panel)
        m_panel->retranslate();
    makeBalloon();
}

void FileTransferWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

void FileTransferWidget::showEvent(QShowEvent* event) {
    m_shown = true;
    if (m_panel)
        m_panel->setTitleBar(m_frTitle);
    IPanelWidget::showEvent(event);
}

void FileTransferWidget::hideEvent(QHideEvent* event) {
    m_shown = false;
    IPanelWidget::hideEvent(event);
}

// --- Recipients ---

QString FileTransferWidget::participantName(int participantId) const {
    std::optional<PanelParticipant> p = m_core.participant(participantId);
    return p ? p->name : QString();
}

void FileTransferWidget::updateRecipients() {
    const QSignalBlocker block(m_treeRecipients);
    m_treeRecipients->clear();
    m_recipientOf.clear();
    for (const PanelParticipant& p : m_core.participants())
        addRecipient(p.id);
    updateButtons();
}

void FileTransferWidget::addRecipient(int participantId) {
    if (participantId == m_core.ownParticipantId())
        return;
    std::optional<PanelParticipant> p = m_core.participant(participantId);
    if (!p)
        return;
    if (m_recipientOf.contains(participantId))
        return;
    auto* item = new QTreeWidgetItem;
    item->setText(0, p->shownName());
    item->setData(0, Path, participantId);
    // Whole rows in the list's height: two of them, never one and a half.
    item->setSizeHint(0, QSize(0, kRecipientRowHeight));
    if (p->canFileTransfer) {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    } else {
        item->setFlags(Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    m_treeRecipients->addTopLevelItem(item);
    m_recipientOf.insert(participantId, item);
    updateButtons();
}

void FileTransferWidget::removeRecipient(int participantId) {
    m_alwaysApply.remove(participantId);
    if (QTreeWidgetItem* item = m_recipientOf.take(participantId))
        delete m_treeRecipients->takeTopLevelItem(m_treeRecipients->indexOfTopLevelItem(item));
    // A participant who left gets no answer: its waiting offers and its dialog go.
    for (auto it = m_offers.begin(); it != m_offers.end();)
        it = it->participant == participantId ? m_offers.erase(it) : it + 1;
    if (m_asking && m_current.participant == participantId) {
        m_core.withdrawQuestion(m_ticket);
        m_asking = false;
        m_ticket = 0;
        ++m_askSerial;
        m_current = Offer();
        askNextOffer();
    }
    updateButtons();
}

void FileTransferWidget::renameParticipant(int participantId, const QString& newName) {
    const QString shown = PanelParticipant::named(participantId, newName).shownName();
    for (int i = 0; i < m_treeRecipients->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_treeRecipients->topLevelItem(i);
        if (item->data(0, Path).toInt() == participantId)
            item->setText(0, shown);
    }
    if (QTreeWidgetItem* row = m_rows.value(participantId))
        row->setText(0, shown);
}

void FileTransferWidget::updateButtons() {
    m_btnRemove->setEnabled(m_treeFiles->topLevelItemCount() > 0);
    m_btnCancel->setEnabled(m_treeTransfers->topLevelItemCount() > 0 && !m_treeTransfers->selectedItems().isEmpty());
    bool ticked = false;
    for (int i = 0; i < m_treeRecipients->topLevelItemCount() && !ticked; ++i)
        ticked = m_treeRecipients->topLevelItem(i)->checkState(0) == Qt::Checked;
    m_btnSend->setEnabled(m_treeRecipients->topLevelItemCount() > 0 && m_treeFiles->topLevelItemCount() > 0 && ticked);
}

// --- Files ---

void FileTransferWidget::onBtnAddFiles() {
    QPointer<FileTransferWidget> self(this);
    m_core.askOpenFiles(tr("Select files"), m_lastAddFolder, tr("All Files (*)"), [self](QStringList files) {
        if (self && !files.isEmpty())
            self->addFiles(files);
    });
}

void FileTransferWidget::addFiles(const QStringList& paths) {
    QSet<QString> listed;
    for (int i = 0; i < m_treeFiles->topLevelItemCount(); ++i)
        listed.insert(m_treeFiles->topLevelItem(i)->data(0, Path).toString());
    QString lastFolder;
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        QFileInfo info(path);
        const QString absolute = info.absoluteFilePath();
        if (listed.contains(absolute))
            continue;
        listed.insert(absolute);
        auto* item = new QTreeWidgetItem;
        item->setText(0, info.fileName());
        item->setToolTip(0, QDir::toNativeSeparators(absolute));
        item->setData(0, Path, absolute);
        m_treeFiles->addTopLevelItem(item);
        lastFolder = info.absolutePath();
    }
    if (lastFolder.isEmpty())
        return;
    m_lastAddFolder = lastFolder;
    updateButtons();
}

void FileTransferWidget::onBtnRemoveFiles() {
    qDeleteAll(m_treeFiles->selectedItems());
    updateButtons();
}

void FileTransferWidget::onBtnSendFiles() {
    QList<int> ids;
    for (int i = 0; i < m_treeRecipients->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_treeRecipients->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked && (item->flags() & Qt::ItemIsEnabled))
            ids.append(item->data(0, Path).toInt());
    }
    QStringList paths;
    for (int i = 0; i < m_treeFiles->topLevelItemCount(); ++i)
        paths.append(m_treeFiles->topLevelItem(i)->data(0, Path).toString());
    m_treeFiles->clear();
    updateButtons();
    if (!ids.isEmpty() && !paths.isEmpty())
        m_core.offerFiles(ids, paths);
}

void FileTransferWidget::onFilesSelectionChanged() { m_btnRemove->setEnabled(!m_treeFiles->selectedItems().isEmpty()); }

void FileTransferWidget::onTransfersSelectionChanged() {
    m_btnCancel->setEnabled(!m_treeTransfers->selectedItems().isEmpty());
}

void FileTransferWidget::onRecipItemChanged(QTreeWidgetItem*, int column) {
    if (column == 0)
        updateButtons();
}

void FileTransferWidget::onBtnClose() {
    if (m_panel)
        m_panel->close();
}

// --- Transfers ---

bool FileTransferWidget::panelOpenAndSteady() const {
    if (!m_panel)
        return false;
    return m_panel->isOpen() && !m_panel->isAnimating() && !m_panel->isRolledUp();
}

void FileTransferWidget::changeTreeHeight(int delta) {
    const int oldTree = m_treeHeight;
    m_treeHeight = std::max(0, m_treeHeight + delta);
    m_fullHeight += m_treeHeight - oldTree;
    m_treeTransfers->setFixedHeight(m_treeHeight);
    setFormGeometry(m_treeTransfers, 10, 238, 230, m_treeHeight);
    m_treeTransfers->setVisible(m_treeHeight > 0);
    m_expandedHeight = m_fullHeight;
    const bool animating = m_panel ? m_panel->isAnimating() : m_animating;
    const bool rolled = m_panel ? m_panel->isRolledUp() : m_rolledUp;
    if (!animating && !rolled) {
        setFixedHeight(m_fullHeight);
        m_currentHeight = m_fullHeight;
    }
    if (m_shown && panelOpenAndSteady())
        m_panel->mainWindow().resizePanel(m_panel, oldTree, m_treeHeight);
}

void FileTransferWidget::addTransferRow(int participantId, int role) {
    std::optional<PanelParticipant> p = m_core.participant(participantId);
    if (!p)
        return;
    if (QTreeWidgetItem* row = m_rows.value(participantId)) {
        row->setData(0, role, true);
        return;
    }
    const int first = 230 * 70 / 100 - 2;
    m_treeTransfers->setColumnWidth(0, first);
    m_treeTransfers->setColumnWidth(1, 230 - first);
    auto* row = new QTreeWidgetItem;
    row->setSizeHint(0, QSize(first, kRowHeight));
    row->setText(0, p->shownName());
    row->setData(0, ParticipantId, participantId);
    row->setData(0, Receiving, false);
    row->setData(0, Sending, false);
    row->setData(0, role, true);
    row->setBackground(0, Qt::white);
    row->setForeground(0, Qt::black);
    row->setBackground(1, Qt::white);
    for (int r : {SendFilePercent, SendTotalPercent, ReceiveFilePercent, ReceiveTotalPercent})
        row->setData(1, r, 0);
    m_treeTransfers->addTopLevelItem(row);
    m_rows.insert(participantId, row);
    changeTreeHeight(kRowHeight);
    updateButtons();
}

void FileTransferWidget::endTransfer(int participantId, int role) {
    QTreeWidgetItem* row = m_rows.value(participantId);
    if (!row)
        return;
    row->setData(0, role, false);
    if (role == Sending) {
        row->setData(1, SendFile, QString());
        row->setData(1, SendFilePercent, 0);
        row->setData(1, SendTotalPercent, 0);
    } else {
        row->setData(1, ReceiveFile, QString());
        row->setData(1, ReceiveFilePercent, 0);
        row->setData(1, ReceiveTotalPercent, 0);
    }
    if (row->data(0, Sending).toBool() || row->data(0, Receiving).toBool()) {
        m_treeTransfers->viewport()->update();
        return;
    }
    m_rows.remove(participantId);
    delete row;
    changeTreeHeight(-kRowHeight);
    updateButtons();
}

void FileTransferWidget::cancelTransfers(int participantId) {
    if (participantId != -1) {
        m_core.cancelFileTransfers(participantId);
        endTransfer(participantId, Sending);
        endTransfer(participantId, Receiving);
        return;
    }
    m_core.cancelAllFileTransfers();
    m_rows.clear();
    m_treeTransfers->clear();
    changeTreeHeight(-m_treeHeight);
    if (m_shown)
        m_treeFiles->clear();
    updateButtons();
}

void FileTransferWidget::onBtnCancel() {
    // The participants of the selected rows (several may be selected).
    QList<int> ids;
    for (QTreeWidgetItem* row : m_treeTransfers->selectedItems())
        ids.append(row->data(0, ParticipantId).toInt());
    for (int id : ids)
        cancelTransfers(id);
}

void FileTransferWidget::onReceiveTransferStarted(int participantId) { addTransferRow(participantId, Receiving); }

void FileTransferWidget::onSendTransferStarted(int participantId) { addTransferRow(participantId, Sending); }

void FileTransferWidget::onReceivefilesCanceledForUser(int participantId) { endTransfer(participantId, Receiving); }

void FileTransferWidget::onSendFilesCanceledForUser(int participantId) { endTransfer(participantId, Sending); }

void FileTransferWidget::progress(int participantId, const QString& file, int totalPercent, int filePercent,
                                  int nameRole, int fileRole, int totalRole) {
    QTreeWidgetItem* row = m_rows.value(participantId);
    if (!row)
        return;
    if (row->data(1, nameRole).toString() == file && row->data(1, fileRole).toInt() == filePercent &&
        row->data(1, totalRole).toInt() == totalPercent)
        return;
    row->setData(1, nameRole, file);
    row->setData(1, fileRole, filePercent);
    row->setData(1, totalRole, totalPercent);
    m_treeTransfers->viewport()->update();
}

void FileTransferWidget::onReceiveTotalProgressUpdate(int participantId, int, const QString& file, int,
                                                      int totalPercent, int filePercent) {
    progress(participantId, file, totalPercent, filePercent, ReceiveFile, ReceiveFilePercent, ReceiveTotalPercent);
}

void FileTransferWidget::onSendTotalProgressUpdate(int participantId, int, const QString& file, int, int totalPercent,
                                                   int filePercent) {
    progress(participantId, file, totalPercent, filePercent, SendFile, SendFilePercent, SendTotalPercent);
}

void FileTransferWidget::onSendFileDeclined(const QString&) {}

void FileTransferWidget::onUpdateProgressTootips() {
    for (int i = 0; i < m_treeTransfers->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_treeTransfers->topLevelItem(i);
        QString text;
        const QString sending = row->data(1, SendFile).toString();
        if (!sending.isEmpty())
            //: %1 the file's name, %2 the percent of that file sent, %3 the percent of all files
            text = tr("Sending file: %1  %2%\nTotal progress: %3%")
                       .arg(sending, QString::number(row->data(1, SendFilePercent).toInt()),
                            QString::number(row->data(1, SendTotalPercent).toInt()));
        const QString receiving = row->data(1, ReceiveFile).toString();
        if (!receiving.isEmpty()) {
            if (!text.isEmpty())
                text += QStringLiteral("\n\n");
            //: %1 the file's name, %2 the percent of that file received, %3 the percent of all files
            text += tr("Receiving file: %1 %2%\nTotal progress: %3%")
                        .arg(receiving, QString::number(row->data(1, ReceiveFilePercent).toInt()),
                             QString::number(row->data(1, ReceiveTotalPercent).toInt()));
        }
        row->setToolTip(0, text);
        row->setToolTip(1, text);
    }
}

// --- Offers ---

void FileTransferWidget::onFileRequest(int participantId, Array<FileRequestInfo>* files) {
    std::unique_ptr<Array<FileRequestInfo>> owned(files);
    if (!owned)
        return;
    const QString always = m_alwaysApply.value(participantId);
    if (!always.isEmpty()) {
        m_core.answerFileRequest(participantId, always, *owned, true);
        return;
    }
    Offer offer;
    offer.participant = participantId;
    offer.files = std::move(owned);
    m_offers.push_back(std::move(offer));
    askNextOffer();
}

void FileTransferWidget::askNextOffer() {
    if (m_asking || m_offers.empty())
        return;
    m_current = std::move(m_offers.front());
    m_offers.pop_front();
    m_asking = true;
    const uint64_t serial = ++m_askSerial;
    const int participant = m_current.participant;
    QPointer<FileTransferWidget> self(this);
    IPanelCore::Ticket ticket = m_core.askFileRequest(participant, participantName(participant), *m_current.files,
                                                      m_lastReceiveFolder,
                                                      [self, serial](IPanelCore::FileRequestAnswer answer) {
                                                          if (!self || !self->m_asking || serial != self->m_askSerial)
                                                              return;
                                                          Offer offer = std::move(self->m_current);
                                                          self->m_current = Offer();
                                                          self->m_asking = false;
                                                          self->m_ticket = 0;
                                                          self->answerOffer(offer.participant, *offer.files, answer);
                                                          self->askNextOffer();
                                                      });
    if (m_asking && serial == m_askSerial)
        m_ticket = ticket;
}

void FileTransferWidget::answerOffer(int participant, const Array<FileRequestInfo>& files,
                                     const IPanelCore::FileRequestAnswer& answer) {
    QString folder = QDir::toNativeSeparators(answer.folder.isEmpty() ? m_lastReceiveFolder : answer.folder);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    m_lastReceiveFolder = folder;
    if (answer.accepted && answer.alwaysApply)
        m_alwaysApply.insert(participant, folder);
    m_core.answerFileRequest(participant, folder, files, answer.accepted);
}

} // namespace velmio
