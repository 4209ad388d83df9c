// The whiteboard panel in a main window with a fake controller: offering on 'G' (its button
// blinks) and withdrawing on 'H', each only from the current presenter; the presenter's
// surface on and off through the panel's button; the rebuild after a role change; 'I' and
// 'J' without a widget.
#include "ShapeTestSupport.h"
#include "tests/support/FakeWhiteboardHost.h"
#include "tests/support/PanelTestSupport.h"

#include "app/core/session/ParticipantList.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "app/panels/BalloonTooltip.h"
#include "app/panels/BlinkingManager.h"
#include "app/whiteboard/HighlightToolbar.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/whiteboard/WhiteboardPanel.h"
#include "app/whiteboard/WhiteboardWidget.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/text/ForeignText.h"
#include "resources/StyleSheet.h"
#include "tests/support/GalleryPicture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>

namespace velmio::test {
namespace {

constexpr int kPanelPresenter = 1;
constexpr int kPanelViewer = 7;
constexpr int kStranger = 9;

struct PanelRig {
    explicit PanelRig(int ownId, int mode) : host(ownId, wire), window(core, nullptr) {
        core.mode = mode;
        host.presenterId = kPanelPresenter;
        host.panelOpen = false;
        window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1024); });
        panel = new WhiteboardPanel(window, core, host);
        panel->setBlinkingManager(&blinking);
        panel->setColorSource([] { return QColor(Qt::blue); });
        window.initPanels({panel, new ControlbarPanel(window, core)});
    }
    ~PanelRig() { panel->close(); }

    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host;
    FakePanelCore core;
    MainWindow window;
    BlinkingManager blinking;
    WhiteboardPanel* panel = nullptr;
};

TEST(WhiteboardPanel, GrantOffersAndBlinksRevokeWithdrawsOnlyFromThePresenter) {
    PanelRig rig(kPanelViewer, 2);
    EXPECT_FALSE(rig.panel->isAllowed());
    EXPECT_EQ(rig.panel->toolbarAction(), nullptr);

    // From anyone but the presenter, and with no presenter known, 'G' is dropped.
    EXPECT_FALSE(rig.panel->onGrant(kStranger));
    rig.host.presenterId = -1;
    EXPECT_FALSE(rig.panel->onGrant(kPanelPresenter));
    rig.host.presenterId = kPanelPresenter;
    EXPECT_FALSE(rig.panel->isAllowed());
    EXPECT_FALSE(rig.blinking.isBlinking(rig.panel->button()));

    EXPECT_TRUE(rig.panel->onGrant(kPanelPresenter));
    EXPECT_TRUE(rig.panel->isAllowed());
    EXPECT_NE(rig.panel->toolbarAction(), nullptr);
    EXPECT_TRUE(rig.blinking.isBlinking(rig.panel->button()));
    EXPECT_EQ(rig.blinking.remaining(rig.panel->button()), WhiteboardPanel::kGrantBlinkMs);

    // The viewer opens it; the opening switches its surface on.
    rig.panel->open();
    ASSERT_NE(rig.panel->whiteboard(), nullptr);
    EXPECT_FALSE(rig.panel->whiteboard()->isPresenterMode());
    EXPECT_TRUE(rig.panel->button()->isChecked());

    EXPECT_FALSE(rig.panel->onRevoke(kStranger));
    EXPECT_TRUE(rig.panel->isAllowed());
    EXPECT_TRUE(rig.panel->onRevoke(kPanelPresenter));
    EXPECT_FALSE(rig.panel->isAllowed());
    EXPECT_FALSE(rig.panel->isOpen());
    EXPECT_EQ(rig.panel->toolbarAction(), nullptr);
    EXPECT_FALSE(rig.blinking.isBlinking(rig.panel->button()));

    // A later grant makes the next switching on start empty with the free-hand tool.
    EXPECT_TRUE(rig.panel->onGrant(kPanelPresenter));
    EXPECT_TRUE(rig.panel->whiteboard()->isResetPending());
    rig.panel->open();
    EXPECT_FALSE(rig.panel->whiteboard()->isResetPending());
    EXPECT_EQ(rig.panel->whiteboard()->surface()->tool(), LayeredWindow::FreeHandTool);
}

