// The files the test service serves from its --files folder: whole files, the answer shapes
// that client tests ask for, and no way out of the folder.

#include "ServiceFixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <string>

namespace velmio::test {
namespace {

// Sends the raw request and reads until the server closes or ms pass.
std::string rawExchange(int port, const std::string& request, int ms = 5000, bool* closed = nullptr) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
    EXPECT_EQ(static_cast<ssize_t>(request.size()), ::send(fd, request.data(), request.size(), MSG_NOSIGNAL));
    std::string answer;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    if (closed)
        *closed = false;
    for (;;) {
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
        if (left <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, left) <= 0)
            break;
        char buffer[65536];
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            if (closed)
                *closed = true;
            break;
        }
        answer.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return answer;
}

std::string get(int port, const std::string& target) {
    return rawExchange(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

int statusOf(const std::string& answer) { return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0; }

std::string bodyOf(const std::string& answer) {
    size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

class FileServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(outer.isValid());
        root = outer.path() + "/served";
        ASSERT_TRUE(QDir().mkpath(root + "/autoupdate"));
        writeFile(root + "/autoupdate/version.xml", "<xml><version>4.3.9</version></xml>");
        payload = QByteArray(10000, 'x');
        for (int i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<char>('a' + i % 26);
        writeFile(root + "/setup.bin", payload);
        writeFile(outer.path() + "/secret.txt", "do not serve");
        ASSERT_EQ(0, ::symlink((outer.path() + "/secret.txt").toUtf8().constData(),
                               (root + "/escape").toUtf8().constData()));
        ASSERT_EQ(0, ::symlink("setup.bin", (root + "/inside-link").toUtf8().constData()));
        options.filesFolder = root.toUtf8().constData();
        start();
    }

    QTemporaryDir outer;
    QString root;
    QByteArray payload;
};

TEST_F(FileServiceTest, ServesFilesOfTheFolderWithTheirLength) {
    std::string answer = get(webPort(), "/autoupdate/version.xml");
    EXPECT_EQ(200, statusOf(answer));
    EXPECT_NE(std::string::npos, answer.find("Content-Length: 35\r\n"));
    EXPECT_EQ("<xml><version>4.3.9</version></xml>", bodyOf(answer));
    EXPECT_EQ(payload.toStdString(), bodyOf(get(webPort(), "/inside-link")));
    EXPECT_EQ(payload.toStdString(), bodyOf(get(webPort(), "/setup%2ebin")));
    EXPECT_EQ(404, statusOf(get(webPort(), "/missing.bin")));
    EXPECT_EQ(404, statusOf(get(webPort(), "/autoupdate")));
    EXPECT_EQ(405, statusOf(rawExchange(webPort(), "DELETE /setup.bin HTTP/1.1\r\nConnection: close\r\n\r\n")));
    // The web service and the admin path are unchanged.
    EXPECT_EQ(200, statusOf(get(webPort(), "/admin?cmd=status")));
}

TEST_F(FileServiceTest, NeverServesAnythingOutsideTheFolder) {
    const char* targets[] = {
        "/../secret.txt",
        "/autoupdate/../../secret.txt",
        "/%2e%2e/secret.txt",
        "/%2E%2E%2Fsecret.txt",
        "/escape",
        "/..%5csecret.txt",
        "/setup.bin%00.xml",
        "/autoupdate/..",
    };
    for (const char* target : targets) {
        std::string answer = get(webPort(), target);
        EXPECT_TRUE(statusOf(answer) == 403 || statusOf(answer) == 404) << target << ": " << answer;
        EXPECT_EQ(std::string::npos, answer.find("do not serve")) << target;
    }
}

TEST_F(FileServiceTest, ShapesTheAnswerAsTheModeAsks) {
    bool closed = false;
    std::string whole = rawExchange(webPort(), "GET /setup.bin?mode=no-length HTTP/1.1\r\nHost: x\r\n\r\n", 5000,
                                    &closed);
    EXPECT_EQ(200, statusOf(whole));
    EXPECT_EQ(std::string::npos, whole.find("Content-Length"));
    EXPECT_EQ(payload.toStdString(), bodyOf(whole));
    EXPECT_TRUE(closed);

    std::string shortened = rawExchange(webPort(), "GET /setup.bin?mode=short HTTP/1.1\r\nHost: x\r\n\r\n", 5000,
                                        &closed);
    EXPECT_NE(std::string::npos, shortened.find("Content-Length: 10000\r\n"));
    EXPECT_EQ(5000u, bodyOf(shortened).size());
    EXPECT_TRUE(closed);

    std::string stalled = rawExchange(webPort(), "GET /setup.bin?mode=stall HTTP/1.1\r\nHost: x\r\n\r\n", 1000,
                                      &closed);
    EXPECT_EQ(5000u, bodyOf(stalled).size());
    EXPECT_FALSE(closed); // held open until the client gives up
}

} // namespace
} // namespace velmio::test
