// Writes pictures of the main window and its panels, styled as in the program, into
// gallery/ of the build folder, and checks that the style sheet draws the panel buttons
// with the generated pictures.

#include "app/core/session/SessionErrorTexts.h"
#include "app/panels/BalloonTooltip.h"
#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/CompanyLogoWidget.h"
#include "app/panels/JoinConnectingWidget.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/JoinSessionWidget.h"
#include "app/widgets/SessionIdLineEdit.h"
#include "resources/generator/Palette.h"

#include "tests/support/PanelTestSupport.h"

#include <gtest/gtest.h>

#include "tests/support/GalleryChecks.h"
#include "tests/support/StyledTest.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

using namespace velmio;
using namespace velmio::test;

namespace {

int countColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) == colour && qAlpha(image.pixel(x, y)) > 200)
                ++n;
    return n;
}

class Gallery : public StyledTest {
protected:
    void SetUp() override {
        StyledTest::SetUp();
        window = std::make_unique<MainWindow>(core, nullptr);
        window->setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
        join = new JoinSessionPanel(*window, core);
        logo = new CompanyLogoPanel(*window, core);
        window->initPanels({join, new ControlbarPanel(*window, core), logo});
    }
    void TearDown() override {
        window.reset();
        StyledTest::TearDown();
    }
    QImage shot() {
        QApplication::processEvents();
        return window->grab().toImage();
    }
    FakePanelCore core;
    std::unique_ptr<MainWindow> window;
    JoinSessionPanel* join = nullptr;
    CompanyLogoPanel* logo = nullptr;
};

} // namespace

TEST_F(Gallery, WindowStates) {
    window->show();
    saveCheckedPicture(window.get(), shot(), QStringLiteral("main_empty.png"));

    join->button()->click();
    JoinSessionWidget* entry = join->entryWidget();
    QTest::keyClicks(entry->sessionIdEdit(), QStringLiteral("123456"));
    saveCheckedPicture(window.get(), shot(), QStringLiteral("main_join.png"));

    // As the program words it, in the gallery's language.
    entry->showErrorMessage(true, SessionErrorTexts::joinFailed(SessionErrorTexts::errorText(103, QString())));
    saveCheckedPicture(window.get(), shot(), QStringLiteral("main_join_error.png"));

    join->setMode(JoinSessionPanel::Connecting, true);
    saveCheckedPicture(window.get(), shot(), QStringLiteral("main_join_connecting.png"));

    // The presenter's logo in the strip under the panel.
    QImage picture(500, 112, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(palette::kAccent));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(8, 8, 96, 96));
        p.setPen(QColor(palette::kInk));
        QFont font = p.font();
        font.setPixelSize(52);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(120, 0, 380, 112), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Example Ltd"));
    }
    core.logo = QPixmap::fromImage(picture);
    static_cast<CompanyLogoWidget*>(logo->createWidget(window->centralWidget()))->showPresenterLogo();
    saveCheckedPicture(window.get(), shot(), QStringLiteral("main_logo_strip.png"));
}

TEST_F(Gallery, BalloonBesideTheWindow) {
    window->show();
    window->move(600, 100);
    join->button()->click();
    BalloonTooltip* balloon = join->entryWidget()->balloonTooltip();
    ASSERT_TRUE(balloon->isVisible());
    balloon->updatePosition();
    // The balloon and the window as they stand on the screen.
    const QRect all = balloon->frameGeometry().united(window->frameGeometry());
    QImage desk(all.size(), QImage::Format_ARGB32);
    desk.fill(QColor(0x5a, 0x6e, 0x82));
    {
        QPainter p(&desk);
        p.drawImage(window->pos() - all.topLeft(), shot());
        p.drawImage(balloon->pos() - all.topLeft(), balloon->grab().toImage());
    }
    saveGalleryPicture(desk, QStringLiteral("balloon.png"));
    saveGalleryPicture(balloon->grab().toImage(), QStringLiteral("balloon_alone.png"));
}

TEST_F(Gallery, RightToLeftTitle) {
    window->show();
    join->button()->click();
    join->entryWidget()->title()->setTitleText(QString::fromUtf8("\u05d4\u05e6\u05d8\u05e8\u05e4\u05d5\u05ea"));
    saveCheckedPicture(join->entryWidget()->title(), join->entryWidget()->title()->grab().toImage(),
                       QStringLiteral("title_rtl.png"));
}

TEST_F(Gallery, JoinButtonDrawnWithTheGeneratedPictures) {
    window->show();
    QPushButton* button = join->button();
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        button->setChecked(checked);
        QApplication::processEvents();
        const QImage image = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image.size(), QSize(34, 34) * image.devicePixelRatio());
        // Unchecked: the glyph in ink, no accent tile. Checked: the accent tile.
        if (checked) {
            EXPECT_GT(countColour(image, palette::kAccent), 500);
        } else {
            EXPECT_GT(countColour(image, palette::kInk), 20);
            EXPECT_EQ(countColour(image, palette::kAccent), 0);
        }
        saveGalleryPicture(image,
                           checked ? QStringLiteral("join_button_checked.png") : QStringLiteral("join_button.png"));
    }
}
