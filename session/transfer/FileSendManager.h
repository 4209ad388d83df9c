#pragma once
// FileSendManager: the sending side of file transfers. Files are offered (230), the receiver
// answers each one (231 accept, 232 decline), and every accepted file is announced (234),
// sent in chunks of at most 20,000 bytes (235), each acknowledged (233) before the next goes,
// and closed (236). All files to one participant form that participant's transfer; its
// files go one after another.
//
// Only files this side offered to that participant are ever sent: an accept (231) is matched
// against the offers made to its sender and uses the local path recorded then, never a path
// from the message. Each offer is taken by one accept.
//
// States of a participant's transfer: 0 the first file is to be announced; 1 announced,
// waiting for the first 233; 2 sending chunks; 3 end of file sent, waiting for the last 233.
// A 233 counts only while something of ours awaits it; after a re-join the receiver's resume
// answer (239) says where it stands, and one such answer is taken per re-join (another one
// counts again only after the transfer has moved on).
//
// The manager is a thread that announces waiting files every 100 ms; files are also announced
// at once when they are accepted or when the previous one is done. Every operation runs under
// one recursive lock and may be called from any thread (messages come on the session driver's
// thread, offers from the user-interface thread). Messages go out through the IRoutedSender
// while the lock is held; reports go to the IFileSend listener under the lock too.

#include "foundation/base/Array.h"
#include "foundation/base/File.h"
#include "foundation/base/Mutex.h"
#include "foundation/base/Thread.h"
#include "session/transfer/FileTransferXml.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace velmio {

class IFileSend;
class IRoutedSender;

class FileSendManager : public Thread {
public:
    enum TransferState { Announce = 0, Announced = 1, Sending = 2, EndSent = 3 };

    // One accepted file of a transfer.
    class FileInfo {
    public:
        virtual ~FileInfo() = default;
        int participant = -1; // the receiving participant
        File file;            // the local file, open while chunks are read
        QString name;         // canonical full path of the local file
        QString target;       // the receiver's save path, echoed in 234
        int64_t time = 0;
        int64_t size = 0;
        int64_t done = 0;    // bytes sent
        bool active = false; // the file in transfer
    };

    FileSendManager();
    // Stops the thread and closes every file, silently (no message, no report).
    ~FileSendManager() override;

    // Stores the sender and starts the thread (once). sender is not owned and must outlive
    // the manager. Throws ThreadCreateException.
    void start(IRoutedSender* sender);
    // Stores the sender without starting the thread (files are announced when accepted).
    void setSender(IRoutedSender* sender);
    // listener: null reports nothing; not owned.
    void setListener(IFileSend* listener);

    // Offers the files (absolute paths) to one participant, or to each listed participant:
    // 230 with each regular file's name, canonical folder, size and time. Paths that are not
    // readable regular files are left out; nothing is sent when none is left.
    void sendFileList(int participant, const Array<QString>& paths);
    void sendFileListToMany(const Array<int>& participants, const Array<QString>& paths);

    // 231: the receiver accepts the file it names by "path_file_name" (the offered folder,
    // a "\" or "/", the offered name) and will save it as saveFileName. Ignored unless that
    // file was offered to this participant and is still a regular file.
    void addFile(int participant, const QString& pathFileName, const QString& saveFileName);
    // 232: reported (sendFileDeclined) only for a file offered to this participant.
    void onFileDeclined(int participant, const QString& pathFileName, const QString& screenName);
    // 233.
    void onReceiverReady(int participant);
    // 239.
    void onResumeResponse(int participant, const FileTransferXml::ResumeResponse& response);

    // Ends the transfer to the participant: sendFilesCanceledForUser first in every case;
    // when a transfer exists, its files are closed, it is removed, progress is reported and
    // 237 "RECEIVING" goes to the participant. Offers not yet answered stay valid.
    void endParticipant(int participant);
    // Forgets every offer to the participant (a cancel by the user, the participant left).
    void forgetOffers(int participant);
    // Ends every transfer and forgets every offer.
    void cancelAll();
    // After this side re-joined: 238 to every receiver of a transfer.
    void requestResume();
    // Announces the first file of every transfer in state 0 (the thread's pass).
    void announcePending();

    // For tests and the progress display.
    int transferCount();
    int offerCount(int participant);
    int transferState(int participant);

protected:
    void run() override;
    bool isAutoDelete() override { return false; }

private:
    struct OfferedFile {
        QString folder;    // canonical folder, as sent in 230
        QString name;      // file name, as sent in 230
        QString canonical; // the local file
    };
    struct Transfer {
        int participant = -1;
        std::deque<std::unique_ptr<FileInfo>> files;
        int state = Announce;
        int64_t total = 0;
        int64_t sent = 0;
        int fileCount = 0;
        bool awaitingAck = false; // a 234, 235 or 236 of ours awaits its 233
        bool resumeTaken = false; // a 239 was taken since the last progress or re-join
    };

    Transfer* find(int participant);
    void send(int subtype, int participant, const String& xml);
    void send(int subtype, int participant, const char* payload, int length);
    void announceFile(Transfer& t);
    void openFile(Transfer& t);
    void sendChunk(Transfer& t);
    void finishFile(Transfer& t);
    void fail(Transfer& t);
    void reportProgress();

    Mutex m_lock;
    IRoutedSender* m_sender = nullptr;
    IFileSend* m_listener = nullptr;
    std::vector<char> m_chunk; // 8 header bytes and MaxChunk data bytes, reused
    std::map<int, std::unique_ptr<Transfer>> m_transfers;
    std::map<int, std::vector<OfferedFile>> m_offers;
    bool m_hadTransfers = false;
};

} // namespace velmio
