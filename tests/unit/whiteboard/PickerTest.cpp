// The tool bar's colour and pen-width pickers: where a click lands decides the colour or the
// width the bar hands to the surface; anything else only hides the picker.
#include "tests/support/FakeWhiteboardHost.h"

#include "app/whiteboard/ColorWindow.h"
#include "app/whiteboard/HighlightToolbar.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/whiteboard/PenWidthWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

void press(QWidget* w, QPoint at, Qt::MouseButton button) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

QImage iconImage(QPushButton* button) {
    return button->icon().pixmap(QSize(30, 30)).toImage().convertToFormat(QImage::Format_ARGB32);
}

class PickerTest : public ::testing::Test {
protected:
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host{1, wire};
    std::unique_ptr<LayeredWindow> surface;
    std::unique_ptr<HighlightToolbar> bar;

    void SetUp() override {
        host.panelOpen = false;
        surface = std::make_unique<LayeredWindow>(true, host, nullptr, QColor(Qt::black));
        bar = std::make_unique<HighlightToolbar>(surface.get(), host, true);
        bar->show();
    }
    void TearDown() override {
        bar.reset();
        surface.reset();
    }
};

TEST_F(PickerTest, ALeftClickOnACellPicksItsColourAndTheButtonShowsIt) {
    ColorWindow* picker = bar->colorWindow();
    EXPECT_EQ(picker->size(), QSize(96, 96));
    EXPECT_TRUE(picker->windowFlags() & Qt::Popup);
    struct Case {
        QPoint at;
        QRgb rgba;
    };
    for (Case c : {Case{{5, 5}, 0x00000000u}, Case{{20, 5}, 0xFFC0B2FFu}, Case{{95, 95}, 0xFF8C6239u},
                   Case{{0, 16}, 0xFFFFFFFFu}, Case{{47, 80}, 0xFF0076A3u}}) {
        bar->onBtnColorClicked();
        ASSERT_TRUE(picker->isVisible());
        EXPECT_EQ(picker->pos(), bar->colorButton()->mapToGlobal(QPoint(10, 10)));
        QSignalSpy changed(bar.get(), &HighlightToolbar::colorChanged);
        press(picker, c.at, Qt::LeftButton);
        EXPECT_FALSE(picker->isVisible());
        ASSERT_EQ(changed.count(), 1) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(surface->penColor().rgba(), c.rgba) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(iconImage(bar->colorButton()), HighlightToolbar::colorIcon(QColor::fromRgba(c.rgba))
                                                     .toImage()
                                                     .scaled(30, 30)
                                                     .convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(PickerTest, ARightClickOrAClickElsewhereOnlyHides) {
    const QColor before = surface->penColor();
    ColorWindow* colours = bar->colorWindow();
    PenWidthWindow* widths = bar->penWidthWindow();
    QSignalSpy colourChanged(bar.get(), &HighlightToolbar::colorChanged);
    QSignalSpy widthChanged(bar.get(), &HighlightToolbar::penWidthChanged);

    bar->onBtnColorClicked();
    press(colours, QPoint(20, 5), Qt::RightButton);
    EXPECT_FALSE(colours->isVisible());
    bar->onBtnColorClicked();
    press(colours, QPoint(120, 5), Qt::LeftButton); // outside the popup
    EXPECT_FALSE(colours->isVisible());
    bar->onBtnWidthClicked();
    press(widths, QPoint(40, 10), Qt::LeftButton);
    EXPECT_FALSE(widths->isVisible());

    // Another window taking the activation hides an open picker.
    for (QWidget* picker : {static_cast<QWidget*>(colours), static_cast<QWidget*>(widths)}) {
        picker->show();
        QWidget other;
        other.show();
        other.activateWindow();
        QEvent change(QEvent::ActivationChange);
        QApplication::sendEvent(picker, &change);
        EXPECT_FALSE(picker->isVisible());
    }
    EXPECT_EQ(colourChanged.count(), 0);
    EXPECT_EQ(widthChanged.count(), 0);
    EXPECT_EQ(surface->penColor(), before);
    EXPECT_EQ(surface->penWidth(), LayeredWindow::DefaultPenWidth);
}

TEST_F(PickerTest, EachWidthRowPicksItsWidthWithAnyButton) {
    PenWidthWindow* picker = bar->penWidthWindow();
    EXPECT_EQ(picker->size(), QSize(31, 155));
    struct Case {
        int y;
        Qt::MouseButton button;
        int width;
    };
    for (Case c : {Case{0, Qt::LeftButton, 1}, Case{30, Qt::LeftButton, 1}, Case{31, Qt::RightButton, 6},
                   Case{62, Qt::LeftButton, 11}, Case{77, Qt::MiddleButton, 11}, Case{92, Qt::LeftButton, 11},
                   Case{93, Qt::LeftButton, 16}, Case{154, Qt::LeftButton, 21}}) {
        bar->onBtnWidthClicked();
        EXPECT_EQ(picker->pos(), bar->strengthButton()->mapToGlobal(QPoint(10, 10)));
        press(picker, QPoint(15, c.y), c.button);
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(surface->penWidth(), c.width) << "y " << c.y;
    }
    // The button shows the chosen width's picture with the submenu sign.
    QPixmap expected(QStringLiteral(":/images/whiteboard/btn_width_5.png"));
    ASSERT_FALSE(expected.isNull());
    {
        QPainter painter(&expected);
        painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/images/whiteboard/submenu.png")));
    }
    EXPECT_EQ(iconImage(bar->strengthButton()),
              QIcon(expected).pixmap(QSize(30, 30)).toImage().convertToFormat(QImage::Format_ARGB32));
}

} // namespace
} // namespace velmio::test
