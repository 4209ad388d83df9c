#include "session/transfer/FileReceiveManager.h"

#include "foundation/text/TextHelpers.h"
#include "session/transfer/FileNaming.h"
#include "session/transfer/IFileReceive.h"
#include "session/transfer/TransferProgress.h"
#include "session/wire/IRoutedSender.h"
#include "session/wire/RoutedXml.h"
#include "session/wire/SessionCodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace velmio {

FileReceiveManager::~FileReceiveManager() {
    MutexLocker lock(m_lock);
    for (auto& [participant, t] : m_transfers) {
        for (auto& f : t->files)
            discard(*f);
    }
    m_transfers.clear();
}

void FileReceiveManager::setCommunicator(IRoutedSender* sender) {
    MutexLocker lock(m_lock);
    m_sender = sender;
}

void FileReceiveManager::setListener(IFileReceive* listener) {
    MutexLocker lock(m_lock);
    m_listener = listener;
}

FileReceiveManager::Transfer* FileReceiveManager::find(int participant) {
    auto it = m_transfers.find(participant);
    return it == m_transfers.end() ? nullptr : it->second.get();
}

void FileReceiveManager::send(int subtype, int participant, const char* payload, int length) {
    if (m_sender)
        m_sender->sendRoutedMessage(subtype, participant, payload, length);
}

bool FileReceiveManager::admitOffer(int participant, int length) {
    MutexLocker lock(m_lock);
    const int64_t bytes = length > 0 ? length : 0;
    auto open = m_openOffers.find(participant);
    if (open == m_openOffers.end())
        return !m_listener || m_listener->admitsOffer(participant, bytes);
    Declined& declined = open->second;
    if (declined.offers >= MaxDeclinedWhileOpen || bytes > MaxDeclinedBytesWhileOpen - declined.bytes)
        return false;
    ++declined.offers;
    declined.bytes += bytes;
    return true;
}

bool FileReceiveManager::onFileOffer(int participant, const Array<FileRequestInfo>& files) {
    MutexLocker lock(m_lock);
    if (files.isEmpty())
        return true; // nothing to ask or to answer
    if (!m_listener || m_openOffers.count(participant) != 0 || !m_listener->offerReceived(participant, files))
        return false;
    m_openOffers.emplace(participant, Declined{});
    return true;
}

void FileReceiveManager::closeOffer(int participant) {
    MutexLocker lock(m_lock);
    m_openOffers.erase(participant);
}

void FileReceiveManager::closeAllOffers() {
    MutexLocker lock(m_lock);
    m_openOffers.clear();
}

bool FileReceiveManager::hasOpenOffer(int participant) {
    MutexLocker lock(m_lock);
    return m_openOffers.count(participant) != 0;
}

bool FileReceiveManager::addFile(int participant, const QString& name, int64_t size, const QString& target,
                                 int64_t time) {
    MutexLocker lock(m_lock);
    if (size < 0)
        size = 0;
    Transfer* existing = find(participant);
    if (existing && size > INT64_MAX - existing->total)
        return false; // the transfer's total could not be counted
    std::unique_ptr<Transfer>& slot = m_transfers[participant];
    if (!slot) {
        slot = std::make_unique<Transfer>();
        slot->participant = participant;
    }
    auto f = std::make_unique<FileInfo>();
    f->participant = participant;
    f->name = name;
    f->target = target;
    f->size = size;
    f->time = time;
    slot->total += f->size;
    slot->fileCount += 1;
    slot->files.push_back(std::move(f));
    if (m_listener)
        m_listener->receiveTransferStarted(participant);
    return true;
}

void FileReceiveManager::sendAnswers(int participant, const std::vector<std::pair<int, String>>& answers) {
    MutexLocker lock(m_lock);
    for (const auto& [subtype, xml] : answers)
        send(subtype, participant, xml.c_str(), xml.length()); // no terminating zero
}

void FileReceiveManager::onFileInfo(int participant, const FileTransferXml::FileHeader* header) {
    MutexLocker lock(m_lock);
    Transfer* t = find(participant);
    if (!t)
        return;
    if (header) {
        auto match = t->files.begin();
        while (match != t->files.end() && (*match)->target != header->saveFileName)
            ++match;
        if (match == t->files.end()) {
            fail(*t);
            return;
        }
        // Files before it were skipped by the sender (gone since the offer): dropped.
        while (t->files.begin() != match) {
            FileInfo& skipped = *t->files.front();
            discard(skipped);
            t->total -= skipped.size;
            t->done -= skipped.done;
            t->files.pop_front();
        }
        FileInfo& f = *t->files.front();
        if (header->size > f.size) {
            fail(*t); // more than was accepted
            return;
        }
        if (header->size < f.size && !f.active) {
            t->total -= f.size - header->size;
            f.size = header->size;
        }
    }
    if (t->files.empty()) {
        endParticipant(participant);
        return;
    }
    if (!t->files.front()->active && !openCurrentFile(*t)) {
        fail(*t);
        return;
    }
    send(RoutedSubtype::FILE_READY, participant, nullptr, 0);
}

