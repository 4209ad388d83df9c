#include "engine/viewer/ViewerDisplay.h"

#include "engine/viewer/PictureBuffer.h"
#include "engine/viewer/PictureScaler.h"

#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace velmio {
namespace {

class ViewerDisplayTest : public ::testing::Test {
protected:
    // A picture of the given size, left half red and right half blue, taken for client.
    void showPicture(QSize size, QSize client) {
        buffer.setScreenSize(size.width(), size.height());
        VideoFrame half;
        half.setSize(16, 16);
        for (int y = 0; y < size.height(); y += 16)
            for (int x = 0; x < size.width(); x += 16) {
                half.fill(x < size.width() / 2 ? 0xFFFF0000u : 0xFF0000FFu);
                buffer.drawBox(half, x, y, 16, 16);
            }
        display.takePicture(buffer, client);
        display.adjustScrollbars(client);
    }
    // What paint draws into a client area (grey where nothing is drawn).
    QImage painted(QSize client, bool centred = false) {
        QImage image(client, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        display.paint(painter, display.displayRect(client, centred));
        return image;
    }

    QWidget window;
    PictureBuffer buffer; // the display paints from it
    ViewerDisplay display{&window};
};

TEST_F(ViewerDisplayTest, WithoutAPictureNothingIsShownInEitherMode) {
    for (bool stretched : {true, false}) {
        display.setStretched(stretched);
        display.adjustScrollbars({400, 300});
        EXPECT_TRUE(display.displayRect({400, 300}, false).isEmpty());
        EXPECT_FALSE(display.horizontalBar()->isVisibleTo(&window));
        EXPECT_FALSE(display.verticalBar()->isVisibleTo(&window));
        EXPECT_FALSE(display.scrollWheel(-120));
        QImage image(400, 300, QImage::Format_RGB32);
        QPainter painter(&image);
        EXPECT_FALSE(display.paint(painter, QRect(0, 0, 400, 300)));
    }
}

TEST_F(ViewerDisplayTest, StretchedThePictureIsScaledToTheClientArea) {
    showPicture({320, 160}, {400, 400});
    EXPECT_TRUE(display.isStretched());
    EXPECT_FALSE(display.horizontalBar()->isVisibleTo(&window));
    EXPECT_EQ(display.displayRect({400, 400}, false), QRect(0, 0, 400, 200));
    EXPECT_EQ(display.displayRect({400, 400}, true), QRect(0, 100, 400, 200));
    QImage image = painted({400, 400});
    EXPECT_EQ(image.pixel(10, 10), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(390, 190), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(200, 300), QColor(Qt::gray).rgb()); // below the picture: left to the window

    // A new client size: the scaled copy follows.
    display.clientResized({200, 300});
    image = painted({200, 300});
    EXPECT_EQ(image.pixel(195, 95), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(100, 150), QColor(Qt::gray).rgb());
}

TEST_F(ViewerDisplayTest, OneToOneScrollsAPictureLargerThanTheWindow) {
    window.resize(400, 300);
    window.show(); // the wheel scrolls only a bar that is shown
    display.setStretched(false);
    showPicture({640, 480}, {400, 300});
    QScrollBar* h = display.horizontalBar();
    QScrollBar* v = display.verticalBar();
    ASSERT_TRUE(h->isVisibleTo(&window) && v->isVisibleTo(&window));
    EXPECT_EQ(h->maximum(), 640 - 384);
    EXPECT_EQ(v->maximum(), 480 - 284);
    EXPECT_EQ(v->geometry(), QRect(384, 0, 16, 284));

    // Switching at the window's centre keeps the picture's middle there.
    display.keepPoint({400, 300}, -1, -1);
    EXPECT_EQ(h->value(), h->maximum() / 2);
    EXPECT_EQ(v->value(), v->maximum() / 2);
    EXPECT_EQ(display.displayRect({400, 300}, false).topLeft(), -QPoint(h->value(), v->value()));
    // The wheel scrolls by an eighth of its delta.
    int before = v->value();
    EXPECT_TRUE(display.scrollWheel(-120));
    EXPECT_EQ(v->value(), before + 15);

    // Scrolled to the right end: the halves meet at 320 - 256.
    h->setValue(h->maximum());
    QImage image = painted({400, 300});
    EXPECT_EQ(image.pixel(63, 10), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(64, 10), 0xFF0000FFu);
    // Smaller than the window: centred, no bars, nothing to scroll.
    showPicture({200, 100}, {400, 300});
    EXPECT_FALSE(h->isVisibleTo(&window) || v->isVisibleTo(&window));
    EXPECT_EQ(display.displayRect({400, 300}, false), QRect(100, 100, 200, 100));
    EXPECT_FALSE(display.scrollWheel(-120));
}

// A changed box is painted again where it lies in the window, from the buffer itself: the
// repainted area alone gets the new pixels (1:1 and stretched), and what the window keeps
// elsewhere is untouched.
TEST_F(ViewerDisplayTest, OnlyTheChangedAreaIsPaintedAgain) {
    for (bool stretched : {false, true}) {
        SCOPED_TRACE(stretched);
        display.setStretched(stretched);
        const QSize client = stretched ? QSize(160, 80) : QSize(320, 160);
        showPicture({320, 160}, client);
        QImage image = painted(client);
        buffer.takeDirty();

        VideoFrame green;
        green.setSize(16, 16);
        green.fill(0xFF00FF00u);
        buffer.drawBox(green, 32, 48, 16, 16);
        buffer.drawBox(green, 48, 48, 16, 16);
        QRect remote = buffer.takeDirty();
        EXPECT_EQ(remote, QRect(32, 48, 32, 16));
        EXPECT_TRUE(buffer.takeDirty().isEmpty());

        QRect display = this->display.displayRect(client, false);
        QRect area = this->display.windowRect(remote, display);
        QRect exact = stretched ? QRect(16, 24, 16, 8) : QRect(32, 48, 32, 16);
        EXPECT_TRUE(area.contains(exact));
        EXPECT_TRUE(QRect(exact.adjusted(-2, -2, 2, 2)).contains(area));
        {
            QPainter painter(&image);
            this->display.paint(painter, display, QRegion(area));
        }
        EXPECT_EQ(image.pixel(exact.center()), 0xFF00FF00u);
        EXPECT_EQ(image.pixel(exact.left() + 1, exact.top() + 1), 0xFF00FF00u);
        // Outside the area the window keeps what it had: red on the left half.
        EXPECT_EQ(image.pixel(area.right() + 3, area.center().y()), 0xFFFF0000u);
        EXPECT_EQ(image.pixel(area.center().x(), area.top() - 3), 0xFFFF0000u);
    }
}

// Stretched and centred (full screen), a repaint of parts of the window shows there the
// picture as the scaler scales the whole of it, and leaves the rest of the window alone.
TEST_F(ViewerDisplayTest, AStretchedRepaintShowsTheScaledPictureWhereItStands) {
    if (!PictureScaler::isVectorised())
        GTEST_SKIP() << "no vector form of the scaler here: the painter scales";
    const QSize picture(160, 96), client(300, 260);
    buffer.setScreenSize(picture.width(), picture.height());
    VideoFrame box;
    box.setSize(16, 16);
    uint32_t seed = 7;
    for (int y = 0; y < picture.height(); y += 16)
        for (int x = 0; x < picture.width(); x += 16) {
            for (int i = 0; i < 256; ++i)
                box.pixels.data[i] = 0xFF000000u | (seed = seed * 1103515245u + 12345u) >> 8;
            buffer.drawBox(box, x, y, 16, 16);
        }
    buffer.endBoxes();
    display.takePicture(buffer, client);
    const QRect shown = display.displayRect(client, true);
    ASSERT_GT(shown.y(), 0); // centred: the picture does not start at the window's corner
    PictureScaler scaler;
    scaler.setSizes(picture, shown.size());
    std::vector<uint32_t> whole(static_cast<size_t>(shown.width()) * shown.height());
    const VideoFrame pixels = buffer.copy();
    scaler.scale(pixels.pixels.data, picture.width(), QRect(QPoint(0, 0), shown.size()), whole.data(), shown.width());

    QImage image(client, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QRegion damaged = QRegion(3, 40, 101, 90) + QRegion(150, 70, 140, 30);
    {
        QPainter painter(&image);
        EXPECT_TRUE(display.paint(painter, shown, damaged));
    }
    const QRegion drawn = damaged & shown;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x) {
            const uint32_t want = drawn.contains(QPoint(x, y))
                                      ? whole[static_cast<size_t>(y - shown.y()) * shown.width() + x - shown.x()]
                                      : QColor(Qt::gray).rgb();
            ASSERT_EQ(image.pixel(x, y), want) << x << "," << y;
        }
}

} // namespace
} // namespace velmio
