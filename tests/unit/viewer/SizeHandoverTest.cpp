#include "engine/viewer/SizeHandover.h"

#include "foundation/base/Exception.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace velmio {
namespace {

using namespace std::chrono_literals;

// A request on its own thread; the future holds how it ended.
std::future<void> requestAsync(SizeHandover& handover, std::atomic<int>& posted,
                               std::function<bool()> abandon = nullptr) {
    return std::async(std::launch::async,
                      [&handover, &posted, abandon] { handover.request([&] { ++posted; }, abandon); });
}

TEST(SizeHandover, OneAnswerReleasesEveryRequestPostedBeforeIt) {
    SizeHandover handover;
    std::atomic<int> posted{0};
    std::future<void> first = requestAsync(handover, posted);
    std::future<void> second = requestAsync(handover, posted);
    ASSERT_TRUE(test::waitUntil([&] { return posted.load() == 2; }));
    // Still waiting: the GUI thread has not answered.
    EXPECT_EQ(first.wait_for(120ms), std::future_status::timeout);
    EXPECT_EQ(handover.waiting(), 2);
    int applied = 0;
    handover.answer([&] { ++applied; });
    EXPECT_EQ(applied, 1);
    ASSERT_EQ(first.wait_for(10s), std::future_status::ready);
    ASSERT_EQ(second.wait_for(10s), std::future_status::ready);
    first.get();
    second.get();
    EXPECT_EQ(handover.waiting(), 0);

    // An answer given before a request does not settle it.
    std::future<void> late = requestAsync(handover, posted);
    ASSERT_TRUE(test::waitUntil([&] { return posted.load() == 3; }));
    EXPECT_EQ(late.wait_for(120ms), std::future_status::timeout);
    handover.answer([] {});
    ASSERT_EQ(late.wait_for(10s), std::future_status::ready);
    late.get();
}

TEST(SizeHandover, AWaitNobodyAnswersEndsWhenAbandonedOrClosed) {
    SizeHandover handover;
    std::atomic<int> posted{0};
    std::atomic<bool> leaving{false};
    std::future<void> abandoned = requestAsync(handover, posted, [&] { return leaving.load(); });
    ASSERT_TRUE(test::waitUntil([&] { return posted.load() == 1; }));
    EXPECT_TRUE(test::waitUntil([&] { return handover.waiting() == 1; }));
    leaving.store(true);
    ASSERT_EQ(abandoned.wait_for(10s), std::future_status::ready);
    EXPECT_THROW(abandoned.get(), ThreadStopException);
    EXPECT_EQ(handover.waiting(), 0); // a wait given up is no longer counted

    std::future<void> closed = requestAsync(handover, posted);
    ASSERT_TRUE(test::waitUntil([&] { return posted.load() == 2; }));
    handover.close();
    EXPECT_TRUE(handover.isClosed());
    ASSERT_EQ(closed.wait_for(10s), std::future_status::ready);
    EXPECT_THROW(closed.get(), ThreadStopException);
    // Once closed, a request gives up at its first step.
    std::future<void> after = requestAsync(handover, posted);
    ASSERT_EQ(after.wait_for(10s), std::future_status::ready);
    EXPECT_THROW(after.get(), ThreadStopException);
}

} // namespace
} // namespace velmio
