#pragma once
// DownloadUpdatesThread: downloads the new version's installer named by the update
// information into a private folder of the temporary folder, for the update dialog.
//
// The file is stored, never run: the dialog shows where it is. Its name is the base name of
// "viewer_local_file" (whatever comes after the last '/' or '\'); an empty name, ".", ".."
// and names with control characters are refused. The folder is a new QTemporaryDir (0700)
// made for this download; it stays only when the download succeeded.
//
// The data first goes to "<name>.tmp" in that folder. A download succeeds only when the
// server answered 200 over http and the body is complete: exactly its Content-Length, or,
// without one, everything up to the end of the connection, within maxBytes either way. Then
// the ".tmp" file is renamed to the name and downloadCompleted(path) is emitted. Any failure
// deletes the ".tmp" file and the folder and emits downloadFailed(); a stop request does the
// same without a signal. A stop breaks a network wait off at once.
//
// Signals (emitted on the download thread; connect them queued): updateProgressRange(int)
// with the expected size (0 when unknown), updateProgress(int) with the bytes so far after
// each piece, then downloadCompleted(QString) or downloadFailed().
//
// Threads: the owner (the dialog, on the GUI thread) sets the information and the options,
// calls start(), and stop(true) before deleting it (the destructor does that too).

#include "app/core/update/UpdateInfo.h"
#include "foundation/base/Thread.h"
#include "foundation/proxy/ProxyInfo.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QTemporaryDir;

namespace velmio {

class SocketAborter;

class DownloadUpdatesThread : public QObject, public Thread {
    Q_OBJECT

public:
    static constexpr int PieceBytes = 5000;
    static constexpr int DefaultMaxBytes = 512 * 1024 * 1024;
    static constexpr int OpenRetryMs = 300;
    static constexpr int OpenGiveUpMs = 10000;
    static constexpr int DefaultIdleTimeoutMs = 60000;

    explicit DownloadUpdatesThread(QObject* parent = nullptr);
    ~DownloadUpdatesThread() override;

    // Before start().
    void setUpdateInfo(const UpdateInfo& info);
    bool hasUpdateInfo() const { return m_hasInfo; }
    void setMaxBytes(int bytes) { m_maxBytes = bytes; }
    // A read that brings nothing for this long fails the download.
    void setIdleTimeoutMs(int ms) { m_idleTimeoutMs = ms; }
    // The connection to use (ProxyClient types); direct when not set.
    void setProxy(const ProxyInfo& proxy) { m_proxy = proxy; }
    // Where the private folder is made; the system's temporary folder when empty.
    void setTemporaryRoot(const QString& folder) { m_temporaryRoot = folder; }

    // The file name a download of localFile is stored under, or empty when it is refused.
    static QString safeFileName(const String& localFile);

signals:
    void downloadCompleted(QString path);
    void downloadFailed();
    void updateProgressRange(int total);
    void updateProgress(int received);

protected:
    void run() override;
    bool isAutoDelete() override { return false; }
    void onStopRequested() override;

private:
    class Watch;
    enum class Outcome { Completed, Failed, Stopped };

    Outcome download(const QString& target, const QString& temporary);

    UpdateInfo m_info;
    bool m_hasInfo = false;
    int m_maxBytes = DefaultMaxBytes;
    int m_idleTimeoutMs = DefaultIdleTimeoutMs;
    ProxyInfo m_proxy;
    QString m_temporaryRoot;
    std::unique_ptr<QTemporaryDir> m_folder; // the download thread's while it runs
    std::unique_ptr<SocketAborter> m_aborter;
};

} // namespace velmio
