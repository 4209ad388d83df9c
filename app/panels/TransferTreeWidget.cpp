#include "app/panels/TransferTreeWidget.h"

#include "app/panels/FileTransferWidget.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace velmio {

TransferTreeWidget::TransferTreeWidget(FileTransferWidget* owner, QWidget* parent)
    : QTreeWidget(parent), m_owner(owner) {}

bool TransferTreeWidget::acceptsFiles(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return false;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return false;
        QFileInfo info(url.toLocalFile());
        if (!info.exists() || !info.isFile())
            return false;
    }
    return true;
}

QStringList TransferTreeWidget::localFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        QFileInfo info(url.toLocalFile());
        if (info.exists() && info.isFile())
            paths.append(QDir::toNativeSeparators(info.absoluteFilePath()));
    }
    return paths;
}

void TransferTreeWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptsFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TransferTreeWidget::dragMoveEvent(QDragMoveEvent* event) { event->accept(); }

void TransferTreeWidget::dragLeaveEvent(QDragLeaveEvent* event) { event->accept(); }

void TransferTreeWidget::dropEvent(QDropEvent* event) {
    if (!event->mimeData() || !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QStringList paths = localFiles(event->mimeData());
    if (m_owner && !paths.isEmpty())
        m_owner->addFiles(paths);
}

} // namespace velmio
