#include "foundation/base/Monitor.h"

#include "foundation/base/Thread.h"
#include "tests/support/FunctionThread.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

using namespace velmio;
using velmio::test::FunctionThread;
using velmio::test::msSince;
using velmio::test::waitUntil;
using Clock = std::chrono::steady_clock;

namespace {
constexpr int kNotNotified = -1;
} // namespace

TEST(Monitor, WaitReleasesEveryHoldAndTakesThemAgain) {
    Monitor monitor;
    std::atomic<int> result{kNotNotified};
    std::atomic<int> holdsAfter{0};
    std::atomic<bool> heldAfter{false};
    FunctionThread waiter([&](FunctionThread&) {
        monitor.enter();
        monitor.enter();
        monitor.enter();
        result = monitor.wait(5000);
        holdsAfter = monitor.lockCount();
        heldAfter = monitor.isHeldByCurrentThread();
        monitor.leave();
        monitor.leave();
        monitor.leave();
    });
    waiter.start();
    ASSERT_TRUE(waitUntil([&] { return monitor.waiterCount() == 1; }));
    monitor.enter(); // possible only once all three holds are released
    EXPECT_EQ(monitor.lockCount(), 1);
    EXPECT_TRUE(monitor.notify());
    monitor.leave();
    waiter.stop(true);
    EXPECT_EQ(result, Monitor::WaitSignalled);
    EXPECT_EQ(holdsAfter, 3);
    EXPECT_TRUE(heldAfter);
    MonitorLocker again(monitor); // and all three were given back
    EXPECT_EQ(monitor.lockCount(), 1);
}

TEST(Monitor, NotifyWakesOnlyTheLongestWaiter) {
    Monitor monitor;
    std::atomic<int> first{kNotNotified};
    std::atomic<int> second{kNotNotified};
    FunctionThread a([&](FunctionThread&) {
        MonitorLocker locker(monitor);
        first = monitor.wait(5000);
    });
    FunctionThread b([&](FunctionThread&) {
        MonitorLocker locker(monitor);
        second = monitor.wait(5000);
    });
    a.start();
    ASSERT_TRUE(waitUntil([&] { return monitor.waiterCount() == 1; }));
    b.start();
    ASSERT_TRUE(waitUntil([&] { return monitor.waiterCount() == 2; }));

    monitor.enter();
    EXPECT_TRUE(monitor.notify());
    EXPECT_EQ(monitor.waiterCount(), 1);
    monitor.leave();
    a.stop(true);
    EXPECT_EQ(first, Monitor::WaitSignalled);
    EXPECT_EQ(second, kNotNotified);
    EXPECT_EQ(monitor.waiterCount(), 1);

    monitor.enter();
    EXPECT_TRUE(monitor.notify());
    monitor.leave();
    b.stop(true);
    EXPECT_EQ(second, Monitor::WaitSignalled);
}

TEST(Monitor, WaitAndNotifyByANonOwnerDoNothing) {
    Monitor monitor;
    // Free monitor.
    EXPECT_EQ(monitor.wait(1000), Monitor::WaitNotOwner);
    EXPECT_FALSE(monitor.notify());
    EXPECT_EQ(monitor.waiterCount(), 0);

    // Held by another thread that was not started through Thread either: ownership is per
    // OS thread, so this thread is still no owner.
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    std::atomic<bool> stillHeld{false};
    std::thread holder([&] {
        monitor.enter();
        held = true;
        waitUntil([&] { return release.load(); });
        stillHeld = monitor.isHeldByCurrentThread() && monitor.lockCount() == 1;
        monitor.leave();
    });
    ASSERT_TRUE(waitUntil([&] { return held.load(); }));
    EXPECT_FALSE(monitor.isHeldByCurrentThread());
    EXPECT_EQ(monitor.wait(1000), Monitor::WaitNotOwner);
    EXPECT_FALSE(monitor.notify());
    monitor.leave(); // not ours: ignored
    release = true;
    holder.join();
    EXPECT_TRUE(stillHeld);
}

TEST(Monitor, WaitTimesOutAndHoldsAgain) {
    Monitor monitor;
    MonitorLocker locker(monitor);
    EXPECT_TRUE(monitor.notify()); // nobody waits
    const auto start = Clock::now();
    EXPECT_EQ(monitor.wait(30), Monitor::WaitTimedOut);
    EXPECT_GE(msSince(start), 30);
    EXPECT_EQ(monitor.wait(0), Monitor::WaitTimedOut);
    EXPECT_TRUE(monitor.isHeldByCurrentThread());
    EXPECT_EQ(monitor.lockCount(), 1);
    EXPECT_EQ(monitor.waiterCount(), 0);
}

