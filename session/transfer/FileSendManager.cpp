#include "session/transfer/FileSendManager.h"

#include "foundation/text/TextHelpers.h"
#include "session/transfer/IFileSend.h"
#include "session/transfer/TransferProgress.h"
#include "session/wire/IRoutedSender.h"
#include "session/wire/RoutedXml.h"
#include "session/wire/SessionCodes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmio {

namespace {

// Name, canonical path and folder of a readable regular file; false for anything else.
bool describe(const QString& path, QString* canonical, QString* folder, QString* name, int64_t* size, int64_t* time) {
    QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return false;
    *canonical = info.canonicalFilePath();
    if (canonical->isEmpty())
        return false;
    QFileInfo real(*canonical);
    *folder = real.absolutePath();
    *name = real.fileName();
    *size = real.size();
    *time = real.lastModified().toSecsSinceEpoch();
    return true;
}

} // namespace

FileSendManager::FileSendManager() : m_chunk(FileTransferXml::ChunkHeader + FileTransferXml::MaxChunk) {}

FileSendManager::~FileSendManager() {
    Thread::stop(true);
    MutexLocker lock(m_lock);
    m_transfers.clear(); // closes the files; the sender and listener may be gone already
}

void FileSendManager::start(IRoutedSender* sender) {
    setSender(sender);
    Thread::start();
}

void FileSendManager::setSender(IRoutedSender* sender) {
    MutexLocker lock(m_lock);
    m_sender = sender;
}

void FileSendManager::setListener(IFileSend* listener) {
    MutexLocker lock(m_lock);
    m_listener = listener;
}

void FileSendManager::run() {
    while (!stopRequested()) {
        announcePending();
        Thread::sleep(100);
    }
}

FileSendManager::Transfer* FileSendManager::find(int participant) {
    auto it = m_transfers.find(participant);
    return it == m_transfers.end() ? nullptr : it->second.get();
}

// The XML texts go without a terminating zero; the reader takes them either way.
void FileSendManager::send(int subtype, int participant, const String& xml) {
    send(subtype, participant, xml.c_str(), xml.length());
}

void FileSendManager::send(int subtype, int participant, const char* payload, int length) {
    if (m_sender)
        m_sender->sendRoutedMessage(subtype, participant, payload, length);
}

void FileSendManager::sendFileList(int participant, const Array<QString>& paths) {
    Array<int> one;
    one.add(participant);
    sendFileListToMany(one, paths);
}

void FileSendManager::sendFileListToMany(const Array<int>& participants, const Array<QString>& paths) {
    Array<FileRequestInfo> files;
    std::vector<OfferedFile> offered;
    for (const QString& path : paths) {
        FileRequestInfo info;
        OfferedFile entry;
        if (!describe(path, &entry.canonical, &entry.folder, &entry.name, &info.size, &info.time))
            continue;
        info.name = entry.name;
        info.path = entry.folder;
        files.add(info);
        offered.push_back(entry);
    }
    if (files.isEmpty())
        return;
    String xml = FileTransferXml::offer(files);
    MutexLocker lock(m_lock);
    for (int participant : participants) {
        std::vector<OfferedFile>& list = m_offers[participant];
        list.insert(list.end(), offered.begin(), offered.end());
        send(RoutedSubtype::FILE_OFFER, participant, xml);
    }
}

namespace {

// Whether an answer's "path_file_name" names this offered file: the folder, a "\" or "/",
// and the name as offered or as the receiver reduced it.
bool names(const QString& pathFileName, const QString& folder, const QString& name) {
    if (!pathFileName.startsWith(folder) || pathFileName.size() <= folder.size())
        return false;
    QChar separator = pathFileName.at(folder.size());
    if (separator != QLatin1Char('\\') && separator != QLatin1Char('/'))
        return false;
    QString rest = pathFileName.mid(folder.size() + 1);
    if (rest == name)
        return true;
    int cut = qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    return cut >= 0 && rest == name.mid(cut + 1);
}

} // namespace

