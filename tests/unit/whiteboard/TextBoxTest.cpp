// The presenter's text tool: boxes made by a click or a drag, moved and resized by their
// frame's handles, committed into the drawing, and the font bar beside them.
#include "ShapeTestSupport.h"
#include "tests/support/FakeWhiteboardHost.h"

#include "app/whiteboard/GText.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/whiteboard/TextToolBar.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

void textBoxMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void textBoxDrag(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    textBoxMouse(w, QEvent::MouseButtonPress, from, button, button);
    if (to != from)
        textBoxMouse(w, QEvent::MouseMove, to, Qt::NoButton, button);
    textBoxMouse(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

class TextBoxTest : public ::testing::Test {
protected:
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host{1, wire};
    std::unique_ptr<LayeredWindow> surface;

    void SetUp() override {
        host.panelOpen = false;
        surface = std::make_unique<LayeredWindow>(true, host, nullptr, QColor(Qt::blue));
        surface->setTool(LayeredWindow::TextTool);
        ASSERT_NE(surface->textBox(), nullptr);
    }
    GText& box() { return *surface->textBox(); }
    void type(const QString& text) { QTest::keyClicks(box().textEdit(), text); }
};

TEST_F(TextBoxTest, AClickMakesA200By50BoxKeptInsideTheSurfaceAndADragKeepsItsSize) {
    const int w = surface->width(), h = surface->height();
    struct Case {
        QPoint from, to;
        QRect box;
    };
    const Case cases[] = {
        {{100, 100}, {100, 100}, QRect(100, 100, 201, 51)},
        {{w - 50, h - 20}, {w - 50, h - 20}, QRect(w - 206, h - 56, 201, 51)}, // moved 5 inside
        {{0, 0}, {0, 0}, QRect(5, 5, 201, 51)},
        {{100, 100}, {400, 120}, QRect(100, 100, 301, 21)}, // 300 x 20: kept
        {{400, 120}, {100, 100}, QRect(100, 100, 301, 21)}, // dragged backwards: normalized
        {{100, 100}, {150, 130}, QRect(100, 100, 201, 51)},
    };
    for (const Case& c : cases) {
        textBoxDrag(surface.get(), c.from, c.to);
        EXPECT_EQ(box().box(), c.box) << c.from.x() << "," << c.from.y();
        EXPECT_TRUE(box().textEdit()->isVisible());
        EXPECT_EQ(box().textEdit()->geometry(), c.box);
        EXPECT_FALSE(surface->isTextIdle());
        // A press outside commits the box; the next press starts a new one.
        textBoxMouse(surface.get(), QEvent::MouseButtonPress, c.box.bottomRight() + QPoint(40, 40), Qt::LeftButton,
                     Qt::LeftButton);
        textBoxMouse(surface.get(), QEvent::MouseButtonRelease, c.box.bottomRight() + QPoint(40, 40), Qt::LeftButton,
                     Qt::NoButton);
        EXPECT_FALSE(box().textEdit()->isVisible());
    }
}

TEST_F(TextBoxTest, TheFrameHandlesAndTheInsideChooseTheCursor) {
    textBoxDrag(surface.get(), QPoint(100, 100), QPoint(300, 150)); // L 100, T 100, R 300, B 150
    struct Case {
        QPoint at;
        int handle; // -1: inside
        Qt::CursorShape cursor;
    };
    // Columns at L - 3, L - 5 + u, L - 6 + 2u and rows at T - 3, T - 5 + v, T - 6 + 2v with
    // u = (R - L + 10) / 2 = 105, v = (B - T + 10) / 2 = 30.
    const Case cases[] = {
        {{97, 97}, 0, Qt::SizeFDiagCursor},  {{200, 97}, 1, Qt::SizeVerCursor},    {{304, 97}, 2, Qt::SizeBDiagCursor},
        {{97, 125}, 3, Qt::SizeHorCursor},   {{304, 125}, 4, Qt::SizeHorCursor},   {{97, 154}, 5, Qt::SizeBDiagCursor},
        {{200, 154}, 6, Qt::SizeVerCursor},  {{304, 154}, 7, Qt::SizeFDiagCursor}, {{99, 99}, 0, Qt::SizeFDiagCursor},
        {{150, 120}, -1, Qt::SizeAllCursor}, {{200, 125}, -1, Qt::SizeAllCursor},  {{96, 110}, -1, Qt::SizeAllCursor},
    };
    for (const Case& c : cases) {
        textBoxMouse(surface.get(), QEvent::MouseMove, c.at, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(surface->cursor().shape(), c.cursor) << c.at.x() << "," << c.at.y();
        if (c.handle >= 0) {
            EXPECT_EQ(box().hit(), GFrame::OnHandle) << c.at.x() << "," << c.at.y();
            EXPECT_EQ(box().handle(), c.handle) << c.at.x() << "," << c.at.y();
        } else {
            EXPECT_EQ(box().hit(), GFrame::Inside) << c.at.x() << "," << c.at.y();
        }
    }
    // Outside the box the text cursor picture shows.
    textBoxMouse(surface.get(), QEvent::MouseMove, QPoint(500, 500), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(surface->cursor().shape(), Qt::BitmapCursor);

    // Dragging the inside moves the box.
    textBoxDrag(surface.get(), QPoint(150, 120), QPoint(160, 130));
    EXPECT_EQ(box().box(), QRect(110, 110, 201, 51));
}

TEST_F(TextBoxTest, TheTopLeftHandleStopsAtTheOppositeCornerAndLaterDragsCountFromThere) {
    textBoxDrag(surface.get(), QPoint(100, 100), QPoint(300, 150));
    textBoxMouse(surface.get(), QEvent::MouseButtonPress, QPoint(97, 97), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(box().handle(), 0);
    textBoxMouse(surface.get(), QEvent::MouseMove, QPoint(400, 300), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(box().startPoint(), QPoint(300, 150));
    EXPECT_EQ(box().endPoint(), QPoint(300, 150));
    // Counted from the clamped corner: 20 left and 10 up of it.
    textBoxMouse(surface.get(), QEvent::MouseMove, QPoint(280, 140), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(box().startPoint(), QPoint(280, 140));
    textBoxMouse(surface.get(), QEvent::MouseButtonRelease, QPoint(280, 140), Qt::LeftButton, Qt::NoButton);

    // Each handle owns its edges.
    struct Case {
        int handle;
        QPoint start, end;
    };
    for (Case c :
         {Case{1, {0, 5}, {10, 10}}, Case{2, {0, 5}, {13, 10}}, Case{3, {3, 0}, {10, 10}}, Case{4, {0, 0}, {13, 10}},
          Case{5, {3, 0}, {10, 15}}, Case{6, {0, 0}, {10, 15}}, Case{7, {0, 0}, {13, 15}}}) {
        QPoint start(0, 0), end(10, 10), last(3, 5);
        LayeredWindow::resizeRectByHandle(c.handle, 3, 5, start, end, last);
        EXPECT_EQ(start, c.start) << c.handle;
        EXPECT_EQ(end, c.end) << c.handle;
        EXPECT_EQ(last, QPoint(3, 5)) << c.handle;
    }
}

TEST_F(TextBoxTest, TheFontBarStaysOnTheDesktop) {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    for (QPoint at : {QPoint(10, 10), QPoint(desktop.width() - 20, 300), QPoint(200, 300)}) {
        textBoxDrag(surface.get(), at, at);
        TextToolBar* bar = box().textBar();
        ASSERT_TRUE(bar->isVisible());
        EXPECT_TRUE(desktop.contains(bar->frameGeometry())) << at.x() << "," << at.y();
        surface->commitText();
    }
    // Room above: 30 left and 90 above the box.
    textBoxDrag(surface.get(), QPoint(200, 300), QPoint(200, 300));
    EXPECT_EQ(box().textBar()->pos(), surface->mapToGlobal(QPoint(170, 210)));
}

TEST_F(TextBoxTest, TheTransparentColourErasesUnderTheLetters) {
    // A red field under the box.
    surface->setTool(LayeredWindow::FreeHandTool);
    surface->onPenWidthChanged(60);
    textBoxDrag(surface.get(), QPoint(100, 130), QPoint(400, 130));
    const QImage before = surface->drawingImage().copy();
    surface->onColorChanged(Qt::transparent);
    surface->setTool(LayeredWindow::TextTool);
    textBoxDrag(surface.get(), QPoint(100, 110), QPoint(100, 110));
    type(QStringLiteral("MMMMMMMM"));
    surface->commitText();
    const QImage& after = surface->drawingImage();
    int cleared = 0, changedOutside = 0;
    const QRect boxRect = box().box();
    for (int y = 0; y < after.height(); y += 1)
        for (int x = 0; x < after.width(); x += 1) {
            if (after.pixel(x, y) == before.pixel(x, y))
                continue;
            if (!boxRect.contains(x, y))
                ++changedOutside;
            else if (qAlpha(after.pixel(x, y)) == 0)
                ++cleared;
        }
    EXPECT_GT(cleared, 50);
    EXPECT_EQ(changedOutside, 0);
}

// Red letters committed into the drawing, laid over a yellow bar as the capture path and a
// compositing manager lay it: along their soft edges every colour lies between the text's
// and the bar's, none darker than both.
TEST_F(TextBoxTest, CommittedLettersBlendWithWhatLiesUnderThem) {
    surface->onColorChanged(Qt::red);
    textBoxDrag(surface.get(), QPoint(100, 100), QPoint(100, 100));
    type(QStringLiteral("Whiteboard gag"));
    surface->commitText();
    const QRect boxRect = box().box();
    const QRgb text = qRgb(255, 0, 0), bar = qRgb(244, 208, 60);
    QImage shown(surface->drawingImage().size(), QImage::Format_RGB32);
    shown.fill(bar);
    {
        QPainter painter(&shown);
        painter.drawImage(0, 0, surface->drawingImage());
    }
    auto between = [](int value, int a, int b) { return value >= std::min(a, b) - 2 && value <= std::max(a, b) + 2; };
    int soft = 0, outside = 0;
    QPoint first;
    for (int y = boxRect.top(); y <= boxRect.bottom(); ++y)
        for (int x = boxRect.left(); x <= boxRect.right(); ++x) {
            const int alpha = qAlpha(surface->drawingImage().pixel(x, y));
            if (alpha == 0 || alpha == 255)
                continue;
            ++soft;
            const QRgb p = shown.pixel(x, y);
            if (!between(qRed(p), qRed(text), qRed(bar)) || !between(qGreen(p), qGreen(text), qGreen(bar)) ||
                !between(qBlue(p), qBlue(text), qBlue(bar))) {
                if (outside++ == 0)
                    first = QPoint(x, y);
            }
        }
    EXPECT_GT(soft, 50) << "the letters have no soft edges to look at";
    EXPECT_EQ(outside, 0) << outside << " edge pixels leave the blend of text and bar, the first at " << first.x()
                          << "," << first.y() << ": " << std::hex << shown.pixel(first);
}

TEST_F(TextBoxTest, EmptyingTheBoxKeepsTheChosenLookForNewTyping) {
    textBoxDrag(surface.get(), QPoint(100, 100), QPoint(100, 100));
    TextToolBar* bar = box().textBar();
    emit bar->fontFamilyChanged(QStringLiteral("Courier"));
    emit bar->fontSizeChanged(QStringLiteral("20"));
    emit bar->fontSizeChanged(QStringLiteral("0"));   // not a size: ignored
    emit bar->fontSizeChanged(QStringLiteral("abc")); // not a size: ignored
    bar->boldButton()->setChecked(true);
    bar->italicButton()->setChecked(true);
    bar->underlineButton()->setChecked(true);
    type(QStringLiteral("abc"));
    box().textEdit()->selectAll();
    QTest::keyClick(box().textEdit(), Qt::Key_Delete);
    ASSERT_TRUE(box().textEdit()->document()->isEmpty());
    type(QStringLiteral("x"));
    QTextCursor cursor(box().textEdit()->document());
    cursor.movePosition(QTextCursor::End);
    const QTextCharFormat format = cursor.charFormat();
    EXPECT_EQ(format.fontFamilies().toStringList().value(0), QStringLiteral("Courier"));
    EXPECT_EQ(format.fontPointSize(), 20.0);
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(format.fontItalic());
    EXPECT_TRUE(format.fontUnderline());
    // The surface keeps them for the next box.
    const LayeredWindow::TextDefaults defaults = surface->textDefaults();
    EXPECT_EQ(defaults.family, QStringLiteral("Courier"));
    EXPECT_EQ(defaults.pointSize, 20.0);
    EXPECT_TRUE(defaults.bold && defaults.italic && defaults.underline);
}

TEST_F(TextBoxTest, AClickOnTheFontBarKeepsTheBoxOpen) {
    textBoxDrag(surface.get(), QPoint(100, 300), QPoint(100, 300));
    type(QStringLiteral("bold soon"));
    TextToolBar* bar = box().textBar();
    ASSERT_TRUE(bar->isVisible());
    // The surface has the pointer while the tool is held: the click reaches the bar.
    const QPoint onBold = surface->mapFromGlobal(bar->boldButton()->mapToGlobal(QPoint(11, 11)));
    textBoxDrag(surface.get(), onBold, onBold);
    EXPECT_TRUE(bar->boldButton()->isChecked());
    EXPECT_TRUE(box().textEdit()->isVisible());
    EXPECT_FALSE(surface->isTextIdle());
    EXPECT_TRUE(surface->textDefaults().bold);
}

TEST_F(TextBoxTest, TheFirstBoxStartsInArial14) {
    const LayeredWindow::TextDefaults defaults = surface->textDefaults();
    EXPECT_EQ(defaults.family, QStringLiteral("Arial"));
    EXPECT_EQ(defaults.pointSize, 14.0);
    EXPECT_FALSE(defaults.bold || defaults.italic || defaults.underline);
}

TEST_F(TextBoxTest, AColourChangeOrARightClickKeepsTheTypedTextButEscapeDiscardsIt) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool kept;
    };
    const Case cases[] = {
        {"colour", [&] { surface->onColorChanged(Qt::green); }, true},
        {"pen width", [&] { surface->onPenWidthChanged(6); }, true},
        {"other tool", [&] { surface->setTool(LayeredWindow::FreeHandTool); }, true},
        {"right click",
         [&] {
             textBoxMouse(surface.get(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
         },
         true},
        {"escape", [&] { QTest::keyClick(surface.get(), Qt::Key_Escape); }, false},
    };
    int y = 100;
    for (const Case& c : cases) {
        surface->setTool(LayeredWindow::TextTool);
        const QRect area(100, y, 201, 51);
        textBoxDrag(surface.get(), area.topLeft(), area.topLeft());
        type(QStringLiteral("HELLO"));
        const int published = static_cast<int>(host.published.size());
        c.act();
        const QRect painted = paintedRect(surface->drawingImage().copy(area));
        EXPECT_EQ(!painted.isEmpty(), c.kept) << c.name;
        EXPECT_EQ(static_cast<int>(host.published.size()) > published, c.kept) << c.name;
        y += 80;
    }
}

} // namespace
} // namespace velmio::test