TEST(Monitor, NotifyNeverPicksAWaiterThatTimedOut) {
    // The first waiter times out while this thread holds the monitor; the notify that
    // follows must reach the second waiter instead of being spent on the first, and leaves
    // no stale signal behind for the first waiter's next wait.
    Monitor monitor;
    std::atomic<int> first{kNotNotified};
    std::atomic<int> firstAgain{kNotNotified};
    std::atomic<int> second{kNotNotified};
    std::thread shortWaiter([&] { // a plain std::thread
        MonitorLocker locker(monitor);
        first = monitor.wait(1000); // long enough for the second waiter to join under load
        firstAgain = monitor.wait(20);
    });
    ASSERT_TRUE(waitUntil([&] { return monitor.waiterCount() == 1; }));
    FunctionThread longWaiter([&](FunctionThread&) {
        MonitorLocker locker(monitor);
        second = monitor.wait(3000);
    });
    longWaiter.start();
    ASSERT_TRUE(waitUntil([&] { return monitor.waiterCount() == 2; }));

    monitor.enter();
    // The short waiter withdraws on time-out without needing the monitor.
    EXPECT_TRUE(waitUntil([&] { return monitor.waiterCount() == 1; }));
    EXPECT_TRUE(monitor.notify());
    monitor.leave();
    shortWaiter.join();
    longWaiter.stop(true);
    EXPECT_EQ(first, Monitor::WaitTimedOut);
    EXPECT_EQ(firstAgain, Monitor::WaitTimedOut);
    EXPECT_EQ(second, Monitor::WaitSignalled);
}

TEST(Monitor, WorksBetweenThreadsNotStartedThroughThread) {
    // Two plain threads hand a turn back and forth; every hand-over needs a wake-up.
    Monitor monitor;
    constexpr int kRounds = 200;
    int turn = 0;
    std::atomic<bool> failed{false};
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    auto player = [&](int me) {
        for (int round = 0; round < kRounds && !failed; ++round) {
            MonitorLocker locker(monitor);
            while (turn != me) {
                if (Clock::now() > deadline) {
                    failed = true;
                    return;
                }
                const int result = monitor.wait(1000);
                if (result != Monitor::WaitSignalled && result != Monitor::WaitTimedOut)
                    failed = true;
            }
            turn = 1 - me;
            if (!monitor.notify())
                failed = true;
        }
    };
    std::thread zero(player, 0);
    std::thread one(player, 1);
    zero.join();
    one.join();
    EXPECT_FALSE(failed);
    EXPECT_EQ(Thread::currentThread(), nullptr);
}

TEST(Monitor, ProducersAndConsumersWithShortTimeOutsLoseNothing) {
    constexpr int kProducers = 4;
    constexpr int kConsumers = 6;
    constexpr int kItemsEach = 3000;
    constexpr int kTotal = kProducers * kItemsEach;
    const auto deadline = Clock::now() + std::chrono::seconds(60);

    Monitor monitor;
    std::deque<int> queue;            // under monitor
    std::vector<int> seen(kTotal, 0); // under monitor
    int consumed = 0;                 // under monitor
    std::atomic<int> badResults{0};
    std::atomic<int> signalled{0};

    auto consume = [&](int index) {
        for (int round = 0;; ++round) {
            MonitorLocker locker(monitor);
            while (queue.empty() && consumed < kTotal && Clock::now() < deadline) {
                const int result = monitor.wait(1 + (index + round) % 5);
                if (result == Monitor::WaitSignalled)
                    ++signalled;
                else if (result != Monitor::WaitTimedOut)
                    ++badResults;
                if (!monitor.isHeldByCurrentThread() || monitor.lockCount() != 1)
                    ++badResults;
            }
            if (queue.empty())
                return; // all consumed, or out of time
            ++seen[queue.front()];
            queue.pop_front();
            ++consumed;
        }
    };
    auto produce = [&](int index) {
        for (int i = 0; i < kItemsEach; ++i) {
            {
                MonitorLocker locker(monitor);
                queue.push_back(index * kItemsEach + i);
                if (!monitor.notify())
                    ++badResults;
            }
            // Pauses of 0 to 4 ms so that notifies meet waiters timing out.
            if (i % 32 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds((i / 32 + index) % 5 * 1000));
        }
    };

    // Half the consumers are Threads, half plain threads; producers are plain threads.
    std::vector<std::unique_ptr<FunctionThread>> threadConsumers;
    std::vector<std::thread> plainThreads;
    for (int c = 0; c < kConsumers; ++c) {
        if (c % 2 == 0) {
            threadConsumers.push_back(std::make_unique<FunctionThread>([&, c](FunctionThread&) { consume(c); }));
            threadConsumers.back()->start();
        } else {
            plainThreads.emplace_back(consume, c);
        }
    }
    for (int p = 0; p < kProducers; ++p)
        plainThreads.emplace_back(produce, p);
    for (auto& thread : plainThreads)
        thread.join();
    for (auto& thread : threadConsumers)
        thread->stop(true);

    ASSERT_LT(Clock::now(), deadline) << "consumers ran out of time: " << consumed << " of " << kTotal;
    EXPECT_EQ(consumed, kTotal);
    EXPECT_TRUE(queue.empty());
    int wrong = 0;
    for (int count : seen)
        wrong += count != 1;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(badResults, 0);
    EXPECT_GT(signalled, 0);
    EXPECT_EQ(monitor.waiterCount(), 0);
}
