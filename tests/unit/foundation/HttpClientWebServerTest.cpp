// The HTTP client against a real web server: Python's http.server, started on 127.0.0.1 with
// a port chosen by the system, serving a temporary folder.

#include "foundation/http/HttpClient.h"

#include "NetTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

using namespace velmio;

extern char** environ;

namespace {

namespace fs = std::filesystem;

class WebServerTest : public velmio::test::ManyDescriptors {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velmio-web-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        writeFile("hello.txt", "Hello from the web server\n");
        m_big.resize(5 * 1024 * 1024 + 123);
        uint32_t x = 12345;
        for (char& c : m_big) {
            x = x * 1103515245 + 12345;
            c = static_cast<char>(x >> 24);
        }
        writeFile("big.bin", m_big);
        fs::create_directory(m_root / "folder");
        writeFile("folder/inner.txt", "inner");
        startServer();
    }

    void TearDown() override {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status;
            waitpid(m_pid, &status, 0);
        }
        if (m_output >= 0)
            close(m_output);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    void writeFile(const std::string& name, const std::string& content) {
        std::ofstream out(m_root / name, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    // Starts the server and reads the port it announces.
    void startServer() {
        int pipeFds[2];
        ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string root = m_root.string();
        const char* argv[] = {"python3", "-u",        "-m",          "http.server", "0",
                              "--bind",  "127.0.0.1", "--directory", root.c_str(),  nullptr};
        int rc = posix_spawnp(&m_pid, "python3", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        m_output = pipeFds[0];
        ASSERT_EQ(rc, 0) << "python3 is needed for this test";
        std::string banner;
        std::smatch match;
        std::regex portPattern("port ([0-9]+)");
        while (!std::regex_search(banner, match, portPattern)) {
            pollfd entry{m_output, POLLIN, 0};
            ASSERT_GT(poll(&entry, 1, 60000), 0) << "no banner from the web server: " << banner;
            char buffer[256];
            ssize_t n = read(m_output, buffer, sizeof buffer);
            ASSERT_GT(n, 0) << "the web server ended: " << banner;
            banner.append(buffer, static_cast<size_t>(n));
        }
        m_port = std::stoi(match[1]);
    }

    fs::path m_root;
    std::string m_big;
    pid_t m_pid = -1;
    int m_output = -1;
    int m_port = 0;
};

std::string webText(const Array<char>& bytes) { return std::string(bytes.data ? bytes.data : "", bytes.count); }

} // namespace

TEST_F(WebServerTest, FetchesSmallAndLargeFiles) {
    HttpClient client;
    Array<char> body;
    client.get(url("/hello.txt").c_str(), &body);
    EXPECT_EQ(webText(body), "Hello from the web server\n");
    client.get(url("/big.bin").c_str(), &body);
    ASSERT_EQ(body.count, static_cast<int>(m_big.size()));
    EXPECT_TRUE(webText(body) == m_big);
    // The folder without its slash is redirected to the folder's listing.
    client.get(url("/folder").c_str(), &body);
    EXPECT_NE(webText(body).find("inner.txt"), std::string::npos);
    client.get(url("/folder/inner.txt").c_str(), &body);
    EXPECT_EQ(webText(body), "inner");
    EXPECT_THROW(client.get(url("/missing.txt").c_str(), &body), HttpClient::BadResponseException);
    EXPECT_EQ(client.response.statusCode, 404);
}

TEST_F(WebServerTest, StreamsALargeFile) {
    HttpClient client;
    InputStream* stream = client.openStream(url("/big.bin").c_str());
    std::string got;
    std::vector<char> buffer(100000);
    int n;
    while ((n = stream->read(buffer.data(), static_cast<int>(buffer.size()), 5000)) > 0)
        got.append(buffer.data(), static_cast<size_t>(n));
    EXPECT_EQ(n, -1);
    EXPECT_TRUE(got == m_big);
}
