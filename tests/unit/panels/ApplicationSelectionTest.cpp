// The application selection: the curtain rows it mirrors, what row clicks and the buttons
// change, the colour, the monitor boxes and the heights, borrowing by another window, and
// preview frames from another thread.

#include "ContentTestSupport.h"

#include "app/panels/ApplicationSelectionPanel.h"
#include "app/panels/ApplicationSelectionWidget.h"
#include "app/panels/PreviewScaler.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <atomic>
#include <thread>

using namespace velmio;
using namespace velmio::test;

namespace {

const QSize kFullHd(1920, 1080);

class ApplicationSelectionTest : public ::testing::Test {
protected:
    void SetUp() override { core.makeCurtain(); }
    std::unique_ptr<ApplicationSelectionWidget> make(int screens = 1, QSize primary = kFullHd) {
        return std::make_unique<ApplicationSelectionWidget>(core, nullptr, nullptr, primary, screens);
    }
    static QList<int> visibleMonitors(const ApplicationSelectionWidget& w) {
        QList<int> shown;
        for (int n = 1; n <= 4; ++n)
            if (!w.monitorBox(n)->isHidden())
                shown.append(n);
        return shown;
    }
    ContentCore core;
};

TEST_F(ApplicationSelectionTest, MirrorsTheCurtainRowsWhileShown) {
    auto w = make();
    w->show();
    QTreeWidget* list = w->list();
    ASSERT_EQ(list->topLevelItemCount(), 5);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "New Applications");
    EXPECT_EQ(list->topLevelItem(2)->toolTip(0), "Taskbar and System windows");
    EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Unchecked) << "the desktop is hidden";
    ASSERT_EQ(core.capturedColors.size(), 1) << "the colour comes with the rows";

    // Application rows go in at row 5, newest first; the fixed rows stay on top.
    w->entryAdded(11, "Editor", QString(), QIcon(), true);
    w->entryAdded(12, "Browser", QString(), QIcon(), false);
    EXPECT_EQ(list->topLevelItem(5)->text(1), "Browser");
    EXPECT_EQ(list->topLevelItem(5)->data(0, Qt::UserRole).toULongLong(), 12u);
    EXPECT_EQ(list->topLevelItem(6)->checkState(0), Qt::Checked);
    w->entryTextChanged(6, "Editor - b.txt", "ignored", QIcon());
    EXPECT_EQ(list->topLevelItem(6)->text(1), "Editor - b.txt");
    w->entryCheckedChanged(5, true);
    EXPECT_EQ(list->topLevelItem(5)->checkState(0), Qt::Checked);
    for (int bad : {-1, 7, 100}) {
        w->entryRemoved(bad);
        w->entryTextChanged(bad, "x", "x", QIcon());
        w->entryCheckedChanged(bad, false);
    }
    EXPECT_EQ(list->topLevelItemCount(), 7);
    w->entryRemoved(5);
    EXPECT_EQ(list->topLevelItem(5)->text(1), "Editor - b.txt");
    w->setEntriesEnabled(false);
    EXPECT_FALSE(list->isEnabled());
    w->clearEntries();
    EXPECT_EQ(list->topLevelItemCount(), 0);

    // Hidden: no longer a listener.
    w->hide();
    EXPECT_FALSE(w->isVisible());
    core.curtain->setHiddenAreaColor(0x00ff00);
    EXPECT_EQ(core.capturedColors.size(), 1);
    w->show();
    EXPECT_EQ(list->topLevelItemCount(), 5) << "showing refills the list";
    EXPECT_EQ(core.capturedColors.last(), 0x00ff00);
}

// Where the wallpaper cannot be hidden its row is not offered (it keeps its place, so the
// rows below keep their indices); where it can, the row shows.
TEST_F(ApplicationSelectionTest, TheWallpaperRowShowsOnlyWhereTheWallpaperCanBeHidden) {
    for (bool hideable : {false, true}) {
        SCOPED_TRACE(hideable);
        core.wallpaperHideable = hideable;
        auto w = make();
        w->show();
        QTreeWidget* list = w->list();
        ASSERT_EQ(list->topLevelItemCount(), 5);
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(list->topLevelItem(row)->isHidden(), row == CurtainManager::Wallpaper && !hideable) << row;
        w->entryAdded(11, "Editor", QString(), QIcon(), true);
        EXPECT_FALSE(list->topLevelItem(5)->isHidden());
        w->hide();
        w->show(); // refilled
        EXPECT_EQ(list->topLevelItem(CurtainManager::Wallpaper)->isHidden(), !hideable);
    }
}