void FileSendManager::addFile(int participant, const QString& pathFileName, const QString& saveFileName) {
    MutexLocker lock(m_lock);
    auto offers = m_offers.find(participant);
    if (offers == m_offers.end())
        return;
    std::vector<OfferedFile>& list = offers->second;
    auto match = list.begin();
    while (match != list.end() && !names(pathFileName, match->folder, match->name))
        ++match;
    if (match == list.end())
        return; // never offered to this participant: nothing is sent
    OfferedFile offered = *match;
    list.erase(match);
    if (list.empty())
        m_offers.erase(offers);

    auto file = std::make_unique<FileInfo>();
    QString canonical, folder, name;
    if (!describe(offered.canonical, &canonical, &folder, &name, &file->size, &file->time) ||
        canonical != offered.canonical)
        return; // the file went away since the offer
    file->participant = participant;
    file->name = canonical;
    file->target = saveFileName;
    std::unique_ptr<Transfer>& slot = m_transfers[participant];
    if (!slot) {
        slot = std::make_unique<Transfer>();
        slot->participant = participant;
    }
    Transfer& t = *slot;
    t.total += file->size;
    t.fileCount += 1;
    t.files.push_back(std::move(file));
    m_hadTransfers = true;
    if (m_listener)
        m_listener->sendTransferStarted(participant);
    if (t.state == Announce)
        announceFile(t);
}

void FileSendManager::onFileDeclined(int participant, const QString& pathFileName, const QString& screenName) {
    MutexLocker lock(m_lock);
    auto offers = m_offers.find(participant);
    if (offers == m_offers.end())
        return;
    std::vector<OfferedFile>& list = offers->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (names(pathFileName, it->folder, it->name)) {
            list.erase(it);
            if (list.empty())
                m_offers.erase(offers);
            if (m_listener)
                m_listener->sendFileDeclined(screenName);
            return;
        }
    }
}

void FileSendManager::announcePending() {
    MutexLocker lock(m_lock);
    for (auto& [participant, t] : m_transfers) {
        if (t->state == Announce && !t->files.empty())
            announceFile(*t);
    }
    if (m_hadTransfers && m_transfers.empty()) {
        m_hadTransfers = false;
        reportProgress();
    }
}

void FileSendManager::announceFile(Transfer& t) {
    FileInfo& f = *t.files.front();
    f.active = true;
    FileTransferXml::FileHeader header;
    header.fileName = f.name;
    header.saveFileName = f.target;
    header.time = f.time;
    header.size = f.size;
    send(RoutedSubtype::FILE_INFO, t.participant, FileTransferXml::fileHeader(header));
    t.state = Announced;
    t.awaitingAck = true;
    if (m_listener)
        m_listener->sendTransferStarted(t.participant);
}

void FileSendManager::onReceiverReady(int participant) {
    MutexLocker lock(m_lock);
    Transfer* t = find(participant);
    if (!t || !t->awaitingAck)
        return; // nothing of ours awaits it: a late or doubled acknowledgement
    t->awaitingAck = false;
    t->resumeTaken = false;
    switch (t->state) {
    case Announced:
        openFile(*t);
        break;
    case Sending:
        sendChunk(*t);
        break;
    case EndSent:
        finishFile(*t);
        break;
    default:
        break;
    }
}

void FileSendManager::openFile(Transfer& t) {
    FileInfo& f = *t.files.front();
    t.state = Sending;
    if (!f.file.isOpen()) {
        try {
            f.file.open(QFile::encodeName(f.name).constData(), O_RDONLY | O_NONBLOCK);
            struct stat st;
            if (::fstat(f.file.fd(), &st) != 0 || !S_ISREG(st.st_mode))
                throw FileCantOpenException();
        } catch (const FileException&) {
            fail(t);
            return;
        }
    }
    sendChunk(t);
}

void FileSendManager::sendChunk(Transfer& t) {
    FileInfo& f = *t.files.front();
    int64_t left = f.size - f.done;
    if (left <= 0) {
        try {
            f.file.close();
        } catch (const FileException&) {
        }
        t.state = EndSent;
        t.awaitingAck = true;
        send(RoutedSubtype::FILE_END, t.participant, nullptr, 0);
        return;
    }
    int wanted = left < FileTransferXml::MaxChunk ? static_cast<int>(left) : FileTransferXml::MaxChunk;
    ssize_t n;
    do {
        n = ::pread(f.file.fd(), m_chunk.data() + FileTransferXml::ChunkHeader, static_cast<size_t>(wanted), f.done);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        // A read error, or the file became shorter than announced: the receiver would get an
        // incomplete file, so the transfer ends instead.
        fail(t);
        return;
    }
    FileTransferXml::writeChunkOffset(m_chunk.data(), f.done);
    f.done += n;
    t.sent += n;
    t.awaitingAck = true;
    reportProgress();
    send(RoutedSubtype::FILE_CHUNK, t.participant, m_chunk.data(), FileTransferXml::ChunkHeader + static_cast<int>(n));
}