bool FileReceiveManager::openCurrentFile(Transfer& t) {
    FileInfo& f = *t.files.front();
    QFileInfo target(f.target);
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    // What a receiver killed in the middle left there goes, once per transfer and folder.
    if (t.sweptFolders.insert(target.absolutePath()).second)
        FileNaming::removeStalePartials(target.absolutePath());
    if (!FileNaming::createUnique(f.target + FileNaming::partialSuffix(), f.file, &f.partPath))
        return false;
    FileNaming::lockPartial(f.file); // a file just made exclusively: nobody else writes it
    f.active = true;
    f.done = 0;
    if (m_listener)
        m_listener->receiveTransferStarted(t.participant);
    return true;
}

void FileReceiveManager::onChunk(int participant, const char* payload, int length) {
    MutexLocker lock(m_lock);
    Transfer* t = find(participant);
    if (!t)
        return;
    if (t->files.empty() || !t->files.front()->active) {
        fail(*t);
        return;
    }
    FileInfo& f = *t->files.front();
    std::optional<FileTransferXml::Chunk> chunk = FileTransferXml::parseChunk(payload, length);
    // A chunk may repeat what arrived (a resume), never leave a gap or pass the size.
    if (!chunk || chunk->offset > f.done || chunk->length > f.size - chunk->offset) {
        fail(*t);
        return;
    }
    const char* p = chunk->data;
    int left = chunk->length;
    int64_t at = chunk->offset;
    while (left > 0) {
        ssize_t n = ::pwrite(f.file.fd(), p, static_cast<size_t>(left), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(*t);
            return;
        }
        p += n;
        left -= static_cast<int>(n);
        at += n;
    }
    if (at > f.done) {
        t->done += at - f.done;
        f.done = at;
    }
    reportProgress();
    send(RoutedSubtype::FILE_READY, participant, nullptr, 0);
}

bool FileReceiveManager::finishFile(FileInfo& f) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT; // the access time stays
    times[1].tv_sec = static_cast<time_t>(f.time);
    times[1].tv_nsec = 0;
    if (::futimens(f.file.fd(), times) != 0)
        return false;
    // Renamed while still open and locked, so no sweep elsewhere takes it for left over.
    // The target stays as the sender echoes it; only the file's own name keeps clear of the
    // partial files' names.
    f.savedAs = FileNaming::renameToUnique(f.partPath, FileNaming::outsidePartialNames(f.target));
    try {
        f.file.close();
    } catch (const FileException&) {
        return false;
    }
    return !f.savedAs.isEmpty();
}

void FileReceiveManager::onEndOfFile(int participant) {
    MutexLocker lock(m_lock);
    Transfer* t = find(participant);
    if (!t || t->files.empty() || !t->files.front()->active)
        return;
    FileInfo& f = *t->files.front();
    if (f.done != f.size || !finishFile(f)) {
        fail(*t);
        return;
    }
    m_lastSaved = f.savedAs;
    t->files.pop_front();
    send(RoutedSubtype::FILE_READY, participant, nullptr, 0);
    if (t->files.empty()) {
        if (m_listener)
            m_listener->receiveTransferCompleted(participant);
        endParticipant(participant);
        return;
    }
    reportProgress();
}

void FileReceiveManager::fail(Transfer& t) { endParticipant(t.participant); }

void FileReceiveManager::discard(FileInfo& f) {
    try {
        f.file.close();
    } catch (const FileException&) {
    }
    if (!f.partPath.isEmpty())
        QFile::remove(f.partPath);
    f.partPath.clear();
    f.active = false;
}

void FileReceiveManager::endParticipant(int participant) {
    MutexLocker lock(m_lock);
    if (m_listener)
        m_listener->receivefilesCanceledForUser(participant);
    auto it = m_transfers.find(participant);
    if (it == m_transfers.end())
        return;
    for (auto& f : it->second->files)
        discard(*f);
    m_transfers.erase(it);
    reportProgress();
    String xml = RoutedXml::transfersEnded(RoutedXml::TransfersSending);
    send(RoutedSubtype::TRANSFERS_ENDED, participant, xml.c_str(), xml.length());
}

void FileReceiveManager::cancelAll() {
    MutexLocker lock(m_lock);
    while (!m_transfers.empty())
        endParticipant(m_transfers.begin()->first);
}

void FileReceiveManager::sendResumeResponse(int participant) {
    MutexLocker lock(m_lock);
    Transfer* t = find(participant);
    if (!t || t->files.empty())
        return;
    const FileInfo& f = *t->files.front();
    FileTransferXml::ResumeResponse r;
    r.progress = t->done;
    r.size = f.size;
    r.pos = f.active ? f.done : 0;
    r.fileName = f.name;
    r.fileTime = timestampToString(f.time);
    String xml = FileTransferXml::resumeResponse(r);
    send(RoutedSubtype::FILE_RESUME_RESPONSE, participant, xml.c_str(), xml.length());
}

void FileReceiveManager::sendAllResumeResponses() {
    MutexLocker lock(m_lock);
    for (auto& [participant, t] : m_transfers)
        sendResumeResponse(participant);
}

void FileReceiveManager::reportProgress() {
    if (!m_listener)
        return;
    for (auto& [participant, t] : m_transfers) {
        TransferProgress p = TransferProgress::of(t->files, t->done, t->total);
        m_listener->receiveTotalProgressUpdate(participant, p.files, p.current, p.active, p.totalPercent,
                                               p.filePercent);
    }
}

int FileReceiveManager::transferCount() {
    MutexLocker lock(m_lock);
    return static_cast<int>(m_transfers.size());
}

QString FileReceiveManager::lastSavedName() {
    MutexLocker lock(m_lock);
    return m_lastSaved;
}

} // namespace velmio
