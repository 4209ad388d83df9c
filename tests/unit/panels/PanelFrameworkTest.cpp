// The panel base classes: roll steps, idempotent open and close, the animating guard, the
// title bar's button placement and the id lookups.

#include "app/panels/PanelList.h"

#include "tests/support/PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

using namespace velmio;
using namespace velmio::test;

TEST(PanelFramework, RollStepsReachTheirTargets) {
    struct Case {
        const char* name;
        int current, expanded, title, target; // target -1: unroll
        std::vector<int> steps;
        int end;
    } cases[] = {
        {"unroll 0 to 50", 0, 50, 23, -1, {20, 20, 10}, 50},
        {"unroll 0 to 40", 0, 40, 23, -1, {20, 20, 0}, 40},
        {"roll to the title", 50, 50, 23, 1, {20, 7}, 23},
        {"roll to nothing", 50, 50, 23, 0, {20, 20, 10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        FakeWidget w(&parent, c.expanded, c.title);
        w.setCurrentHeight(c.current);
        std::vector<int> got;
        for (size_t i = 0; i < c.steps.size(); ++i)
            got.push_back(c.target < 0 ? w.unrollStep() : w.rollStep(c.target));
        EXPECT_EQ(got, c.steps);
        EXPECT_EQ(w.currentHeight(), c.end);
        EXPECT_EQ(w.maximumHeight(), c.end);
        EXPECT_FALSE(w.isStepping());
    }
}

TEST(PanelFramework, OpenAndCloseTwiceChangeNothingMore) {
    FakePanelCore core;
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 2000); });
    auto* p = new FakePanel(window, core, 100, 80);
    window.initPanels({p, new ControlbarPanel(window, core)});
    window.show();
    p->open();
    const int h = window.windowHeight();
    p->button()->setChecked(false);
    p->open(); // only the button is checked again
    EXPECT_TRUE(p->button()->isChecked());
    EXPECT_EQ(window.windowHeight(), h);
    EXPECT_EQ(window.stackLayout()->count(), 2);
    p->close();
    p->button()->setChecked(true);
    p->close();
    EXPECT_FALSE(p->button()->isChecked());
    EXPECT_EQ(window.windowHeight(), 44);

    p->open();
    p->setAnimating(true); // rolling while animating only sets the title's roll button
    p->titleBar()->setRollButtonChecked(false);
    p->rollUp();
    EXPECT_FALSE(p->isRolledUp());
    EXPECT_TRUE(p->titleBar()->rollButton()->isChecked());
    p->rollDown();
    EXPECT_FALSE(p->titleBar()->rollButton()->isChecked());
    EXPECT_EQ(window.windowHeight(), 44 + 80);
    p->setAnimating(false);
    p->titleBar()->rollButton()->click(); // the title's roll button rolls up
    EXPECT_TRUE(p->isRolledUp());
    EXPECT_FALSE(p->button()->isChecked());
}

TEST(PanelFramework, LookupsAndSharedKeys) {
    FakePanelCore core;
    MainWindow window(core, nullptr);
    window.initPanels();
    for (int id : {2, 4, 6, 7, 8, 10, 0, 15, 12})
        EXPECT_EQ(findPanelById(window.panels(), id), nullptr) << id;
    for (int id : {3, 19, 20})
        EXPECT_NE(findPanelById(window.panels(), id), nullptr) << id;
    EXPECT_EQ(panelAt(window.panels(), -1), nullptr);
    EXPECT_EQ(panelAt(window.panels(), window.panels().size()), nullptr);
    EXPECT_EQ(window.panel(PanelId::JoinSession)->button()->property("class").toString(),
              QStringLiteral("join_session toolbutton"));
}

// A title too long for the room beside the buttons is set smaller first; only one that does
// not fit even then is elided, the whole in the tooltip.
TEST(PanelFramework, ALongTitleShrinksBeforeItIsElided) {
    QWidget parent;
    PanelTitle title(&parent);
    title.setGeometry(0, 0, 250, 23);
    parent.show();
    const double normal = title.label()->font().pointSizeF();
    const QString fits = QStringLiteral("Remote Keyboard Combinations");
    const QString tooLong = fits + QStringLiteral(" and a good many more words besides");
    title.setTitleText(fits);
    EXPECT_EQ(title.label()->text(), fits);
    EXPECT_TRUE(title.label()->toolTip().isEmpty());
    title.setTitleText(tooLong);
    EXPECT_NE(title.label()->text(), tooLong);
    EXPECT_TRUE(title.label()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(title.label()->toolTip(), tooLong);
    EXPECT_GE(title.label()->font().pointSizeF(), PanelTitle::MinPointSize);
    title.setTitleText(QStringLiteral("Chat")); // a short one takes the normal size again
    EXPECT_EQ(title.label()->font().pointSizeF(), normal);
    EXPECT_TRUE(title.label()->toolTip().isEmpty());
}

TEST(PanelFramework, TitleButtonsFollowTheTextDirection) {
    struct Case {
        QString text;
        int closeX, rollX;
    } cases[] = {
        {QStringLiteral("Join Session"), 250 - 21 + 1, 250 - 21 + 1 - 21 + 1},
        {QString::fromUtf8("\u05d4\u05e6\u05d8\u05e8\u05e3"), 1, 21}, // a right-to-left title
    };
    for (const Case& c : cases) {
        QWidget parent;
        PanelTitle title(&parent);
        title.setGeometry(0, 0, 250, 23);
        title.setTitleText(c.text);
        parent.show();
        EXPECT_EQ(title.closeButton()->x(), c.closeX);
        EXPECT_EQ(title.rollButton()->x(), c.rollX);
        EXPECT_EQ(title.closeButton()->y(), 1);
        EXPECT_EQ(title.label()->geometry(), QRect(0, 0, 250, 23));
    }
}
