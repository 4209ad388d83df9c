// The main window's stack with fake panels and an injected available area: heights, stack
// order, button order, one open panel outside a session, fitting into the area.

#include "platform/fake/FakeWindowShell.h"
#include "tests/support/PanelTestSupport.h"

#include <gtest/gtest.h>

#include "app/widgets/WindowSnap.h"
#include <QAction>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

using namespace velmio;
using namespace velmio::test;

namespace {

struct Rig {
    explicit Rig(QRect area, QList<int> heights = {50, 80, 120, 60, 200}) : window(core, nullptr) {
        window.setAvailableAreaSource([area] { return area; });
        QList<Panel*> list;
        for (int i = 0; i < heights.size(); ++i) {
            auto* p = new FakePanel(window, core, 100 + i, heights[i]);
            fakes << p;
            list << p;
        }
        list << new ControlbarPanel(window, core);
        window.initPanels(list);
    }
    FakePanelCore core;
    MainWindow window;
    QList<FakePanel*> fakes;

    int shownSum() const {
        int sum = 0;
        QVBoxLayout* layout = window.stackLayout();
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* w = layout->itemAt(i)->widget())
                sum += w->maximumHeight();
        return sum;
    }
};

void checkInvariants(Rig& rig, const char* step) {
    SCOPED_TRACE(step);
    MainWindow& w = rig.window;
    EXPECT_EQ(w.windowHeight(), rig.shownSum());
    EXPECT_EQ(w.maximumHeight(), w.windowHeight());
    // The control bar stands first; the panel widgets follow.
    QVBoxLayout* layout = w.stackLayout();
    ASSERT_GE(layout->count(), 1);
    EXPECT_EQ(layout->itemAt(0)->widget(), w.panel(ControlbarPanel::Id)->widget());
    // Buttons of exactly the allowed panels, in creation order.
    QList<QWidget*> expected;
    for (FakePanel* p : rig.fakes)
        if (p->allowed)
            expected << p->button();
    QList<QWidget*> shown;
    for (QAction* a : w.toolbar()->actions())
        shown << w.toolbar()->widgetForAction(a);
    EXPECT_EQ(shown, expected);
    int open = 0;
    for (FakePanel* p : rig.fakes) {
        if (p->isOpen())
            ++open;
        if (!p->allowed) {
            EXPECT_FALSE(p->isOpen());
        }
        if (p->isOpen()) {
            EXPECT_GE(layout->indexOf(p->widget()), 1);
            EXPECT_EQ(p->button()->isChecked(), !p->isRolledUp());
        }
    }
    if (rig.core.mode == 0) {
        EXPECT_LE(open, 1);
    }
}

} // namespace

TEST(MainWindow, SeededRandomRunKeepsTheStackInOrder) {
    for (int mode : {0, 1}) {
        for (QRect area : {QRect(0, 0, 1280, 2000), QRect(300, 200, 900, 2000)}) {
            Rig rig(area);
            rig.core.mode = mode;
            rig.window.show();
            checkInvariants(rig, "shown");
            QRandomGenerator random(1234 + mode);
            for (int step = 0; step < 400; ++step) {
                FakePanel* p = rig.fakes[random.bounded(rig.fakes.size())];
                switch (random.bounded(5)) {
                case 0:
                    p->allowed = true;
                    rig.window.updateActionButtons();
                    break;
                case 1:
                    p->allowed = false;
                    rig.window.updateActionButtons();
                    break;
                case 2:
                    if (p->allowed && !p->isOpen())
                        p->button()->click();
                    break;
                case 3:
                    if (p->isOpen())
                        p->button()->click();
                    break; // roll up or down
                case 4:
                    p->close();
                    break;
                }
                checkInvariants(rig, qPrintable(QStringLiteral("step %1").arg(step)));
                if (HasFailure())
                    return;
            }
        }
    }
}

TEST(MainWindow, DefaultPositionUsesTheAreaOrigin) {
    struct Case {
        QRect area;
        QPoint expected;
    } cases[] = {
        {QRect(0, 0, 1280, 1000), QPoint(1280, 100)},
        {QRect(64, 0, 1216, 1000), QPoint(64 + 1216, 100)},       // a panel at the left
        {QRect(1920, 300, 1280, 1000), QPoint(1920 + 1280, 400)}, // a screen off 0,0
    };
    for (const Case& c : cases) {
        Rig rig(c.area);
        rig.window.show();
        const QRect frame = rig.window.frameGeometry();
        EXPECT_EQ(frame.topLeft(), c.expected - QPoint(frame.width(), 0)) << c.area.x() << "," << c.area.y();
        EXPECT_EQ(frame.right(), c.area.right());
    }
}

