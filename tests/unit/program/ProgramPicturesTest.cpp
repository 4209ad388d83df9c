// The pictures the controller hands the viewer window and the click pointers at start-up are
// in the program's resources (a missing one loads as a null picture and the window silently
// goes without it), at their sizes, with the pointers' tips where the code that uses them
// expects the point.

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

TEST(ProgramPictures, TheViewerWindowsPicturesAreInTheResources) {
    const struct {
        const char* path;
        QSize size;
        QPoint tip; // a pointer's hot pixel, opaque; (-1, -1) for other pictures
    } cases[] = {
        {":/images/viewer_48x48.png", {48, 48}, {-1, -1}},
        {":/images/viewer_16x16.png", {16, 16}, {-1, -1}},
        // The viewer window takes (2, 2) as the hotspot of its default pointer.
        {":/images/default_cursor.png", {17, 23}, {2, 2}},
        // A click pointer's window stands with its top left corner on the clicked point.
        {":/images/viewer_arrow.png", {18, 26}, {0, 0}},
        {":/images/disconnected.png", {48, 48}, {-1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromLatin1(c.path);
        const QPixmap pixmap(path);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), c.size);
        QString large = path;
        large.insert(large.size() - 4, QLatin1String("@2x"));
        EXPECT_EQ(QImage(large).size(), c.size * 2);
        if (c.tip.x() < 0)
            continue;
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(qAlpha(image.pixel(c.tip)), 96);
        // Nothing of the pointer lies above or left of its tip.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (x < c.tip.x() - 1 || y < c.tip.y() - 1) {
                    ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
                }
            }
        }
    }
}

} // namespace
} // namespace velmio::test