// The grant's blink changes only how the button looks. A viewer who opens the whiteboard
// from the tray (not its button) while the button is lit keeps it on, with the pen on a
// shown surface, after the blink; a grant nobody answers never shows the surface.
TEST(WhiteboardPanel, OpenedFromTheTrayDuringTheGrantsBlinkItStaysOn) {
    ViewerDlg viewer; // outlives the surface laid into it
    viewer.onScreenSize(400, 300);
    viewer.resize(400, 300);
    viewer.show();
    PanelRig rig(kPanelViewer, 2);
    rig.host.viewerWindow = &viewer;
    rig.panel->setViewerSource([&viewer] { return &viewer; });
    QPushButton* button = rig.panel->button();
    auto blinkUntil = [&rig, button](const std::function<bool()>& done) {
        for (int i = 0; i < 200 && rig.blinking.isBlinking(button) && !done(); ++i) {
            rig.blinking.tick();
            ASSERT_FALSE(rig.panel->whiteboard() && rig.panel->whiteboard()->surface()->isVisible() &&
                         !rig.panel->isOpen())
                << "the blink showed the surface of a closed whiteboard";
        }
    };

    // Granted, opened, closed, revoked and granted again: the widget exists meanwhile.
    ASSERT_TRUE(rig.panel->onGrant(kPanelPresenter));
    rig.panel->open();
    rig.panel->close();
    ASSERT_TRUE(rig.panel->onRevoke(kPanelPresenter));
    ASSERT_TRUE(rig.panel->onGrant(kPanelPresenter));
    ASSERT_NE(rig.panel->whiteboard(), nullptr);
    blinkUntil([] { return false; });
    EXPECT_FALSE(rig.panel->whiteboard()->surface()->isVisible());
    EXPECT_FALSE(button->isChecked());

    // Granted once more; the tray opens the panel while its button is lit.
    rig.panel->onRevoke(kPanelPresenter);
    ASSERT_TRUE(rig.panel->onGrant(kPanelPresenter));
    blinkUntil([button] { return BlinkingManager::isLit(button); });
    ASSERT_TRUE(BlinkingManager::isLit(button));
    rig.host.panelOpen = true;
    rig.panel->open(); // what the tray's Whiteboard entry does
    blinkUntil([] { return false; });
    EXPECT_FALSE(rig.blinking.isBlinking(button));
    EXPECT_TRUE(rig.panel->isOpen());
    EXPECT_TRUE(button->isChecked());
    LayeredWindow* surface = rig.panel->whiteboard()->surface();
    EXPECT_TRUE(surface->isVisible());
    EXPECT_EQ(surface->tool(), LayeredWindow::FreeHandTool);
    rig.panel->close();
}

