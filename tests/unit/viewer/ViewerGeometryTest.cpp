#include "engine/viewer/ViewerGeometry.h"

#include <gtest/gtest.h>

namespace velmio {
namespace {

TEST(ViewerGeometry, StretchedSizeKeepsThePictureAspectInsideTheClient) {
    struct Case {
        QSize picture, client, expected;
    };
    const Case cases[] = {
        {{1280, 1024}, {1000, 700}, {875, 700}},  // height limits
        {{1920, 1080}, {1000, 700}, {1000, 563}}, // width limits, 562.5 rounds up
        {{1280, 1024}, {640, 512}, {640, 512}},   // same ratio: the client size
        {{1000, 700}, {1001, 701}, {1001, 701}},  // 142 % both: the client size
        {{800, 600}, {800, 600}, {800, 600}},     {{0, 0}, {1000, 700}, {0, 0}},
        {{1280, 0}, {1000, 700}, {0, 0}},         {{1280, 1024}, {0, 700}, {0, 0}},
        {{16384, 1}, {1000, 700}, {1000, 1}}, // extreme but never below one pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewerGeometry::stretchedSize(c.picture, c.client), c.expected)
            << c.picture.width() << "x" << c.picture.height() << " in " << c.client.width() << "x" << c.client.height();
}

TEST(ViewerGeometry, StretchedRectAtTheCornerInAWindowAndCentredFullScreen) {
    EXPECT_EQ(ViewerGeometry::stretchedRect({1280, 1024}, {1000, 700}, false), QRect(0, 0, 875, 700));
    EXPECT_EQ(ViewerGeometry::stretchedRect({1280, 1024}, {1000, 700}, true), QRect(62, 0, 875, 700));
    EXPECT_EQ(ViewerGeometry::stretchedRect({1920, 1080}, {800, 600}, true), QRect(0, 75, 800, 450));
}

TEST(ViewerGeometry, ScrollBarsAppearOnlyWhereThePictureDoesNotFit) {
    struct Case {
        QSize picture, client;
        bool h, v;
        QSize visible;
        int hMax, vMax;
    };
    const Case cases[] = {
        {{640, 480}, {800, 600}, false, false, {800, 600}, 0, 0},
        {{1280, 480}, {800, 600}, true, false, {800, 584}, 480, 0},
        {{640, 1024}, {800, 600}, false, true, {784, 600}, 0, 424},
        {{1280, 1024}, {1000, 700}, true, true, {984, 684}, 296, 340},
        // Only the other bar's room makes the second one necessary.
        {{790, 1024}, {800, 600}, true, true, {784, 584}, 6, 440},
    };
    for (const Case& c : cases) {
        ViewerGeometry::ScrollLayout l = ViewerGeometry::scrollLayout(c.picture, c.client);
        EXPECT_EQ(l.horizontal, c.h);
        EXPECT_EQ(l.vertical, c.v);
        EXPECT_EQ(l.visible, c.visible);
        EXPECT_EQ(l.hMax, c.hMax);
        EXPECT_EQ(l.vMax, c.vMax);
    }
}

TEST(ViewerGeometry, PointsMapBothWaysInEveryMode) {
    // 1:1 scrolled by (100, 50).
    QSize picture(1280, 1024);
    ViewerGeometry::ScrollLayout l = ViewerGeometry::scrollLayout(picture, {1000, 700});
    QRect scrolled = ViewerGeometry::unscaledRect(picture, l, {100, 50});
    EXPECT_EQ(scrolled, QRect(-100, -50, 1280, 1024));
    EXPECT_EQ(ViewerGeometry::toRemote({10, 20}, scrolled, picture), QPoint(110, 70));
    EXPECT_EQ(ViewerGeometry::toWindow({110, 70}, scrolled, picture), QPoint(10, 20));
    // Scroll values beyond the range are held at its end.
    EXPECT_EQ(ViewerGeometry::unscaledRect(picture, l, {5000, -3}), QRect(-296, 0, 1280, 1024));

    // 1:1 smaller than the window: centred.
    QSize small(640, 480);
    QRect centred = ViewerGeometry::unscaledRect(small, ViewerGeometry::scrollLayout(small, {800, 600}), {0, 0});
    EXPECT_EQ(centred, QRect(80, 60, 640, 480));
    EXPECT_EQ(ViewerGeometry::toRemote({80, 60}, centred, small), QPoint(0, 0));
    EXPECT_EQ(ViewerGeometry::toRemote({79, 60}, centred, small), QPoint(-1, 0));

    // Stretched 875 x 700 at the corner: one scale of 875 / 1280 for both axes.
    QRect stretched(0, 0, 875, 700);
    EXPECT_EQ(ViewerGeometry::toRemote({437, 350}, stretched, picture), QPoint(639, 512));
    EXPECT_EQ(ViewerGeometry::toRemote({874, 699}, stretched, picture), QPoint(1278, 1022));
    EXPECT_EQ(ViewerGeometry::toWindow({640, 512}, stretched, picture), QPoint(437, 350));
    // Full screen: centred, left of the picture is outside it.
    QRect full(62, 0, 875, 700);
    EXPECT_EQ(ViewerGeometry::toRemote({62 + 437, 350}, full, picture), QPoint(639, 512));
    EXPECT_EQ(ViewerGeometry::toRemote({61, 350}, full, picture).x(), -2);
    for (QPoint remote : {QPoint(0, 0), QPoint(1279, 1023), QPoint(333, 777)}) {
        QPoint back = ViewerGeometry::toRemote(ViewerGeometry::toWindow(remote, full, picture), full, picture);
        EXPECT_LE(std::abs(back.x() - remote.x()), 1);
        EXPECT_LE(std::abs(back.y() - remote.y()), 1);
    }
    // Nothing to map without a picture.
    EXPECT_EQ(ViewerGeometry::toRemote({5, 5}, QRect(), QSize()), QPoint(-1, -1));
}

TEST(ViewerGeometry, KeepingAPointWhenSwitchingTo1To1) {
    // The window's centre keeps the middle of the picture: half the range.
    EXPECT_EQ(ViewerGeometry::keepPointScroll(296, 500, 1280, 1000), 148);
    EXPECT_EQ(ViewerGeometry::keepPointScroll(296, 0, 1280, 1000), 0);
    EXPECT_EQ(ViewerGeometry::keepPointScroll(296, 1000, 1280, 1000), 296);
    EXPECT_EQ(ViewerGeometry::keepPointScroll(0, 500, 1280, 1000), 0);
    EXPECT_EQ(ViewerGeometry::keepPointScroll(296, 500, 1280, 0), 0);
    EXPECT_EQ(ViewerGeometry::clampToPicture({-5, 2000}, {1280, 1024}), QPoint(0, 1023));
}

} // namespace
} // namespace velmio
