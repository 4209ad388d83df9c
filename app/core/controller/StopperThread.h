#pragma once
// StopperThread: watches for a request from outside to end the program and reports it
// once, as the controller's terminate event.
//
// Two sources count as a request: SIGTERM or SIGINT to this process (the signal handler
// only writes one byte into a pipe), and a connection to the terminate socket
// "terminate" in the program's runtime folder ($XDG_RUNTIME_DIR/velmio, else
// /tmp/velmio-<uid>), made by a process of the same user. The folder is made 0700 and must
// belong to this user; the socket is 0600; a peer of another user is dropped unheard.
// Only one running instance owns the socket (a lock file beside it); another instance
// watches the signals only and says so in the log.
//
// Life: createEvent() once (GUI thread), start(), setState(Waiting); stop(wait) at the end
// (the exit thread, the controller's destructor). States: 0 idle, 1 waiting, 2 stop.
// The request callback runs on this thread, at most once per run.

#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

namespace velmio {

class Log;

class StopperThread : public QThread {
public:
    enum State : int { Idle = 0, Waiting = 1, Stop = 2 };

    // onRequest posts the controller's terminate event; log may be null.
    explicit StopperThread(std::function<void()> onRequest, Log* log = nullptr);
    // Stops and waits, closes the socket and the pipes, restores the signal handlers.
    ~StopperThread() override;

    // The runtime folder to use instead of the default (tests); before createEvent.
    void setFolder(const QString& folder) { m_folder = folder; }
    // Opens the socket (when this instance can own it) and the pipes, and installs the
    // signal handlers. Clears the posted flag. What fails is logged; the thread still runs.
    void createEvent();
    void setState(int state);
    int state() const { return m_state.load(); }
    // State 2; with wait, returns once the thread has ended.
    void stop(bool wait);

    bool posted() const { return m_posted.load(); }
    // The socket's path; empty when this instance does not listen.
    QString socketPath() const { return m_listening ? m_socketPath : QString(); }
    // The default runtime folder.
    static QString defaultFolder();

protected:
    void run() override;

private:
    bool prepareFolder(const QString& folder);
    void openSocket();
    void installSignals();
    void restoreSignals();
    void acceptOne();
    void report();
    void log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    std::function<void()> m_onRequest;
    Log* m_log;
    QString m_folder;
    QString m_socketPath;
    bool m_listening = false;
    int m_listenFd = -1;
    int m_lockFd = -1;
    int m_signalPipe[2] = {-1, -1};
    int m_wakePipe[2] = {-1, -1};
    bool m_signalsInstalled = false;
    std::atomic<int> m_state{Idle};
    std::atomic<bool> m_posted{false};
    // Set when run() returns. QThread::wait synchronises through Qt's own futex-based locks,
    // which ThreadSanitizer cannot see; reading this flag after the wait makes the thread's
    // last use of the descriptors visibly happen before the destructor closes them.
    std::atomic<bool> m_runEnded{false};
};

} // namespace velmio
