#pragma once
// Helpers of the core tests that run Qt events: waiting on a condition while events are
// processed, and a payload that counts its live copies.

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace velmio::test {

// Processes Qt events until done() holds or ms pass; the result of done().
inline bool waitUntil(const std::function<bool()>& done, int ms = 10000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A payload whose copies count how many of them are alive.
struct Counted {
    static std::atomic<int>& alive() {
        static std::atomic<int> count{0};
        return count;
    }
    Counted() { ++alive(); }
    Counted(const Counted&) { ++alive(); }
    Counted(Counted&&) noexcept { ++alive(); }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --alive(); }
};

} // namespace velmio::test
