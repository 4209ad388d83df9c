#pragma once
// ClientHome: the folders of one user of the program under test (HOME, the XDG data,
// configuration, cache and runtime folders inside one temporary folder) with a seeded
// config.ini: the test service's address, the connection log on, English (unless the test
// leaves the language to the program), an account name, and whatever the test adds to
// APPLICATION_SETTINGS. Removed by the destructor.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmio::test {

class ClientHome {
public:
    // applicationSettings: lines for [APPLICATION_SETTINGS] (subgroups written "GROUP\\KEY=").
    // Without english, no LANGUAGE is set: the program takes the desktop's language.
    ClientHome(const std::string& webUrl, const std::string& account,
               const std::vector<std::string>& applicationSettings, bool english = true) {
        char pattern[] = "/tmp/velmio-home-XXXXXX";
        m_root = ::mkdtemp(pattern);
        for (const char* folder : {"/data/Velmio4/Viewer", "/config", "/cache", "/runtime"})
            std::filesystem::create_directories(m_root + folder);
        ::chmod((m_root + "/runtime").c_str(), 0700);
        std::ofstream ini(m_root + "/data/Velmio4/Viewer/config.ini");
        ini << "[General]\nAddressOfWebDb=" << webUrl << "\n\n[APPLICATION_SETTINGS]\nCREATE_CONN_LOG=true\n";
        if (english)
            ini << "LANGUAGE=en\n";
        for (const std::string& line : applicationSettings)
            ini << line << "\n";
        ini << "\n[ACCOUNT_INFORMATION]\nusername=" << account << "\ndisplay_name=" << account << "\n";
    }
    ~ClientHome() {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    ClientHome(const ClientHome&) = delete;
    ClientHome& operator=(const ClientHome&) = delete;

    const std::string& root() const { return m_root; }
    std::vector<std::string> environment(const std::string& display) const {
        std::vector<std::string> env = {
            "HOME=" + m_root, "XDG_DATA_HOME=" + m_root + "/data", "XDG_CONFIG_HOME=" + m_root + "/config",
            "XDG_CACHE_HOME=" + m_root + "/cache", "XDG_RUNTIME_DIR=" + m_root + "/runtime", "QT_QPA_PLATFORM=xcb",
            "DISPLAY=" + display,
            // No desktop session bus: libdbus would try to start one
            // (and leak what it allocated for that).
            "DBUS_SESSION_BUS_ADDRESS=disabled:",
            // Only the proxy a test configures.
            "http_proxy=", "https_proxy=", "all_proxy=", "HTTP_PROXY=", "HTTPS_PROXY=", "ALL_PROXY="};
        return env;
    }
    std::string stderrFile() const { return m_root + "/stderr.txt"; }
    std::string stderrText() const { return read(stderrFile()); }
    // Everything in the connection logs (Documents/Velmio/Logs).
    std::string connectionLog() const {
        std::string text;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(m_root + "/Documents/Velmio/Logs", ignored))
            text += read(entry.path().string());
        return text;
    }
    std::string dataFile(const std::string& name) const { return read(m_root + "/data/Velmio4/Viewer/" + name); }

    static std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string m_root;
};

} // namespace velmio::test
