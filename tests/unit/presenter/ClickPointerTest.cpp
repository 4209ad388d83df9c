#include "PresenterEngineFixture.h"

#include "engine/presenter/ViewerClickPointer.h"
#include "engine/presenter/ViewerClicksThread.h"
#include "engine/protocol/ColorManager.h"
#include "foundation/text/TextHelpers.h"

#include <QApplication>
#include <QPointer>

#include <map>

using namespace velmio;
using namespace velmio::test;

namespace {

// The engine with a widget application on Qt's offscreen platform; this thread is the GUI
// thread.
struct ClickPointers : PresenterEngineFixture {
    std::unique_ptr<QApplication> app;
    int argc = 1;
    char name[16] = "presenter_tests";
    char* argv[2] = {name, nullptr};

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        PresenterEngineFixture::SetUp();
        producer.setOrigin(1000, 200);
        clicks().setDisplayTime(5000);
    }
    void configureEngine() override { clicks().setExpiryStep(5); }
    void TearDown() override {
        clicks().setColorManager(nullptr);
        engine->detachSession(); // hands every pointer back
        handleEvents();
        engine.reset();
        for (auto& [type, event] : listener.takeClickEvents()) {
            delete event->pointer;
            delete event;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
    }

    ViewerClicksThread& clicks() { return engine->controlChannel().clicks(); }

    // Does on this (the GUI) thread what the application does with the listener's events.
    int handleEvents() {
        auto events = listener.takeClickEvents();
        for (auto& [type, event] : events)
            engine->handleClickPointerEvent(type, event);
        return static_cast<int>(events.size());
    }
    void show(int x, int y, int id, const QString& who) {
        auto* event = new ClickPointerEvent;
        event->x = x;
        event->y = y;
        event->viewerId = id;
        event->name = who;
        engine->handleClickPointerEvent(ClickPointerEvent::Show, event);
    }
    std::vector<WindowId> own() {
        std::lock_guard<std::mutex> guard(listener.lock);
        return listener.ownWindows;
    }
    std::vector<WindowId> removed() {
        std::lock_guard<std::mutex> guard(listener.lock);
        return listener.removedWindows;
    }
};

Bytes clickAt(int x, int y, int id, const QString& who) {
    Bytes out = bytes({ControlCode::CLICK_POINTER});
    for (const std::string& text : {std::to_string(x), std::to_string(y), std::to_string(id)}) {
        out += text;
        out.push_back('\0');
    }
    out += qStringToHex(who).c_str();
    out.push_back('\0');
    return out;
}

} // namespace

TEST_F(ClickPointers, AViewersClickShowsAPointerThatGoesAfterItsTime) {
    clicks().setDisplayTime(150);
    session.pushControl(clickAt(30, 40, 12, "Ann"));
    ASSERT_TRUE(waitUntil([&] { return handleEvents() == 1; }));

    QPointer<ViewerClickPointer> pointer = clicks().findPointer(12, QString());
    ASSERT_TRUE(pointer);
    EXPECT_TRUE(pointer->isVisible());
    EXPECT_EQ(pointer->pos(), QPoint(1030, 240)); // the shared area's origin plus the click
    EXPECT_EQ(pointer->viewerName(), QString("Ann"));
    EXPECT_TRUE(pointer->windowFlags() & Qt::ToolTip);
    ASSERT_EQ(own().size(), 1u);
    EXPECT_EQ(own()[0], static_cast<WindowId>(pointer->winId()));

    // Expired: handed back through the listener, then deleted on this thread.
    ASSERT_TRUE(waitUntil([&] { return handleEvents() == 1; }));
    EXPECT_TRUE(pointer.isNull());
    EXPECT_EQ(clicks().pointerCount(), 0);
    EXPECT_EQ(removed(), own());
}

TEST_F(ClickPointers, ClicksOfOneViewerMoveOnePointerAndViewersHaveTheirColours) {
    ColorManager colours;
    clicks().setColorManager(&colours);
    show(10, 10, 12, "Ann");
    ViewerClickPointer* ann = clicks().findPointer(12, QString());
    ASSERT_NE(ann, nullptr);
    int64_t firstHide = ann->hideTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(5)); // the clock moves on between the clicks
    show(50, 60, 12, "Ann");
    EXPECT_EQ(clicks().pointerCount(), 1);
    EXPECT_EQ(clicks().findPointer(12, QString()), ann);
    EXPECT_EQ(ann->pos(), QPoint(1050, 260));
    EXPECT_GT(ann->hideTime(), firstHide);

    show(10, 10, 13, "Ann"); // same name, another viewer
    EXPECT_EQ(clicks().pointerCount(), 2);
    ViewerClickPointer* other = clicks().findPointer(13, QString());
    ASSERT_NE(other, nullptr);
    ASSERT_NE(colours.getColor(12), colours.getColor(13));
    // The tinted arrows differ; the name boxes (same name, same box colours) do not.
    EXPECT_NE(ann->picture().copy(0, 0, 8, 8), other->picture().copy(0, 0, 8, 8));
    EXPECT_EQ(own().size(), 2u);
}

