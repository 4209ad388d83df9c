#pragma once
// StdinCommands: the benchmark roles' link to the orchestrator. Each line on stdin goes to
// a handler on the GUI thread; the end of stdin quits the application.

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <functional>
#include <string>

namespace velmio::bench {

class StdinCommands {
public:
    explicit StdinCommands(std::function<void(const std::string&)> handler)
        : m_handler(std::move(handler)), m_notifier(0, QSocketNotifier::Read) {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { onReadable(); });
    }

private:
    void onReadable() {
        char chunk[256];
        ssize_t n = ::read(0, chunk, sizeof chunk);
        if (n <= 0) {
            m_notifier.setEnabled(false);
            QCoreApplication::exit(0);
            return;
        }
        m_buffer.append(chunk, static_cast<size_t>(n));
        size_t end;
        while ((end = m_buffer.find('\n')) != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            m_handler(line);
        }
    }

    std::function<void(const std::string&)> m_handler;
    QSocketNotifier m_notifier;
    std::string m_buffer;
};

} // namespace velmio::bench
