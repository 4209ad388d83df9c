#pragma once
// A fresh folder for one test, removed with everything in it when the object goes. Private
// ones lie under $TMPDIR (or /tmp); a folder for any user lies under /tmp with mode 0777, for
// a program the test starts that works as another user (squid, started as root). Throws
// std::runtime_error when the folder cannot be made. The test's thread.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace velmio::test {

class TempFolder {
public:
    enum Access { Private, AnyUser };

    explicit TempFolder(Access access = Private) {
        const char* base = access == Private ? std::getenv("TMPDIR") : nullptr;
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmio-test-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
        if (access == AnyUser)
            ::chmod(m_path.c_str(), 0777);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    // Writes text to the file name in the folder (readable by anyone), replacing it.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(*this / name) << text;
        ::chmod((*this / name).c_str(), 0644);
    }
    // The text of the file name in the folder; empty when it cannot be read.
    std::string read(const std::string& name) const {
        std::ifstream in(*this / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string m_path;
};

} // namespace velmio::test