TEST(MainWindow, FitToScreenMovesUpThenRollsUpTheLowestPanel) {
    for (QPoint origin : {QPoint(0, 0), QPoint(500, 100)}) {
        SCOPED_TRACE(origin.y());
        const QRect area(origin, QSize(1000, 300));
        Rig rig(area, {120, 120, 120});
        rig.core.mode = 1; // in a session several panels stay open
        rig.window.show();
        const int y0 = area.y() + 30;
        ASSERT_EQ(rig.window.y(), y0);
        const int frame = rig.window.frameGeometry().height() - rig.window.geometry().height();
        rig.fakes[0]->button()->click();
        rig.fakes[1]->button()->click(); // 44 + 240 = 284: 14 pixels (and the frame) too low
        EXPECT_EQ(rig.window.y(), y0 - 14 - frame);
        EXPECT_FALSE(rig.fakes[0]->isRolledUp());
        rig.fakes[2]->button()->click(); // no room to move: roll up from the bottom
        EXPECT_EQ(rig.window.y(), y0 - 14 - frame);
        EXPECT_TRUE(rig.fakes[0]->isRolledUp());
        EXPECT_TRUE(rig.fakes[1]->isRolledUp());
        EXPECT_FALSE(rig.fakes[2]->isRolledUp());
        EXPECT_EQ(rig.window.windowHeight(), 44 + 120 + 23 + 23);
        EXPECT_LE(rig.window.y() + frame + rig.window.windowHeight() - 1, area.bottom());
        checkInvariants(rig, "fitted");
    }
}

