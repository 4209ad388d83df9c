#pragma once
// The local test service as a child process: started with its options on free ports of
// 127.0.0.1, its first line read for the ports, commands written to its stdin and their
// answers read from its stdout. Stopped with "quit" (and killed if it does not end) by the
// destructor; it also ends by itself when the test process dies (stdin closes).
//
// With VELMIO_E2E_WEB_TRICKLERS=N in the environment, N hostile neighbours trickle requests
// into the web port of every service started here, for as long as it runs: the e2e label
// run that way shows that such neighbours hold up no test.

#include "tests/support/Tricklers.h"

#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace velmio::test {

class TestServiceProcess {
public:
    explicit TestServiceProcess(const std::vector<std::string>& options) {
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        std::vector<std::string> args = {VELMIO_TESTSERVICE, "--exit-on-stdin-eof"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, VELMIO_TESTSERVICE, &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        m_in = in[1];
        m_out = out[0];
        std::string first;
        if (m_pid > 0 && readLine(&first, static_cast<int>(kPatience.count())))
            std::sscanf(first.c_str(), "web=%d relay=%d", &m_webPort, &m_relayPort);
        const char* neighbours = std::getenv("VELMIO_E2E_WEB_TRICKLERS");
        if (isUp() && neighbours && std::atoi(neighbours) > 0)
            m_neighbours = std::make_unique<Tricklers>(m_webPort, std::atoi(neighbours),
                                                       "POST /db/getServer.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\n", 200);
    }

    ~TestServiceProcess() {
        m_neighbours.reset();
        if (m_pid > 0) {
            writeLine("quit");
            ::close(m_in);
            m_in = -1;
            int status = 0;
            bool ended = false;
            for (int i = 0; i < 300 && !ended; ++i) {
                ended = ::waitpid(m_pid, &status, WNOHANG) == m_pid;
                if (!ended)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!ended) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
            }
        }
        if (m_in >= 0)
            ::close(m_in);
        if (m_out >= 0)
            ::close(m_out);
    }
    TestServiceProcess(const TestServiceProcess&) = delete;
    TestServiceProcess& operator=(const TestServiceProcess&) = delete;

    bool isUp() const { return m_webPort > 0 && m_relayPort > 0; }
    pid_t pid() const { return m_pid; }
    int webPort() const { return m_webPort; }
    int relayPort() const { return m_relayPort; }
    std::string webUrl() const { return "http://127.0.0.1:" + std::to_string(m_webPort) + "/db/getServer.aspx"; }

    // Runs one command; the answer's lines, the last one "ok" or "error: ...".
    std::string command(const std::string& line) {
        writeLine(line);
        std::string answer;
        std::string reply;
        while (readLine(&reply, static_cast<int>(kPatience.count()))) {
            answer += reply + "\n";
            if (reply == "ok" || reply.rfind("error:", 0) == 0)
                break;
        }
        return answer;
    }
    // A command that must succeed.
    void expectOk(const std::string& line) {
        std::string answer = command(line);
        EXPECT_NE(std::string::npos, answer.find("ok\n")) << line << ": " << answer;
    }

private:
    void writeLine(const std::string& line) {
        std::string text = line + "\n";
        size_t sent = 0;
        while (m_in >= 0 && sent < text.size()) {
            ssize_t n = ::write(m_in, text.data() + sent, text.size() - sent);
            if (n <= 0)
                return;
            sent += static_cast<size_t>(n);
        }
    }
    bool readLine(std::string* line, int ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                *line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return true;
            }
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
                    .count());
            if (left <= 0)
                return false;
            pollfd entry{m_out, POLLIN, 0};
            if (::poll(&entry, 1, left) <= 0)
                continue;
            char chunk[4096];
            ssize_t n = ::read(m_out, chunk, sizeof chunk);
            if (n <= 0)
                return false;
            m_buffer.append(chunk, static_cast<size_t>(n));
        }
    }

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    int m_webPort = 0;
    int m_relayPort = 0;
    std::string m_buffer;
    std::unique_ptr<Tricklers> m_neighbours;
};

} // namespace velmio::test
