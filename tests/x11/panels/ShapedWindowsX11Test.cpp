// Windows with rounded corners on an X server without a compositing manager (scripts/with-xvfb runs
// none): the help balloon and the notice popup are shaped, so around their outlines the
// screen shows what lies under them, not black.
#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "app/panels/BalloonTooltip.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/JoinSessionWidget.h"
#include "app/tray/PopupFrame.h"
#include "resources/StyleSheet.h"
#include "tests/support/PanelTestSupport.h"

#include <QWindow>

// Xlib last: its macros (Status, Bool) clash with Qt's names.
#include "tests/support/QtX11Sync.h"
#include "tests/support/X11TestDisplay.h"

#include <vector>

using namespace velmio;
using namespace velmio::test;

namespace {

constexpr uint32_t kDesk = 0x3a6ea5; // the colour of the window under them

// The screen's pixels in r (0x00RRGGBB), read from the root window.
std::vector<uint32_t> screenPixels(X11TestDisplay& x, const QRect& r) {
    XSync(x.display, False);
    std::vector<uint32_t> out;
    XImage* image = XGetImage(x.display, x.root(), r.x(), r.y(), static_cast<unsigned>(r.width()),
                              static_cast<unsigned>(r.height()), AllPlanes, ZPixmap);
    if (!image)
        return out;
    for (int y = 0; y < r.height(); ++y)
        for (int px = 0; px < r.width(); ++px)
            out.push_back(static_cast<uint32_t>(XGetPixel(image, px, y)) & 0xFFFFFF);
    XDestroyImage(image);
    return out;
}

// Waits until the window's own pixels are on the screen (its middle no longer shows the
// desk) and its picture with its children's, painted once more, is through to the server;
// then reads the four 4 x 4 corner squares of its frame.
std::vector<uint32_t> cornersOnceDrawn(X11TestDisplay& x, QWidget& w) {
    const QRect frame = w.frameGeometry();
    EXPECT_TRUE(waitUntil([&] {
        const std::vector<uint32_t> middle = screenPixels(x, QRect(frame.center(), QSize(1, 1)));
        return !middle.empty() && middle[0] != kDesk;
    }));
    w.repaint();
    syncQtWithServer();
    std::vector<uint32_t> corners;
    for (QPoint at : {frame.topLeft(), QPoint(frame.right() - 3, frame.top()), QPoint(frame.left(), frame.bottom() - 3),
                      QPoint(frame.right() - 3, frame.bottom() - 3)}) {
        const std::vector<uint32_t> square = screenPixels(x, QRect(at, QSize(4, 4)));
        corners.insert(corners.end(), square.begin(), square.end());
    }
    return corners;
}

// Dark pixels: black where nothing was painted, or a faint edge blended onto that black.
int darkPixels(const std::vector<uint32_t>& pixels) {
    int dark = 0;
    for (uint32_t p : pixels)
        dark += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) < 200;
    return dark;
}

class ShapedWindowsX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !x.display)
            GTEST_SKIP() << "no X display (scripts/test runs these on an Xvfb server of its own)";
        desk = x.makeWindow(0, 0, 1280, 1024, [](int, int) { return kDesk; });
        // In the program's look, as the program shows them.
        qApp->setStyleSheet(applicationStyleSheet());
    }
    void TearDown() override {
        qApp->setStyleSheet(QString());
        if (desk) {
            XDestroyWindow(x.display, desk);
            XSync(x.display, False);
        }
    }
    X11TestDisplay x;
    Window desk = 0;
};

} // namespace

TEST_F(ShapedWindowsX11, BalloonCornersShowTheScreenUnderThem) {
    FakePanelCore core;
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1024); });
    auto* join = new JoinSessionPanel(window, core);
    window.initPanels({join, new ControlbarPanel(window, core)});
    window.move(900, 300);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    join->button()->click();
    BalloonTooltip* balloon = join->entryWidget()->balloonTooltip();
    ASSERT_NE(balloon, nullptr);
    ASSERT_TRUE(waitUntil([&] { return balloon->windowHandle() && balloon->windowHandle()->isExposed(); }));
    const std::vector<uint32_t> corners = cornersOnceDrawn(x, *balloon);
    ASSERT_FALSE(corners.empty());
    EXPECT_EQ(darkPixels(corners), 0);
    // The corners are the desk's: the rounded outline leaves them out.
    for (uint32_t p : {corners.front(), corners.back()})
        EXPECT_EQ(p, kDesk) << std::hex << p;
}

TEST_F(ShapedWindowsX11, NoticePopupCornersShowTheScreenUnderThem) {
    PopupFrame popup;
    popup.setTitle(QStringLiteral("Velmio"));
    popup.setMessage(QStringLiteral("Viewer joined the session."));
    popup.showTimed(10000);
    ASSERT_TRUE(waitUntil([&] { return popup.windowHandle() && popup.windowHandle()->isExposed(); }));
    const std::vector<uint32_t> corners = cornersOnceDrawn(x, popup);
    ASSERT_FALSE(corners.empty());
    EXPECT_EQ(darkPixels(corners), 0);
    for (uint32_t p : {corners.front(), corners.back()})
        EXPECT_EQ(p, kDesk) << std::hex << p;
}
