#include "foundation/base/Thread.h"

#include "foundation/base/Exception.h"
#include "tests/support/FunctionThread.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace velmio;
using velmio::test::FunctionThread;
using velmio::test::kPatience;
using velmio::test::msSince;
using velmio::test::waitUntil;
using Clock = std::chrono::steady_clock;

TEST(Thread, SleepOnAForeignThreadRunsItsFullTimeAndReturnsFalse) {
    EXPECT_EQ(Thread::currentThread(), nullptr);
    const auto start = Clock::now();
    EXPECT_FALSE(Thread::sleep(30));
    EXPECT_GE(msSince(start), 30);
    EXPECT_FALSE(Thread::sleep(-1)); // counts as 0: returns at once
}

TEST(Thread, SleepOnAThreadRunsItsFullTimeInTheSleepingState) {
    std::atomic<bool> result{true};
    std::atomic<long long> elapsed{0};
    Thread* seen = nullptr;
    FunctionThread thread([&](FunctionThread&) {
        seen = Thread::currentThread();
        const auto start = Clock::now();
        result = Thread::sleep(300);
        elapsed = msSince(start);
    });
    EXPECT_EQ(thread.state(), Thread::StateNew);
    thread.start();
    EXPECT_TRUE(waitUntil([&] { return thread.state() == Thread::StateSleeping; }));
    EXPECT_TRUE(waitUntil([&] { return thread.state() == Thread::StateFinished; }));
    thread.stop(true);
    EXPECT_EQ(seen, &thread);
    EXPECT_FALSE(result);
    EXPECT_GE(elapsed, 300);
    EXPECT_EQ(thread.state(), Thread::StateFinished);
}

TEST(Thread, AnythingThrownOutOfRunEndsTheThreadNormally) {
    const std::function<void()> throwers[] = {
        [] { throw ThreadStopException(); },
        [] { throw FileCantOpenException(); },
        [] { throw TimeoutException(110); },
        [] { throw std::runtime_error("not ours"); },
        [] { throw 42; },
    };
    for (std::size_t i = 0; i < std::size(throwers); ++i) {
        SCOPED_TRACE(i);
        std::atomic<bool> ran{false};
        FunctionThread thread([&](FunctionThread&) {
            ran = true;
            throwers[i]();
        });
        thread.start();
        EXPECT_TRUE(waitUntil([&] { return thread.state() == Thread::StateFinished; }));
        EXPECT_TRUE(ran);
        EXPECT_FALSE(thread.stopRequested());
    }
}

TEST(Thread, StopRequestIsNoticedAtCheckStop) {
    // The worker polls; stop(false) only asks. A stop with wait from the worker itself
    // returns at once instead of joining itself.
    std::atomic<int> rounds{0};
    FunctionThread polling([&](FunctionThread& self) {
        for (;;) {
            EXPECT_FALSE(self.checkStop());
            ++rounds;
            Thread::sleep(1);
        }
    });
    polling.start();
    EXPECT_TRUE(waitUntil([&] { return rounds.load() > 0; }));
    polling.stop(false);
    EXPECT_TRUE(waitUntil([&] { return polling.state() == Thread::StateFinished; }));
    polling.stop(true);

    std::atomic<bool> afterStop{false};
    FunctionThread selfStopping([&](FunctionThread& self) {
        self.stop(true);
        afterStop = true;
        self.checkStop();
        afterStop = false; // not reached
    });
    selfStopping.start();
    selfStopping.stop(true);
    EXPECT_TRUE(afterStop);
    EXPECT_EQ(selfStopping.state(), Thread::StateFinished);
}

TEST(Thread, StopWithWaitOnANeverStartedThreadReturnsAtOnce) {
    FunctionThread thread([](FunctionThread&) { FAIL() << "never started"; });
    thread.stop(true);
    EXPECT_EQ(thread.state(), Thread::StateNew);
    EXPECT_TRUE(thread.stopRequested());
    EXPECT_THROW(thread.checkStop(), ThreadStopException);
    thread.createEvents();
    EXPECT_EQ(thread.state(), Thread::StateEventsCreated);
    thread.stop(true);
    EXPECT_EQ(thread.state(), Thread::StateEventsCreated);
}

namespace {

// A worker with no members of its own: it may be deleted while it runs.
class PollingWorker : public Thread {
public:
    static inline std::atomic<bool> running{false};
    static inline std::atomic<bool> ended{false};

protected:
    void run() override {
        struct Ending {
            ~Ending() { ended = true; }
        } ending;
        running = true;
        for (;;) {
            checkStop();
            Thread::sleep(2);
        }
    }
    bool isAutoDelete() override { return false; }
};

class SelfDeletingWorker : public Thread {
public:
    static inline std::atomic<bool> deleted{false};
    ~SelfDeletingWorker() override { deleted = true; }

protected:
    void run() override { Thread::sleep(5); }
    bool isAutoDelete() override { return true; }
};

} // namespace

