#include "app/widgets/BusySpinner.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QTest>

using namespace velmio;

TEST(BusySpinner, FramesAreDrawnInBothSizesAndDiffer) {
    QImage previous;
    for (int i = 0; i < BusySpinner::kFrameCount; ++i) {
        QImage frame(BusySpinner::framePath(i));
        ASSERT_FALSE(frame.isNull()) << i;
        EXPECT_EQ(frame.size(), QSize(30, 30));
        QString large = BusySpinner::framePath(i);
        large.insert(large.size() - 4, QLatin1String("@2x"));
        EXPECT_EQ(QImage(large).size(), QSize(60, 60)) << i;
        EXPECT_NE(frame, previous) << i;
        previous = frame;
    }
}

TEST(BusySpinner, CyclesOnlyWhileRunningAndVisible) {
    BusySpinner spinner;
    EXPECT_EQ(spinner.sizeHint(), QSize(30, 30));
    spinner.start();
    EXPECT_TRUE(spinner.isRunning());
    EXPECT_FALSE(spinner.isTicking()); // not shown yet

    spinner.show();
    EXPECT_TRUE(spinner.isTicking());
    EXPECT_TRUE(velmio::test::waitUntil([&] { return spinner.frame() >= 2; })) << spinner.frame();

    spinner.hide();
    EXPECT_FALSE(spinner.isTicking());
    const int kept = spinner.frame();
    QTest::qWait(3 * BusySpinner::kIntervalMs); // three of its ticks' time: none may come
    EXPECT_EQ(spinner.frame(), kept);

    spinner.show();
    spinner.stop();
    EXPECT_FALSE(spinner.isTicking());
    for (int i = 0; i < BusySpinner::kFrameCount; ++i)
        spinner.advance();
    EXPECT_EQ(spinner.frame(), kept); // a full cycle comes back
}
