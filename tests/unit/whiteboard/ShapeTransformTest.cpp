// Moving shapes between a viewer's view and the presenter's screen (scale, translate, zoom),
// the point setters and the rectangles to repaint.
#include "ShapeTestSupport.h"

#include "app/whiteboard/GEllipse.h"
#include "app/whiteboard/GFilledEllipse.h"
#include "app/whiteboard/GFreeHand.h"
#include "app/whiteboard/GLine.h"
#include "app/whiteboard/GPointer.h"
#include "app/whiteboard/GRectangle.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmio::test {
namespace {

TEST(ShapeTransform, ZoomUndoesTheCaptureScale) {
    struct Case {
        int percent;
        int in;
        int out;
    };
    const Case cases[] = {
        {100, 37, 37},         {50, 37, 74},  {150, 100, 66},          {150, -100, -66},
        {0, 37, 37},           {-20, 37, 37}, {1, 1000000, 100000000}, {1, INT_MAX, INT_MAX},
        {1, INT_MIN, INT_MIN}, {200, 5, 2},
    };
    for (const Case& c : cases) {
        GLine line;
        line.setStartPoint(QPoint(c.in, c.in));
        line.setEndPoint(QPoint(-(c.in / 2), c.in));
        line.zoom(c.percent);
        EXPECT_EQ(line.startPoint(), QPoint(c.out, c.out)) << c.percent << " " << c.in;
        EXPECT_EQ(line.endPoint().y(), c.out) << c.percent << " " << c.in;
    }
}

TEST(ShapeTransform, ScaleRoundsHalfUpAndCutsTowardZero) {
    struct Case {
        double s;
        int o;
        int in;
        int out;
    };
    const Case cases[] = {
        {0.5, 0, 3, 2},  {0.5, 0, -3, -1}, {2.0, 0, 10, 20},      {2.0, 5, 10, 10},
        {1.5, 0, 7, 11}, {1.0, -4, 0, 4},  {1e12, 0, 5, INT_MAX}, {1e12, 0, -5, INT_MIN},
    };
    for (const Case& c : cases) {
        GRectangle r;
        r.setStartPoint(QPoint(c.in, 0));
        r.setEndPoint(QPoint(0, c.in));
        r.scale(c.s, c.s, c.o, c.o);
        EXPECT_EQ(r.startPoint().x(), c.out) << c.s << " " << c.o << " " << c.in;
        EXPECT_EQ(r.endPoint().y(), c.out) << c.s << " " << c.o << " " << c.in;
    }
    // The two axes scale apart.
    GLine line;
    line.setStartPoint(QPoint(10, 10));
    line.setEndPoint(QPoint(20, 30));
    line.scale(2.0, 3.0, 0, 0);
    EXPECT_EQ(line.startPoint(), QPoint(20, 30));
    EXPECT_EQ(line.endPoint(), QPoint(40, 90));
}

TEST(ShapeTransform, FreeHandMovesItsListAndKeepsItsEnds) {
    GFreeHand stroke;
    stroke.setStartPoint(QPoint(10, 10));
    stroke.setEndPoint(QPoint(10, 10)); // a stroke begins with one point
    EXPECT_EQ(stroke.points(), QPolygon({QPoint(10, 10)}));
    stroke.setEndPoint(QPoint(20, 30));
    EXPECT_EQ(stroke.startPoint(), QPoint(10, 10));
    EXPECT_EQ(stroke.endPoint(), QPoint(20, 30));
    stroke.setEndPoint(QPoint(-4, 6));
    EXPECT_EQ(stroke.startPoint(), QPoint(20, 30));

    stroke.scale(0.5, 0.5, 0, 0);
    EXPECT_EQ(stroke.points(), QPolygon({QPoint(5, 5), QPoint(10, 15), QPoint(-1, 3)}));
    stroke.translate(QPoint(100, -100));
    EXPECT_EQ(stroke.points(), QPolygon({QPoint(105, -95), QPoint(110, -85), QPoint(99, -97)}));
    stroke.zoom(50);
    EXPECT_EQ(stroke.points(), QPolygon({QPoint(210, -190), QPoint(220, -170), QPoint(198, -194)}));
    EXPECT_EQ(stroke.startPoint(), QPoint(20, 30));
    EXPECT_EQ(stroke.endPoint(), QPoint(-4, 6));

    stroke.setStartPoint(QPoint(1, 1));
    EXPECT_TRUE(stroke.points().isEmpty());
}

TEST(ShapeTransform, PointerZoomMovesOnlyItsPosition) {
    GPointer pointer;
    pointer.setStartPoint(QPoint(30, 40));
    pointer.setEndPoint(QPoint(7, 7));
    pointer.zoom(50);
    EXPECT_EQ(pointer.startPoint(), QPoint(60, 80));
    EXPECT_EQ(pointer.endPoint(), QPoint(7, 7));
    pointer.translate(QPoint(1, 2));
    EXPECT_EQ(pointer.startPoint(), QPoint(61, 82));
}

TEST(ShapeTransform, RepaintRectanglesCoverThePen) {
    GLine line;
    line.setPenWidth(7);
    line.setStartPoint(QPoint(30, 40));
    line.setEndPoint(QPoint(10, 20));
    // The normalized rectangle (10, 20)-(30, 40) grown by 7/2 + 1 = 4.
    EXPECT_EQ(line.boundingRect(false), QRect(QPoint(6, 16), QPoint(34, 44)));
    EXPECT_EQ(line.lastBoundingRect(), QRect(QPoint(30, 40), QPoint(10, 20)));

    // Ellipses narrower or lower than 10 pixels repaint 10 more for their brackets.
    struct Case {
        QPoint a, b;
        int margin;
    };
    const Case cases[] = {
        {{10, 10}, {40, 40}, 2},
        {{10, 10}, {19, 40}, 12},
        {{10, 10}, {40, 19}, 12},
        {{10, 10}, {20, 20}, 2},
    };
    for (const Case& c : cases) {
        GEllipse e;
        GFilledEllipse f;
        e.setPenWidth(3);
        for (GEllipse* shape : {&e, static_cast<GEllipse*>(&f)}) {
            shape->setStartPoint(c.a);
            shape->setEndPoint(c.b);
        }
        const int fm = c.margin - 1; // the filled ellipse's pen is 1 wide: 0 + 1
        EXPECT_EQ(e.boundingRect(false), QRect(c.a, c.b).adjusted(-c.margin, -c.margin, c.margin, c.margin));
        EXPECT_EQ(f.boundingRect(false), QRect(c.a, c.b).adjusted(-fm, -fm, fm, fm));
    }

    // A stroke repaints its newest segment, or all of it when asked for the whole.
    GFreeHand stroke;
    stroke.setPenWidth(4);
    stroke.setStartPoint(QPoint(5, 5));
    stroke.setEndPoint(QPoint(5, 5));
    stroke.setEndPoint(QPoint(50, 8));
    stroke.setEndPoint(QPoint(52, 60));
    EXPECT_EQ(stroke.boundingRect(false), QRect(QPoint(47, 5), QPoint(55, 63)));
    EXPECT_EQ(stroke.boundingRect(true), QRect(QPoint(2, 2), QPoint(55, 63)));
}

} // namespace
} // namespace velmio::test
