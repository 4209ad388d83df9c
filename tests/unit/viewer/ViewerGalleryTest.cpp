// Pictures of the viewer window for anyone to look at, written into gallery/ of the build
// folder: the window's own pictures side by side (at their size and enlarged, on a light and
// on a dimmed ground), and the window over a presenter's screen while the connection is being
// restored, with the lost-connection sign shown and between two blinks.

#include "tests/support/ViewerTestSupport.h"

#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerDlg.h"
#include "resources/generator/Palette.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "tests/support/GalleryFolder.h"

#include <gtest/gtest.h>

namespace velmio {
namespace {

using namespace viewertest;

void saveGallery(const QImage& image, const QString& name) {
    ASSERT_FALSE(image.isNull()) << qPrintable(name);
    const QString dir = QString::fromStdString(velmio::test::galleryFolder());
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    ASSERT_TRUE(image.save(path, "PNG")) << qPrintable(path);
    EXPECT_GT(QFileInfo(path).size(), 100) << qPrintable(path);
}

// A presenter's desktop in flat colours (boxes of a few colours travel unchanged): a
// document window with a title bar and lines of text, and a task bar.
VideoFrame presenterDesktop(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(0x5a, 0x7d, 0x9c));
    p.fillRect(QRect(0, h - 28, w, 28), palette::color(palette::kInk));
    p.fillRect(QRect(8, h - 22, 60, 16), palette::color(palette::kAccent));
    const QRect window(48, 28, w - 120, h - 84);
    p.fillRect(window, palette::color(palette::kPaper));
    p.fillRect(QRect(window.left(), window.top(), window.width(), 24), palette::color(palette::kAccent));
    for (int i = 0; i < 8; ++i) {
        int width = (i % 3 == 2) ? window.width() / 2 : window.width() - 64;
        p.fillRect(QRect(window.left() + 24, window.top() + 44 + i * 20, width, 8),
                   palette::color(i == 0 ? palette::kInk : palette::kLine));
    }
    p.end();
    VideoFrame frame;
    frame.setSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame.pixels[y * w + x] = image.pixel(x, y);
    return frame;
}

// The window's pictures at their size and four times enlarged, each on the program's paper
// and on a dimmed picture (where the lost-connection sign and the pointers are seen).
TEST(ViewerGallery, TheWindowsPictures) {
    const char* names[] = {"viewer_48x48", "viewer_16x16", "default_cursor", "viewer_arrow", "disconnected"};
    const int cell = 280, enlarge = 4, band = 220;
    QImage out(cell * int(std::size(names)), 2 * band + 28, QImage::Format_ARGB32);
    out.fill(palette::color(palette::kPaper));
    QPainter p(&out);
    p.fillRect(QRect(0, band, out.width(), band), QColor(0x24, 0x30, 0x3c)); // a picture dimmed at 0.6
    int x = 0;
    for (const char* name : names) {
        const QString path = QStringLiteral(":/images/%1.png").arg(QLatin1String(name));
        const QImage normal(path);
        QString large = path;
        large.insert(large.size() - 4, QLatin1String("@2x"));
        const QImage twice(large);
        ASSERT_FALSE(normal.isNull()) << name;
        ASSERT_EQ(twice.size(), normal.size() * 2) << name;
        for (int row = 0; row < 2; ++row) {
            const int top = row * band + 12;
            p.drawImage(x + 12, top, normal);
            // The @2x picture, smoothly enlarged to four times the logical size.
            const QSize shown = normal.size() * enlarge;
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(QPoint(x + 12 + normal.width() + 16, top), shown), twice);
        }
        p.setPen(palette::color(palette::kInk));
        p.drawText(QRect(x, 2 * band, cell, 24), Qt::AlignCenter,
                   QStringLiteral("%1  %2 x %3").arg(QLatin1String(name)).arg(normal.width()).arg(normal.height()));
        x += cell;
    }
    p.end();
    saveGallery(out, QStringLiteral("viewer_pictures.png"));
}

// The viewer window while the connection is being restored: dimmed, the sign shown on counts
// 3 and 4 and gone on 1 and 2.
TEST(ViewerGallery, TheWindowWhileTheConnectionIsRestored) {
    FakeViewerSession session;
    FakePresenterScreen presenter{session};
    ViewerCommunicator engine;
    auto dlg = std::make_unique<ViewerDlg>();
    engine.setView(dlg.get());
    engine.setPollInterval(5);
    engine.startThreads();
    dlg->setDisconnectedPixmap(QPixmap(QStringLiteral(":/images/disconnected.png")));
    dlg->setDefaultCursorImage(QImage(QStringLiteral(":/images/default_cursor.png")));
    dlg->show();

    const VideoFrame picture = presenterDesktop(480, 300);
    presenter.setFrame(picture);
    engine.attachSession(&session);
    ASSERT_TRUE(waitUntil([&] { return samePicture(dlg->bitmapCopy(), picture); }));
    dlg->setStretched(false);
    dlg->resize(480, 300);
    ASSERT_TRUE(waitUntil([&] { return dlg->size() == QSize(480, 300) && !dlg->isStretched(); }));

    dlg->setDimmed(true);
    QList<QImage> shots;
    for (int counter : {3, 1}) {
        dlg->setBlinkCounter(counter);
        QApplication::processEvents();
        shots.append(dlg->grab().toImage());
    }
    EXPECT_NE(shots[0].pixel(34, 34), shots[1].pixel(34, 34)); // the sign's middle

    QImage out(2 * 480 + 36, 300 + 40, QImage::Format_ARGB32);
    out.fill(palette::color(palette::kMist));
    QPainter p(&out);
    p.setPen(palette::color(palette::kInk));
    for (int i = 0; i < 2; ++i) {
        p.drawImage(12 + i * (480 + 12), 12, shots[i]);
        p.drawText(QRect(12 + i * (480 + 12), 300 + 14, 480, 20), Qt::AlignCenter,
                   i == 0 ? QStringLiteral("blink counter 3: the sign shows")
                          : QStringLiteral("blink counter 1: between two blinks"));
    }
    p.end();
    saveGallery(out, QStringLiteral("viewer_disconnected.png"));

    engine.detachSession();
    engine.stopThreads(true);
}

} // namespace
} // namespace velmio
