#pragma once
// Helpers for the thread and monitor tests.

#include "foundation/base/Thread.h"

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

namespace velmio::test {

// A Thread whose run() is a function given at construction. Its destructor stops and joins
// it first, since run() uses the function member.
class FunctionThread : public Thread {
public:
    explicit FunctionThread(std::function<void(FunctionThread&)> body) : m_body(std::move(body)) {}
    ~FunctionThread() override { stop(true); }

protected:
    void run() override { m_body(*this); }
    bool isAutoDelete() override { return false; }

private:
    std::function<void(FunctionThread&)> m_body;
};

// Polls until the condition holds or the time-out passes; returns the condition's last value.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline long long msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace velmio::test
