// The controller's event queue: order across threads, records posted by handlers, no nested
// drain, and records freed whether handled or not.

#include "tests/support/QtTestSupport.h"

#include "app/core/events/ControllerEventQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace velmio::test {
namespace {

// Handles everything waiting. A drain that outlasts its slice leaves the rest to the event
// loop, as a busy machine may make any drain of many records do.
void drainAll(ControllerEventQueue& queue) {
    queue.drain();
    ASSERT_TRUE(waitUntil([&] { return queue.pending() == 0; }));
}

TEST(ControllerEventQueueTest, RecordsFromTwoThreadsRunInTheirOrderAllInOneDrain) {
    std::vector<int64_t> handled;
    int drains = 0;
    ControllerEventQueue queue([&](ControllerEvent& event) { handled.push_back(event.a); });
    std::vector<std::thread> posters;
    for (int t = 0; t < 2; ++t)
        posters.emplace_back([&queue, t] {
            for (int i = 0; i < 5; ++i)
                queue.post(7, t * 100 + i);
        });
    for (std::thread& poster : posters)
        poster.join();
    ++drains;
    queue.drain();
    EXPECT_EQ(10u, handled.size());
    EXPECT_EQ(0, queue.pending());
    // Each thread's records in the order it posted them.
    for (int t = 0; t < 2; ++t) {
        int64_t last = -1;
        for (int64_t value : handled)
            if (value / 100 == t) {
                EXPECT_GT(value, last);
                last = value;
            }
    }
    // The Qt events the posts left find nothing more to do.
    QCoreApplication::processEvents();
    EXPECT_EQ(10u, handled.size());
}

TEST(ControllerEventQueueTest, ARecordPostedByAHandlerRunsInTheSameDrainAfterThoseAlreadyQueued) {
    std::vector<int> order;
    ControllerEventQueue* self = nullptr;
    ControllerEventQueue queue([&](ControllerEvent& event) {
        order.push_back(event.type);
        if (event.type == 1)
            self->post(9);
    });
    self = &queue;
    queue.post(1);
    queue.post(2);
    queue.post(3);
    ASSERT_TRUE(waitUntil([&] { return order.size() == 4; }));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 9}), order);
}

TEST(ControllerEventQueueTest, AHandlerThatProcessesEventsDoesNotStartASecondDrain) {
    std::vector<int> order;
    ControllerEventQueue* self = nullptr;
    ControllerEventQueue queue([&](ControllerEvent& event) {
        order.push_back(event.type);
        if (event.type == 1) {
            self->post(5);
            QCoreApplication::processEvents(); // delivers the Qt events of 2, 3 and 5
            order.push_back(-1);
        }
    });
    self = &queue;
    queue.post(1);
    queue.post(2);
    queue.post(3);
    ASSERT_TRUE(waitUntil([&] { return order.size() == 5; }));
    EXPECT_EQ((std::vector<int>{1, -1, 2, 3, 5}), order);
}

TEST(ControllerEventQueueTest, PayloadsAreFreedWhenHandledThrownOnOrLeftInTheQueue) {
    int failures = 0;
    {
        ControllerEventQueue queue([](ControllerEvent& event) {
            if (event.type == 2)
                throw 1;
        });
        queue.setFailureHandler([&](int type) { failures += type; });
        for (int type : {1, 2, 3}) {
            auto event = std::make_unique<ControllerEvent>(type);
            event->carry(Counted());
            queue.post(std::move(event));
        }
        EXPECT_EQ(3, Counted::alive().load());
        queue.drain();
        EXPECT_EQ(0, Counted::alive().load());
        EXPECT_EQ(2, failures);

        auto left = std::make_unique<ControllerEvent>(4);
        left->carry(Counted());
        queue.post(std::move(left));
        EXPECT_EQ(1, Counted::alive().load());
    }
    EXPECT_EQ(0, Counted::alive().load());
}

TEST(ControllerEventQueueTest, AParticipantsRecordsBeyondTheBoundAreDroppedOthersNever) {
    constexpr int bound = ControllerEventQueue::MaxWaitingPerSender;
    std::map<int, int> handled;
    std::vector<std::pair<int, long long>> reports;
    ControllerEventQueue queue([&](ControllerEvent& event) { ++handled[event.sender]; });
    queue.setDropReporter([&](int sender, long long dropped) { reports.emplace_back(sender, dropped); });
    // Participant 5 floods; participant 6 and the relay's notices (no sender) go on.
    for (int i = 0; i < bound + 100; ++i) {
        queue.post(std::make_unique<ControllerEvent>(109, 0, 0, 5));
        if (i % 10 == 0) {
            queue.post(std::make_unique<ControllerEvent>(109, 0, 0, 6));
            queue.post(14);
        }
    }
    EXPECT_EQ(bound + 2 * (bound + 100) / 10, queue.pending());
    drainAll(queue);
    EXPECT_EQ(bound, handled[5]);
    EXPECT_EQ((bound + 100) / 10, handled[6]);
    EXPECT_EQ((bound + 100) / 10, handled[0]);
    // Told once when the drops began and once with their number.
    EXPECT_EQ((std::vector<std::pair<int, long long>>{{5, 0}, {5, 100}}), reports);
    // Handled, it may send again.
    queue.post(std::make_unique<ControllerEvent>(109, 0, 0, 5));
    drainAll(queue);
    EXPECT_EQ(bound + 1, handled[5]);
    EXPECT_EQ(2u, reports.size());
}

