#pragma once
// FileReceiveManager: the receiving side of file transfers. Accepted files are registered
// (addFile) before the answer goes out; the sender then announces each file (234), sends its
// chunks (235), each acknowledged with 233, and ends it (236).
//
// What arrives is written to a temporary file next to the target ("<target>.velmio-part",
// or a numbered variant when that exists), created exclusively and locked while written
// (FileNaming); the first file of a transfer into a folder removes the temporary files a
// receiver killed in the middle left there. Only a complete file (every byte of its announced
// size, no more) is given the sender's modification time and renamed to its target name, and
// never over an existing file: a name in use gets " (n)" before its extension. A target whose
// name ends in the partial suffix is saved as FileNaming::outsidePartialNames names it, so
// that no sweep takes the finished file for one left over. A chunk that would pass the
// announced size or leave a gap, a file that cannot be created or written, or an end of file before all bytes arrived
// ends the participant's transfer (receivefilesCanceledForUser without receiveTransferCompleted) and removes only the
// temporary file. Cancelling removes the temporary file of the file in progress; finished
// files stay.
//
// Every operation runs under one recursive lock and may be called from any thread (messages
// come on the session driver's thread, answers from the user-interface thread). Messages go
// out through the IRoutedSender and reports to the IFileReceive listener while the lock is
// held.

#include "foundation/base/Array.h"
#include "foundation/base/File.h"
#include "foundation/base/Mutex.h"
#include "session/transfer/FileRequestInfo.h"
#include "session/transfer/FileTransferXml.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace velmio {

class IFileReceive;
class IRoutedSender;

class FileReceiveManager {
public:
    // One accepted file of a transfer.
    class FileInfo {
    public:
        virtual ~FileInfo() = default;
        int participant = -1; // the sending participant
        File file;            // the temporary file, open while the file is in transfer
        QString name;         // the file's name as offered (a safe base name)
        QString target;       // where the finished file goes
        QString partPath;     // the temporary file, empty until created
        int64_t time = 0;     // modification time announced by the sender
        int64_t size = 0;     // announced size
        int64_t done = 0;     // bytes written, from the start of the file without gaps
        bool active = false;  // the temporary file has been created
        QString savedAs;      // the name the finished file got
    };

    FileReceiveManager() = default;
    // Closes every file and removes the temporary ones, silently (no message, no report).
    virtual ~FileReceiveManager();

    // sender not owned; must outlive the manager.
    void setCommunicator(IRoutedSender* sender);
    // listener: null reports nothing; not owned.
    void setListener(IFileReceive* listener);

    // While an offer of a participant waits for its answer, its further offers are declined
    // on arrival, up to MaxDeclinedWhileOpen of them and MaxDeclinedBytesWhileOpen of their
    // bytes; past either bound its offers are dropped unread and unanswered until the waiting
    // one is answered, so a flood of offers costs little once over it. A sender that offers
    // again before the user answered does so a few times at most; the count is low because
    // the declines are the work a flood leaves in front of everything after it (a program
    // that got no turn through a flood works them all off at once).
    static constexpr int MaxDeclinedWhileOpen = 20;
    static constexpr int64_t MaxDeclinedBytesWhileOpen = 4 * 1024 * 1024;

    // Before a 230 of length bytes from participant is read: whether to read it at all. False
    // when the participant is past the bounds above, or (with no offer of its waiting) when
    // the listener cannot take an offer of that size now (IFileReceive::admitsOffer); the
    // caller then drops it without an answer. A true while an offer waits counts the offer
    // as one declined on arrival.
    bool admitOffer(int participant, int length);
    // 230 arrived holding files: reports the offer to the listener (offerReceived) unless an
    // earlier offer from the participant still waits for its answer: one open question per
    // participant, however many offers it sends. False when the offer was not handed on (one
    // waits, no listener, or the listener could not take it): the caller declines it.
    bool onFileOffer(int participant, const Array<FileRequestInfo>& files);
    // The participant's open offer was answered or forgotten: its next offer is reported.
    void closeOffer(int participant);
    void closeAllOffers();
    // For tests: whether an offer from the participant waits for its answer.
    bool hasOpenOffer(int participant);
    // Registers an accepted file from participant: its name as offered, announced size,
    // target path and modification time; reports receiveTransferStarted. False (nothing
    // registered) when the participant's files would together be larger than INT64_MAX bytes.
    bool addFile(int participant, const QString& name, int64_t size, const QString& target, int64_t time);
    // Sends the answers to one offer from participant (each a 231 or 232 with its XML, in
    // order) as one run under the lock: no message of this side goes out between them. The
    // sender announces its first file on the first 231; the 233 that acknowledges it must not
    // overtake the later 231s, or the sender would take the transfer for complete after the
    // first file and end it while files of this offer are still to come.
    void sendAnswers(int participant, const std::vector<std::pair<int, String>>& answers);
    // 234: header null when the payload could not be read (the first waiting file is meant).
    // Otherwise the file whose target the header names; files registered before it that the
    // sender skipped are dropped. Opens it and answers 233.
    void onFileInfo(int participant, const FileTransferXml::FileHeader* header);
    // 235, the whole payload.
    void onChunk(int participant, const char* payload, int length);
    // 236.
    void onEndOfFile(int participant);
    // Ends the transfer from participant: receivefilesCanceledForUser first in every case;
    // when a transfer exists, the temporary file in progress is removed, the transfer
    // forgotten, progress reported and 237 "SENDING" sent to the participant.
    void endParticipant(int participant);
    void cancelAll();
    // 238 from participant, and for every sender after this side re-joined: 239 with the
    // position reached in the first waiting file.
    void sendResumeResponse(int participant);
    void sendAllResumeResponses();

    // For tests.
    int transferCount();
    // The name the last finished file got.
    QString lastSavedName();

private:
    struct Transfer {
        int participant = -1;
        std::deque<std::unique_ptr<FileInfo>> files;
        int64_t total = 0;
        int64_t done = 0;
        int fileCount = 0;
        std::set<QString> sweptFolders; // folders whose left-over partial files went
    };

    Transfer* find(int participant);
    void send(int subtype, int participant, const char* payload, int length);
    // Creates the temporary file of the first waiting file; false when it cannot be.
    bool openCurrentFile(Transfer& t);
    bool finishFile(FileInfo& f);
    void fail(Transfer& t);
    static void discard(FileInfo& f);
    void reportProgress();

    Mutex m_lock;
    IRoutedSender* m_sender = nullptr;
    IFileReceive* m_listener = nullptr;
    std::map<int, std::unique_ptr<Transfer>> m_transfers;
    // What a participant whose offer waits had declined on arrival meanwhile.
    struct Declined {
        int offers = 0;
        int64_t bytes = 0;
    };
    std::map<int, Declined> m_openOffers; // participants whose offer the listener holds
    QString m_lastSaved;
};

} // namespace velmio