TEST_F(ApplicationSelectionTest, RowClicksSetTheCurtainAndTheControllersFlags) {
    auto w = make();
    w->show();
    w->entryAdded(11, "Editor", QString(), QIcon(), false);
    struct Case {
        int row;
        bool checked;
        bool inSession;
        int flagRow; // -1: no flag
        bool flagValue;
        int wallpapers; // updates of the wallpaper
    };
    const QList<Case> cases = {
        {0, false, true, 0, false, 0},   {0, true, true, 0, true, 0},  {1, true, true, 1, false, 0},
        {2, false, true, 2, true, 0},    {4, true, true, 4, false, 0}, {3, true, true, 3, false, 1},
        {3, false, false, -1, false, 0}, // neither presenting nor viewer: the curtain row only
        {5, true, true, -1, false, 0},
    };
    for (const Case& c : cases) {
        core.flags.clear();
        core.wallpaperUpdates = 0;
        core.presenterInSession = c.inSession;
        QTreeWidgetItem* item = w->list()->topLevelItem(c.row);
        item->setCheckState(0, c.checked ? Qt::Checked : Qt::Unchecked);
        w->OnListCheckBoxChecked(item, 0);
        if (c.row < core.curtain->rowCount()) {
            EXPECT_EQ(core.curtain->row(c.row).visible, c.checked) << c.row;
        }
        if (c.flagRow < 0) {
            EXPECT_TRUE(core.flags.empty()) << c.row;
        } else {
            ASSERT_EQ(core.flags.count(c.flagRow), 1u) << c.row;
            EXPECT_EQ(core.flags[c.flagRow], c.flagValue) << c.row;
        }
        EXPECT_EQ(core.wallpaperUpdates, c.wallpapers) << c.row;
    }
    w->OnListCheckBoxChecked(nullptr, 0); // nothing to click: nothing breaks

    // Show All and Hide All: every row, and only the desktop, taskbar and own-window flags.
    core.flags.clear();
    w->showAllButton()->click();
    for (int row = 0; row < core.curtain->rowCount(); ++row)
        EXPECT_TRUE(core.curtain->row(row).visible) << row;
    EXPECT_EQ(core.flags, (std::map<int, bool>{{1, false}, {2, false}, {4, false}}));
    EXPECT_EQ(w->list()->topLevelItem(1)->checkState(0), Qt::Checked);
    core.flags.clear();
    w->hideAllButton()->click();
    EXPECT_FALSE(core.curtain->row(0).visible);
    EXPECT_EQ(core.flags, (std::map<int, bool>{{1, true}, {2, true}, {4, true}}));
}

TEST_F(ApplicationSelectionTest, TheColourReachesTheScreenSource) {
    auto w = make();
    w->show();
    const int before = core.curtain->hiddenAreaColor();
    core.colorAnswer = -1; // cancelled
    w->colorButton()->click();
    EXPECT_EQ(core.colorAsked, before);
    EXPECT_EQ(core.curtain->hiddenAreaColor(), before);
    core.colorAnswer = 0x123456;
    w->colorButton()->click();
    EXPECT_EQ(core.curtain->hiddenAreaColor(), 0x123456);
    EXPECT_EQ(core.capturedColors.last(), 0x123456);
    EXPECT_EQ(w->colorButton()->styleSheet(), "QPushButton { background-color:#123456; border: none; }");
}

