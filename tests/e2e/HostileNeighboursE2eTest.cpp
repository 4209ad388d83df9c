// End to end through the local HTTP tunnel while hostile neighbours on 127.0.0.1 trickle:
// a presenter and a viewer, each a session driver whose relay connections go through its own
// tunnel to a tunnel service written here (it carries them to the test service's relay),
// create and join a session while 100 connections trickle requests into the web service;
// then 64 connections trickle CONNECT requests into each tunnel, the relay drops the
// viewer's connections, and the viewer must come back through its tunnel and be reachable.

#include "TestServiceProcess.h"

#include "tests/support/RecordingListener.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/Tricklers.h"

#include "foundation/base/ByteReader.h"
#include "foundation/base/Clock.h"
#include "foundation/proxy/ProxyClient.h"
#include "foundation/proxy/ProxyInfo.h"
#include "foundation/proxy/RelayPacket.h"
#include "session/driver/ConnectionConfigurationList.h"
#include "session/driver/SessionCommunicator.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

using namespace velmio;
using namespace velmio::test;

namespace {

constexpr const char* kAccount = "ann";
constexpr const char* kPasswordHash = "5f4dcc3b5aa765d61d8327deb882cf99";

std::string record(int flag, int id, const char* data, int length) {
    RelayPacket packet(id, flag);
    packet.data.append(data, length);
    Array<char> out;
    packet.appendTo(out);
    return std::string(out.data, static_cast<size_t>(out.count));
}

// A tunnel service for 127.0.0.1 destinations: an open request connects to the port it
// names; a relay request writes each record's data to its connection and answers with what
// the connections it named have to say (a closed one with a record of flag 0). Every open
// tunnel sends a record each cycle, so each relay request names all tunnels of its client.
class TunnelService {
public:
    TunnelService() : m_server([this](const ServedRequest& r, int) { return answer(r); }) {}
    ~TunnelService() {
        for (auto& entry : m_open)
            ::close(entry.second);
    }

    std::string url() const { return m_server.url("/tcp"); }
    int port() const { return m_server.port(); }
    int opened() const { return m_opened; }

private:
    ScriptedReply answer(const ServedRequest& request) {
        std::string line = request.requestLine();
        size_t port = line.find("port=");
        if (line.find("/tcp?") != std::string::npos && port != std::string::npos)
            return open(std::atoi(line.c_str() + port + 5));
        std::string out;
        ByteReader reader(request.body.data(), static_cast<int>(request.body.size()));
        RelayPacket packet;
        std::set<int> named;
        while (RelayPacket::readNext(reader, packet)) {
            auto it = m_open.find(packet.tunnelId);
            if (it == m_open.end())
                continue;
            named.insert(packet.tunnelId);
            if (packet.flag == 0) {
                ::close(it->second);
                m_open.erase(it);
            } else if (packet.data.count > 0) {
                ::send(it->second, packet.data.data, static_cast<size_t>(packet.data.count), MSG_NOSIGNAL);
            }
        }
        char buffer[65536];
        for (auto it = m_open.begin(); it != m_open.end();) {
            if (!named.count(it->first)) {
                ++it;
                continue;
            }
            ssize_t n = ::recv(it->second, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) {
                out += record(1, it->first, buffer, static_cast<int>(n));
                ++it;
            } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                out += record(0, it->first, "", 0);
                ::close(it->second);
                it = m_open.erase(it);
            } else {
                ++it;
            }
        }
        return {httpReply("200 OK", "", out)};
    }

    ScriptedReply open(int port) {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            if (fd >= 0)
                ::close(fd);
            return {httpReply("502 Bad Gateway", "", "")};
        }
        int id = m_nextId++;
        m_open[id] = fd;
        ++m_opened;
        return {httpReply("200 OK", "", std::to_string(id))};
    }

    std::map<int, int> m_open; // tunnel id -> connection to the destination (server thread)
    int m_nextId = 1;
    std::atomic<int> m_opened{0};
    ScriptedHttpServer m_server;
};

// Ports of the sockets this process listens on at 127.0.0.1.
std::set<int> ownListeningPorts() {
    std::set<std::string> inodes;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (dirent* entry = ::readdir(dir)) {
            char target[64] = {};
            std::string link = std::string("/proc/self/fd/") + entry->d_name;
            ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
            std::string text(target, n > 0 ? static_cast<size_t>(n) : 0);
            if (text.rfind("socket:[", 0) == 0)
                inodes.insert(text.substr(8, text.size() - 9));
        }
        ::closedir(dir);
    }
    std::set<int> ports;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line); // the column names
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
        if (state == "0A" && local.rfind("0100007F:", 0) == 0 && inodes.count(inode))
            ports.insert(std::stoi(local.substr(9), nullptr, 16));
    }
    return ports;
}

