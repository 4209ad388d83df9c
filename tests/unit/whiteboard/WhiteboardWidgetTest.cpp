// The whiteboard of each role and its messages, each checked against its sender: a
// presenter's and a viewer's whiteboard in one process, joined by a fake routed send.
#include "ShapeTestSupport.h"
#include "tests/support/FakeWhiteboardHost.h"

#include "app/core/session/ParticipantList.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "app/whiteboard/HighlightToolbar.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/whiteboard/WhiteboardWidget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

constexpr int kWidgetPresenter = 1;
constexpr int kHolder = 7;
constexpr int kOther = 8;

const QByteArray kRectangle = hexBytes(
    "00000004 00000005 00000005 0000000a 0000000a 00000001 000000ff 00000000 00000000 000000ff");

QByteArray pointerAt(int x, int y, int owner) {
    return hexBytes("0000000b") + QByteArray::fromHex(QByteArray::number(x, 16).rightJustified(8, '0')) +
           QByteArray::fromHex(QByteArray::number(y, 16).rightJustified(8, '0')) +
           QByteArray::fromHex(QByteArray::number(owner, 16).rightJustified(8, '0'));
}

class PresenterWhiteboard : public ::testing::Test {
protected:
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host{kWidgetPresenter, wire};
    QWidget parent;
    std::unique_ptr<WhiteboardWidget> board;
    ParticipantList participants;

    void SetUp() override {
        host.panelOpen = false;
        board = std::make_unique<WhiteboardWidget>(true, host, nullptr, QColor(Qt::red), &parent);
        for (int id : {kWidgetPresenter, kHolder, kOther}) {
            auto* p = new ParticipantInfo;
            p->id = id;
            p->canMultiUserWhiteboard = true; // every join claims it; the menu grants it
            participants.add(p);
        }
        board->toolbar()->rebuildParticipantsMenu(participants);
        for (QAction* action : board->toolbar()->participantsMenu()->actions())
            if (!action->isSeparator() && action->data().toInt() == kHolder) {
                action->setChecked(true);
                board->toolbar()->onParticipantActionTriggered(action);
            }
        wire.clear();
    }
    bool deliver(int sender, const QByteArray& payload) {
        // As the controller hands it on: decoded (what does not decode never arrives).
        auto shape = WhiteboardShapeMessage::decode(payload.constData(), static_cast<int>(payload.size()));
        return shape && board->onWhiteboardData(sender, *shape);
    }
};

TEST_F(PresenterWhiteboard, ShapesAreTakenOnlyFromRightHolders) {
    EXPECT_FALSE(deliver(kOther, kRectangle));
    EXPECT_TRUE(host.published.empty());
    EXPECT_TRUE(deliver(kHolder, kRectangle));
    ASSERT_EQ(host.published.size(), 1u);
    EXPECT_EQ(paintedRect(host.published.back()), QRect(QPoint(5, 5), QPoint(10, 10)));

    // A pointer naming somebody else is dropped and answered with nothing.
    EXPECT_FALSE(deliver(kHolder, pointerAt(40, 40, kOther)));
    EXPECT_FALSE(deliver(kHolder, pointerAt(40, 40, kHolder).left(12)));
    EXPECT_TRUE(wire.empty());
    EXPECT_TRUE(deliver(kHolder, pointerAt(40, 40, kHolder)));
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(wire.front().subtype, ModuleSubtype::POINTER_ACKNOWLEDGED);
    EXPECT_EQ(wire.front().to, kHolder);
    wire.clear();
    EXPECT_FALSE(board->surface()->pointerOverlay().isNull());

    // Revoking the right ('H') takes the holder's pointer down; later shapes are dropped.
    QAction* entry = nullptr;
    for (QAction* a : board->toolbar()->participantsMenu()->actions())
        if (!a->isSeparator() && a->data().toInt() == kHolder)
            entry = a;
    ASSERT_NE(entry, nullptr);
    entry->setChecked(false);
    board->toolbar()->onParticipantActionTriggered(entry);
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(wire.front().subtype, ModuleSubtype::DRAWING_RIGHT_REVOKED);
    EXPECT_TRUE(board->surface()->pointerOverlay().isNull());
    const size_t published = host.published.size();
    EXPECT_FALSE(deliver(kHolder, kRectangle));
    EXPECT_EQ(host.published.size(), published);
}

TEST_F(PresenterWhiteboard, APointerLeavesWithItsOwner) {
    ASSERT_TRUE(deliver(kHolder, pointerAt(40, 40, kHolder)));
    ASSERT_FALSE(board->surface()->pointerOverlay().isNull());
    ParticipantInfo other;
    other.id = kOther;
    board->onParticipantRemoved(other);
    EXPECT_FALSE(board->surface()->pointerOverlay().isNull());
    board->onParticipantRemoved(*participants.find(kHolder));
    EXPECT_TRUE(board->surface()->pointerOverlay().isNull());
    EXPECT_EQ(paintedRect(host.published.back()), QRect());
}

TEST_F(PresenterWhiteboard, SwitchingOffRevokesAndHidesTheDrawingsOnBringsThemBack) {
    board->onActionButtonClicked(true);
    ASSERT_TRUE(deliver(kHolder, kRectangle));
    wire.clear();
    board->onActionButtonClicked(false);
    EXPECT_TRUE(host.published.back().isNull());
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(wire.front().subtype, ModuleSubtype::DRAWING_RIGHT_REVOKED);
    EXPECT_EQ(wire.front().to, kHolder);
    EXPECT_FALSE(board->surface()->isVisible());
    EXPECT_FALSE(board->toolbar()->holdsDrawingRight(kHolder));

    board->onActionButtonClicked(true);
    EXPECT_EQ(paintedRect(host.published.back()), QRect(QPoint(5, 5), QPoint(10, 10)));
}

