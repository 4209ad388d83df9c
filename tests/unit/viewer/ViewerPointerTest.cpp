#include "engine/viewer/ViewerPointer.h"

#include "engine/protocol/JuxCursor.h"

#include <gtest/gtest.h>

namespace velmio {
namespace {

Array<char> shapeBytes(int side, int hotspot) {
    JuxCursor shape;
    shape.width = shape.height = side;
    shape.hotspotX = shape.hotspotY = hotspot;
    shape.image.setCount(side * side);
    for (uint32_t& p : shape.image)
        p = 0xFF00FF00u;
    Array<char> bytes;
    shape.serialize(bytes);
    return bytes;
}

TEST(ViewerPointer, UnknownHandlesShowTheStandInUntilTheirShapeArrives) {
    ViewerPointer pointer;
    pointer.setDefaultImage(QImage(100, 50, QImage::Format_ARGB32)); // scaled into 64 x 64

    ViewerPointer::Change first = pointer.presenterPointer(10, 20, 5);
    EXPECT_TRUE(first.handleChanged && first.moved && first.askForShape);
    ASSERT_NE(pointer.cursors().current(), nullptr);
    EXPECT_EQ(pointer.cursors().current()->width, 64);
    EXPECT_EQ(pointer.cursors().current()->height, 32);
    EXPECT_NE(pointer.cursors().current()->expiry, 0); // a stand-in

    ViewerPointer::Change same = pointer.presenterPointer(10, 20, 5);
    EXPECT_FALSE(same.handleChanged || same.moved || same.askForShape);

    // A shape for a handle not shown is kept but does not become current.
    Array<char> seven = shapeBytes(8, 1);
    EXPECT_FALSE(pointer.shapeArrived(7, seven.data, seven.count));
    EXPECT_EQ(pointer.cursors().currentHandle(), 5);
    ViewerPointer::Change toSeven = pointer.presenterPointer(11, 20, 7);
    EXPECT_TRUE(toSeven.handleChanged && toSeven.moved);
    EXPECT_FALSE(toSeven.askForShape); // known for good
    ViewerPointer::Tracker t = pointer.snapshot(pointer.remoteTracker());
    EXPECT_EQ(t.width, 8);
    EXPECT_EQ(t.previousWidth, 64);
    EXPECT_EQ(t.x, 11);
    EXPECT_EQ(t.previousX, 10);

    // Back to the stand-in: asked for again; its shape then replaces it at once.
    EXPECT_TRUE(pointer.presenterPointer(11, 20, 5).askForShape);
    Array<char> five = shapeBytes(4, 1);
    EXPECT_TRUE(pointer.shapeArrived(5, five.data, five.count));
    EXPECT_EQ(pointer.cursors().current()->width, 4);
    EXPECT_EQ(pointer.cursors().current()->expiry, 0);
    EXPECT_FALSE(pointer.shapeArrived(5, "junk", 4)); // malformed: ignored
    EXPECT_EQ(pointer.cursors().current()->width, 4);

    pointer.clear();
    EXPECT_EQ(pointer.cursors().size(), 0);
    EXPECT_TRUE(pointer.presenterPointer(11, 20, 5).handleChanged);
}

TEST(ViewerPointer, AHandleIsAskedForAtMostOncePerTwoSeconds) {
    int64_t clock = 10000;
    ViewerPointer pointer([&] { return clock; });
    EXPECT_TRUE(pointer.claimShapeRequest(1));
    EXPECT_FALSE(pointer.claimShapeRequest(1));
    EXPECT_TRUE(pointer.claimShapeRequest(2)); // each handle on its own
    clock += ViewerPointer::kShapeRequestMs - 1;
    EXPECT_FALSE(pointer.claimShapeRequest(1));
    clock += 1;
    EXPECT_TRUE(pointer.claimShapeRequest(1));
    EXPECT_TRUE(pointer.claimShapeRequest(2));
    pointer.clear(); // a new session asks afresh
    EXPECT_TRUE(pointer.claimShapeRequest(1));
}

TEST(ViewerPointer, ThePointerIsDrawnAtThePresenterOrAtTheLocalMouse) {
    ViewerPointer pointer;
    ViewerPointer::Tracker where;
    EXPECT_EQ(pointer.shown(where), nullptr); // no shape yet
    Array<char> bytes = shapeBytes(6, 2);
    pointer.presenterPointer(30, 40, 3);
    pointer.shapeArrived(3, bytes.data, bytes.count);
    pointer.localPointer({70, 80});

    ASSERT_NE(pointer.shown(where), nullptr);
    EXPECT_EQ(QPoint(where.x, where.y), QPoint(30, 40));
    pointer.setDrawAtPresenter(false);
    std::shared_ptr<const JuxCursor> shape = pointer.shown(where);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(QPoint(where.x, where.y), QPoint(70, 80));
    EXPECT_EQ(where.width, 6);
    QImage image = pointer.image(shape);
    ASSERT_EQ(image.size(), QSize(6, 6));
    EXPECT_EQ(image.pixel(5, 5), 0xFF00FF00u);
}

} // namespace
} // namespace velmio