// A viewer's first grant: its button calls for three seconds, never in its switched-on look
// (a drag on the viewer window draws nothing until the button is pressed), and looks off
// afterwards; pressed, it looks on and the pen draws on a shown surface. The program's
// style sheet draws the looks; the three go into the gallery.
TEST(WhiteboardPanel, AtTheFirstGrantTheButtonLooksAsTheWhiteboardIs) {
    qApp->setStyleSheet(applicationStyleSheet());
    ViewerDlg viewer; // outlives the surface laid into it
    viewer.onScreenSize(400, 300);
    viewer.resize(400, 300);
    viewer.show();
    PanelRig rig(kPanelViewer, 2);
    rig.host.viewerWindow = &viewer;
    rig.panel->setViewerSource([&viewer] { return &viewer; });
    QPushButton* button = rig.panel->button();
    auto look = [button] {
        QApplication::processEvents();
        return button->grab().toImage();
    };
    ASSERT_TRUE(rig.panel->onGrant(kPanelPresenter));
    const QImage off = look();
    button->setChecked(true);
    const QImage on = look();
    button->setChecked(false);
    ASSERT_NE(on, off);
    ASSERT_TRUE(rig.panel->onGrant(kPanelPresenter)); // blinking again (the check ended it)

    bool lit = false;
    for (int i = 0; i < 200 && rig.blinking.isBlinking(button); ++i) {
        rig.blinking.tick();
        if (!BlinkingManager::isLit(button) || lit)
            continue;
        lit = true;
        const QImage calling = look();
        saveGalleryPicture(calling, QStringLiteral("whiteboard_button_granted.png"));
        EXPECT_NE(calling, on) << "lit, the button looks switched on";
        EXPECT_NE(calling, off);
    }
    EXPECT_TRUE(lit) << "the button never called";
    EXPECT_FALSE(rig.blinking.isBlinking(button));
    EXPECT_EQ(look(), off);
    EXPECT_FALSE(rig.panel->whiteboard() && rig.panel->whiteboard()->surface()->isVisible());
    saveGalleryPicture(off, QStringLiteral("whiteboard_button_off.png"));

    button->click(); // the checkable button: checked, then its panel opened
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(look(), on);
    saveGalleryPicture(on, QStringLiteral("whiteboard_button_on.png"));
    ASSERT_NE(rig.panel->whiteboard(), nullptr);
    LayeredWindow* surface = rig.panel->whiteboard()->surface();
    EXPECT_TRUE(surface->isVisible());
    EXPECT_EQ(surface->tool(), LayeredWindow::FreeHandTool);
    rig.panel->close();
    qApp->setStyleSheet(QString());
}

TEST(WhiteboardPanel, TheRightEndsWithTheSessionOrTheGrantingPresenter) {
    PanelRig rig(kPanelViewer, 2);
    ASSERT_TRUE(rig.panel->onGrant(kPanelPresenter));
    // Another participant presents now: the right granted by the old presenter is gone.
    rig.host.presenterId = kStranger;
    EXPECT_FALSE(rig.panel->isAllowed());
    rig.host.presenterId = kPanelPresenter;
    ASSERT_TRUE(rig.panel->onGrant(kPanelPresenter));
    rig.core.mode = 0;
    rig.panel->onSessionStateChanged();
    rig.core.mode = 2;
    EXPECT_FALSE(rig.panel->isAllowed());
}

TEST(WhiteboardPanel, ANewPresenterSessionRebuildsTheMenuAndStartsEmpty) {
    PanelRig rig(kPanelPresenter, 0);
    rig.core.mode = 1;
    rig.panel->open();
    ASSERT_NE(rig.panel->whiteboard(), nullptr);
    rig.panel->close();
    rig.core.mode = 0;
    rig.panel->onSessionStateChanged();

    ParticipantList participants;
    auto* p = new ParticipantInfo;
    p->id = kPanelViewer;
    p->canMultiUserWhiteboard = true;
    participants.add(p);
    rig.panel->setParticipantListSource([&participants] { return &participants; });
    rig.wire.clear();
    rig.core.mode = 1;
    rig.panel->onSessionStateChanged();
    EXPECT_TRUE(rig.panel->whiteboard()->isResetPending());
    // The menu lists the participant; its join's claim to draw is no grant.
    bool listed = false;
    for (QAction* action : rig.panel->whiteboard()->toolbar()->participantsMenu()->actions())
        listed = listed || (!action->isSeparator() && action->data().toInt() == kPanelViewer);
    EXPECT_TRUE(listed);
    EXPECT_FALSE(rig.panel->whiteboard()->toolbar()->holdsDrawingRight(kPanelViewer));
    // Still presenting: no second rebuild.
    rig.panel->whiteboard()->setResetPending(false);
    rig.panel->onSessionStateChanged();
    EXPECT_FALSE(rig.panel->whiteboard()->isResetPending());
}

