#pragma once
// squid on 127.0.0.1 for the end-to-end tests that go through a proxy: a folder under /tmp
// that squid (working as the user "proxy") may use, and squid started on a free port with the
// authentication lines given (Basic, NTLM), every request asked for its credentials. Stopped
// and its folder removed by the destructor.

#include "ClientHome.h"

#include "tests/support/ProxyProcess.h"
#include "tests/support/WaitUntil.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace velmio::test {

class SquidFolder {
public:
    SquidFolder() {
        char pattern[] = "/tmp/velmio-squid-XXXXXX";
        path = ::mkdtemp(pattern);
        ::chmod(path.c_str(), 0777);
    }
    ~SquidFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    SquidFolder(const SquidFolder&) = delete;
    SquidFolder& operator=(const SquidFolder&) = delete;
    std::string file(const std::string& name) const { return path + "/" + name; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name)) << text;
        ::chmod(file(name).c_str(), 0644);
    }
    std::string read(const std::string& name) const { return ClientHome::read(file(name)); }
    std::string path;
};

class SquidProxy {
public:
    // The full path of squid, or "" when it is not installed.
    static std::string program() { return findProgram("squid"); }

    // Starts squid with the authentication lines (auth_param ...); its access log is the
    // folder's access.log when withAccessLog.
    SquidProxy(const std::string& authentication, bool withAccessLog = false) {
        port = freeLoopbackPort();
        folder.write("squid.conf",
                     "http_port 127.0.0.1:" + std::to_string(port) + "\npid_filename " + folder.file("squid.pid") +
                         "\ncache_log " + folder.file("cache.log") + "\ncoredump_dir " + folder.path +
                         (withAccessLog ? "\naccess_log stdio:" + folder.file("access.log") : "\naccess_log none") +
                         "\ncache_store_log none\ncache deny all\ncache_mem 8 MB\n"
                         "visible_hostname velmio-test\ndns_nameservers 127.0.0.1\n"
                         "pinger_enable off\nnetdb_filename none\nicp_port 0\nhtcp_port 0\n"
                         "shutdown_lifetime 0 seconds\n" +
                         authentication +
                         "acl authed proxy_auth REQUIRED\nhttp_access allow authed\nhttp_access deny all\n");
        m_process = std::make_unique<ChildProcess>(std::vector<std::string>{program(), "-N", "-n",
                                                                            "velmioe2e" + std::to_string(port), "-f",
                                                                            folder.file("squid.conf")},
                                                   folder.file("output.log"));
        listening = pollUntil([&] { return acceptsConnections(port); }, std::chrono::milliseconds(20),
                              std::chrono::seconds(15));
    }
    // Stops squid: what it still held open is written to its access log.
    void stop() { m_process.reset(); }
    // What squid said, for a failure's message.
    std::string output() const { return folder.read("output.log") + folder.read("cache.log"); }

    SquidFolder folder; // first: squid is stopped before its folder goes
    int port = 0;
    bool listening = false;

private:
    std::unique_ptr<ChildProcess> m_process;
};

} // namespace velmio::test
