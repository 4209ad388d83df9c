#pragma once
// SessionRecorder: records a session to one file on the local disk: the screen stream, the
// mouse information and the cursor shapes, each message with its time in milliseconds since
// the recording's first full screen. Payloads of 100 bytes and more are stored
// zlib-compressed when that is shorter.
//
// The file, all integers little-endian:
//   header (32 bytes): magic (4; 0 while recording, 0x77ABCDEF after a proper stop), zero (4),
//     duration in ms (8; the last record's time, 0 while recording), session id (16; digits,
//     NUL-terminated, zero-padded; all zero while recording);
//   records, back to back: kind (1; 1 control, 2 screen, +0x10 when compressed), zero (3),
//     value (2), zero (2), time in ms (8, signed), payload length (8, signed), payload.
// While recording the file is "<folder>/<local time %Y%m%d%H%M%S>-<session id>.$$$"; a proper
// stop writes the header again and renames it to ".jx4". Records are written straight to the
// file, so a recording cut off by a crash keeps every record written before it. Existing
// files are never replaced: a name in use gets " (n)" before its extension.
//
// States: 0 idle, 1 started (waiting for a full screen), 2 recording, 3 paused, 4 resumed
// (waiting for a full screen), 9 failed (a file error; the next start finishes that file and
// begins a new one).
//
// Thread-safe: the commands come from the GUI thread, the data hooks from the threads that
// move channel messages; one lock serialises them and every file write.

#include "foundation/base/Array.h"
#include "foundation/base/File.h"
#include "foundation/base/Mutex.h"
#include "foundation/text/String.h"
#include "session/recorder/ISessionRecorder.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <list>
#include <string>

namespace velmio {

class SessionRecorder : public ISessionRecorder {
public:
    enum State : int { Idle = 0, Started = 1, Recording = 2, Paused = 3, Resumed = 4, Failed = 9 };

    static constexpr uint32_t Magic = 0x77ABCDEF;
    static constexpr int HeaderSize = 32;
    static constexpr int RecordHeaderSize = 24;
    static constexpr int SessionIdField = 16;
    static constexpr int CompressFrom = 100;
    static constexpr int KindControl = 1;
    static constexpr int KindScreen = 2;
    static constexpr int KindCompressed = 0x10;
    // Cursor shapes kept for the start of a recording: the newest ones, at most this many
    // and this many bytes in all.
    static constexpr int MaxPending = 64;
    static constexpr int64_t MaxPendingBytes = 8 * 1024 * 1024;

    // Milliseconds since 1970.
    using Clock = std::function<int64_t()>;

    // clock: null reads the wall clock.
    explicit SessionRecorder(Clock clock = nullptr);
    // Stops a recording in progress, keeping its file.
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Keeps only the digits of the text (a session id typed as 123-456-789), at most 15.
    void setSessionId(const char* sessionId) override;
    bool setOutputDirectory(const QString& folder) override;
    void setProviderCommunicator(ScreenSource* presenter) override;
    void setViewerCommunicator(ScreenSource* viewer) override;
    QString outputDirectory() override;
    // Idle or failed: a new file, state Started; false (state Failed) when it cannot be
    // created. In any other state nothing happens and the answer is true.
    bool start() override;
    // Finishes the file: header, close, rename (discard: delete). State Idle afterwards in
    // every case; false when any step of finishing failed (the file then keeps what was
    // written, under whichever name it has).
    bool stop(bool discard) override;
    // Started or recording: Paused, true; otherwise false.
    bool pause() override;
    // Started or paused: Resumed, true; otherwise false (and a notice).
    bool resume() override;
    bool isIdle() override;
    bool isActive() override;
    bool isRecording() override;
    bool isPaused() override;
    bool isStarted() override;
    bool isPauseActive() override;
    bool recordControlData(const char* data, int length, int value) override;
    bool recordScreenData(const char* data, int length, int value) override;
    // Does nothing.
    void notify(const char* text, int level) override;
    void viewerCountChanged(int delta) override;
    void clearPending() override;

    int state();
    // The file being written ("$$$"), empty when none; the last finished file's name.
    QString currentFileName();
    QString lastFinishedFileName();
    int pendingCount();

private:
    struct Pending {
        std::string bytes;
        int value = 0;
    };

    int64_t now() const;
    void addPending(const char* data, int length, int value);
    bool writeRecord(int kind, const char* data, int length, int value);
    bool writePending();
    void askForFullScreen();
    bool finish(bool discard);
    void fail();

    Clock m_clock;
    Mutex m_lock;
    int m_state = Idle;
    int m_viewerCount = 1;
    int64_t m_startTime = 0;
    int64_t m_lastRecordTime = 0;
    String m_sessionId;
    ScreenSource* m_presenter = nullptr;
    ScreenSource* m_viewer = nullptr;
    QString m_folder;
    File m_file;
    QString m_fileName;
    QString m_finishedName;
    Array<char> m_recordBuffer;
    Array<char> m_compressBuffer;
    std::list<Pending> m_pending;
    int64_t m_pendingBytes = 0;
};

} // namespace velmio
