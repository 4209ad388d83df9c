#pragma once
// FileReceiveListener: the controller's listener of the receiving side of file transfers.
// An offer becomes a record of the controller's queue with the offering participant as its
// sender, so it counts in that participant's bound of waiting records and bytes like its
// other messages; the queue refusing it (the participant sends faster than it is handled)
// has the offer declined, and a participant already at that bound has its offers dropped
// before they are read (admitsOffer). On the GUI thread the record is handed to the file-transfer
// adapter's fileRequest signal. Every other report goes straight to the adapter.
//
// Called on the session driver's thread (reports) and the GUI thread (answers) while the
// receive manager holds its lock; it only posts and emits. Nothing throws but bad_alloc.

#include "app/core/events/ControllerEvent.h"
#include "session/transfer/IFileReceive.h"

#include <functional>
#include <memory>

namespace velmio {

class FileReceive;

class FileReceiveListener : public IFileReceive {
public:
    // post: the controller queue's post, true when the record was queued; admit: the queue's
    // admit (null: every offer is read). adapter: not owned, outlives this listener.
    FileReceiveListener(FileReceive& adapter, std::function<bool(std::unique_ptr<ControllerEvent>)> post,
                        std::function<bool(int sender, int64_t bytes)> admit = {});

    bool admitsOffer(int participant, int64_t bytes) override;
    bool offerReceived(int participant, const Array<FileRequestInfo>& files) override;
    // Not used for offers (offerReceived is); a copy given here goes to the adapter.
    void fileRequest(int participant, Array<FileRequestInfo>* files) override;
    void receiveTransferStarted(int participant) override;
    void receivefilesCanceledForUser(int participant) override;
    void receiveTotalProgressUpdate(int participant, int fileCount, const QString& currentFile, int activeFiles,
                                    int totalPercent, int filePercent) override;
    void receiveTransferCompleted(int participant) override;

    // What an offer of these files counts in the sender's bound, in bytes.
    static int64_t sizeOf(const Array<FileRequestInfo>& files);

private:
    FileReceive& m_adapter;
    std::function<bool(std::unique_ptr<ControllerEvent>)> m_post;
    std::function<bool(int, int64_t)> m_admit;
};

} // namespace velmio
