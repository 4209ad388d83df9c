#pragma once
// IFileReceive: the reports of the receiving side of file transfers (FileReceiveManager).
// Called on the session driver's thread (and the user-interface thread for answers), while the
// manager holds its lock: an implementation hands the report on (FileReceive emits queued Qt
// signals) and never calls back into the manager.

#include "foundation/base/Array.h"
#include "session/transfer/FileRequestInfo.h"

#include <QString>

namespace velmio {

class IFileReceive {
public:
    virtual ~IFileReceive() = default;
    // A participant offers files. files is a heap copy made for this report: the listener
    // owns it and deletes it when done.
    virtual void fileRequest(int participant, Array<FileRequestInfo>* files) = 0;
    // An offer, for the listener to take or leave: true when it was handed on (by default as
    // fileRequest with a heap copy); false when the listener cannot take it now, and the
    // manager declines it.
    virtual bool offerReceived(int participant, const Array<FileRequestInfo>& files) {
        fileRequest(participant, new Array<FileRequestInfo>(files));
        return true;
    }
    // Before an offer of that many bytes is read: whether the listener could take one from
    // this participant now; false has it dropped unread and unanswered (a participant that
    // floods is refused before its offers cost any work).
    virtual bool admitsOffer(int participant, int64_t bytes) {
        (void)participant;
        (void)bytes;
        return true;
    }
    // Files from this participant were accepted, or the next one began.
    virtual void receiveTransferStarted(int participant) = 0;
    // Every transfer from this participant has ended (finished, cancelled or failed).
    virtual void receivefilesCanceledForUser(int participant) = 0;
    virtual void receiveTotalProgressUpdate(int participant, int fileCount, const QString& currentFile, int activeFiles,
                                            int totalPercent, int filePercent) = 0;
    // Every accepted file from this participant arrived complete; comes just before
    // receivefilesCanceledForUser.
    virtual void receiveTransferCompleted(int participant) = 0;
};

} // namespace velmio
