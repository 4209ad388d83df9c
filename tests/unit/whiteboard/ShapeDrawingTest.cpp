// What each shape paints, drawn into a transparent 64 x 64 image without antialiasing and
// checked against pixels computed from the shape's geometry.
#include "ShapeTestSupport.h"

#include "app/whiteboard/GEllipse.h"
#include "app/whiteboard/GFLeftArrow.h"
#include "app/whiteboard/GFRightArrow.h"
#include "app/whiteboard/GFilledEllipse.h"
#include "app/whiteboard/GFilledRectangle.h"
#include "app/whiteboard/GFreeHand.h"
#include "app/whiteboard/GLeftArrow.h"
#include "app/whiteboard/GLine.h"
#include "app/whiteboard/GPointer.h"
#include "app/whiteboard/GRectangle.h"
#include "app/whiteboard/GRightArrow.h"
#include "app/whiteboard/ShapeCanvas.h"

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

template <typename Shape>
void place(Shape& shape, QPoint a, QPoint b, int penWidth, QColor color = Qt::red) {
    shape.setStartPoint(a);
    shape.setEndPoint(b);
    shape.setPenWidth(penWidth);
    shape.setColor(color);
}

TEST(ShapeDrawing, FilledRectangleCoversItsCornersExactly) {
    GFilledRectangle r;
    place(r, QPoint(40, 30), QPoint(10, 20), 7, QColor(0, 0, 255));
    QImage image = drawn(r);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool inside = x >= 10 && x <= 40 && y >= 20 && y <= 30;
            ASSERT_EQ(image.pixel(x, y), inside ? qRgba(0, 0, 255, 255) : 0u) << x << "," << y;
        }
}

TEST(ShapeDrawing, RectangleOutlineHasSquareCornersWhereALineHasRoundEnds) {
    // Pen 6: the outline's outer corner at (20 - 3, 20 - 3) is painted; a line's round cap of
    // radius 3 leaves that pixel (4.2 away from its end) clear.
    GRectangle r;
    place(r, QPoint(20, 20), QPoint(44, 44), 6);
    QImage rect = drawn(r);
    EXPECT_TRUE(painted(rect, 17, 17));
    EXPECT_TRUE(painted(rect, 46, 46));
    EXPECT_FALSE(painted(rect, 32, 32)); // the inside stays clear
    EXPECT_EQ(paintedRect(rect), QRect(QPoint(17, 17), QPoint(46, 46)));

    GLine line;
    place(line, QPoint(20, 20), QPoint(44, 20), 6);
    QImage l = drawn(line);
    EXPECT_FALSE(painted(l, 17, 17));
    EXPECT_TRUE(painted(l, 17, 20)); // the cap reaches 3 pixels past the end
    EXPECT_TRUE(painted(l, 32, 18));
    EXPECT_FALSE(painted(l, 32, 24));
}

TEST(ShapeDrawing, EllipseUsesEvenSidesFromTheTopLeftCorner) {
    // Dragged from (10, 10) to (21, 15): the rectangle (10, 10) of 10 x 4.
    GEllipse e;
    place(e, QPoint(21, 15), QPoint(10, 10), 1);
    EXPECT_EQ(e.ellipseRect(), QRect(10, 10, 10, 4));
    QImage image = drawn(e);
    EXPECT_EQ(paintedRect(image), QRect(QPoint(10, 10), QPoint(20, 14)));

    GFilledEllipse f;
    place(f, QPoint(10, 10), QPoint(51, 51), 1, Qt::green);
    QImage filled = drawn(f);
    EXPECT_EQ(paintedRect(filled), QRect(QPoint(10, 10), QPoint(50, 50)));
    EXPECT_EQ(filled.pixel(30, 30), qRgba(0, 255, 0, 255)); // filled
    EXPECT_FALSE(painted(filled, 12, 12));                  // outside the curve
    EXPECT_FALSE(painted(drawn(e), 15, 12));                // the outline's inside stays clear
}