// One client whose relay connections go only through the local tunnel.
struct HostileParticipant {
    explicit HostileParticipant(const std::string& webUrl) {
        driver.setLog(&log);
        driver.setCallbackListener(&listener);
        driver.setApplicationId("Velmio");
        driver.addServerUrl(webUrl.c_str());
        driver.setWebTimeoutSeconds(5);
        // The program's own ping and idle times: a short idle time would let a machine busy
        // for that long open a connection more than the count below expects.
        Array<ProxyInfo> tunnelOnly;
        ProxyInfo tunnel;
        tunnel.set(ProxyClient::kTunnel, "", 0, "", "", "");
        tunnelOnly.add(tunnel);
        configurations.setConfigurations(tunnelOnly);
        driver.setConnectionConfigurations(&configurations);
        driver.setProxyInfo("", 0, ProxyClient::kTunnel, "", "", "");
        driver.start();
    }
    ~HostileParticipant() { driver.stop(true); }

    std::string id() const { return std::to_string(driver.ownPartyId()); }

    RecordingListener listener;
    RecordingLog log;
    ConnectionConfigurationList configurations;
    SessionCommunicator driver;
};

TEST(HostileNeighboursE2e, ASessionThroughTheTunnelHoldsWhileNeighboursTrickle) {
    TunnelService tunnelService;
    std::set<int> before = ownListeningPorts();
    TestServiceProcess service({"--tunnel-url", tunnelService.url(), "--max-reconnect-time", "20"});
    ASSERT_TRUE(service.isUp()) << "velmio-testservice did not start";
    Tricklers webNeighbours(service.webPort(), 100, "POST /db/getServer.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\n", 200);

    HostileParticipant presenter(service.webUrl());
    HostileParticipant viewer(service.webUrl());
    presenter.driver.setScreenName("Ann");
    presenter.driver.createSession(kAccount, kPasswordHash, "", "", false);
    ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated")) << presenter.listener.joined();
    viewer.driver.joinSession(presenter.driver.sessionKey(), "", "Bob");
    ASSERT_TRUE(viewer.listener.waitFor("onSessionJoined")) << viewer.listener.joined() << viewer.log.text();
    ASSERT_TRUE(presenter.listener.waitFor("onViewerJoined:Bob," + viewer.id() + ",1")) << presenter.listener.joined();
    EXPECT_EQ(4, tunnelService.opened()); // two channels each, all through the tunnels
    EXPECT_GE(webNeighbours.connected(), 90);

    // The tunnels are the ports this process has come to listen on; 64 neighbours each.
    std::set<int> tunnels;
    for (int port : ownListeningPorts())
        if (!before.count(port))
            tunnels.insert(port);
    ASSERT_EQ(2u, tunnels.size());
    std::vector<std::unique_ptr<Tricklers>> tunnelNeighbours;
    for (int port : tunnels)
        tunnelNeighbours.push_back(std::make_unique<Tricklers>(
            port, 64, "CONNECT 127.0.0.1:" + std::to_string(service.relayPort()) + " HTTP/1.0\r\n", 200));
    for (auto& neighbours : tunnelNeighbours) {
        pollUntil([&] { return neighbours->connected() >= 64; }, std::chrono::milliseconds(20));
        ASSERT_EQ(64, neighbours->connected());
    }

    const std::string id = viewer.id();
    service.expectOk("kill " + id + " both");
    ASSERT_TRUE(viewer.listener.waitFor("onConnectionLost")) << viewer.listener.joined();
    ASSERT_TRUE(viewer.listener.waitFor("onSessionReconnected")) << viewer.listener.joined();
    EXPECT_EQ(id, viewer.id());
    EXPECT_EQ(6, tunnelService.opened());
    presenter.driver.sendRoutedMessage(200, viewer.driver.ownPartyId(), "again", 5);
    EXPECT_TRUE(viewer.listener.waitFor("onModuleMessage:" + presenter.id() + ",200,again"));
    viewer.driver.sendRoutedMessage(201, presenter.driver.ownPartyId(), "back", 4);
    EXPECT_TRUE(presenter.listener.waitFor("onModuleMessage:" + id + ",201,back"));
    for (auto& neighbours : tunnelNeighbours)
        EXPECT_GT(neighbours->closedByServer(), 0); // they were there, and were sent away
}

} // namespace
