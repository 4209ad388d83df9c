#pragma once
// FileSend: the controller's adapter from the send manager's reports to Qt signals. Each
// IFileSend operation is the signal of the same name and arguments (the signal overrides the
// interface operation), so a report is one emission; connect the signals queued, and the
// file-transfer panel hears of them on the user-interface thread.

#include "session/transfer/IFileSend.h"

#include <QObject>
#include <QString>

namespace velmio {

class FileSend : public QObject, public IFileSend {
    Q_OBJECT
public:
    explicit FileSend(QObject* parent = nullptr);

signals:
    void sendFileDeclined(const QString& screenName) override;
    void sendTransferStarted(int participant) override;
    void sendFilesCanceledForUser(int participant) override;
    void sendTotalProgressUpdate(int participant, int fileCount, const QString& currentFile, int activeFiles,
                                 int totalPercent, int filePercent) override;
    void sendTransferCompleted(int participant) override;
};

} // namespace velmio