TEST_F(ClickPointers, APointerWithoutANameHasNoNameBox) {
    show(0, 0, 12, "");
    show(0, 0, 13, "Bob");
    ViewerClickPointer* bare = clicks().findPointer(12, QString());
    ViewerClickPointer* named = clicks().findPointer(13, QString());
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(named, nullptr);
    QImage arrow = ViewerClickPointer::defaultArrow();
    EXPECT_EQ(bare->nameBox(), QRect(QPoint(-1, -1), QPoint(-1, -1)));
    EXPECT_EQ(bare->size(), QSize(arrow.width() + 1, arrow.height() + 4));
    EXPECT_EQ(named->nameBox().top(), arrow.height() + 2);
    EXPECT_GT(named->height(), bare->height());
    // The box is drawn: a pixel inside it is opaque.
    QPoint inside = named->nameBox().center();
    EXPECT_EQ(qAlpha(named->picture().pixel(inside)), 255);
}

TEST_F(ClickPointers, APointerGoesAtOnceWhenItsViewerLeaves) {
    show(0, 0, 12, "Ann");
    show(0, 0, 13, "Bob");
    QPointer<ViewerClickPointer> ann = clicks().findPointer(12, QString());
    driver().onViewerLeft("Ann", 12, false);
    EXPECT_EQ(clicks().pointerCount(), 1);
    EXPECT_EQ(handleEvents(), 1);
    EXPECT_TRUE(ann.isNull());
    EXPECT_NE(clicks().findPointer(13, QString()), nullptr);
}

TEST_F(ClickPointers, StoppingTheRelayRemovesEveryPointer) {
    show(0, 0, 12, "Ann");
    show(0, 0, 13, "Bob");
    ASSERT_TRUE(engine->detachSession());
    EXPECT_EQ(clicks().pointerCount(), 0);
    EXPECT_EQ(handleEvents(), 2);
    EXPECT_EQ(removed().size(), 2u);
}

namespace {

// A 6 x 10 arrow of opaque white with one clear pixel at its top-right corner.
QImage whiteArrow() {
    QImage arrow(6, 10, QImage::Format_ARGB32);
    arrow.fill(Qt::white);
    arrow.setPixel(5, 0, 0);
    return arrow;
}

// White tinted halfway towards the viewer's colour.
QRgb tintedWhite(const QColor& colour) {
    return qRgba((255 + colour.red()) / 2, (255 + colour.green()) / 2, (255 + colour.blue()) / 2, 255);
}

} // namespace

TEST_F(ClickPointers, ArrowsComeOutInTheirViewersColoursAndARecolourRedrawsOnlyAnExistingPointer) {
    std::map<int, QColor> colours{{12, QColor(200, 0, 0)}, {13, QColor(0, 0, 200)}};
    std::vector<int> asked;
    clicks().setColourLookup([&](int id) {
        asked.push_back(id);
        return colours.at(id);
    });
    clicks().setArrowImage(whiteArrow());
    const ViewerClickPointer::Colors box{QColor(10, 20, 30), QColor(40, 50, 60), QColor(250, 240, 230),
                                         QColor(200, 190, 180)};
    clicks().setColors(box.text, box.border, box.gradientEnd, box.gradientStart);
    show(0, 0, 12, "Ann");
    show(0, 0, 13, "Bob");

    auto arrowOf = [&](int id) { return clicks().findPointer(id, QString())->picture().pixel(2, 5); };
    for (int id : {12, 13}) {
        SCOPED_TRACE(id);
        ViewerClickPointer* pointer = clicks().findPointer(id, QString());
        ASSERT_NE(pointer, nullptr);
        EXPECT_EQ(arrowOf(id), tintedWhite(colours[id]));
        EXPECT_EQ(qAlpha(pointer->picture().pixel(5, 0)), 0); // clear stays clear
        // The name box in the thread's colours: its top edge in the border colour.
        EXPECT_EQ(pointer->colors().text, box.text);
        EXPECT_EQ(pointer->colors().gradientStart, box.gradientStart);
        QRect name = pointer->nameBox();
        EXPECT_EQ(QColor(pointer->picture().pixel(name.center().x(), name.top())), box.border);
    }

    // The viewer's colour changed: its pointer is drawn again, the other one stays.
    colours[12] = QColor(0, 160, 0);
    clicks().recolorPointer(12);
    EXPECT_EQ(arrowOf(12), tintedWhite(colours[12]));
    EXPECT_EQ(arrowOf(13), tintedWhite(colours[13]));

    // No pointer, no question: asking a colour manager gives an unknown id a colour.
    asked.clear();
    clicks().recolorPointer(77);
    clicks().recolorPointer(0);
    EXPECT_TRUE(asked.empty());
}
