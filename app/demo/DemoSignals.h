#pragma once
// DemoSignals: SIGINT and SIGTERM end a demo program's event loop (checked every 100 ms by
// a timer, since a signal handler may only set a flag).

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <csignal>

namespace velmio {

class DemoSignals {
public:
    // Installs the handlers and the timer that quits the application with exit code 0.
    static void install(QObject* parent) {
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        auto* timer = new QTimer(parent);
        QObject::connect(timer, &QTimer::timeout, parent, [] {
            if (flag().load())
                QCoreApplication::exit(0);
        });
        timer->start(100);
    }

private:
    static std::atomic<bool>& flag() {
        static std::atomic<bool> raised{false};
        return raised;
    }
    static void onSignal(int) { flag().store(true); }
};

} // namespace velmio
