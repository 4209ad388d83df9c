// Help balloons: the two settings, the check box and the close button, and the placement
// at the left, top and bottom edges of the work area.

#include "app/panels/BalloonTooltip.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/JoinSessionWidget.h"

#include "tests/support/PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

#include <memory>

using namespace velmio;
using namespace velmio::test;

namespace {

struct BalloonRig {
    explicit BalloonRig(QRect area = QRect(0, 0, 1280, 1000)) : window(core, nullptr) {
        window.setAvailableAreaSource([area] { return area; });
        join = new JoinSessionPanel(window, core);
        window.initPanels({join, new ControlbarPanel(window, core)});
    }
    BalloonTooltip* open() {
        window.show();
        join->button()->click();
        return join->entryWidget()->balloonTooltip();
    }
    FakePanelCore core;
    MainWindow window;
    JoinSessionPanel* join;
};

} // namespace

TEST(Balloon, SettingsDecide) {
    struct Case {
        bool global, own, shown;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        BalloonRig rig;
        rig.core.helpBalloons = c.global;
        rig.core.balloons[HelpBalloon::JoinSession] = c.own;
        BalloonTooltip* b = rig.open();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isVisible(), c.shown) << c.global << c.own;
        EXPECT_EQ(rig.window.balloonFilter().visibleBalloons().size(), c.shown ? 1 : 0);
    }
}

TEST(Balloon, UncheckStoresFalseCloseStoresNothing) {
    BalloonRig rig;
    BalloonTooltip* b = rig.open();
    ASSERT_TRUE(b->isVisible());
    EXPECT_TRUE(b->showCheckBox()->isChecked());
    b->closeButton()->click();
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(rig.core.balloons.isEmpty());
    rig.join->close();
    rig.join->open(); // shown again with the next insertion
    EXPECT_TRUE(b->isVisible());
    b->showCheckBox()->click();
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(rig.core.balloons.value(HelpBalloon::JoinSession, true), false);
    rig.join->close();
    rig.join->open();
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(rig.window.balloonFilter().visibleBalloons().isEmpty());
}

TEST(Balloon, HidesWithTheWindowAndFollowsIt) {
    BalloonRig rig;
    BalloonTooltip* b = rig.open();
    ASSERT_TRUE(b->isVisible());
    const QPoint before = b->pos();
    rig.window.move(rig.window.pos() - QPoint(100, 50));
    EXPECT_EQ(b->pos(), before - QPoint(100, 50));
    rig.window.hideWindow();
    EXPECT_FALSE(b->isVisible());
}

// A modal dialog blocks the balloon's close button and check box: the balloon steps out of
// the dialog's way while it is open and comes back when it closes, unless the window hid
// or minimized, or another panel's opening hid the balloons, meanwhile. A balloon asked to
// show while the dialog is open waits for it.
TEST(Balloon, StepsAsideForAModalDialog) {
    enum class Meanwhile { Nothing, WindowHidden, WindowMinimized, BalloonsHidden, ShownAgain };
    for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::WindowHidden, Meanwhile::WindowMinimized,
                                      Meanwhile::BalloonsHidden, Meanwhile::ShownAgain}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        BalloonRig rig;
        BalloonTooltip* b = rig.open();
        ASSERT_TRUE(b->isVisible());
        const QPoint at = b->pos();
        auto dialog = std::make_unique<QDialog>(&rig.window);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(b->isVisible());
        EXPECT_TRUE(rig.window.balloonFilter().visibleBalloons().isEmpty());
        switch (meanwhile) {
        case Meanwhile::WindowHidden:
            rig.window.hideWindow();
            break;
        case Meanwhile::WindowMinimized:
            rig.window.showMinimized();
            break;
        case Meanwhile::BalloonsHidden:
            rig.window.balloonFilter().hideAllBalloons();
            break;
        case Meanwhile::ShownAgain:
            b->showBalloon();
            EXPECT_FALSE(b->isVisible());
            break;
        case Meanwhile::Nothing:
            break;
        }
        dialog.reset();
        QCoreApplication::processEvents();
        const bool back = meanwhile == Meanwhile::Nothing || meanwhile == Meanwhile::ShownAgain;
        EXPECT_EQ(b->isVisible(), back);
        EXPECT_EQ(rig.window.balloonFilter().visibleBalloons().size(), back ? 1 : 0);
        if (back) {
            EXPECT_EQ(b->pos(), at);
        }
    }
}

