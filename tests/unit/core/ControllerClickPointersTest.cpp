// The viewers' click pointers on a presenting controller: each arrow in the colour the
// viewer has in the session's colour manager (a new one with every session), the name box
// in the controller's colours, and a pointer drawn again when its viewer's colour is
// received or chosen, or the viewer is renamed.

#include "ControllerTestOptions.h"
#include "tests/support/ControllerParticipants.h"
#include "tests/support/CoreDoubles.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/PosixListener.h"

#include "app/core/controller/Jux.h"
#include "app/core/events/ClickPointerPayload.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/handlers/ContentEventHandlers.h"
#include "app/core/session/ParticipantList.h"
#include "app/messages/ParticipantColorMessage.h"
#include "app/messages/Profile.h"
#include "app/messages/ScreenNameMessage.h"
#include "engine/presenter/ClickPointerEvent.h"
#include "engine/presenter/ViewerClickPointer.h"
#include "engine/presenter/ViewerClicksThread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <functional>

namespace velmio::test {
namespace {

namespace E = EventType;

// A 6 x 10 arrow of opaque white: its pixels come out as the halfway tint of the colour.
QImage whiteArrow() {
    QImage arrow(6, 10, QImage::Format_ARGB32);
    arrow.fill(Qt::white);
    return arrow;
}

QRgb tintedWhite(const QColor& colour) {
    return qRgba((255 + colour.red()) / 2, (255 + colour.green()) / 2, (255 + colour.blue()) / 2, 255);
}

class ControllerClickPointersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A web service that takes the connection and never answers: the session being
        // created stays so, with this client presenting.
        int port = 0;
        silentService = openLoopbackListener(&port);
        ASSERT_TRUE(QDir().mkpath(home / "data"));
        ASSERT_TRUE(writeBytes(
            home / "data/config.ini",
            QStringLiteral("[General]\nAddressOfWebDb=http://127.0.0.1:%1/db/getServer.aspx\n").arg(port).toUtf8()));
        Jux::Options options = fakeDesktopOptionsIn(home);
        options.clickPointerArrow = whiteArrow();
        options.clickPointerMs = 10 * 60 * 1000; // no pointer expires during the test
        controller = std::make_unique<TestController>(std::move(options));
        jux = &controller->jux;
        jux->setPrompts(&prompts);
        jux->setUi(&ui);
    }
    void TearDown() override {
        controller.reset(); // hands the pointers back; their windows go with the deferred deletes
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ::close(silentService);
    }

    // Presents: the session starts with a colour manager of its own.
    void present() {
        jux->setUpEngines();
        auto* profile = new Profile();
        profile->setStandard(true);
        profile->setId(0);
        controller->config.setProfiles({profile});
        jux->commands().startSession("111222333", QString(), QString(), true);
        ASSERT_TRUE(jux->isPresenter());
    }
    const ViewerClicksThread& clicks() { return jux->presenterEngine().clickPointers(); }
    // What the control channel's click message leads to on the GUI thread: the engine's
    // listener posts it, the dispatch hands it back to the engine.
    void click(int viewerId, const QString& name) {
        auto* event = new ClickPointerEvent;
        event->viewerId = viewerId;
        event->name = name;
        ControllerEvent posted(E::ClickPointer, ClickPointerEvent::Show);
        posted.carry(ClickPointerPayload(event));
        jux->dispatch(posted);
    }
    QRgb arrowPixel(int viewerId) {
        ViewerClickPointer* pointer = clicks().findPointer(viewerId, QString());
        return pointer ? pointer->picture().pixel(2, 5) : 0;
    }
    // The participant takes the colour while its pointer still shows an older picture: only
    // a redraw shows the colour.
    void chooseUndrawn(int viewerId, const QColor& colour) {
        jux->participantCommands().chooseParticipantColor(viewerId, colour);
        clicks().findPointer(viewerId, QString())->render(whiteArrow(), Qt::black);
        ASSERT_NE(arrowPixel(viewerId), tintedWhite(colour));
    }
    template <class T>
    void handleCarrying(int type, T payload, int sender) {
        ControllerEvent event(type, 0, 0, sender);
        event.carry(std::move(payload));
        jux->dispatch(event);
    }

    TempHome home;
    int silentService = -1;
    ScriptedPrompts prompts;
    RecordingUi ui;
    std::unique_ptr<TestController> controller;
    Jux* jux = nullptr;
};

TEST_F(ControllerClickPointersTest, PointersShowInTheViewersColoursOfThisSessionWithTheControllersNameBox) {
    // Before the session: viewer 12 gets a colour in the manager the session replaces.
    IParticipantCommands& colours = jux->participantCommands();
    colours.participantColour(99);
    const QColor stale = colours.participantColour(12);
    present();
    const QColor ann = colours.participantColour(12);
    const QColor bob = colours.participantColour(13);
    ASSERT_NE(ann, stale);
    ASSERT_NE(ann, bob);

    click(12, "Ann");
    click(13, "Bob");
    EXPECT_EQ(arrowPixel(12), tintedWhite(ann));
    EXPECT_EQ(arrowPixel(13), tintedWhite(bob));

    const ViewerClickPointer::Colors& box = clicks().findPointer(12, QString())->colors();
    EXPECT_EQ(box.text, QColor(170, 27, 26));
    EXPECT_EQ(box.border, QColor(170, 27, 26));
    EXPECT_EQ(box.gradientEnd, QColor(253, 247, 245));
    EXPECT_EQ(box.gradientStart, QColor(246, 228, 218));
}

TEST_F(ControllerClickPointersTest, AReceivedOrChosenColourAndARenameRedrawTheViewersPointer) {
    present();
    joinParticipant(*jux, participant(12, "Ann"));
    click(12, "Ann");
    click(13, "Bob");
    const QRgb bobBefore = arrowPixel(13);

    struct Case {
        const char* what;
        QColor colour;
        std::function<void(const QColor&)> change;
    };
    const Case cases[] = {
        {"colour from a peer", QColor(10, 200, 10),
         [this](const QColor& c) {
             handleCarrying(E::ParticipantColor, ParticipantColorMessage{12, c}, 12);
         }},
        {"colour sent to the organizer", QColor(200, 10, 200),
         [this](const QColor& c) {
             handleCarrying(E::OrganizerColor, ParticipantColorMessage{12, c}, 12);
         }},
        {"colour chosen here", QColor(30, 30, 90),
         [this](const QColor& c) { jux->participantCommands().chooseParticipantColor(12, c); }},
        {"renamed", QColor(250, 250, 0),
         [this](const QColor& c) {
             chooseUndrawn(12, c);
             ScreenNameMessage renamed;
             renamed.participantId = 12;
             renamed.name = QStringLiteral("Anna");
             handleCarrying(E::ScreenName, renamed, 12);
         }},
        {"renamed here", QColor(0, 250, 250),
         [this](const QColor& c) {
             chooseUndrawn(12, c);
             jux->participantCommands().renameParticipant(12, QStringLiteral("Anne"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(c.colour);
        EXPECT_EQ(jux->participantCommands().participantColour(12), c.colour);
        EXPECT_EQ(arrowPixel(12), tintedWhite(c.colour));
        EXPECT_EQ(arrowPixel(13), bobBefore);
    }
}

} // namespace
} // namespace velmio::test