// Few records, many bytes: a participant's waiting bytes are bounded too; one record of any
// size passes while nothing else of its sender waits.
TEST(ControllerEventQueueTest, AParticipantsWaitingBytesAreBounded) {
    constexpr int64_t limit = ControllerEventQueue::MaxWaitingBytesPerSender;
    std::map<int, int> handled;
    ControllerEventQueue queue([&](ControllerEvent& event) { ++handled[event.sender]; });
    auto sized = [](int sender, int64_t bytes) {
        auto event = std::make_unique<ControllerEvent>(110, 0, 0, sender);
        event->bytes = bytes;
        return event;
    };
    EXPECT_TRUE(queue.post(sized(5, 2 * limit))); // alone: taken
    EXPECT_FALSE(queue.post(sized(5, 1)));
    EXPECT_TRUE(queue.post(sized(6, limit / 2)));
    EXPECT_TRUE(queue.post(sized(6, limit / 2)));
    EXPECT_FALSE(queue.post(sized(6, 1)));
    EXPECT_TRUE(queue.post(sized(0, 2 * limit))); // no sender: never refused
    queue.drain();
    EXPECT_EQ(1, handled[5]);
    EXPECT_EQ(2, handled[6]);
    // Handled, the bytes count no more.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(queue.post(sized(6, limit / 4)));
    EXPECT_FALSE(queue.post(sized(6, 1)));
    queue.drain();
    EXPECT_EQ(6, handled[6]);
}

// Asked before a message is decoded: a sender at its bounds (in records or in bytes) is not
// admitted, and each refusal counts among its dropped records as a refused post does.
TEST(ControllerEventQueueTest, ASenderAtItsBoundsIsNotAdmittedAndTheRefusalCounts) {
    constexpr int bound = ControllerEventQueue::MaxWaitingPerSender;
    constexpr int64_t limit = ControllerEventQueue::MaxWaitingBytesPerSender;
    std::vector<std::pair<int, long long>> reports;
    ControllerEventQueue queue([](ControllerEvent&) {});
    queue.setDropReporter([&](int sender, long long dropped) { reports.emplace_back(sender, dropped); });
    EXPECT_TRUE(queue.admit(5, 2 * limit)); // nothing of it waits: any size
    for (int i = 0; i < bound; ++i) {
        ASSERT_TRUE(queue.admit(5, 10));
        queue.post(std::make_unique<ControllerEvent>(110, 0, 0, 5));
    }
    EXPECT_FALSE(queue.admit(5, 10));
    EXPECT_FALSE(queue.admit(5, 10));
    EXPECT_FALSE(queue.post(std::make_unique<ControllerEvent>(110, 0, 0, 5)));
    auto sized = std::make_unique<ControllerEvent>(110, 0, 0, 6);
    sized->bytes = limit - 5;
    queue.post(std::move(sized));
    EXPECT_TRUE(queue.admit(6, 5));
    EXPECT_FALSE(queue.admit(6, 6));
    EXPECT_TRUE(queue.admit(0, 2 * limit)); // no sender: never refused
    EXPECT_EQ(bound + 1, queue.pending());  // admitting queues nothing
    drainAll(queue);
    std::sort(reports.begin(), reports.end()); // the starts come in no set order
    EXPECT_EQ((std::vector<std::pair<int, long long>>{{5, 0}, {5, 3}, {6, 0}, {6, 1}}), reports);
    EXPECT_TRUE(queue.admit(5, 10));
}

TEST(ControllerEventQueueTest, ALongDrainLeavesTheRestToTheEventLoop) {
    std::vector<int> order;
    ControllerEventQueue queue([&](ControllerEvent& event) {
        order.push_back(event.type);
        if (event.type == 1) {
            // Longer than a drain's slice.
            const auto until = std::chrono::steady_clock::now() +
                               std::chrono::milliseconds(ControllerEventQueue::DrainSliceMs + 20);
            while (std::chrono::steady_clock::now() < until) {
            }
        }
    });
    queue.post(1);
    queue.post(2);
    queue.post(3);
    queue.drain();
    EXPECT_EQ((std::vector<int>{1}), order);
    EXPECT_EQ(2, queue.pending());
    // A Qt event is on its way for the rest.
    ASSERT_TRUE(waitUntil([&] { return order.size() == 3; }));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), order);
}

} // namespace
} // namespace velmio::test
