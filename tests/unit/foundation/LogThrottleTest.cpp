// A flood of lines about one participant is written as two lines, and the others go on.
#include "foundation/base/LogThrottle.h"

#include "tests/support/RecordingLog.h"

#include <gtest/gtest.h>

using namespace velmio;

TEST(LogThrottleTest, AFloodIsLoggedOnceAndItsEndWithItsCount) {
    int64_t now = 5000;
    LogThrottle throttle([&now] { return now; });
    test::RecordingLog log;
    int written = 0;
    for (int i = 0; i < 10000; ++i) {
        written += throttle.allow(&log, 7) ? 1 : 0;
        if (i % 100 == 99)
            now += 10; // 10,000 lines a second
        if (i % 1000 == 0) {
            EXPECT_TRUE(throttle.allow(&log, 8)); // another participant, within the rate
        }
    }
    EXPECT_EQ(LogThrottle::LinesPerSecond, written);
    ASSERT_EQ(1u, log.lines().size());
    EXPECT_TRUE(log.contains("participant 7: more than 20 lines a second"));

    // After a calm second its lines are written again, the first one after a count.
    now += 3000;
    EXPECT_TRUE(throttle.allow(&log, 7));
    ASSERT_EQ(2u, log.lines().size());
    EXPECT_TRUE(log.contains("participant 7: " + std::to_string(10000 - LogThrottle::LinesPerSecond) +
                             " line(s) of a flood were not written"));
    EXPECT_TRUE(throttle.allow(nullptr, 7));
}
