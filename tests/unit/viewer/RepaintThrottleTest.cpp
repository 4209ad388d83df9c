#include "engine/viewer/RepaintThrottle.h"

#include <gtest/gtest.h>

namespace velmio {
namespace {

TEST(RepaintThrottle, OneRepaintPerIntervalWhileAFrameStreamsInAndOneAtItsEnd) {
    int64_t clock = 1000;
    RepaintThrottle throttle([&] { return clock; });

    EXPECT_TRUE(throttle.frameDecoded(true)); // the frame's first part shows at once
    EXPECT_TRUE(throttle.isUpdatePending());
    throttle.updateTaken();
    struct Step {
        int64_t at;
        bool signalled;
    };
    // The interval ends 100 ms after the last repaint; a part at its very end is held back.
    for (Step s : {Step{1050, false}, Step{1100, false}, Step{1101, true}, Step{1150, false}}) {
        clock = s.at;
        EXPECT_EQ(throttle.frameDecoded(true), s.signalled) << "at " << s.at;
    }
    // The held-back part is shown at the frame's end, once.
    EXPECT_TRUE(throttle.flush(false));
    EXPECT_FALSE(throttle.flush(false));
    EXPECT_TRUE(throttle.flush(true));

    // A new frame starts afresh: its first part shows though the interval is not over.
    throttle.beginFrame();
    EXPECT_TRUE(throttle.frameDecoded(true));
    // Outside the interval, a part that changed nothing signals nothing and arms nothing.
    clock += 500;
    EXPECT_FALSE(throttle.frameDecoded(false));
    EXPECT_TRUE(throttle.frameDecoded(true));
}

TEST(RepaintThrottle, OneQueuedRefreshAtATimeAndNoneAfterClose) {
    RepaintThrottle throttle;
    EXPECT_TRUE(throttle.claimRefresh());
    EXPECT_FALSE(throttle.claimRefresh());
    throttle.refreshDone();
    EXPECT_TRUE(throttle.claimRefresh());
    throttle.refreshDone();
    throttle.close();
    EXPECT_FALSE(throttle.claimRefresh());
}

} // namespace
} // namespace velmio
