#pragma once
// IFileSend: the reports of the sending side of file transfers (FileSendManager). Called on
// the session driver's thread or the send thread, while the manager holds its lock: an
// implementation hands the report on (FileSend emits queued Qt signals) and never calls back
// into the manager.

#include <QString>

namespace velmio {

class IFileSend {
public:
    virtual ~IFileSend() = default;
    // A receiver declined a file; its display name.
    virtual void sendFileDeclined(const QString& screenName) = 0;
    // A transfer to this participant began, or its next file was announced.
    virtual void sendTransferStarted(int participant) = 0;
    // Every transfer to this participant has ended (finished, cancelled or failed).
    virtual void sendFilesCanceledForUser(int participant) = 0;
    // Progress of the transfer to one participant: files left, the file in progress, the
    // number of files in progress, overall percent and percent of the current file.
    virtual void sendTotalProgressUpdate(int participant, int fileCount, const QString& currentFile, int activeFiles,
                                         int totalPercent, int filePercent) = 0;
    // Every file to this participant was delivered; comes just before sendFilesCanceledForUser.
    virtual void sendTransferCompleted(int participant) = 0;
};

} // namespace velmio
