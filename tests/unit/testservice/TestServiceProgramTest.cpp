// The velmio-testservice program itself: started as a child process, it prints its ports,
// serves, takes commands on stdin and ends on "quit", on SIGTERM or on a bad option.

#include "tests/support/RawClient.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace velmio::test {
namespace {

class Program {
public:
    explicit Program(std::vector<std::string> args) {
        int in[2], out[2];
        EXPECT_EQ(0, ::pipe2(in, O_CLOEXEC));
        EXPECT_EQ(0, ::pipe2(out, O_CLOEXEC));
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(VELMIO_TESTSERVICE_BINARY));
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(VELMIO_TESTSERVICE_BINARY, argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }
    ~Program() {
        if (m_pid > 0 && !m_waited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_in);
        ::close(m_out);
    }

    // The next line of stdout (without its end), waiting at most ms.
    std::string readLine(int ms = static_cast<int>(kPatience.count())) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
                    .count());
            pollfd fd{m_out, POLLIN, 0};
            if (left <= 0 || ::poll(&fd, 1, left) <= 0)
                return "<time-out>";
            char chunk[512];
            ssize_t n = ::read(m_out, chunk, sizeof chunk);
            if (n <= 0)
                return "<end>";
            m_buffer.append(chunk, static_cast<size_t>(n));
        }
    }
    void write(const std::string& text) {
        EXPECT_EQ(static_cast<ssize_t>(text.size()), ::write(m_in, text.data(), text.size()));
    }
    void signal(int number) { ::kill(m_pid, number); }

    // The exit status, or -1 when the program is still running after ms.
    int wait(int ms = static_cast<int>(kPatience.count())) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_waited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    bool m_waited = false;
    std::string m_buffer;
};

TEST(TestServiceProgram, PrintsItsPortsServesAndQuits) {
    Program program({"--web-encrypted", "--max-reconnect-time", "5"});
    int web = 0, relay = 0;
    std::string first = program.readLine();
    ASSERT_EQ(2, std::sscanf(first.c_str(), "web=%d relay=%d", &web, &relay)) << first;

    WebClient client(web);
    XmlNode reply = client.request(createRequest(""));
    EXPECT_EQ(32, client.lastRandomLength);
    EXPECT_EQ("-1", std::string(reply.child("err_code").text.c_str()));
    EXPECT_EQ("5", std::string(reply.child("max_reconnect_time").text.c_str()));
    EXPECT_EQ(relay, parseInt(reply.child("server_info").child("port").text));

    program.write("status\n");
    std::string line;
    bool sawSession = false;
    while ((line = program.readLine()) != "ok" && line[0] != '<')
        sawSession |= line.rfind("session " + std::string(reply.child("session_id").text.c_str()), 0) == 0;
    EXPECT_TRUE(sawSession);
    program.write("nonsense\n");
    EXPECT_EQ(0u, program.readLine().rfind("error:", 0));
    program.write("quit\n");
    EXPECT_EQ("ok", program.readLine());
    EXPECT_EQ(0, program.wait());
}

TEST(TestServiceProgram, EndsOnTerminateAndOnBadOptions) {
    Program running({"--no-stdin"});
    EXPECT_EQ(0u, running.readLine().rfind("web=", 0));
    running.signal(SIGTERM);
    EXPECT_EQ(0, running.wait());

    Program wrong({"--relay-port", "seventy"});
    EXPECT_EQ(2, wrong.wait());
}

} // namespace
} // namespace velmio::test
