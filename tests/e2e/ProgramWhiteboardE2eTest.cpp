// The whiteboard of the program end to end: velmio-testservice, a presenter (timed start)
// and a viewer (timed join), both velmio-scripted with their main windows. The presenter
// gives the viewer the drawing right in its participants menu; the viewer opens the panel,
// draws a stroke and places a text on its drawing surface with mouse and key events. The
// presenter's published whiteboard image holds them at the points the viewer's view maps
// to, and the viewer's decoded picture shows the stroke blended over the shared screen.

#include "ProgramE2eSupport.h"
#include "tests/support/WaitUntil.h"

#include <QImage>

#include <chrono>
#include <sstream>
#include <thread>

namespace velmio::test {
namespace {

class ProgramWhiteboardE2e : public ProgramE2eTest {
protected:
    // Runs one UI step and returns its answer ("ui ok ..." or "ui failed ...").
    std::string step(ProgramProcess& process, const std::string& line, int ms = 30000) {
        const int from = static_cast<int>(process.lines().size());
        process.send(line);
        const int found = process.waitFor(
            [](const std::string& l) { return l.rfind("ui ok ", 0) == 0 || l.rfind("ui failed ", 0) == 0; }, ms, from);
        return found < 0 ? "no answer" : process.lines()[static_cast<size_t>(found)];
    }
    // What an answer "ui ok <verb> <target> <detail>" says after its target.
    static std::string detailOf(const std::string& answer) {
        size_t at = 0;
        for (int i = 0; i < 4 && at != std::string::npos; ++i)
            at = answer.find(' ', at + 1);
        return at == std::string::npos ? std::string() : answer.substr(at + 1);
    }
    static QPoint pointOf(const std::string& text) {
        const size_t comma = text.find(',');
        return QPoint(std::stoi(text.substr(0, comma)), std::stoi(text.substr(comma + 1)));
    }
    QImage presenterImage(int attempt) {
        const std::string path = presenterHome->root() + "/whiteboard" + std::to_string(attempt) + ".png";
        const std::string answer = step(*presenter, "ui wb-image 15 " + path);
        return answer.rfind("ui ok wb-image", 0) == 0 ? QImage(QString::fromStdString(path)) : QImage();
    }
    QImage viewerPicture(int attempt) {
        const std::string path = viewerHome->root() + "/picture" + std::to_string(attempt) + ".png";
        const int from = static_cast<int>(viewer->lines().size());
        viewer->send("snapshot " + path);
        return viewer->waitForPrefix("snapshot " + path, 10000, from) >= 0 ? QImage(QString::fromStdString(path))
                                                                           : QImage();
    }
    static bool near(QRgb a, QRgb b, int tolerance) {
        return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
               std::abs(qBlue(a) - qBlue(b)) <= tolerance;
    }
    static QRgb blended(QRgb drawing, QRgb under) {
        auto mix = [](int d, int u) { return static_cast<int>(0.85 * d + 0.15 * u + 0.5); };
        return qRgb(mix(qRed(drawing), qRed(under)), mix(qGreen(drawing), qGreen(under)),
                    mix(qBlue(drawing), qBlue(under)));
    }
};

TEST_F(ProgramWhiteboardE2e, AViewerWithTheRightDrawsAndWritesOnThePresentersScreen) {
    startSession();

    // The presenter opens its whiteboard and ticks the viewer in its participants menu.
    ASSERT_EQ("ui ok wait 15", step(*presenter, "ui wait 15 allowed true")) << traceOf(*presenter);
    ASSERT_EQ("ui ok open 15", step(*presenter, "ui open 15"));
    const int beforeGrant = static_cast<int>(viewer->lines().size());
    const std::string granted = step(*presenter, "ui wb-grant 15 Viewer");
    ASSERT_EQ(0u, granted.rfind("ui ok wb-grant 15 checked after ", 0)) << granted << "\n" << traceOf(*presenter);

    // The viewer is offered the panel ('G') and opens it; its surface takes the pen. (A
    // right held since joining is taken away and given again by the step: the panel is
    // opened once the last of those messages was handled, not before the 'H' closes it.)
    ASSERT_TRUE(waitForGrantHeard(*viewer, granted, beforeGrant)) << traceOf(*viewer);
    ASSERT_EQ("ui ok wait 15", step(*viewer, "ui wait 15 allowed true")) << traceOf(*viewer);
    ASSERT_EQ("ui ok open 15", step(*viewer, "ui open 15"));
    const QImage before = viewerPicture(0);
    ASSERT_FALSE(before.isNull());

    const std::string drawn = step(*viewer, "ui wb-draw 15 100 100 160 120 220 140");
    ASSERT_EQ(0u, drawn.rfind("ui ok wb-draw 15 ", 0)) << drawn << "\n" << traceOf(*viewer);
    std::vector<QPoint> mapped;
    std::stringstream points(detailOf(drawn));
    for (std::string p; points >> p;)
        mapped.push_back(pointOf(p));
    ASSERT_EQ(3u, mapped.size());

    // The presenter's published image holds the stroke, opaque, at the mapped points.
    QImage published;
    bool arrived = false;
    int attempt = 0;
    pollUntil(
        [&] {
            published = presenterImage(attempt++);
            arrived = !published.isNull();
            for (QPoint p : mapped)
                arrived = arrived && published.rect().contains(p) && qAlpha(published.pixel(p)) == 255;
            return arrived;
        },
        std::chrono::milliseconds(200));
    ASSERT_TRUE(arrived) << traceOf(*presenter);
    const QRgb pen = published.pixel(mapped[1]) | 0xff000000u;
    for (QPoint p : mapped)
        EXPECT_EQ(published.pixel(p) | 0xff000000u, pen);

    // The viewer's decoded picture shows it blended at 0.85 over what lay there.
    bool shown = false;
    QImage picture;
    attempt = 1;
    pollUntil(
        [&] {
            picture = viewerPicture(attempt++);
            shown = !picture.isNull();
            for (QPoint p : mapped)
                shown = shown && near(picture.pixel(p), blended(pen, before.pixel(p)), 24);
            return shown;
        },
        std::chrono::milliseconds(200));
    EXPECT_TRUE(shown) << "viewer shows " << std::hex << picture.pixel(mapped[1]) << ", expected about "
                       << blended(pen, before.pixel(mapped[1]));

    // A text placed by the viewer lands unscaled at the placed point.
    const std::string placed = step(*viewer, "ui wb-text 15 300 220 Hello board");
    ASSERT_EQ(0u, placed.rfind("ui ok wb-text 15 ", 0)) << placed << "\n" << traceOf(*viewer);
    std::stringstream fields(detailOf(placed));
    std::string where, size, inkAt, inkSize;
    fields >> where >> size >> inkAt >> inkSize;
    auto sizeOf = [](const std::string& text) {
        return QSize(std::stoi(text.substr(0, text.find('x'))), std::stoi(text.substr(text.find('x') + 1)));
    };
    const QPoint at = pointOf(where);
    const QSize textSize = sizeOf(size);
    const QRect ink(pointOf(inkAt), sizeOf(inkSize));
    ASSERT_GT(ink.width(), 20);
    QRect letters;
    attempt = 200;
    pollUntil(
        [&] {
            published = presenterImage(attempt++);
            for (int y = 0; !published.isNull() && y < published.height(); ++y)
                for (int x = 0; x < published.width(); ++x)
                    if (qAlpha(published.pixel(x, y)) &&
                        !QRect(mapped[0], mapped[2]).adjusted(-12, -12, 12, 12).contains(x, y))
                        letters |= QRect(x, y, 1, 1);
            return !letters.isEmpty();
        },
        std::chrono::milliseconds(200));
    ASSERT_FALSE(letters.isEmpty()) << traceOf(*presenter);
    EXPECT_TRUE(QRect(at, textSize).contains(letters));
    // Unscaled, where the viewer placed it: the letters as the viewer rendered them.
    EXPECT_EQ(letters, ink.translated(at))
        << letters.x() << "," << letters.y() << " " << letters.width() << "x" << letters.height();
    quitBoth();
}

} // namespace
} // namespace velmio::test
