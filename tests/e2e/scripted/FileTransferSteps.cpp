#include "FileTransferSteps.h"

#include "ScriptOutput.h"
#include "ScriptedPanelCore.h"

#include "app/core/controller/Jux.h"
#include "app/panels/FileTransferPanel.h"
#include "app/panels/FileTransferWidget.h"
#include "app/panels/TransferRoles.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTreeWidget>

namespace velmio::scripted {

FileTransferSteps::FileTransferSteps(Jux& jux) : m_jux(jux) {
    if (auto* panel = dynamic_cast<FileTransferPanel*>(jux.panel(FileTransferPanel::Id)))
        m_widget = static_cast<FileTransferWidget*>(panel->createWidget(nullptr));
    if (!m_widget) {
        m_core = std::make_unique<ScriptedPanelCore>(jux);
        m_own = std::make_unique<FileTransferWidget>(nullptr, *m_core, nullptr);
        m_widget = m_own.get();
    }
    QTreeWidget* rows = m_widget->transfersTree();
    QAbstractItemModel* model = rows->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, [rows](const QModelIndex&, int first, int last) {
        for (int i = first; i <= last; ++i)
            if (QTreeWidgetItem* row = rows->topLevelItem(i))
                traceLine(QStringLiteral("ft-row-added %1").arg(row->data(0, TransferRoles::ParticipantId).toInt()));
    });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [rows](const QModelIndex&, int first, int last) {
        for (int i = first; i <= last; ++i)
            if (QTreeWidgetItem* row = rows->topLevelItem(i))
                traceLine(QStringLiteral("ft-row-removed %1").arg(row->data(0, TransferRoles::ParticipantId).toInt()));
    });
    connect(
        &jux.fileSend(), &FileSend::sendFileDeclined, this,
        [](const QString& name) { traceLine(QStringLiteral("ft-declined ") + name); }, Qt::QueuedConnection);
    connect(
        &jux.fileSend(), &FileSend::sendTotalProgressUpdate, this,
        [this](int id, int, const QString&, int, int total, int) { traceProgress("send", id, total); },
        Qt::QueuedConnection);
    connect(
        &jux.fileReceive(), &FileReceive::receiveTotalProgressUpdate, this,
        [this](int id, int, const QString&, int, int total, int) { traceProgress("receive", id, total); },
        Qt::QueuedConnection);
}

FileTransferSteps::~FileTransferSteps() = default;

void FileTransferSteps::traceProgress(const char* direction, int participant, int total) {
    int& last = m_totals[{direction[0], participant}];
    if (last == total)
        return;
    last = total;
    traceLine(QStringLiteral("ft-progress %1 %2 %3").arg(QLatin1String(direction)).arg(participant).arg(total));
}

bool FileTransferSteps::run(const QString& command, const QStringList& words) {
    if (command == QLatin1String("ft-add") && !words.isEmpty()) {
        m_widget->addFiles({words.join(QLatin1Char(' '))});
        traceLine(QStringLiteral("ft-files %1").arg(m_widget->filesTree()->topLevelItemCount()));
    } else if (command == QLatin1String("ft-send")) {
        m_widget->updateRecipients();
        const bool enabled = m_widget->sendButton()->isEnabled();
        m_widget->sendButton()->click();
        traceLine(enabled ? QStringLiteral("ft-sent") : QStringLiteral("ft-send disabled"));
    } else if (command == QLatin1String("ft-cancel")) {
        m_widget->transfersTree()->selectAll();
        m_widget->cancelButton()->click();
        traceLine(QStringLiteral("ft-cancelled"));
    } else {
        return false;
    }
    return true;
}

} // namespace velmio::scripted