TEST(ShapeDrawing, EllipseInProgressShowsCornerBrackets) {
    GEllipse e;
    place(e, QPoint(20, 20), QPoint(44, 40), 4, Qt::blue);
    QImage done = drawn(e);
    QImage dragging = drawn(e, true);
    // The brackets run along the rectangle grown by 4/2 = 2: (18, 18)-(46, 42), arms of 10.
    for (QPoint corner : {QPoint(18, 18), QPoint(46, 18), QPoint(18, 42), QPoint(46, 42)}) {
        EXPECT_FALSE(painted(done, corner.x(), corner.y()));
        EXPECT_EQ(dragging.pixel(corner), qRgba(0, 0, 0, 255)) << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(dragging.pixel(26, 18), qRgba(0, 0, 0, 255));
    EXPECT_NE(dragging.pixel(30, 18), qRgba(0, 0, 0, 255)); // the arms end after 10 pixels
}

TEST(ShapeDrawing, ArrowPolygonsFollowTheirFormulas) {
    // W = 40, H = 20: m = 20, f = 4; right c = 50 - 20 + 3 = 33, left c = 10 + 20 - 3 = 27.
    GRightArrow right;
    place(right, QPoint(50, 30), QPoint(10, 10), 1);
    EXPECT_EQ(right.buildPolygon(), QPolygon({QPoint(10, 16), QPoint(33, 16), QPoint(33, 10), QPoint(50, 20),
                                              QPoint(33, 30), QPoint(33, 24), QPoint(10, 24)}));
    GLeftArrow left;
    place(left, QPoint(10, 10), QPoint(50, 30), 1);
    EXPECT_EQ(left.buildPolygon(), QPolygon({QPoint(10, 20), QPoint(27, 10), QPoint(27, 16), QPoint(50, 16),
                                             QPoint(50, 24), QPoint(27, 24), QPoint(27, 30)}));

    GFRightArrow filled;
    place(filled, QPoint(10, 10), QPoint(50, 30), 1);
    QImage image = drawn(filled);
    EXPECT_TRUE(painted(image, 48, 20));  // near the tip
    EXPECT_TRUE(painted(image, 12, 20));  // the shaft
    EXPECT_TRUE(painted(image, 35, 13));  // the head
    EXPECT_FALSE(painted(image, 12, 12)); // above the shaft
    EXPECT_FALSE(painted(image, 12, 28)); // below it
    EXPECT_EQ(paintedRect(image), QRect(QPoint(10, 10), QPoint(50, 30)));

    GFLeftArrow mirrored;
    place(mirrored, QPoint(10, 10), QPoint(50, 30), 1);
    QImage m = drawn(mirrored);
    EXPECT_TRUE(painted(m, 12, 20));
    EXPECT_TRUE(painted(m, 48, 20));
    EXPECT_FALSE(painted(m, 48, 12));

    // The outline's inside stays clear.
    QImage outline = drawn(right);
    EXPECT_TRUE(painted(outline, 20, 16));
    EXPECT_FALSE(painted(outline, 20, 20));
}

TEST(ShapeDrawing, FreeHandDotsSegmentsAndNothing) {
    GFreeHand stroke;
    stroke.setColor(Qt::red);
    stroke.setPenWidth(9);
    // Nothing in the list: nothing drawn.
    EXPECT_EQ(paintedRect(drawn(stroke)), QRect());

    // Pressed and released without moving: a dot of the pen width at (x - 4, y - 4).
    stroke.setStartPoint(QPoint(32, 32));
    stroke.setEndPoint(QPoint(32, 32));
    QImage dot = drawn(stroke);
    QRect r = paintedRect(dot);
    EXPECT_GE(r.left(), 28);
    EXPECT_LE(r.right(), 37);
    EXPECT_GE(r.width(), 9);
    EXPECT_EQ(dot.pixel(32, 32), qRgba(255, 0, 0, 255));
    EXPECT_FALSE(painted(dot, 28, 28));             // round, not square
    EXPECT_EQ(paintedRect(drawn(stroke, true)), r); // the newest segment is the same dot

    // Two segments; in progress only the newest is drawn.
    stroke.setEndPoint(QPoint(32, 10));
    stroke.setEndPoint(QPoint(60, 10));
    QImage whole = drawn(stroke);
    QImage newest = drawn(stroke, true);
    EXPECT_TRUE(painted(whole, 32, 20));
    EXPECT_TRUE(painted(whole, 45, 10));
    EXPECT_FALSE(painted(newest, 32, 20));
    EXPECT_TRUE(painted(newest, 45, 10));
}

TEST(ShapeDrawing, TransparentColourErases) {
    QImage image = transparentImage();
    image.fill(qRgba(255, 0, 0, 255));
    GFreeHand eraser;
    eraser.setColor(Qt::transparent);
    eraser.setPenWidth(5);
    eraser.setStartPoint(QPoint(0, 32));
    eraser.setEndPoint(QPoint(0, 32));
    eraser.setEndPoint(QPoint(63, 32));
    ASSERT_TRUE(eraser.isEraser());
    image = drawn(eraser, false, image);
    EXPECT_EQ(image.pixel(32, 32), 0u);
    EXPECT_EQ(image.pixel(32, 31), 0u);
    EXPECT_EQ(image.pixel(32, 10), qRgba(255, 0, 0, 255));

    GFilledRectangle block;
    place(block, QPoint(0, 0), QPoint(9, 9), 1, Qt::transparent);
    image = drawn(block, false, image);
    EXPECT_EQ(image.pixel(5, 5), 0u);
    EXPECT_EQ(image.pixel(10, 10), qRgba(255, 0, 0, 255));
}

TEST(ShapeDrawing, PointerDrawsNothing) {
    GPointer pointer;
    place(pointer, QPoint(10, 10), QPoint(40, 40), 20);
    EXPECT_EQ(paintedRect(drawn(pointer)), QRect());
}

TEST(ShapeDrawing, CanvasZoomsAndMovesAShapeBeforeDrawingIt) {
    // A filled rectangle (5, 5)-(10, 10) at capture scale 50 on a monitor at (3, 1): (13, 11)-(23, 21).
    QByteArray payload = hexBytes(
        "00000004 00000005 00000005 0000000a 0000000a 00000001 000000ff 00000000 00000000 000000ff");
    QImage image = transparentImage();
    auto outcome = ShapeCanvas::apply(image, payload.constData(), static_cast<int>(payload.size()), 50, QPoint(3, 1));
    EXPECT_EQ(outcome.result, ShapeCanvas::Result::Drawn);
    EXPECT_EQ(paintedRect(image), QRect(QPoint(13, 11), QPoint(23, 21)));
    EXPECT_TRUE(outcome.repaint.contains(paintedRect(image)));

    // Erase all clears the image.
    QByteArray eraseAll = hexBytes("0000000d");
    outcome = ShapeCanvas::apply(image, eraseAll.constData(), 4, 100, QPoint());
    EXPECT_EQ(outcome.result, ShapeCanvas::Result::Cleared);
    EXPECT_EQ(paintedRect(image), QRect());

    // Pointer records go to the caller.
    QByteArray pointer = hexBytes("0000000b 00000001 00000002 00000003");
    outcome = ShapeCanvas::apply(image, pointer.constData(), 16, 100, QPoint());
    EXPECT_EQ(outcome.result, ShapeCanvas::Result::Other);
    EXPECT_EQ(outcome.type, 11);
    EXPECT_EQ(paintedRect(image), QRect());
}

} // namespace
} // namespace velmio::test