TEST_F(ApplicationSelectionTest, MonitorBoxesAndHeights) {
    // 1920 x 1080: a 230 x 129 preview, 41 pixels less than the designed 393.
    struct Case {
        int screens;
        QList<int> shown;
        int height;
    };
    const QList<Case> cases = {{1, {}, 352}, {2, {1, 2}, 376}, {3, {1, 2, 3}, 396}, {4, {1, 2, 3, 4}, 396}};
    for (const Case& c : cases) {
        auto w = make(c.screens);
        EXPECT_EQ(w->preview()->size(), QSize(230, 129)) << c.screens;
        EXPECT_EQ(visibleMonitors(*w), c.shown) << c.screens;
        EXPECT_EQ(w->height(), c.height) << c.screens;
        EXPECT_EQ(w->expandedHeight(), c.height) << c.screens;
    }
    auto designed = make(1, QSize(2300, 1700)); // 230 x 170 within a pixel
    EXPECT_NEAR(designed->height(), 393, 1);

    // A change of the count re-checks Monitor 1 only; clicks toggle that monitor.
    auto w = make(2);
    w->monitorBox(1)->setChecked(false);
    w->monitorBox(2)->setChecked(true);
    QSignalSpy heights(w.get(), &ApplicationSelectionWidget::expandedHeightChanged);
    w->layoutMonitors(3);
    EXPECT_TRUE(w->monitorBox(1)->isChecked());
    EXPECT_FALSE(w->monitorBox(2)->isChecked());
    ASSERT_EQ(heights.size(), 1);
    EXPECT_EQ(heights[0][0].toInt(), 376);
    EXPECT_EQ(heights[0][1].toInt(), 396);
    w->monitorBox(2)->click();
    w->monitorBox(3)->click();
    EXPECT_EQ(core.toggledMonitors, (QList<int>{2, 3}));
}

TEST_F(ApplicationSelectionTest, ATallerPictureResizesThePanelAndTheWindow) {
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* panel = new ApplicationSelectionPanel(window, core);
    window.initPanels({panel, new ControlbarPanel(window, core)});
    window.show();
    core.mode = 1;
    panel->open();
    auto* w = panel->selectionWidget();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    const int windowHeight = window.windowHeight();
    const int height = w->height();
    const int boxY = w->monitorBox(1)->y();
    const int ph = w->previewHeight();
    QPixmap taller(230, ph + 40);
    taller.fill(Qt::darkGreen);
    w->setPreviewPixmap(taller);
    EXPECT_EQ(w->height(), height + 40);
    EXPECT_EQ(w->monitorBox(1)->y(), boxY + 40);
    EXPECT_EQ(w->preview()->height(), ph + 40);
    EXPECT_EQ(window.windowHeight(), windowHeight + 40);

    // Borrowed by another window (no title), then back.
    QWidget dialog;
    w->reparent(&dialog, false);
    EXPECT_EQ(w->parentWidget(), &dialog);
    EXPECT_TRUE(w->title()->isHidden());
    QPixmap shorter(230, ph);
    w->setPreviewPixmap(shorter);
    EXPECT_EQ(w->height(), height) << "only itself resizes there";
    EXPECT_EQ(window.windowHeight(), windowHeight + 40);
    w->reparent(window.centralWidget(), true);
    EXPECT_EQ(w->parentWidget(), window.centralWidget());
    EXPECT_FALSE(w->title()->isHidden());

    // Not presenting: the panel may not open.
    core.presenter = false;
    EXPECT_FALSE(panel->isAllowed());
    EXPECT_FALSE(panel->prepareOpen());
}

TEST_F(ApplicationSelectionTest, FramesFromAnotherThread) {
    auto w = make();
    w->show();
    std::atomic<bool> stop{false};
    std::atomic<int> worst{0};
    std::thread source([&] {
        VideoFrame frame;
        frame.setSize(640, 480);
        frame.fill(0x336699);
        VideoFrame thin;
        thin.setSize(1, 1000); // thinner than one preview line per... far too tall: ignored
        while (!stop.load()) {
            w->previewFrame(frame);
            w->previewFrame(thin);
            worst.store(std::max(worst.load(), w->scaler().pending()));
        }
    });
    const bool arrived = waitUntil([&] { return w->scaler().delivered() >= 5; });
    stop.store(true);
    source.join();
    ASSERT_TRUE(arrived);
    EXPECT_LE(worst.load(), 1);
    EXPECT_EQ(w->preview()->pixmap().size(), QSize(230, 172));
    EXPECT_EQ(w->previewHeight(), 172);

    // After the hide nothing more arrives.
    w->hide();
    const int delivered = w->scaler().delivered();
    VideoFrame frame;
    frame.setSize(640, 480);
    w->previewFrame(frame);
    settle(std::chrono::milliseconds(50));
    EXPECT_EQ(w->scaler().delivered(), delivered);
    EXPECT_EQ(w->scaler().pending(), 0);
}

} // namespace