void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void rightClick(QWidget* w) {
    mouse(w, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    mouse(w, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton, Qt::NoButton);
}

void dragAcross(QWidget* w, QPoint from, QPoint to) {
    mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Each opening of the whiteboard draws on a drag at once: closed with the pen in hand or
// after a right click let the pen go. A closed surface keeps no grab of the program's
// clicks; an opened one takes the grab again (the server dropped it with the window).
TEST_F(PresenterWhiteboard, EachOpeningDrawsOnADrag) {
    for (bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "pen let go by a right click" : "closed with the pen");
        board->onActionButtonClicked(true);
        LayeredWindow* surface = board->surface();
        if (letGo)
            rightClick(surface);
        board->onActionButtonClicked(false);
        EXPECT_NE(QWidget::mouseGrabber(), surface);
        board->onActionButtonClicked(true);
        EXPECT_EQ(QWidget::mouseGrabber(), surface);
        EXPECT_EQ(surface->tool(), LayeredWindow::FreeHandTool);
        const size_t before = host.published.size();
        dragAcross(surface, QPoint(50, 60), QPoint(90, 60));
        ASSERT_GT(host.published.size(), before);
        EXPECT_TRUE(paintedRect(host.published.back()).contains(QPoint(70, 60)));
        board->onActionButtonClicked(false);
    }
}

// A viewer's surface made while the panel did not count as open has no tool; switching the
// whiteboard on gives it the pen, and the surface lies inside the viewer window.
TEST(ViewerWhiteboard, SwitchingOnGivesAToollessSurfaceThePen) {
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(kHolder, wire);
    host.presenterId = kWidgetPresenter;
    host.panelOpen = false;
    ViewerDlg viewer;
    viewer.onScreenSize(400, 300);
    viewer.resize(400, 300);
    viewer.show();
    QWidget parent;
    host.viewerWindow = &viewer;
    WhiteboardWidget board(false, host, &viewer, QColor(Qt::blue), &parent);
    EXPECT_EQ(board.surface()->parentWidget(), &viewer);
    EXPECT_EQ(board.surface()->geometry(), viewer.rect());
    EXPECT_EQ(board.surface()->tool(), LayeredWindow::NoTool);

    host.panelOpen = true;
    board.onActionButtonClicked(true);
    EXPECT_EQ(board.surface()->tool(), LayeredWindow::FreeHandTool);
    EXPECT_TRUE(board.surface()->isVisible());
    EXPECT_NE(board.surface()->currentShape(), nullptr);
}

// A viewer who let the pen go with a right click and opens the whiteboard again draws.
TEST(ViewerWhiteboard, OpenedAgainAfterARightClickItDrawsOnADrag) {
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(kHolder, wire);
    host.presenterId = kWidgetPresenter;
    ViewerDlg viewer;
    viewer.onScreenSize(400, 300);
    viewer.resize(400, 300);
    viewer.show();
    QWidget parent;
    host.viewerWindow = &viewer;
    WhiteboardWidget board(false, host, &viewer, QColor(Qt::blue), &parent);
    board.onActionButtonClicked(true);
    rightClick(board.surface());
    board.onActionButtonClicked(false);
    board.onActionButtonClicked(true);
    ASSERT_TRUE(board.surface()->isVisible());
    dragAcross(board.surface(), QPoint(50, 60), QPoint(90, 60));
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(wire.front().subtype, ModuleSubtype::WHITEBOARD_DATA);
}

TEST(ViewerWhiteboard, MessagesAreTakenOnlyFromThePresenter) {
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(kHolder, wire);
    host.presenterId = kWidgetPresenter;
    ViewerDlg viewer;
    viewer.onScreenSize(400, 300);
    viewer.resize(400, 300);
    viewer.show();
    QWidget parent;
    host.viewerWindow = &viewer;
    WhiteboardWidget board(false, host, &viewer, QColor(Qt::blue), &parent);
    EXPECT_FALSE(board.toolbar()->participantsButton()->isEnabled());

    EXPECT_FALSE(board.onGrant(kOther));
    EXPECT_FALSE(board.hasDrawingRight());
    EXPECT_TRUE(board.onGrant(kWidgetPresenter));
    EXPECT_TRUE(board.hasDrawingRight());
    EXPECT_TRUE(board.isResetPending());

    // The first switching on after a grant starts empty with the free hand.
    board.surface()->setTool(GRectangleType);
    board.onActionButtonClicked(true);
    EXPECT_FALSE(board.isResetPending());
    EXPECT_EQ(board.surface()->tool(), LayeredWindow::FreeHandTool);
    EXPECT_TRUE(wire.empty()); // erase all with the reset pending clears locally only

    // A pointer acknowledgement from somebody else is dropped.
    EXPECT_FALSE(board.onPointerAck(kOther));
    EXPECT_TRUE(wire.empty());
    EXPECT_TRUE(board.onPointerAck(kWidgetPresenter));
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(toHex(wire.front().payload), "00000010000000000000000000000000");

    EXPECT_FALSE(board.onRevoke(kOther));
    EXPECT_TRUE(board.hasDrawingRight());
    EXPECT_TRUE(board.onRevoke(kWidgetPresenter));
    EXPECT_FALSE(board.hasDrawingRight());
    // A viewer takes no shapes.
    EXPECT_FALSE(
        board.onWhiteboardData(kWidgetPresenter, *WhiteboardShapeMessage::decode(kRectangle.constData(),
                                                                                 static_cast<int>(kRectangle.size()))));
}

} // namespace
} // namespace velmio::test
