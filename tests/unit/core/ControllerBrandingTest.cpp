// What the controller does with the welcome image, the curtain and the branding addresses
// when its session is created and when the account data arrive.

#include "ControllerTestOptions.h"
#include "tests/support/CoreTestSupport.h"

#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/settings/Settings.h"
#include "app/messages/Profile.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace velmio;
using velmio::test::optionsIn;
using velmio::test::TempHome;
using velmio::test::TestController;

TEST(ControllerBranding, ACreatedSessionStartsTheWelcomeImageFromTheSettings) {
    TempHome home;
    QString file = home / QStringLiteral("welcome.png");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file, "PNG"));

    TestController t(optionsIn(home));

    Jux& jux = t.jux;
    t.config.set(Settings::WELCOME_SCREEN_IMAGE_FILE, file);
    t.config.set(Settings::WELCOME_SCREEN_TIME_TO_SHOW, 3);
    EXPECT_FALSE(jux.welcome().isActive());
    ControllerEvent created(EventType::SessionCreated);
    jux.dispatch(created);
    EXPECT_TRUE(jux.welcome().isActive());
    EXPECT_TRUE(jux.curtainManager().isInitialized());
    EXPECT_GE(jux.curtainManager().rowCount(), CurtainManager::FixedRowCount);

    // The picture was loaded: a frame is stamped white around it.
    VideoFrame frame;
    frame.setSize(20, 20);
    jux.welcome().stamp(frame);
    EXPECT_EQ(frame.pixels.data[0] & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(frame.pixels.data[10 * 20 + 10] & 0xFFFFFFu, 0xFF0000u);
}

TEST(ControllerBranding, ACreatedSessionHidesThisProgramsWindowsUnlessTheProfileShowsThem) {
    for (bool ownShown : {false, true}) {
        TempHome home;
        TestController t(optionsIn(home));
        Jux& jux = t.jux;
        auto* profile = new Profile;
        profile->setId(5);
        profile->setStandard(true);
        profile->applicationSelection().setPalomirastevinIsVisible(ownShown); // the rest shown
        t.config.setProfiles({profile});
        const CurtainManager& curtain = jux.curtainManager();
        jux.curtain().setMainWindow(77);
        ControllerEvent created(EventType::SessionCreated);
        jux.dispatch(created);

        // New applications are shared, which shares every row at first; the profile's
        // five choices come after that.
        for (int row = 0; row < CurtainManager::OwnWindows; ++row)
            EXPECT_TRUE(curtain.row(row).visible) << row;
        EXPECT_EQ(curtain.row(CurtainManager::OwnWindows).visible, ownShown);
        EXPECT_EQ(curtain.engine().settings().ownWindowsHidden, !ownShown);
        EXPECT_EQ(curtain.engine().isWindowSelected(77), ownShown); // the main window
        EXPECT_EQ(curtain.isEverythingShared(), ownShown);
    }
}

TEST(ControllerBranding, AWelcomeAddressMayCarryItsTimeAndStartsTheDownloads) {
    TempHome home;
    TestController t(optionsIn(home));
    Jux& jux = t.jux;
    jux.onAccountDataLoaded(QString(), QStringLiteral("http://brand.example/w.png?id=7:12"), QString());
    EXPECT_EQ(t.config.get(Settings::WELCOME_SCREEN_TIME_TO_SHOW), 12);
    EXPECT_EQ(t.config.get(Settings::URL_WELCOME_SCREEN), QStringLiteral("http://brand.example/w.png?id=7:12"));
    EXPECT_EQ(jux.requestWorker().queuedRequests(), 1); // the welcome picture

    // A time beyond a day, or not a number, is not taken.
    jux.onAccountDataLoaded(QString(), QStringLiteral("http://brand.example/w.png?x:999999999"), QString());
    jux.onAccountDataLoaded(QString(), QStringLiteral("http://brand.example/w.png?x:-5"), QString());
    EXPECT_EQ(t.config.get(Settings::WELCOME_SCREEN_TIME_TO_SHOW), 12);
}

TEST(ControllerBranding, OnlyHttpPagesAreOpened) {
    TempHome home;
    Jux::Options options = optionsIn(home);
    std::vector<QUrl> opened;
    options.openUrl = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    TestController t(options);
    Jux& jux = t.jux;
    EXPECT_FALSE(jux.openWebPage(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(jux.openWebPage(QStringLiteral("javascript:alert(1)")));
    EXPECT_TRUE(jux.openWebPage(QStringLiteral("https://example.org/x")));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("https://example.org/x"));
}