void FileSendManager::finishFile(Transfer& t) {
    t.state = Announce;
    t.files.pop_front(); // closes the file
    if (t.files.empty()) {
        int participant = t.participant;
        if (m_listener)
            m_listener->sendTransferCompleted(participant);
        endParticipant(participant);
        return;
    }
    reportProgress();
    announceFile(t);
}

void FileSendManager::fail(Transfer& t) { endParticipant(t.participant); }

void FileSendManager::onResumeResponse(int participant, const FileTransferXml::ResumeResponse& r) {
    MutexLocker lock(m_lock);
    Transfer* t = find(participant);
    if (!t || t->resumeTaken || t->files.empty())
        return;
    t->resumeTaken = true;
    FileInfo& f = *t->files.front();
    bool sameFile = r.fileName == QFileInfo(f.name).fileName() && r.size == f.size;
    switch (t->state) {
    case Announced:
        // The receiver may have missed the announcement: announce again; a receiver that has
        // the file open already just acknowledges it.
        announceFile(*t);
        break;
    case Sending:
    case EndSent:
        if (!sameFile) {
            if (t->state == EndSent)
                finishFile(*t); // the receiver finished this file and moved on
            else
                fail(*t);
            break;
        }
        if (r.pos > f.size) {
            fail(*t);
            break;
        }
        if (r.pos == f.size && t->state == EndSent) {
            t->awaitingAck = true; // the end of file may have been lost: send it again
            send(RoutedSubtype::FILE_END, t->participant, nullptr, 0);
            break;
        }
        t->sent -= f.done - r.pos;
        f.done = r.pos;
        t->state = Announced;
        openFile(*t); // reopens when closed, then sends from pos
        break;
    default:
        break;
    }
}

void FileSendManager::endParticipant(int participant) {
    MutexLocker lock(m_lock);
    if (m_listener)
        m_listener->sendFilesCanceledForUser(participant);
    auto it = m_transfers.find(participant);
    if (it == m_transfers.end())
        return;
    m_transfers.erase(it); // closes its files
    reportProgress();
    String xml = RoutedXml::transfersEnded(RoutedXml::TransfersReceiving);
    send(RoutedSubtype::TRANSFERS_ENDED, participant, xml.c_str(), xml.length());
}

void FileSendManager::forgetOffers(int participant) {
    MutexLocker lock(m_lock);
    m_offers.erase(participant);
}

void FileSendManager::cancelAll() {
    MutexLocker lock(m_lock);
    m_offers.clear();
    while (!m_transfers.empty())
        endParticipant(m_transfers.begin()->first);
}

void FileSendManager::requestResume() {
    MutexLocker lock(m_lock);
    for (auto& [participant, t] : m_transfers) {
        t->resumeTaken = false;
        send(RoutedSubtype::FILE_RESUME_REQUEST, participant, nullptr, 0);
    }
}

void FileSendManager::reportProgress() {
    if (!m_listener)
        return;
    for (auto& [participant, t] : m_transfers) {
        TransferProgress p = TransferProgress::of(t->files, t->sent, t->total);
        m_listener->sendTotalProgressUpdate(participant, p.files, p.current, p.active, p.totalPercent, p.filePercent);
    }
}

int FileSendManager::transferCount() {
    MutexLocker lock(m_lock);
    return static_cast<int>(m_transfers.size());
}

int FileSendManager::offerCount(int participant) {
    MutexLocker lock(m_lock);
    auto it = m_offers.find(participant);
    return it == m_offers.end() ? 0 : static_cast<int>(it->second.size());
}

int FileSendManager::transferState(int participant) {
    MutexLocker lock(m_lock);
    Transfer* t = find(participant);
    return t ? t->state : -1;
}

} // namespace velmio
