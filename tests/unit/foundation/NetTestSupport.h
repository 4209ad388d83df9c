#pragma once
// Helpers shared by the socket, stream and HTTP tests. Everything listens on 127.0.0.1 only.

#include "foundation/net/Socket.h"
#include "foundation/net/SocketAddress.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

namespace velmio::test {

// Number of descriptors open in this process.
inline int countOpenDescriptors() {
    int count = 0;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return -1;
    while (dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.')
            ++count;
    closedir(dir);
    return count - 1; // the directory's own descriptor
}

// Base fixture of the networking suites: 1100 descriptors are opened before the suite, so
// every socket the tests make has a number above 1024 (where select() would break).
class ManyDescriptors : public ::testing::Test {
public:
    static constexpr int kFillers = 1100;

    static void SetUpTestSuite() {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        rlim_t wanted = kFillers + 512;
        if (limit.rlim_cur < wanted) {
            limit.rlim_cur = limit.rlim_max == RLIM_INFINITY || limit.rlim_max > wanted ? wanted : limit.rlim_max;
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        for (int i = 0; i < kFillers; ++i) {
            int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            fillers().push_back(fd);
        }
    }

    static void TearDownTestSuite() {
        for (int fd : fillers())
            close(fd);
        fillers().clear();
    }

private:
    static std::vector<int>& fillers() {
        static std::vector<int> fds;
        return fds;
    }
};

// A listening socket on 127.0.0.1 with a port chosen by the system. Closed by its destructor.
class LoopbackListener {
public:
    explicit LoopbackListener(int backlog = 16) {
        socket.create();
        SocketAddress address;
        address.set("127.0.0.1", 0);
        bindSocket(socket.handle, address);
        listenSocket(socket.handle, backlog);
    }
    ~LoopbackListener() { socket.close(); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int port() const { return getLocalAddress(socket.handle).port(); }
    SocketAddress address() const {
        SocketAddress a;
        a.set("127.0.0.1", port());
        return a;
    }
    // A new connection within ms, or kNoSocket. The caller closes it.
    int accept(int ms = 2000) { return acceptWithTimeout(socket.handle, nullptr, ms); }

    Socket socket;
};

// A connected pair over loopback: client (made here) and server (accepted). Both closed by
// the destructor unless a test closed them already.
struct LoopbackPair {
    LoopbackPair() {
        client.create();
        connectWithTimeout(client.handle, listener.address(), 2000);
        server.handle = listener.accept();
    }
    ~LoopbackPair() {
        client.close();
        server.close();
    }
    LoopbackListener listener;
    Socket client;
    Socket server;
};

} // namespace velmio::test
