#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "engine/presenter/PresenterCursors.h"
#include "engine/protocol/JuxCursor.h"
#include "platform/x11/X11CursorSource.h"

#include "tests/support/X11TestDisplay.h"

using namespace velmio;
using velmio::test::X11TestDisplay;

namespace {

// 16 x 16: the source bit is a checkerboard of 2 x 2 squares, the mask leaves out the
// top-left 4 x 4 corner.
bool sourceBit(int x, int y) { return ((x / 2 + y / 2) & 1) != 0; }
bool maskBit(int x, int y) { return x >= 4 || y >= 4; }

Pixmap bitmap(Display* d, Window w, bool (*bit)(int, int)) {
    unsigned char data[32] = {};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (bit(x, y))
                data[y * 2 + x / 8] |= static_cast<unsigned char>(1 << (x % 8));
    return XCreateBitmapFromData(d, w, reinterpret_cast<const char*>(data), 16, 16);
}

} // namespace

TEST(X11Cursor, XFixesShapeSerialisesAndReadsBack) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window w = x.makeWindow(200, 200, 100, 100, [](int, int) { return 0x808080u; });
    Pixmap source = bitmap(x.display, w, sourceBit);
    Pixmap mask = bitmap(x.display, w, maskBit);
    XColor red{}, blue{};
    red.red = 0xFFFF;
    blue.blue = 0xFFFF;
    red.flags = blue.flags = DoRed | DoGreen | DoBlue;
    Cursor cursor = XCreatePixmapCursor(x.display, source, mask, &red, &blue, 3, 4);
    XDefineCursor(x.display, w, cursor);
    XWarpPointer(x.display, None, w, 0, 0, 0, 0, 50, 50);
    XSync(x.display, False);

    X11CursorSource cursors;
    ASSERT_TRUE(cursors.hasShapes());
    int px = 0, py = 0;
    ASSERT_TRUE(cursors.cursorPosition(px, py));
    EXPECT_EQ(px, 250);
    EXPECT_EQ(py, 250);

    CursorImage image;
    ASSERT_TRUE(cursors.currentCursor(image));
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 16);
    EXPECT_EQ(image.hotspotX, 3);
    EXPECT_EQ(image.hotspotY, 4);
    EXPECT_NE(image.serial, 0u);

    JuxCursor shape(image);
    Array<char> bytes;
    shape.serialize(bytes);
    ASSERT_EQ(bytes.count, 11 + 16 * 16 * 4);
    JuxCursor back;
    ASSERT_EQ(back.deserialize(bytes.data, bytes.count), bytes.count);
    EXPECT_EQ(back.hotspotX, 3);
    EXPECT_EQ(back.hotspotY, 4);
    for (int y = 0; y < 16; ++y)
        for (int xx = 0; xx < 16; ++xx) {
            uint32_t want = !maskBit(xx, y) ? 0u : sourceBit(xx, y) ? 0xFFFF0000u : 0xFF0000FFu;
            ASSERT_EQ(back.image[y * 16 + xx], want) << xx << ", " << y;
        }

    // The handle reported for the pointer is the serial, and a request for it is answered.
    PresenterCursors presenter(cursors);
    uint32_t handle = presenter.currentHandle();
    EXPECT_EQ(handle, image.serial);
    Array<char> request, reply;
    PresenterCursors::buildRequest(handle, request);
    ASSERT_TRUE(presenter.answerRequest(request.data, request.count, reply));
    EXPECT_EQ(reply.count, 4 + bytes.count);

    XFreeCursor(x.display, cursor);
    XFreePixmap(x.display, source);
    XFreePixmap(x.display, mask);
    XDestroyWindow(x.display, w);
}

TEST(X11Cursor, PremultipliedPixelsAreUnpremultiplied) {
    EXPECT_EQ(X11CursorSource::unpremultiply(0x80400000u), 0x80800000u); // 64 * 255 / 128, rounded
    EXPECT_EQ(X11CursorSource::unpremultiply(0xFF123456u), 0xFF123456u);
    EXPECT_EQ(X11CursorSource::unpremultiply(0x00FFFFFFu), 0u);
}
