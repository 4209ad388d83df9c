#pragma once
// IFileTransferCommands: what the user interface asks of the file transfer: offer files,
// answer an offer, cancel. The dispatcher implements it; the panels reach it through the
// controller and see nothing else of the transfer.
//
// User-interface thread only. Nothing throws.

#include "foundation/base/Array.h"
#include "session/transfer/FileRequestInfo.h"

#include <QString>

namespace velmio {

class IFileTransferCommands {
public:
    virtual ~IFileTransferCommands() = default;

    virtual void offerFiles(int participant, const Array<QString>& paths) = 0;
    virtual void offerFilesToParticipants(const Array<int>& participants, const Array<QString>& paths) = 0;
    // Accepts or declines every file of a participant's offer; accepted files are written
    // into folder. ownName: this participant's name, sent with the answer.
    virtual void answerFileRequest(int participant, const QString& ownName, const QString& folder,
                                   const Array<FileRequestInfo>& files, bool accepted) = 0;
    virtual void cancelFileTransfers(int participant) = 0;
    virtual void cancelAllFileTransfers() = 0;
};

} // namespace velmio