TEST(WhiteboardPanel, APresentersPanelFirstOpenedInTheSessionListsTheParticipantsThere) {
    PanelRig rig(kPanelPresenter, 1);
    ParticipantList participants;
    for (int id : {kPanelPresenter, kPanelViewer}) {
        auto* p = new ParticipantInfo;
        p->id = id;
        p->name = QStringLiteral("P%1").arg(id);
        participants.add(p);
    }
    rig.panel->setParticipantListSource([&participants] { return &participants; });
    ASSERT_EQ(rig.panel->whiteboard(), nullptr);
    rig.panel->open();
    ASSERT_NE(rig.panel->whiteboard(), nullptr);
    HighlightToolbar* bar = rig.panel->whiteboard()->toolbar();
    ASSERT_NE(bar->participantsMenu(), nullptr);
    QStringList names;
    for (QAction* action : bar->participantsMenu()->actions())
        if (!action->isSeparator() && action != bar->allUsersAction())
            names << ForeignText::withoutBidiControls(action->text());
    EXPECT_EQ(names, QStringList{QStringLiteral("P%1").arg(kPanelViewer)});
}

TEST(WhiteboardPanel, NoSessionOrFeatureOffMeansNotOffered) {
    PanelRig rig(kPanelPresenter, 1);
    EXPECT_TRUE(rig.panel->isAllowed());
    rig.panel->setFeatureSource([] { return false; });
    EXPECT_FALSE(rig.panel->isAllowed());
    rig.panel->setFeatureSource(nullptr);
    rig.core.mode = 0;
    EXPECT_FALSE(rig.panel->isAllowed());
}

TEST(WhiteboardPanel, WidgetIsTitledToolbarAndButtonSwitchesTheSurface) {
    PanelRig rig(kPanelPresenter, 1);
    rig.window.updateActionButtons();
    rig.panel->open();
    WhiteboardWidget* board = rig.panel->whiteboard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isPresenterMode());
    HighlightToolbar* bar = board->toolbar();
    EXPECT_EQ(rig.panel->widget(), bar);
    EXPECT_EQ(board->surface()->penColor(), QColor(Qt::blue)); // the own colour
    EXPECT_EQ(bar->titleFrame()->titleText(), QStringLiteral("Whiteboard"));
    EXPECT_EQ(rig.panel->titleBar(), bar->titleFrame());
    EXPECT_EQ(bar->expandedHeight(), HighlightToolbar::Height);
    EXPECT_EQ(bar->collapsedHeight(), HighlightToolbar::TitleHeight);
    ASSERT_NE(bar->balloonTooltip(), nullptr);
    EXPECT_EQ(bar->helpBalloon(), HelpBalloon::Whiteboard);

    // Opening checked the button: the surface is on and its drawing published.
    EXPECT_TRUE(rig.panel->button()->isChecked());
    EXPECT_TRUE(board->surface()->isVisible());
    ASSERT_EQ(rig.host.published.size(), 1u);
    ASSERT_EQ(rig.host.surfaces.size(), 1u);
    EXPECT_EQ(rig.host.surfaces.front(), board->surface());

    // A participant holding the right (the presenter granted it in the menu) loses it when
    // the presenter switches off.
    ParticipantList participants;
    auto* p = new ParticipantInfo;
    p->id = kPanelViewer;
    participants.add(p);
    board->toolbar()->rebuildParticipantsMenu(participants);
    for (QAction* action : board->toolbar()->participantsMenu()->actions())
        if (!action->isSeparator() && action->data().toInt() == kPanelViewer) {
            action->setChecked(true);
            board->toolbar()->onParticipantActionTriggered(action);
        }
    rig.wire.clear();
    rig.panel->button()->setChecked(false);
    EXPECT_FALSE(board->surface()->isVisible());
    ASSERT_EQ(rig.host.published.size(), 2u);
    EXPECT_TRUE(rig.host.published.back().isNull());
    ASSERT_EQ(rig.wire.size(), 1u);
    EXPECT_EQ(rig.wire.front().subtype, 'H');
    EXPECT_EQ(rig.wire.front().to, kPanelViewer);

    // The title's close button closes the panel.
    rig.panel->button()->setChecked(true);
    emit bar->titleFrame()->btnClosePanel();
    EXPECT_FALSE(rig.panel->button()->isChecked());
    EXPECT_FALSE(board->surface()->isVisible());
}

