#include "app/widgets/WindowSnap.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmio;

namespace {

class WindowSnap : public ::testing::Test {
protected:
    void SetUp() override { resetWindowSnap(); }
    void TearDown() override { resetWindowSnap(); }

    // Drags a window of the given size, grabbed at (dx, dy) from its corner, to the cursor
    // position and returns where it lands. The proposed position is deliberately elsewhere.
    static QPoint drag(QSize size, QPoint grab, QPoint cursor) {
        QRect rect(QPoint(300, 300), size);
        snapBeginMove(rect, rect.topLeft() + grab);
        QRect moving(QPoint(777, 777), size);
        snapMoving(moving, cursor);
        EXPECT_EQ(moving.size(), size);
        return moving.topLeft();
    }

    static std::vector<int> edges(const Array<int>& list) { return std::vector<int>(list.begin(), list.end()); }
};

} // namespace

TEST_F(WindowSnap, SnapsWithinTheDistanceOnly) {
    setSnapDistance(10);
    collectScreenEdges({QRect(0, 0, 1920, 1080)}); // edges x 0 and 1920, y 0 and 1080
    struct Case {
        QPoint cursor;   // the window (200 x 100) is grabbed 50, 20 from its corner
        QPoint expected; // top-left after snapping
    } cases[] = {
        {{59, 520}, {0, 500}},      // left at 9: snaps to 0
        {{60, 520}, {10, 500}},     // left at exactly 10: stays
        {{41, 520}, {0, 500}},      // left at -9, partly off screen: snaps back
        {{40, 520}, {-10, 500}},    // left at -10: stays
        {{1779, 520}, {1720, 500}}, // right side at 1929: lands on 1920
        {{1780, 520}, {1730, 500}}, // right side at exactly 1930: stays
        {{550, 29}, {500, 0}},      // top at 9
        {{550, 11}, {500, 0}},      // top at -9
        {{550, 995}, {500, 980}},   // bottom at 1075: onto 1080
        {{55, 25}, {0, 0}},         // both directions at once
        {{700, 520}, {650, 500}},   // far from every edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(drag({200, 100}, {50, 20}, c.cursor), c.expected) << c.cursor.x() << "," << c.cursor.y();

    setSnapDistance(0);
    EXPECT_EQ(drag({200, 100}, {50, 20}, {51, 21}), QPoint(1, 1)); // snapping off
}

TEST_F(WindowSnap, EdgesOfSideBySideScreensAreKeptOnceInOrder) {
    collectScreenEdges({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)});
    collectScreenEdges({QRect(0, 0, 1920, 1080)}); // collected again: nothing new
    EXPECT_EQ(edges(snapVerticalEdges()), (std::vector<int>{0, 1920, 3200}));
    EXPECT_EQ(edges(snapHorizontalEdges()), (std::vector<int>{0, 1080, 1024}));
}

TEST_F(WindowSnap, AShrunkScreenTakesTheEdgesOfTheLargerOneAway) {
    setSnapDistance(10);
    collectScreenEdges({QRect(0, 0, 1024, 768)});
    replaceScreenEdges({QRect(0, 0, 800, 600)});
    EXPECT_EQ(edges(snapVerticalEdges()), (std::vector<int>{0, 800}));
    EXPECT_EQ(edges(snapHorizontalEdges()), (std::vector<int>{0, 600}));
    // Right side dragged to 1020: no edge of the screen that was is near it any more.
    EXPECT_EQ(drag({200, 100}, {0, 0}, {820, 300}), QPoint(820, 300));
}

TEST_F(WindowSnap, FirstEdgeInListOrderWins) {
    setSnapDistance(10);
    // A window 1913 wide with its left side 8 from x 0 and its right side 1 from x 1920.
    collectScreenEdges({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1080)});
    EXPECT_EQ(drag({1913, 50}, {0, 0}, {8, 300}).x(), 0);

    resetWindowSnap();
    setSnapDistance(10);
    collectScreenEdges({QRect(1920, 0, 1280, 1080), QRect(0, 0, 1920, 1080)}); // 1920 listed first
    EXPECT_EQ(drag({1913, 50}, {0, 0}, {8, 300}).x(), 7);
}

TEST_F(WindowSnap, MovingWithoutABeginFollowsTheCursorCorner) {
    QRect rect(5, 5, 40, 30);
    snapMoving(rect, QPoint(100, 200));
    EXPECT_EQ(rect, QRect(100, 200, 40, 30));
}