// A balloon that is to show while a modal dialog is open waits for the dialog; one the user
// closed stays closed through the next dialog.
TEST(Balloon, WaitsForAModalDialogAndStaysClosed) {
    BalloonRig rig;
    rig.window.show();
    QDialog dialog(&rig.window);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    rig.join->button()->click();
    BalloonTooltip* b = rig.join->entryWidget()->balloonTooltip();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isVisible());
    dialog.hide();
    QCoreApplication::processEvents();
    ASSERT_TRUE(b->isVisible());

    b->closeButton()->click();
    dialog.show();
    QCoreApplication::processEvents();
    dialog.hide();
    QCoreApplication::processEvents();
    EXPECT_FALSE(b->isVisible());
}

TEST(Balloon, PlacementAtTheEdges) {
    struct Case {
        const char* name;
        QRect area;
        QPoint window; // where the window is moved after opening
        bool arrowOnRight;
    } cases[] = {
        {"middle", QRect(0, 0, 1280, 1000), QPoint(900, 300), true},
        {"left edge", QRect(0, 0, 1280, 1000), QPoint(20, 300), false},
        {"left edge off 0,0", QRect(1280, 0, 1280, 1000), QPoint(1300, 300), false},
        {"top", QRect(0, 40, 1280, 1000), QPoint(900, 30), true},
        {"bottom", QRect(0, 0, 1280, 400), QPoint(900, 390), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BalloonRig rig(c.area);
        BalloonTooltip* b = rig.open();
        rig.window.move(c.window);
        b->updatePosition();
        QWidget* owner = rig.join->entryWidget();
        const QPoint anchor = owner->mapToGlobal(QPoint(0, 23 / 2));
        EXPECT_EQ(b->arrowOnRight(), c.arrowOnRight);
        // The arrow's tip points at the title's middle row.
        EXPECT_EQ(b->y() + b->arrowY(), anchor.y());
        if (c.arrowOnRight)
            EXPECT_EQ(b->x() + 244, anchor.x() - 2);
        else
            EXPECT_EQ(b->x(), anchor.x() + owner->width());
        EXPECT_GE(b->y(), c.area.top());
        EXPECT_LE(b->y() + b->height() - 1, c.area.bottom());
        EXPECT_TRUE(b->outline().boundingRect().width() <= BalloonTooltip::kWidth);
    }
}

TEST(Balloon, TranslucentOnlyWhereACompositingManagerRuns) {
    BalloonRig rig;
    BalloonTooltip* b = rig.open();
    ASSERT_TRUE(b->isVisible());
    // No compositing manager: transparent parts would show black, so the window is opaque
    // and shaped to its outline.
    EXPECT_FALSE(b->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(b->mask().isEmpty());
    EXPECT_FALSE(b->mask().contains(QPoint(0, 0))); // a rounded corner
    EXPECT_TRUE(b->mask().contains(QPoint(BalloonTooltip::kBodyWidth / 2, b->height() / 2)));
    // One starts (or stops) while the program runs: the next showing follows it.
    for (const bool compositing : {true, false}) {
        SCOPED_TRACE(compositing ? "compositing" : "none");
        rig.core.compositing = compositing;
        rig.join->close();
        rig.join->open();
        ASSERT_TRUE(b->isVisible());
        EXPECT_EQ(b->testAttribute(Qt::WA_TranslucentBackground), compositing);
        EXPECT_EQ(b->mask().isEmpty(), compositing);
    }
}

// In a language written from right to left the body reads mirrored: the "i" at the right,
// the close button at the left, away from the text's first word; with the arrow on either
// side. Each child keeps its distance from the body's start in the reading direction.
TEST(Balloon, ItsBodyIsMirroredFromRightToLeft) {
    struct Case {
        const char* name;
        Qt::LayoutDirection direction;
        QPoint window;
    } cases[] = {
        {"left to right", Qt::LeftToRight, QPoint(900, 300)},
        {"right to left", Qt::RightToLeft, QPoint(900, 300)},
        {"right to left, arrow at the left", Qt::RightToLeft, QPoint(20, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setLayoutDirection(c.direction);
        BalloonRig rig;
        BalloonTooltip* b = rig.open();
        rig.window.move(c.window);
        b->updatePosition();
        const int body = b->arrowOnRight() ? 0 : 10;
        auto fromStart = [&](const char* name) {
            const QWidget* child = b->findChild<QWidget*>(QString::fromLatin1(name));
            EXPECT_NE(child, nullptr) << name;
            if (!child)
                return -1;
            const QRect g = child->geometry();
            return c.direction == Qt::LeftToRight ? g.left() - body : body + BalloonTooltip::kBodyWidth - 1 - g.right();
        };
        EXPECT_EQ(fromStart("m_lblIcon"), 6);
        EXPECT_EQ(fromStart("m_lblText"), BalloonTooltip::kCheckX);
        EXPECT_EQ(fromStart("m_chkbShow"), BalloonTooltip::kCheckX);
        EXPECT_EQ(fromStart("m_btnClose"), BalloonTooltip::kCheckX + 175 - 1 + 7);
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}
