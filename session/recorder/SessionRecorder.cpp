#include "session/recorder/SessionRecorder.h"

#include "foundation/base/ByteReader.h"
#include "foundation/base/Clock.h"
#include "foundation/base/DateTime.h"
#include "session/transfer/FileNaming.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/SessionCodes.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <unistd.h>

namespace velmio {

namespace {

bool isCursorShape(const char* data, int length) {
    return length >= 2 && static_cast<uint8_t>(data[0]) == ControlCode::REQ_ROUTED_MESSAGE &&
           static_cast<uint8_t>(data[1]) == RoutedSubtype::CURSOR_SHAPE;
}

} // namespace

SessionRecorder::SessionRecorder(Clock clock) : m_clock(std::move(clock)) {}

SessionRecorder::~SessionRecorder() { stop(false); }

int64_t SessionRecorder::now() const { return m_clock ? m_clock() : currentWallTimeMillis(); }

void SessionRecorder::setSessionId(const char* sessionId) {
    MutexLocker lock(m_lock);
    m_sessionId.clear();
    for (const char* p = sessionId; p && *p && m_sessionId.length() < SessionIdField - 1; ++p) {
        if (*p >= '0' && *p <= '9')
            m_sessionId.append(*p);
    }
}

bool SessionRecorder::setOutputDirectory(const QString& folder) {
    MutexLocker lock(m_lock);
    m_folder = folder;
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
    return QDir().mkpath(m_folder);
}

void SessionRecorder::setProviderCommunicator(ScreenSource* presenter) {
    MutexLocker lock(m_lock);
    m_presenter = presenter;
}

void SessionRecorder::setViewerCommunicator(ScreenSource* viewer) {
    MutexLocker lock(m_lock);
    m_viewer = viewer;
}

QString SessionRecorder::outputDirectory() {
    MutexLocker lock(m_lock);
    return m_folder;
}

bool SessionRecorder::start() {
    MutexLocker lock(m_lock);
    if (m_state == Failed)
        finish(false);
    if (m_state != Idle)
        return true;
    DateTime local(now() / 1000);
    QString wanted = m_folder + QString::fromLatin1(local.format("%Y%m%d%H%M%S").c_str()) + QLatin1Char('-') +
                     QString::fromLatin1(m_sessionId.c_str()) + QStringLiteral(".$$$");
    QString created;
    if (!FileNaming::createUnique(wanted, m_file, &created)) {
        m_state = Failed;
        return false;
    }
    m_fileName = created;
    m_lastRecordTime = 0;
    m_startTime = 0;
    char header[HeaderSize] = {};
    try {
        m_file.write(header, HeaderSize);
    } catch (const FileException&) {
        m_file = File(); // closes, swallowing a failure
        QFile::remove(created);
        m_fileName.clear();
        m_state = Failed;
        return false;
    }
    m_state = Started;
    return true;
}

bool SessionRecorder::stop(bool discard) {
    MutexLocker lock(m_lock);
    return finish(discard);
}

bool SessionRecorder::finish(bool discard) {
    bool ok = true;
    if (m_file.isOpen()) {
        Array<char> header;
        header.setCapacity(HeaderSize);
        ByteWriter writer(header);
        writer.writeU32LE(Magic);
        writer.writeU32LE(0);
        writer.writeU64LE(static_cast<uint64_t>(m_lastRecordTime));
        char id[SessionIdField] = {};
        std::memcpy(id, m_sessionId.c_str(), static_cast<size_t>(m_sessionId.length()));
        writer.writeBytes(id, SessionIdField);
        try {
            if (::lseek(m_file.fd(), 0, SEEK_SET) != 0)
                throw FileCantWriteException();
            m_file.write(header.data, header.count);
        } catch (const FileException&) {
            ok = false;
        }
        try {
            m_file.close();
        } catch (const FileException&) {
            ok = false;
        }
        if (discard) {
            if (!m_fileName.isEmpty() && !QFile::remove(m_fileName))
                ok = false;
        } else {
            int dot = m_fileName.lastIndexOf(QStringLiteral(".$$$"));
            if (dot > 0) {
                QString finished = FileNaming::renameToUnique(m_fileName,
                                                              m_fileName.left(dot) + QStringLiteral(".jx4"));
                if (finished.isEmpty())
                    ok = false;
                else
                    m_finishedName = finished;
            }
        }
    }
    m_state = Idle;
    m_fileName.clear();
    m_compressBuffer.setCapacity(0);
    return ok;
}

void SessionRecorder::fail() { m_state = Failed; }

bool SessionRecorder::pause() {
    MutexLocker lock(m_lock);
    if (m_state != Started && m_state != Recording)
        return false;
    m_state = Paused;
    notify("Recorder: Paused by user", 5);
    return true;
}

bool SessionRecorder::resume() {
    MutexLocker lock(m_lock);
    if (m_state != Started && m_state != Paused) {
        notify("SessionRecorder::resume(). Not in pause mode\n", 5);
        return false;
    }
    m_state = Resumed;
    if (m_viewerCount < 1)
        notify("Recorder: Record resumed, but no viewers joined.", 4);
    else
        notify("Recorder: Record resumed.", 2);
    return true;
}

bool SessionRecorder::isIdle() {
    MutexLocker lock(m_lock);
    return m_state == Idle || m_state == Failed;
}

bool SessionRecorder::isActive() {
    MutexLocker lock(m_lock);
    return m_state != Idle && m_state != Failed;
}

bool SessionRecorder::isRecording() {
    MutexLocker lock(m_lock);
    return m_state == Started || m_state == Recording || m_state == Resumed;
}

bool SessionRecorder::isPaused() {
    MutexLocker lock(m_lock);
    return m_state == Paused;
}

bool SessionRecorder::isStarted() { return isRecording(); }

bool SessionRecorder::isPauseActive() { return isPaused(); }

int SessionRecorder::state() {
    MutexLocker lock(m_lock);
    return m_state;
}

QString SessionRecorder::currentFileName() {
    MutexLocker lock(m_lock);
    return m_fileName;
}

QString SessionRecorder::lastFinishedFileName() {
    MutexLocker lock(m_lock);
    return m_finishedName;
}

int SessionRecorder::pendingCount() {
    MutexLocker lock(m_lock);
    return static_cast<int>(m_pending.size());
}

void SessionRecorder::addPending(const char* data, int length, int value) {
    if (length > MaxPendingBytes)
        return;
    for (const Pending& entry : m_pending) {
        if (entry.bytes.size() == static_cast<size_t>(length) &&
            std::memcmp(entry.bytes.data(), data, entry.bytes.size()) == 0)
            return;
    }
    m_pending.push_back(Pending{std::string(data, static_cast<size_t>(length)), value});
    m_pendingBytes += length;
    while (static_cast<int>(m_pending.size()) > MaxPending || m_pendingBytes > MaxPendingBytes) {
        m_pendingBytes -= static_cast<int64_t>(m_pending.front().bytes.size());
        m_pending.pop_front();
    }
}

bool SessionRecorder::recordControlData(const char* data, int length, int value) {
    if (!data || length <= 0)
        return true;
    MutexLocker lock(m_lock);
    if (m_state == Recording) {
        if (static_cast<uint8_t>(data[0]) == ControlCode::MOUSE_INFO || isCursorShape(data, length))
            return writeRecord(KindControl, data, length, value);
        return true;
    }
    if (isCursorShape(data, length))
        addPending(data, length, value);
    return true;
}

bool SessionRecorder::recordScreenData(const char* data, int length, int value) {
    if (!data || length <= 0)
        return true;
    MutexLocker lock(m_lock);
    if (m_state == Failed)
        return false;
    int code = static_cast<uint8_t>(data[0]);
    if (m_state == Started || m_state == Resumed) {
        if (code != ScreenCode::SCREEN_SIZE) {
            askForFullScreen();
            return true;
        }
        if (m_state == Started)
            m_startTime = now();
        m_state = Recording;
        if (!writePending())
            return false;
    }
    if (m_state != Recording || code == ScreenCode::SCREEN_UNAVAILABLE)
        return true;
    return writeRecord(KindScreen, data, length, value);
}

void SessionRecorder::askForFullScreen() {
    if (m_presenter)
        m_presenter->forceFullScreen();
    if (m_viewer)
        m_viewer->forceFullScreen();
}

bool SessionRecorder::writePending() {
    for (const Pending& entry : m_pending) {
        if (!writeRecord(KindControl, entry.bytes.data(), static_cast<int>(entry.bytes.size()), entry.value))
            return false;
    }
    return true;
}

bool SessionRecorder::writeRecord(int kind, const char* data, int length, int value) {
    if (m_state != Recording)
        return false;
    int64_t time = now() - m_startTime;
    if (time < 0)
        time = 0;
    m_lastRecordTime = time;
    const char* payload = data;
    int payloadLength = length;
    if (length >= CompressFrom && zlibCompressBuffer(data, length, &m_compressBuffer, kZlibDefaultLevel) &&
        m_compressBuffer.count < length) {
        kind |= KindCompressed;
        payload = m_compressBuffer.data;
        payloadLength = m_compressBuffer.count;
    }
    m_recordBuffer.setCount(0);
    ByteWriter writer(m_recordBuffer);
    writer.writeU8(static_cast<uint8_t>(kind));
    writer.writeU8(0);
    writer.writeU16LE(0);
    writer.writeU16LE(static_cast<uint16_t>(value));
    writer.writeU16LE(0);
    writer.writeU64LE(static_cast<uint64_t>(time));
    writer.writeU64LE(static_cast<uint64_t>(payloadLength));
    writer.writeBytes(payload, payloadLength);
    try {
        // One write per record: a crash leaves at most the last record incomplete.
        m_file.write(m_recordBuffer.data, m_recordBuffer.count);
    } catch (const FileException&) {
        fail();
        return false;
    }
    return true;
}

void SessionRecorder::notify(const char*, int) {}

void SessionRecorder::viewerCountChanged(int delta) {
    MutexLocker lock(m_lock);
    m_viewerCount += delta;
    if (m_viewerCount <= 0 && (m_state == Started || m_state == Recording || m_state == Resumed))
        notify("Recorder: No viewers joined.", 5);
}

void SessionRecorder::clearPending() {
    MutexLocker lock(m_lock);
    m_pending.clear();
    m_pendingBytes = 0;
}

} // namespace velmio