TEST(WhiteboardPanel, RoleChangeRebuildsForTheNewRoleStartingEmpty) {
    PanelRig rig(kPanelViewer, 2);
    ASSERT_TRUE(rig.panel->onGrant(kPanelPresenter));
    rig.panel->open();
    ASSERT_NE(rig.panel->whiteboard(), nullptr);
    EXPECT_FALSE(rig.panel->isMadeForPresenter());

    // This participant becomes the presenter: offering the panel rebuilds it first.
    rig.core.mode = 1;
    rig.host.presenterId = kPanelViewer;
    rig.panel->clearDrawingRight();
    rig.window.updateActionButtons();
    EXPECT_FALSE(rig.panel->isOpen());
    EXPECT_TRUE(rig.panel->isMadeForPresenter());
    ASSERT_NE(rig.panel->whiteboard(), nullptr);
    EXPECT_TRUE(rig.panel->whiteboard()->isPresenterMode());
    EXPECT_TRUE(rig.panel->whiteboard()->isResetPending());
    EXPECT_EQ(rig.panel->widget(), rig.panel->whiteboard()->toolbar());
    EXPECT_EQ(rig.panel->titleBar(), rig.panel->whiteboard()->toolbar()->titleFrame());

    // Switched on, it starts from an empty, null-published surface.
    // Only the new role's surface is left with the host.
    EXPECT_EQ(rig.host.surfaces.size(), 1u);
    rig.host.published.clear();
    rig.panel->open();
    EXPECT_FALSE(rig.panel->whiteboard()->isResetPending());
    ASSERT_FALSE(rig.host.published.empty());
    EXPECT_TRUE(rig.host.published.front().isNull()); // the erase-all of the reset
}

// The role comes from the controller's presenter flag: after a switch the session mode may
// still read the former role, the panel does not. A switch closes the panel and takes the
// drawing right away.
TEST(WhiteboardPanel, TheRoleIsThePresenterFlagAndASwitchClosesThePanel) {
    struct RoleCore : FakePanelCore {
        bool isPresenter() const override { return presenter; }
        bool presenter = false;
    } core;
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(kPanelViewer, wire);
    host.presenterId = kPanelPresenter;
    host.panelOpen = false;
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1024); });
    auto* panel = new WhiteboardPanel(window, core, host);
    panel->setColorSource([] { return QColor(Qt::blue); });
    window.initPanels({panel, new ControlbarPanel(window, core)});

    // A session mode of 1 without the presenter flag: a viewer, who takes the presenter's
    // grant and draws as a viewer.
    core.mode = 1;
    EXPECT_FALSE(panel->isAllowed());
    ASSERT_TRUE(panel->onGrant(kPanelPresenter));
    EXPECT_TRUE(panel->isAllowed());
    panel->open();
    ASSERT_NE(panel->whiteboard(), nullptr);
    EXPECT_FALSE(panel->isMadeForPresenter());

    // The role moves: the panel closes and the right goes.
    panel->closeForPresenterSwitch();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(panel->isAllowed());

    // The presenter flag with a session mode of 2: presenting, offered, rebuilt for it.
    core.mode = 2;
    core.presenter = true;
    host.presenterId = kPanelViewer;
    EXPECT_TRUE(panel->isAllowed());
    EXPECT_TRUE(panel->isMadeForPresenter());
    ASSERT_NE(panel->whiteboard(), nullptr);
    EXPECT_TRUE(panel->whiteboard()->isPresenterMode());
    EXPECT_FALSE(panel->onGrant(kPanelViewer)); // a presenter takes no grant
    panel->close();
}

TEST(WhiteboardPanel, ShapeAndPointerAckWithoutWidgetAreDropped) {
    PanelRig presenter(kPanelPresenter, 1);
    const QByteArray rectangle = hexBytes(
        "00000004 00000005 00000005 0000000a 0000000a 00000001 000000ff 00000000 00000000 000000ff");
    EXPECT_FALSE(presenter.panel->onWhiteboardData(
        kPanelViewer, *WhiteboardShapeMessage::decode(rectangle.constData(), int(rectangle.size()))));
    PanelRig viewer(kPanelViewer, 2);
    EXPECT_FALSE(viewer.panel->onPointerAck(kPanelPresenter));
    // A presenter ignores grants.
    EXPECT_FALSE(presenter.panel->onGrant(kPanelPresenter));
}

} // namespace
} // namespace velmio::test
