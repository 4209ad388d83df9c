#pragma once
// FileReceive: the controller's adapter from the receive manager's reports to Qt signals.
// Each IFileReceive operation is the signal of the same name and arguments (the signal
// overrides the interface operation); connect them queued.
//
// fileRequest carries a heap copy of the offered files made for that report: connect exactly
// one slot to it, which owns and deletes the array. The type is registered for queued
// connections under "Array<FileRequestInfo>*" and its qualified name.

#include "foundation/base/Array.h"
#include "session/transfer/FileRequestInfo.h"
#include "session/transfer/IFileReceive.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace velmio {

class FileReceive : public QObject, public IFileReceive {
    Q_OBJECT
public:
    explicit FileReceive(QObject* parent = nullptr);

signals:
    void fileRequest(int participant, Array<FileRequestInfo>* files) override;
    void receiveTransferStarted(int participant) override;
    void receivefilesCanceledForUser(int participant) override;
    void receiveTotalProgressUpdate(int participant, int fileCount, const QString& currentFile, int activeFiles,
                                    int totalPercent, int filePercent) override;
    void receiveTransferCompleted(int participant) override;
};

} // namespace velmio

Q_DECLARE_METATYPE(velmio::Array<velmio::FileRequestInfo>*)
