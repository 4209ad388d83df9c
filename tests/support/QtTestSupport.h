#pragma once
// Helpers of the core tests that run Qt events: waiting on a condition while events are
// processed (WaitUntil.h), and a payload that counts its live copies.

#include "tests/support/WaitUntil.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace velmio::test {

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
