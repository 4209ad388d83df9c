// From a viewer's drawing surface to the presenter's picture: 1:1 and stretched views, the
// full-screen centring, the previewed pen width, and windows or pictures without area.
#include "ShapeTestSupport.h"

#include "app/whiteboard/GFreeHand.h"
#include "app/whiteboard/GLine.h"
#include "app/whiteboard/ViewMapping.h"

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

ViewMapping stretchedView(QSize window, QSize picture, bool fullScreen = false) {
    ViewMapping m;
    m.window = window;
    m.picture = picture;
    m.stretched = true;
    m.fullScreen = fullScreen;
    return m;
}

TEST(ViewMapping, StretchedAndFullScreenPointsMapToThePicture) {
    struct Case {
        const char* name;
        ViewMapping mapping;
        QPoint in;
        QPoint out;
    };
    ViewMapping oneToOne;
    oneToOne.window = QSize(800, 600);
    oneToOne.picture = QSize(1600, 1200);
    oneToOne.scroll = QPoint(300, 40);
    ViewMapping free = stretchedView(QSize(800, 400), QSize(1600, 1200));
    free.keepAspect = false;
    const Case cases[] = {
        {"1:1 adds the scroll position", oneToOne, QPoint(10, 10), QPoint(310, 50)},
        {"factors 2.0", stretchedView(QSize(800, 600), QSize(1600, 1200)), QPoint(20, 30), QPoint(40, 60)},
        {"factors 2.0, from 10", stretchedView(QSize(800, 600), QSize(1600, 1200)), QPoint(10, 10), QPoint(20, 20)},
        // 1600000 / 1280 = 1250, 900000 / 1024 = 878: both 1.25; the picture is 720 high,
        // centred 152 down.
        {"full screen centres the lower picture", stretchedView(QSize(1280, 1024), QSize(1600, 900), true),
         QPoint(100, 152), QPoint(125, 0)},
        {"full screen, the bottom edge", stretchedView(QSize(1280, 1024), QSize(1600, 900), true), QPoint(0, 871),
         QPoint(0, 899)},
        {"a window, not centred", stretchedView(QSize(1280, 1024), QSize(1600, 900)), QPoint(100, 152),
         QPoint(125, 190)},
        {"aspect not kept", free, QPoint(100, 100), QPoint(200, 300)},
        // A picture smaller than the window is enlarged: 640000 / 1280 = 500.
        {"enlarged", stretchedView(QSize(1280, 960), QSize(640, 480)), QPoint(101, 11), QPoint(51, 6)},
        // A factor below 1/1000 counts as 1/1000.
        {"tiny picture", stretchedView(QSize(4000, 4000), QSize(1, 1)), QPoint(1000, 3000), QPoint(1, 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mapping.mapPoint(c.in), c.out) << c.name;
        GLine line;
        line.setStartPoint(c.in);
        line.setEndPoint(c.in);
        ASSERT_TRUE(c.mapping.map(line)) << c.name;
        EXPECT_EQ(line.startPoint(), c.out) << c.name;
    }
}

TEST(ViewMapping, AStrokeIsSentAtPictureCoordinates) {
    ViewMapping m = stretchedView(QSize(800, 600), QSize(1600, 1200));
    GFreeHand stroke;
    stroke.setStartPoint(QPoint(10, 10));
    stroke.setEndPoint(QPoint(10, 10));
    stroke.setEndPoint(QPoint(20, 30));
    ASSERT_TRUE(m.map(stroke));
    EXPECT_EQ(stroke.points(), QPolygon({QPoint(20, 20), QPoint(40, 60)}));
}

TEST(ViewMapping, NothingWithoutArea) {
    for (auto [window, picture] : {std::pair{QSize(0, 600), QSize(100, 100)},
                                   {QSize(800, 0), QSize(100, 100)},
                                   {QSize(800, 600), QSize(0, 0)},
                                   {QSize(800, 600), QSize(100, -1)}}) {
        for (bool stretched : {false, true}) {
            ViewMapping m;
            m.window = window;
            m.picture = picture;
            m.stretched = stretched;
            m.scroll = QPoint(5, 5);
            EXPECT_FALSE(m.isUsable());
            GLine line;
            line.setStartPoint(QPoint(7, 8));
            EXPECT_FALSE(m.map(line));
            EXPECT_EQ(line.startPoint(), QPoint(7, 8));
            EXPECT_EQ(m.factors().sx, 1.0);
            EXPECT_GE(m.previewPenWidth(11), 1);
        }
    }
}

TEST(ViewMapping, PreviewPenWidthFollowsThePresentersScale) {
    struct Case {
        int percent;
        bool stretched;
        int width;
        int preview;
    };
    const Case cases[] = {
        {100, false, 11, 11}, {50, false, 11, 6},  {50, true, 11, 3},    {1, false, 11, 1},
        {0, false, 11, 11},   {-5, false, 11, 11}, {250, false, 11, 11}, {100, true, 1, 1},
    };
    for (const Case& c : cases) {
        ViewMapping m = stretchedView(QSize(800, 600), QSize(1600, 1200));
        m.stretched = c.stretched;
        m.presenterPercent = c.percent;
        EXPECT_EQ(m.previewPenWidth(c.width), c.preview) << c.percent << (c.stretched ? " stretched" : "");
    }
    EXPECT_EQ(ViewMapping::shrinkByPercent(40, 75), 30);
}

} // namespace
} // namespace velmio::test