TEST(Thread, DestructorStopsAndJoinsARunningThread) {
    auto* worker = new PollingWorker;
    worker->start();
    ASSERT_TRUE(waitUntil([] { return PollingWorker::running.load(); }));
    delete worker; // without the join, ASan reports the worker touching freed memory
    EXPECT_TRUE(PollingWorker::ended);
}

TEST(Thread, AutoDeleteThreadDeletesItself) {
    auto* worker = new SelfDeletingWorker;
    worker->start();
    EXPECT_TRUE(waitUntil([] { return SelfDeletingWorker::deleted.load(); }));
}

TEST(Thread, PriorityIsClampedAtStart) {
    struct Case {
        int requested;
        int applied;
    };
    errno = 0;
    const int baseNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    for (const Case c : {Case{7, 2}, Case{-9, -2}, Case{1, 1}, Case{0, 0}, Case{-1, -1}}) {
        SCOPED_TRACE(c.requested);
        std::atomic<int> nice{0};
        FunctionThread thread([&](FunctionThread&) { nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); });
        thread.setPriority(c.requested);
        thread.start();
        thread.stop(true);
        EXPECT_EQ(thread.priority(), c.applied);
        // Lowering is always allowed: 5 nice levels a step. Raising may be refused.
        if (c.applied <= 0)
            EXPECT_EQ(nice, std::min(19, baseNice - 5 * c.applied));
        else
            EXPECT_LE(nice, baseNice);
    }
}

TEST(Thread, StackSizeIsHonoured) {
    for (unsigned requested : {256u * 1024u, 1024u * 1024u + 1u}) {
        SCOPED_TRACE(requested);
        std::atomic<std::size_t> size{0};
        FunctionThread thread([&](FunctionThread&) {
            pthread_attr_t attributes;
            ASSERT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
            std::size_t bytes = 0;
            pthread_attr_getstacksize(&attributes, &bytes);
            pthread_attr_destroy(&attributes);
            size = bytes;
        });
        thread.setStackSize(requested);
        thread.start();
        thread.stop(true);
        EXPECT_GE(size, requested);
        EXPECT_LT(size, requested + 2u * 1024u * 1024u); // far from the 8 MiB default (sanitizers add some)
    }
}

TEST(Thread, TheNameIsTheOsThreadsCutToFifteenCharacters) {
    struct Case {
        std::string name;
        std::string shown;
    };
    char own[16] = {};
    pthread_getname_np(pthread_self(), own, sizeof own);
    for (const Case& c : {Case{"session", "session"}, Case{"a-name-of-twenty-ch", "a-name-of-twent"}, Case{"", own}}) {
        SCOPED_TRACE(c.name);
        std::string shown;
        FunctionThread thread([&](FunctionThread&) {
            char name[16] = {};
            pthread_getname_np(pthread_self(), name, sizeof name);
            shown = name;
        });
        thread.setName(c.name);
        thread.start();
        thread.stop(true);
        EXPECT_EQ(c.shown, shown);
    }
}

TEST(Thread, StopEndsAPauseAtOnce) {
    std::atomic<bool> pauseResult{false};
    FunctionThread worker([&](FunctionThread& self) {
        pauseResult = Thread::sleep(60'000);
        self.checkStop();
    });
    worker.start();
    ASSERT_TRUE(waitUntil([&] { return worker.state() == Thread::StateSleeping; }));
    const auto start = std::chrono::steady_clock::now();
    worker.stop(true);
    EXPECT_LT(msSince(start), kPatience.count());
    EXPECT_TRUE(pauseResult.load());
    EXPECT_EQ(worker.state(), Thread::StateFinished);
}

// A worker that waits on something of its own is woken through onStopRequested, whichever
// class the stop is called through.
TEST(Thread, StopWakesAWorkerBlockedOnItsOwnWait) {
    class OwnWait : public Thread {
    public:
        ~OwnWait() override { stop(true); }
        std::atomic<int> wakes{0};
        std::atomic<bool> waiting{false};

    protected:
        void run() override {
            std::unique_lock<std::mutex> lock(m_lock);
            waiting = true;
            m_cv.wait(lock, [&] { return m_woken; });
        }
        bool isAutoDelete() override { return false; }
        void onStopRequested() override {
            ++wakes;
            std::lock_guard<std::mutex> lock(m_lock);
            m_woken = true;
            m_cv.notify_all();
        }

    private:
        std::mutex m_lock;
        std::condition_variable m_cv;
        bool m_woken = false;
    };
    OwnWait worker;
    worker.start();
    ASSERT_TRUE(waitUntil([&] { return worker.waiting.load(); }));
    const auto start = std::chrono::steady_clock::now();
    static_cast<Thread&>(worker).stop(true);
    EXPECT_LT(msSince(start), kPatience.count());
    EXPECT_EQ(worker.state(), Thread::StateFinished);
    EXPECT_EQ(worker.wakes.load(), 1);
}
