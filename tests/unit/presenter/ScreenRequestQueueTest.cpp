// The queue of screen requests waiting for the presenter: which is answered next, requests
// that share an id, what a full screen does to the full-screen requests still waiting, and
// its bound.

#include "engine/presenter/ScreenRequestQueue.h"
#include "session/wire/SessionCodes.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace velmio;

namespace {

constexpr int kQueueFull = ScreenCode::REQ_FULL_SCREEN;
constexpr int kQueueUpdate = ScreenCode::REQ_SCREEN_UPDATE;

// Empties the queue: (code, id) in the order answered.
std::vector<std::pair<int, int>> drain(ScreenRequestQueue& queue) {
    std::vector<std::pair<int, int>> out;
    while (!queue.isEmpty()) {
        ScreenRequestQueue::Request r = queue.takeNext();
        out.emplace_back(r.code, r.id);
    }
    return out;
}

} // namespace

TEST(ScreenRequestQueue, AnswersFullScreenRequestsFirstThenTheOldest) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> added;
        std::vector<std::pair<int, int>> answered;
    } cases[] = {
        {"updates in arrival order",
         {{kQueueUpdate, 9}, {kQueueUpdate, 3}, {kQueueUpdate, 200}},
         {{kQueueUpdate, 9}, {kQueueUpdate, 3}, {kQueueUpdate, 200}}},
        {"a full-screen request goes first",
         {{kQueueUpdate, 9}, {kQueueUpdate, 3}, {kQueueFull, 50}, {kQueueFull, 40}},
         {{kQueueFull, 50}, {kQueueFull, 40}, {kQueueUpdate, 9}, {kQueueUpdate, 3}}},
        {"one id is one request",
         {{kQueueUpdate, 9}, {kQueueUpdate, 3}, {kQueueUpdate, 9}},
         {{kQueueUpdate, 9}, {kQueueUpdate, 3}}},
        {"a full-screen request with a waiting id keeps its place",
         {{kQueueUpdate, 4}, {kQueueUpdate, 9}, {kQueueFull, 9}},
         {{kQueueFull, 9}, {kQueueUpdate, 4}}},
        {"an update never lowers a full-screen request",
         {{kQueueFull, 9}, {kQueueUpdate, 9}, {kQueueUpdate, 1}},
         {{kQueueFull, 9}, {kQueueUpdate, 1}}},
        {"other codes are no requests", {{233, 1}, {238, 2}, {kQueueUpdate, 0}}, {{kQueueUpdate, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRequestQueue queue;
        for (auto [code, id] : c.added)
            queue.add(code, static_cast<uint8_t>(id));
        EXPECT_EQ(drain(queue), c.answered);
    }
}

TEST(ScreenRequestQueue, AFullScreenServesTheFullScreenRequestsStillWaiting) {
    ScreenRequestQueue queue;
    queue.add(kQueueUpdate, 10);
    queue.add(kQueueFull, 11);
    queue.add(kQueueFull, 12);
    EXPECT_TRUE(queue.hasFullScreenRequest());
    EXPECT_EQ(queue.takeNext().id, 11);
    queue.fullScreenSent();
    EXPECT_FALSE(queue.hasFullScreenRequest());
    // A request that arrives after the full screen went out still gets one of its own.
    queue.add(kQueueFull, 13);
    EXPECT_EQ(drain(queue),
              (std::vector<std::pair<int, int>>{{kQueueFull, 13}, {kQueueUpdate, 10}, {kQueueUpdate, 12}}));
}

TEST(ScreenRequestQueue, HoldsAtMostOneEntryPerId) {
    ScreenRequestQueue queue;
    for (int i = 0; i < 5000; ++i)
        queue.add(i % 7 == 0 ? kQueueFull : kQueueUpdate, static_cast<uint8_t>(i * 31));
    EXPECT_EQ(queue.size(), 256);
    queue.clear();
    EXPECT_TRUE(queue.isEmpty());
}
