// The presenter's preview window: its size for a frame's aspect and its place in the
// available area, the picture it draws, drops, dragging with edge snapping, and frames
// from another thread.

#include "ContentTestSupport.h"

#include "app/panels/BackMonitorDialog.h"
#include "app/panels/PreviewScaler.h"
#include "app/widgets/WindowSnap.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <atomic>
#include <thread>

using namespace velmio;
using namespace velmio::test;

namespace {

const QRect kArea(0, 0, 1280, 1000);

// Drops reach only the drag's current target; the test hands them over itself.
class DropTarget : public BackMonitorDialog {
public:
    using BackMonitorDialog::BackMonitorDialog;
    using BackMonitorDialog::dropEvent;
};

TEST(BackMonitorDialogTest, SizeForTheFramesAspect) {
    struct Case {
        QSize current;
        int fw, fh;
        QSize expected;
    };
    const QList<Case> cases = {
        {{200, 160}, 1280, 1024, {200, 160}}, // the same aspect keeps the size
        {{200, 160}, 1920, 1080, {300, 169}},
        {{300, 169}, 1280, 1024, {200, 160}},
        {{400, 250}, 2560, 1600, {400, 250}},
        {{200, 160}, 0, 0, {}},
        {{200, 160}, 10, 1001, {}}, // more than 100 times taller than wide
        {{200, 160}, 10, 9, {}},    // a window without room for a picture
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackMonitorDialog::targetSize(c.current, c.fw, c.fh), c.expected)
            << c.fw << "x" << c.fh << " in " << c.current.width() << "x" << c.current.height();
}

TEST(BackMonitorDialogTest, PlacedInTheAvailableAreasCorner) {
    BackMonitorDialog dialog(nullptr, QSize(1280, 1024), kArea);
    EXPECT_EQ(dialog.size(), QSize(200, 160));
    EXPECT_EQ(dialog.pos(), QPoint(1079, 839));
    EXPECT_NEAR(dialog.windowOpacity(), 0.99, 0.01);
    // A wider aspect grows the window leftwards and upwards inside the area.
    EXPECT_EQ(dialog.fitToFrameAspect(1920, 1080), QSize(300, 169));
    EXPECT_EQ(dialog.pos(), QPoint(979, 830));
    EXPECT_EQ(dialog.fitToFrameAspect(1, 1000), QSize()) << "ignored";
    EXPECT_EQ(dialog.size(), QSize(300, 169));

    // An area that does not start at 0: the window stays inside it.
    BackMonitorDialog offset(nullptr, QSize(1280, 1024), QRect(1280, 100, 1920, 1000));
    EXPECT_EQ(offset.pos(), QPoint(1280 + 1920 - 1 - 200, 100 + 1000 - 1 - 160));
    offset.fitToFrameAspect(1920, 1080);
    EXPECT_EQ(offset.pos(), QPoint(1280 + 1920 - 300 - 1, 100 + 1000 - 169 - 1));
}

TEST(BackMonitorDialogTest, LargeFramesAreHalvedThenScaledIntoTheBorder) {
    BackMonitorDialog dialog(nullptr, QSize(2560, 1600), kArea);
    dialog.resize(400, 250);
    dialog.show();
    VideoFrame frame;
    frame.setSize(2560, 1600);
    frame.fill(0x204080);
    dialog.previewFrame(frame);
    ASSERT_TRUE(waitUntil([&] { return !dialog.image().isNull(); }));
    EXPECT_EQ(dialog.image().size(), QSize(398, 248));
    EXPECT_EQ(dialog.size(), QSize(400, 250));
    EXPECT_EQ(dialog.image().pixel(100, 100), qRgb(0x20, 0x40, 0x80));
    const QImage shot = dialog.grab().toImage();
    EXPECT_EQ(shot.pixel(200, 120), qRgb(0x20, 0x40, 0x80)) << "drawn inside the border";

    VideoFrame empty;
    dialog.previewFrame(empty);
    settle(std::chrono::milliseconds(20)); // a stretch in which no scaling may start
    EXPECT_EQ(dialog.scaler().pending(), 0);
}

TEST(BackMonitorDialogTest, DropsPassOnExistingLocalFilesOnly) {
    TempFolder folder;
    const QString dir = QString::fromStdString(folder.path());
    QFile(dir + "/a.txt").open(QIODevice::WriteOnly);
    QDir(dir).mkdir("sub");
    DropTarget dialog(nullptr, QSize(1280, 1024), kArea);
    QList<QStringList> dropped;
    dialog.setDropTarget([&](const QStringList& files) { dropped.append(files); });

    QMimeData urls;
    urls.setUrls({QUrl::fromLocalFile(dir + "/a.txt"), QUrl::fromLocalFile(dir + "/sub"),
                  QUrl::fromLocalFile(dir + "/gone.txt"), QUrl("https://example.org/x")});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
    dialog.dropEvent(&drop);
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0], QStringList{QDir::toNativeSeparators(dir + "/a.txt")});

    QMimeData text;
    text.setText("just text");
    QDropEvent textDrop(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    dialog.dropEvent(&textDrop);
    EXPECT_EQ(dropped.size(), 1);
    EXPECT_FALSE(textDrop.isAccepted());
}

TEST(BackMonitorDialogTest, DraggingSnapsToEdgesAndIsHalfTransparentWhileHeld) {
    resetWindowSnap();
    setSnapDistance(10);
    collectScreenEdges({kArea});
    BackMonitorDialog dialog(nullptr, QSize(1280, 1024), kArea);
    dialog.move(500, 500);
    dialog.show();
    const QPoint grab(510, 510);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(grab), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &press);
    EXPECT_NEAR(dialog.windowOpacity(), 0.5, 0.01);
    // 6 pixels from the left edge: snaps onto it.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(16, 300), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &move);
    EXPECT_EQ(dialog.pos(), QPoint(0, 290));
    // Far from every edge: follows the mouse.
    QMouseEvent away(QEvent::MouseMove, QPointF(10, 10), QPointF(400, 400), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &away);
    EXPECT_EQ(dialog.pos(), QPoint(390, 390));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(400, 400), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &release);
    EXPECT_NEAR(dialog.windowOpacity(), 0.99, 0.01);
    resetWindowSnap();
}

TEST(BackMonitorDialogTest, FramesFromAnotherThread) {
    BackMonitorDialog dialog(nullptr, QSize(1280, 1024), kArea);
    dialog.show();
    std::atomic<bool> stop{false};
    std::atomic<int> worst{0};
    std::thread source([&] {
        VideoFrame frame;
        frame.setSize(1280, 1024);
        frame.fill(0x808080);
        while (!stop.load()) {
            dialog.previewFrame(frame);
            worst.store(std::max(worst.load(), dialog.scaler().pending()));
        }
    });
    const bool arrived = waitUntil([&] { return dialog.scaler().delivered() >= 5; });
    stop.store(true);
    source.join();
    ASSERT_TRUE(arrived);
    EXPECT_LE(worst.load(), 1);
    EXPECT_EQ(dialog.image().size(), QSize(198, 158));
    dialog.hide();
    EXPECT_EQ(dialog.scaler().pending(), 0);
}

} // namespace
