#pragma once
// TransferTreeWidget: the file-transfer panel's file list. It accepts drops of existing
// local files only: a drag that carries a folder, a remote address or no addresses at all
// is refused when it enters. A drop hands the files' absolute paths to the owner's
// addFiles. GUI thread only.

#include <QStringList>
#include <QTreeWidget>

class QMimeData;

namespace velmio {

class FileTransferWidget;

class TransferTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    TransferTreeWidget(FileTransferWidget* owner, QWidget* parent);

    // True when data carries addresses and each is an existing local file (not a folder).
    static bool acceptsFiles(const QMimeData* data);
    // The absolute paths (native separators) of the existing local files in data.
    static QStringList localFiles(const QMimeData* data);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    FileTransferWidget* m_owner;
};

} // namespace velmio
