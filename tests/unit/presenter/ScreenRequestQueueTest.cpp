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

constexpr int kFull = ScreenCode::REQ_FULL_SCREEN;
constexpr int kUpdate = ScreenCode::REQ_SCREEN_UPDATE;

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
         {{kUpdate, 9}, {kUpdate, 3}, {kUpdate, 200}},
         {{kUpdate, 9}, {kUpdate, 3}, {kUpdate, 200}}},
        {"a full-screen request goes first",
         {{kUpdate, 9}, {kUpdate, 3}, {kFull, 50}, {kFull, 40}},
         {{kFull, 50}, {kFull, 40}, {kUpdate, 9}, {kUpdate, 3}}},
        {"one id is one request", {{kUpdate, 9}, {kUpdate, 3}, {kUpdate, 9}}, {{kUpdate, 9}, {kUpdate, 3}}},
        {"a full-screen request with a waiting id keeps its place",
         {{kUpdate, 4}, {kUpdate, 9}, {kFull, 9}},
         {{kFull, 9}, {kUpdate, 4}}},
        {"an update never lowers a full-screen request",
         {{kFull, 9}, {kUpdate, 9}, {kUpdate, 1}},
         {{kFull, 9}, {kUpdate, 1}}},
        {"other codes are no requests", {{233, 1}, {238, 2}, {kUpdate, 0}}, {{kUpdate, 0}}},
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
    queue.add(kUpdate, 10);
    queue.add(kFull, 11);
    queue.add(kFull, 12);
    EXPECT_TRUE(queue.hasFullScreenRequest());
    EXPECT_EQ(queue.takeNext().id, 11);
    queue.fullScreenSent();
    EXPECT_FALSE(queue.hasFullScreenRequest());
    // A request that arrives after the full screen went out still gets one of its own.
    queue.add(kFull, 13);
    EXPECT_EQ(drain(queue), (std::vector<std::pair<int, int>>{{kFull, 13}, {kUpdate, 10}, {kUpdate, 12}}));
}

TEST(ScreenRequestQueue, HoldsAtMostOneEntryPerId) {
    ScreenRequestQueue queue;
    for (int i = 0; i < 5000; ++i)
        queue.add(i % 7 == 0 ? kFull : kUpdate, static_cast<uint8_t>(i * 31));
    EXPECT_EQ(queue.size(), 256);
    queue.clear();
    EXPECT_TRUE(queue.isEmpty());
}