// A 1024 x 768 screen with a 24-pixel panel at the top: whatever makes the window higher
// (a panel that grows by itself, as the participant list does after a presenter switch, or
// the session toolbar coming back), the window stays inside the work area, moved up first,
// then with its lowest panels rolled up; and a window that stands above the area comes
// down into it.
TEST(MainWindow, EveryGrowthKeepsTheWindowInsideTheWorkArea) {
    const QRect area(0, 24, 1024, 744);
    struct Case {
        const char* what;
        std::function<void(Rig&)> grow;
    };
    auto growFirst = [](int by) {
        return [by](Rig& rig) {
            FakeWidget* w = rig.fakes[0]->m_widget;
            const int old = w->expandedHeight();
            w->setHeights(old + by, 23);
            w->setFixedHeight(old + by);
            rig.window.resizePanel(rig.fakes[0], old, old + by);
        };
    };
    const Case cases[] = {
        {"the top panel grows a little", growFirst(60)},
        {"the top panel grows past the room left", growFirst(260)},
        {"a strip comes on top",
         [](Rig& rig) {
             auto* strip = new QWidget(rig.window.centralWidget());
             strip->setFixedSize(250, 128);
             rig.window.addFixedWidget(strip, true);
         }},
        {"the window stood above the area",
         [growFirst](Rig& rig) {
             rig.window.move(rig.window.x(), 0);
             growFirst(20)(rig);
         }},
        // As the first show leaves it when the window manager's border comes later.
        {"the frame stood a pixel past the right edge",
         [area, growFirst](Rig& rig) {
             rig.window.move(area.right() + 2 - rig.window.frameGeometry().width(), rig.window.y());
             growFirst(20)(rig);
         }},
        {"the frame stood past the left edge",
         [area, growFirst](Rig& rig) {
             rig.window.move(area.left() - 5, rig.window.y());
             growFirst(20)(rig);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig(area, {230, 200, 260});
        rig.core.mode = 1;
        rig.window.show();
        for (int i = 2; i >= 0; --i) // the first panel opened last stands on top
            rig.fakes[i]->button()->click();
        c.grow(rig);
        const QRect frame = rig.window.frameGeometry();
        EXPECT_GE(frame.top(), area.top());
        EXPECT_GE(frame.left(), area.left());
        EXPECT_LE(frame.right(), area.right());
        EXPECT_LE(frame.top() + (frame.height() - rig.window.height()) + rig.window.windowHeight() - 1, area.bottom());
        checkInvariants(rig, c.what);
    }
}

TEST(MainWindow, ClickBehaviourOutsideAndInASession) {
    Rig rig(QRect(0, 0, 1280, 2000));
    rig.window.show();
    FakePanel* a = rig.fakes[0];
    FakePanel* b = rig.fakes[1];
    a->button()->click();
    b->button()->click(); // outside a session the other panel closes first
    EXPECT_FALSE(a->isOpen());
    EXPECT_TRUE(b->isOpen());
    b->button()->click(); // an open panel rolls up, then down
    EXPECT_TRUE(b->isRolledUp());
    EXPECT_EQ(rig.window.windowHeight(), 44 + 23);
    b->button()->click();
    EXPECT_FALSE(b->isRolledUp());
    EXPECT_EQ(rig.window.windowHeight(), 44 + 80);
    EXPECT_EQ(rig.core.stoppedBlinking.count(b->id()), 3);
    b->allowed = false; // no longer allowed: closed, button gone
    rig.window.updateActionButtons();
    EXPECT_FALSE(b->isOpen());
    EXPECT_EQ(rig.window.windowHeight(), 44);
}

TEST(MainWindow, CloseAsksAndNeverClosesTheWindow) {
    Rig rig(QRect(0, 0, 1280, 1000));
    rig.window.show();
    EXPECT_FALSE(rig.window.close());
    ASSERT_EQ(rig.core.questions, QStringList{QStringLiteral("Are you sure you want to exit the application?")});
    rig.core.answers[0](false);
    EXPECT_EQ(rig.core.exits, 0);
    EXPECT_TRUE(rig.window.isVisible());
    rig.core.mode = 2;
    rig.window.close();
    ASSERT_EQ(rig.core.questions.size(), 2);
    EXPECT_EQ(rig.core.questions[1], QStringLiteral("Are you sure you want to quit the session?"));
    rig.core.answers[1](true);
    EXPECT_EQ(rig.core.leaves, 1);
}

TEST(MainWindow, TaskbarEntryAndCoveredGoThroughTheShell) {
    FakePanelCore core;
    FakeWindowShell shell;
    MainWindow window(core, &shell);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    window.initPanels({new ControlbarPanel(window, core)});
    window.setTaskbarButtonVisible(true); // no native window yet: given at the first show
    EXPECT_EQ(shell.taskbarCalls, 0);
    window.show();
    const WindowId id = static_cast<WindowId>(window.winId());
    ASSERT_EQ(shell.taskbar.count(id), 1u);
    EXPECT_TRUE(shell.taskbar[id]);
    window.setTaskbarButtonVisible(false);
    EXPECT_FALSE(shell.taskbar[id]);

    const QRect f = window.frameGeometry();
    WindowInfo other;
    other.id = 77;
    other.process = 2;
    other.rects.add(Rect::fromSize(f.x() + 10, f.y() + 10, 50, 50));
    WindowInfo own;
    own.id = id;
    own.process = shell.ownProcess;
    own.rects.add(Rect::fromSize(f.x(), f.y(), f.width(), f.height()));
    shell.windows.add(own);
    shell.windows.add(other); // below the window
    EXPECT_FALSE(window.isCoveredByOtherWindow());
    shell.windows = Array<WindowInfo>();
    shell.windows.add(other); // above it
    shell.windows.add(own);
    EXPECT_TRUE(window.isCoveredByOtherWindow());
}

TEST(MainWindow, SnapsToTheWorkAreaEdgeOnceAMoveSettles) {
    resetWindowSnap();
    Rig rig(QRect(0, 0, 1280, 2000));
    rig.window.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int width = rig.window.frameGeometry().width();
    // Six pixels short of the right edge: pulled onto it.
    rig.window.move(area.x() + area.width() - width - 6, area.y() + 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.window.frameGeometry().right() == area.right(); }, 5000));
    // Far from every edge: stays.
    const QPoint free(area.x() + 100, area.y() + 100);
    rig.window.move(free);
    QTest::qWait(600); // past the move's settling time (250 ms): a snap would have come
    EXPECT_EQ(rig.window.pos(), free);
    resetWindowSnap();
}

TEST(MainWindow, CloseAllPanelsAndBusyButtons) {
    Rig rig(QRect(0, 0, 1280, 2000));
    rig.core.mode = 1;
    rig.window.show();
    rig.fakes[0]->button()->click();
    rig.fakes[2]->button()->click();
    rig.fakes[2]->button()->click();           // rolled up: closed all the same
    rig.window.closeAllPanelsOutsideSession(); // in a session: nothing
    EXPECT_TRUE(rig.fakes[0]->isOpen());
    rig.window.closeAllPanels();
    for (FakePanel* p : rig.fakes)
        EXPECT_FALSE(p->isOpen());
    EXPECT_EQ(rig.window.windowHeight(), 44);
    checkInvariants(rig, "closed");

    rig.window.disableToolbarButtons();
    for (QAction* a : rig.window.toolbar()->actions())
        EXPECT_FALSE(a->isEnabled());
    rig.window.enableToolbarButtons();
    for (QAction* a : rig.window.toolbar()->actions())
        EXPECT_TRUE(a->isEnabled());
}
