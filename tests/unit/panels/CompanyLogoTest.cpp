// The company-logo strip: scaling, the strip coming and going, the presenter's logo shown
// pixel for pixel, and an empty logo.

#include "app/messages/CompanyLogoMessage.h"
#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/CompanyLogoWidget.h"

#include "tests/support/PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

using namespace velmio;
using namespace velmio::test;

namespace {

struct LogoRig {
    LogoRig() : window(core, nullptr) {
        window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
        logo = new CompanyLogoPanel(window, core);
        window.initPanels({new ControlbarPanel(window, core), logo});
    }
    FakePanelCore core;
    MainWindow window;
    CompanyLogoPanel* logo;
};

} // namespace

TEST(CompanyLogo, ScaleToFit) {
    struct Case {
        QSize in, out;
    } cases[] = {
        {{100, 40}, {100, 40}},  {{500, 56}, {250, 28}}, {{100, 112}, {50, 56}},
        {{500, 112}, {250, 56}}, {{250, 20}, {250, 20}}, {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        QPixmap p;
        if (!c.in.isEmpty()) {
            p = QPixmap(c.in);
            p.fill(Qt::red);
        }
        CompanyLogoWidget::scaleToFit(p);
        EXPECT_EQ(p.size(), c.out) << c.in.width() << "x" << c.in.height();
    }
}

TEST(CompanyLogo, StripComesAndGoes) {
    QTemporaryDir dir;
    LogoRig rig;
    rig.window.show();
    EXPECT_EQ(rig.window.windowHeight(), 44); // no own logo: no strip
    EXPECT_FALSE(rig.logo->isOpen());

    // A viewer receives the presenter's logo: a 2 x 1 'L' message (width and height big-
    // endian, each pixel as B, G, R, A), shown pixel for pixel.
    const char bytes[] = {0, 0, 0, 2, 0, 0, 0, 1, 0, 0, '\xff', '\xff', '\xff', 0, 0, '\xff'};
    std::optional<CompanyLogoMessage> message = CompanyLogoMessage::decode(bytes, sizeof bytes);
    ASSERT_TRUE(message.has_value());
    QImage two(reinterpret_cast<const uchar*>(message->pixels.data()), message->width, message->height,
               QImage::Format_ARGB32);
    rig.core.logo = QPixmap::fromImage(two.copy());
    auto* widget = static_cast<CompanyLogoWidget*>(rig.logo->createWidget(rig.window.centralWidget()));
    widget->showPresenterLogo();
    EXPECT_TRUE(rig.logo->isOpen());
    EXPECT_EQ(rig.window.windowHeight(), 44 + 61);
    EXPECT_EQ(rig.window.stackLayout()->indexOf(widget), rig.window.stackLayout()->count() - 1);
    const QImage shown = widget->logoLabel()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(2, 1));
    EXPECT_EQ(shown.pixel(0, 0), 0xffff0000u);
    EXPECT_EQ(shown.pixel(1, 0), 0xff0000ffu);

    // A logo the decoder refuses (fewer pixels than announced) leaves an empty picture,
    // which replaces what was shown.
    EXPECT_FALSE(CompanyLogoMessage::decode(bytes, sizeof bytes - 1).has_value());
    rig.core.logo = QPixmap();
    widget->showPresenterLogo();
    EXPECT_TRUE(widget->logoLabel()->pixmap().isNull());

    // Leaving the session: no own logo, the strip goes.
    widget->restoreOwnLogo();
    EXPECT_FALSE(rig.logo->isOpen());
    EXPECT_EQ(rig.window.windowHeight(), 44);

    // The branding download stores an own logo: the strip comes with it, scaled.
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    QImage own(500, 112, QImage::Format_ARGB32);
    own.fill(Qt::darkBlue);
    ASSERT_TRUE(own.save(path));
    rig.core.companyLogo = path;
    widget->onCompanyLogoReady();
    EXPECT_TRUE(rig.logo->isOpen());
    EXPECT_EQ(widget->logoLabel()->pixmap().size(), QSize(250, 56));
    EXPECT_EQ(rig.window.windowHeight(), 44 + 61);
}
