#pragma once
// FileTransferDispatcher: the session driver's file-transfer side (its FileTransferHandler;
// SessionCommunicator is the IRoutedSender it sends through). It owns the two managers,
// routes the file-transfer messages (routed subtypes 230-239) to them, and carries the
// driver's file-transfer operations: offers, answers, cancels, the end of a participant and
// the resume after a re-join.
//
// Messages arrive on the driver thread (onFileMessage, onParticipantLeft, onReconnected);
// offers, answers and cancels come from the user-interface thread. Each manager locks itself.
// The sender identity is the one the relay reports; payloads are read with their bounds, and
// a message that cannot be read is dropped (a chunk that cannot be read ends the transfer).
//
// A participant has at most one offer before the user: an offer that arrives while its
// earlier one waits for an answer (or that the listener cannot take) is declined here, on
// the driver thread, without reaching the user-interface thread; at most
// MaxDeclinedOnArrival of its files are answered. Past the receiving side's bounds
// (FileReceiveManager::admitOffer) a participant's offers are dropped before they are read,
// without an answer.

#include "foundation/base/Array.h"
#include "session/driver/SessionCommunicator.h"
#include "session/transfer/FileReceiveManager.h"
#include "session/transfer/FileRequestInfo.h"
#include "session/transfer/FileSendManager.h"
#include "session/transfer/IFileTransferCommands.h"

#include <QString>

#include <functional>

namespace velmio {

class IFileReceive;
class IFileSend;
class IRoutedSender;

class FileTransferDispatcher : public SessionCommunicator::FileTransferHandler, public IFileTransferCommands {
public:
    static constexpr int MaxDeclinedOnArrival = 100;

    // sender: the driver's routed send; not owned, must outlive the dispatcher.
    explicit FileTransferDispatcher(IRoutedSender& sender);
    // Stops the send thread; closes files and removes temporary ones without messages.
    ~FileTransferDispatcher() override;
    FileTransferDispatcher(const FileTransferDispatcher&) = delete;
    FileTransferDispatcher& operator=(const FileTransferDispatcher&) = delete;

    // Listeners (not owned; null: no reports). Set before messages flow.
    void setListeners(IFileSend* send, IFileReceive* receive);
    // The own screen name for the answers given on the driver thread (any thread may call
    // it). Set before messages flow; none: an empty name.
    void setOwnNameSource(std::function<QString()> source) { m_ownName = std::move(source); }
    // Starts the send thread (its periodic announcing pass). Throws ThreadCreateException.
    void startThread();

    // --- The driver thread ---
    // One routed message of subtype 230-239 from senderId (other subtypes are ignored).
    void onFileMessage(int senderId, int subtype, const char* payload, int length) override;
    // The participant left the session: both directions end and its offers are forgotten.
    void onParticipantLeft(int participantId) override;
    // This side re-joined the relay: 238 to every receiver, 239 to every sender.
    void onReconnected() override;

    // --- The user-interface thread ---
    void offerFiles(int participant, const Array<QString>& paths) override;
    void offerFilesToParticipants(const Array<int>& participants, const Array<QString>& paths) override;
    // Answers an offer: per file a 231 (accepted; the file is registered first) or a 232. The
    // target is the folder plus the file's safe base name; a file whose name is not a safe
    // base name is declined, and so is one whose size would make the participant's files
    // together too large to count. The participant's next offer may then be reported.
    void answerFileRequest(int participant, const QString& ownName, const QString& folder,
                           const Array<FileRequestInfo>& files, bool accepted) override;
    void cancelFileTransfers(int participant) override;
    void cancelAllFileTransfers() override;

    FileSendManager& sendManager() { return m_send; }
    FileReceiveManager& receiveManager() { return m_receive; }

private:
    void sendAnswers(int participant, const QString& ownName, const QString& folder,
                     const Array<FileRequestInfo>& files, bool accepted, int maxFiles);

    IRoutedSender& m_sender;
    std::function<QString()> m_ownName;
    FileSendManager m_send;
    FileReceiveManager m_receive;
};

} // namespace velmio
