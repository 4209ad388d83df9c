#pragma once
// TestService: the local session web service and relay for tests and the demo. Two
// listening sockets on 127.0.0.1 only (web and relay, given or free ports), one thread that
// runs everything with poll(): HTTP requests (WebService, and the admin path), relay
// connections (Relay), the files of a folder (FileService), the timers, and the commands of
// tests (AdminCommands). Writes never
// block: every connection has its own output queue.
//
// Use: construct with the options, bind() (the ports are known from then on), then run() on
// the thread that is to serve (TestServiceThread runs it on its own thread). stop() and
// command() may be called from any thread.

#include "foundation/text/String.h"
#include "testservice/AdminCommands.h"
#include "testservice/Relay.h"
#include "testservice/SessionRegistry.h"
#include "testservice/TestServiceOptions.h"
#include "testservice/WebService.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmio {

class FileService;
class HttpConnection;
class Log;

class TestService {
public:
    static constexpr const char* AdminPath = "/admin";
    static constexpr int PollMs = 50; // the timers' resolution
    static constexpr int CommandWaitMs = 30 * 1000;

    explicit TestService(const TestServiceOptions& options);
    ~TestService();
    TestService(const TestService&) = delete;
    TestService& operator=(const TestService&) = delete;

    // Owner thread, once, before run(). Binds 127.0.0.1 on both ports. Throws BindException
    // (port in use) and SocketException.
    void bind();
    int webPort() const { return m_webPort; }
    int relayPort() const { return m_relayPort; }
    // "web=PORT relay=PORT", the line the program prints first.
    String portsLine() const;

    // Serves until stop() or the "quit" command. Throws nothing.
    void run();
    // Any thread. Ends run() within one poll pass.
    void stop();
    bool isRunning() const { return m_running.load(); }

    // Any thread. Runs one command line on the service thread and returns its answer (lines
    // ending in "ok" or "error: ..."). A command given before run() starts waits for it (at
    // most CommandWaitMs); after run() ended the answer is "error: not running". On the
    // service thread itself the command runs at once.
    String command(const String& line);

    // The descriptor commands are read from, one per line (stdin for the program; -1: none).
    // Set before run(). Answers go to answerFd.
    void setCommandInput(int fd, int answerFd) {
        m_inputFd = fd;
        m_answerFd = answerFd;
    }
    // A descriptor whose input ends run(), as stop() does (the program's signal descriptor
    // of SIGINT and SIGTERM; -1: none). Set before run(); run() reads what it has.
    void setStopInput(int fd) { m_stopFd = fd; }

private:
    struct Pending {
        String line;
        String answer;
        bool done = false;
    };

    int listen(int port);
    void acceptAll(int listener, bool relay, int64_t now);
    // Reads (readSocket) or takes what was read before, and answers every complete request.
    void serveHttp(HttpConnection& connection, bool readSocket, int64_t now);
    void answerHttp(HttpConnection& connection, int64_t now);
    void readCommandInput(int64_t now);
    void runPendingCommands(int64_t now);
    void sweepHttp(int64_t now);
    void wake();

    TestServiceOptions m_options;
    std::unique_ptr<Log> m_log;
    SessionRegistry m_sessions;
    WebService m_web;
    Relay m_relay;
    std::unique_ptr<FileService> m_files; // --files: the folder served on the web port
    AdminCommands m_commands;
    std::vector<std::unique_ptr<HttpConnection>> m_http;

    int m_webListener = -1;
    int m_relayListener = -1;
    int m_webPort = 0;
    int m_relayPort = 0;
    int m_wakeFd = -1;
    int m_inputFd = -1;
    int m_answerFd = -1;
    int m_stopFd = -1;
    String m_inputLine;

    std::atomic<bool> m_running{false};
    std::atomic<bool> m_finished{false};
    std::atomic<std::thread::id> m_loopThread{};
    std::atomic<bool> m_stopRequested{false};
    std::mutex m_commandLock;
    std::condition_variable m_commandDone;
    std::deque<Pending*> m_pending;
};

} // namespace velmio
