#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QThread>

#include <thread>

namespace velmio::test {

namespace {

void turnEventLoop() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app->thread() == QThread::currentThread())
        QCoreApplication::processEvents();
}

bool checkUntil(const std::function<bool()>& condition, std::chrono::milliseconds every,
                std::chrono::milliseconds timeout, EventLoop loop) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        if (loop == EventLoop::Turning)
            turnEventLoop();
        std::this_thread::sleep_for(every);
    }
    return true;
}

} // namespace

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout, EventLoop loop) {
    return checkUntil(condition, std::chrono::milliseconds(1), timeout, loop);
}

bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds every,
               std::chrono::milliseconds timeout) {
    return checkUntil(condition, every, timeout, EventLoop::Turning);
}

void settle(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        turnEventLoop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace velmio::test
